#!/usr/bin/python3
"""How many windows of the program a screen reader finds showing by a name.

    atspi_count.py NAME

Prints the count of nodes of the running program (tav3demo) on the session's
accessibility bus that are named NAME, are a dialog, frame or window, and
show; -1 when the program is not on the bus. storm_x.py imports showing().
"""
import sys
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

warnings.filterwarnings("ignore", category=DeprecationWarning)

WINDOW_ROLES = ("dialog", "frame", "window", "internal frame")


def the_app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        c = desktop.get_child_at_index(i)
        if c is not None and c.get_name() == "tav3demo":
            return c
    return None


def showing(name):
    app = the_app()
    if app is None:
        return -1
    app.clear_cache()
    count = 0

    def walk(n):
        nonlocal count
        try:
            kids = [n.get_child_at_index(i) for i in range(n.get_child_count())]
            if n.get_name() == name and n.get_role_name() in WINDOW_ROLES:
                if n.get_state_set().contains(Atspi.StateType.SHOWING):
                    count += 1
                return
        except GLib.Error:
            return
        for c in kids:
            if c is not None:
                walk(c)

    walk(app)
    return count


if __name__ == "__main__":
    print(showing(sys.argv[1]))
