#!/usr/bin/env python3
"""Lists the C++ sources of the tree that no target compiles.

    unbuilt_sources.py --root DIR --compile-commands FILE

Every CMake file names its sources one by one, so a file added to a
directory but to no list would silently drop out of the build, tests and
all. This reads the build's compile_commands.json and exits 1 when a .cpp
under the source directories is in none of its entries. The fuzz targets'
sources (fuzz_*.cpp) are built only with TAV3DEMO_FUZZ and are passed over.
"""

import argparse
import json
import os
import sys

SOURCE_DIRS = ["app", "bench", "cm", "controls", "resources", "tests", "toolbar", "toolkit", "tools"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--compile-commands", required=True)
    parser.add_argument("--skip", action="append", default=[],
                        help="a source directory this build leaves out by its options")
    args = parser.parse_args()

    root = os.path.realpath(args.root)
    with open(args.compile_commands, encoding="utf-8") as f:
        built = {os.path.realpath(os.path.join(e["directory"], e["file"])) for e in json.load(f)}

    unbuilt = []
    for top in (d for d in SOURCE_DIRS if d not in args.skip):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for name in sorted(filenames):
                path = os.path.realpath(os.path.join(dirpath, name))
                if name.endswith(".cpp") and not name.startswith("fuzz_") and path not in built:
                    unbuilt.append(os.path.relpath(path, root))
    for path in unbuilt:
        print(f"{path}: compiled by no target; name it in its directory's CMakeLists.txt")
    return 1 if unbuilt else 0


if __name__ == "__main__":
    sys.exit(main())
