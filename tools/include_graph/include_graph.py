#!/usr/bin/env python3
"""The include graph of the program's sources, and the checks on it.

    include_graph.py [--root DIR] [--text | --dot] [--check]

--text prints every module with the modules it includes, --dot the same as
a Graphviz graph; --check (the default when nothing else is asked) prints
each fault and exits 1 when there is one:

  - an include against the layer order: a file includes only files of its
    own layer or of a layer below it;
  - a cycle between the modules of app/ (a module is a .h with its .cpp);
  - a Qt header included anywhere but the toolkit's Qt backend (toolkit/qt);
    the tools and the benchmark's plain-Qt anchors, which draw with Qt on
    purpose, are not read;
  - a file outside toolkit/qt that includes the Qt backend, in any layer
    (the backend is reached only through the toolkit's calls and, from the
    core, through toolkit/core/driver.h), a file outside the toolkit that
    includes toolkit/core, and a public toolkit header that includes
    toolkit/core;
  - a file of the Qt backend longer than 500 lines: the backend keeps one
    concern to a file, and a file that grows past that holds two.

Includes are spelt from the top of the tree ("toolkit/tk_app.h"); one
that names no file there is an error too, since the check cannot place it.
"""

import argparse
import os
import re
import sys

# From the top down: each layer may include its own files and any layer
# below it, never one above. resources/ holds the program's own table, so
# only the application may see it.
LAYERS = ["app", "resources", "toolbar", "controls", "cm", "toolkit"]

# The one place in the files read where Qt may be included.
QT_ALLOWED = "toolkit/qt/"

# The longest a file of the Qt backend may be.
BACKEND_LINES_MAX = 500

# Directories whose includes are read; tests are read for Qt only, since
# they sit beside their layer rather than in it.
SOURCE_DIRS = LAYERS + ["tests"]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r"^Qt?[A-Z]|^Qt[A-Za-z]*/")


def source_files(root):
    for top in SOURCE_DIRS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith((".h", ".cpp")):
                    yield os.path.relpath(os.path.join(dirpath, name), root)


def read_includes(root, path):
    """(line number, kind, name) for every include of the file."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                yield number, m.group(1), m.group(2)


def layer_of(path):
    top = path.split("/", 1)[0]
    return top if top in LAYERS else None


def module_of(path):
    return os.path.splitext(path)[0]


class Graph:
    def __init__(self, root):
        self.root = root
        self.edges = {}  # file -> [(line, included file)]
        self.qt = []  # (file, line, header)
        self.unknown = []  # (file, line, name)
        for path in source_files(root):
            out = self.edges.setdefault(path, [])
            for number, kind, name in read_includes(root, path):
                if kind == "<":
                    if QT_HEADER.match(name):
                        self.qt.append((path, number, name))
                    continue
                if os.path.isfile(os.path.join(root, name)):
                    out.append((number, name))
                elif not path.startswith("tests/"):
                    # Tests may include generated or local files of their own.
                    self.unknown.append((path, number, name))

    def module_edges(self, prefix=""):
        """module -> set of modules it includes, both under prefix."""
        mods = {}
        for path, out in self.edges.items():
            if not path.startswith(prefix) or path.startswith("tests/"):
                continue
            src = module_of(path)
            targets = mods.setdefault(src, set())
            for _, name in out:
                dst = module_of(name)
                if dst != src and name.startswith(prefix):
                    targets.add(dst)
        return mods


def layer_faults(graph):
    faults = []
    for path, out in sorted(graph.edges.items()):
        src = layer_of(path)
        if src is None:
            continue
        for number, name in out:
            dst = layer_of(name)
            if dst is None:
                faults.append(f"{path}:{number}: includes {name}, which is in no layer")
            elif LAYERS.index(dst) < LAYERS.index(src):
                faults.append(f"{path}:{number}: {src} is below {dst}, yet includes {name}")
            elif dst == "toolkit":
                faults.extend(toolkit_fault(path, number, name))
    return faults


def toolkit_part(path):
    """'qt', 'core' or 'api' (the public headers at the top of toolkit/)."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else "api"


def toolkit_fault(path, number, name):
    inside = layer_of(path) == "toolkit"
    src, dst = toolkit_part(path) if inside else "outside", toolkit_part(name)
    if dst == "qt" and src != "qt":
        yield f"{path}:{number}: only the Qt backend includes its own header {name}"
    if dst == "core" and src == "api":
        yield f"{path}:{number}: a public header includes the private {name}"
    if dst == "core" and src == "outside":
        yield f"{path}:{number}: only the toolkit includes its core's {name}"


def cycles(mods):
    """Every strongly connected group of more than one module (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(mods.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for v in sorted(mods):
        if v not in index:
            visit(v)
    return found


def check(graph):
    faults = layer_faults(graph)
    for path, number, header in graph.qt:
        if not path.startswith(QT_ALLOWED):
            faults.append(f"{path}:{number}: includes the Qt header <{header}> outside toolkit/qt")
    for path, number, name in graph.unknown:
        faults.append(f"{path}:{number}: includes \"{name}\", which names no file from the top of the tree")
    for path in sorted(graph.edges):
        if path.startswith(QT_ALLOWED):
            with open(os.path.join(graph.root, path), encoding="utf-8", errors="replace") as f:
                lines = sum(1 for _ in f)
            if lines > BACKEND_LINES_MAX:
                faults.append(f"{path}: {lines} lines, more than the {BACKEND_LINES_MAX} of one concern; split it")
    for group in cycles(graph.module_edges("app/")):
        faults.append("app modules that include each other in a cycle: " + ", ".join(group))
    return faults


def print_text(graph):
    for mod, targets in sorted(graph.module_edges().items()):
        print(mod + (": " + " ".join(sorted(targets)) if targets else ":"))


def print_dot(graph):
    print("digraph includes {")
    print("  rankdir=TB; node [shape=box, fontname=Helvetica, fontsize=10];")
    mods = graph.module_edges()
    for layer in LAYERS:
        members = sorted(m for m in mods if layer_of(m) == layer)
        print(f'  subgraph "cluster_{layer}" {{ label="{layer}";')
        for m in members:
            print(f'    "{m}";')
        print("  }")
    for mod, targets in sorted(mods.items()):
        for t in sorted(targets):
            print(f'  "{mod}" -> "{t}";')
    print("}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.normpath(os.path.join(here, "..", "..")))
    parser.add_argument("--text", action="store_true", help="print the module graph as text")
    parser.add_argument("--dot", action="store_true", help="print the module graph for Graphviz")
    parser.add_argument("--check", action="store_true", help="report faults; exit 1 on any")
    args = parser.parse_args()

    graph = Graph(args.root)
    if args.text:
        print_text(graph)
    if args.dot:
        print_dot(graph)
    if args.check or not (args.text or args.dot):
        faults = check(graph)
        for fault in faults:
            print(fault)
        if faults:
            print(f"include_graph: {len(faults)} fault(s)", file=sys.stderr)
            return 1
        print(f"include_graph: {len(graph.edges)} files, no fault")
    return 0


if __name__ == "__main__":
    sys.exit(main())
