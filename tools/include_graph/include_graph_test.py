#!/usr/bin/env python3
"""The include checks on a small tree written at test time: a sound tree
passes, and each kind of fault is reported with the file and line."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "include_graph.py")

# One file per layer, each including the one below: a sound tree.
SOUND = {
    "app/task.h": '#include "app/slides.h"\n#include "resources/table.h"\n',
    "app/task.cpp": '#include "app/task.h"\n',
    "app/slides.h": '#include "toolbar/toolbar.h"\n',
    "app/slides.cpp": '#include "app/slides.h"\n',
    "resources/table.h": '#include "toolkit/tk_types.h"\n',
    "toolbar/toolbar.h": '#include "controls/toglbutn.h"\n',
    "controls/toglbutn.h": '#include "cm/cm.h"\n',
    "cm/cm.h": '#include "toolkit/tk_app.h"\n#include <string>\n',
    "toolkit/tk_app.h": '#include "toolkit/tk_types.h"\n',
    "toolkit/tk_types.h": "#include <cstdint>\n",
    "toolkit/core/tk_core.h": '#include "toolkit/tk_types.h"\n',
    "toolkit/core/timers.cpp": '#include "toolkit/core/tk_core.h"\n#include "toolkit/core/driver.h"\n',
    "toolkit/core/driver.h": '#include "toolkit/tk_types.h"\n',
    "toolkit/qt/timer_wake.cpp": '#include "toolkit/core/driver.h"\n#include <QTimer>\n',
    "toolkit/qt/tk_qt.h": '#include "toolkit/core/tk_core.h"\n#include <QWidget>\n',
    "tests/app/task_test.cpp": '#include "app/task.h"\n#include "local_fixture.h"\n',
}

# (what is added to which file, what the report must say)
FAULTS = [
    ("cm/cm.h", '#include "toolbar/toolbar.h"', "cm/cm.h:3: cm is below toolbar"),
    ("toolbar/toolbar.h", '#include "resources/table.h"', "toolbar is below resources"),
    ("app/slides.cpp", '#include "app/task.h"', "in a cycle: app/slides, app/task"),
    ("controls/toglbutn.h", "#include <QPainter>", "<QPainter> outside toolkit/qt"),
    ("tests/app/task_test.cpp", "#include <QtWidgets/QLabel>", "outside toolkit/qt"),
    ("toolkit/core/timers.cpp", '#include "toolkit/qt/tk_qt.h"', "only the Qt backend includes"),
    ("toolkit/core/timers.cpp", "#include <QTimer>", "<QTimer> outside toolkit/qt"),
    ("toolkit/tk_app.h", '#include "toolkit/core/tk_core.h"', "a public header includes the private"),
    ("toolkit/tk_app.h", '#include "toolkit/core/driver.h"', "a public header includes the private"),
    ("cm/cm.h", '#include "toolkit/core/driver.h"', "only the toolkit includes its core's"),
    ("cm/cm.h", '#include "toolkit/qt/tk_qt.h"', "only the Qt backend includes"),
    ("app/task.h", '#include "app/gone.h"', "names no file from the top of the tree"),
    ("toolkit/qt/timer_wake.cpp", "//\n" * 500, "toolkit/qt/timer_wake.cpp: 503 lines"),
]


def run(root):
    return subprocess.run([sys.executable, SCRIPT, "--root", root, "--check"],
                          capture_output=True, text=True)


class include_checks(unittest.TestCase):
    def write_tree(self, extra=None):
        root = tempfile.mkdtemp()
        self.addCleanup(subprocess.run, ["rm", "-rf", root])
        for path, text in SOUND.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write(text)
                if extra and extra[0] == path:
                    f.write(extra[1] + "\n")
        return root

    def test_a_sound_tree_passes(self):
        result = run(self.write_tree())
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_each_fault_is_reported(self):
        for path, line, message in FAULTS:
            with self.subTest(fault=line, file=path):
                result = run(self.write_tree((path, line)))
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(message, result.stdout)

    def test_the_graph_prints_as_text_and_dot(self):
        root = self.write_tree()
        text = subprocess.run([sys.executable, SCRIPT, "--root", root, "--text"],
                              capture_output=True, text=True, check=True).stdout
        self.assertIn("app/task: app/slides resources/table", text)
        dot = subprocess.run([sys.executable, SCRIPT, "--root", root, "--dot"],
                             capture_output=True, text=True, check=True).stdout
        self.assertIn('"cm/cm" -> "toolkit/tk_app";', dot)


if __name__ == "__main__":
    unittest.main()
