#!/usr/bin/env python3
"""Checks that the core folders depend one way: a file in a core folder includes only its own folder and
the folders below it, in the order README.md gives, and never a window folder (*/ui/) or test code.
The order is read from the README, so the README and the code cannot part; when the build's folder list
is given too, it must be the same order.

    python3 tests/tree/include_order.py [repository root [folder ...]]
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
NEVER_IN_CORE = {"tests", "support", "fuzz", "bench"}


def readme_order(root):
    """The folders in backticks between "Folders depend one way:" and the ui folders, lowest first."""
    with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
        text = f.read()
    start = text.find("Folders depend one way:")
    end = text.find("`*/ui`", start)
    if start < 0 or end < 0:
        return None
    return re.findall(r"`([a-z]+)`", text[start:end])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", ".."))
    order = readme_order(root)
    if not order:
        print('README.md: no "Folders depend one way:" line naming the folders in backticks')
        return 1
    built = sys.argv[2:]
    if built and built != order:
        print("README.md orders the folders %s, the build %s" % (" ".join(order), " ".join(built)))
        return 1
    rank = {folder: i for i, folder in enumerate(order)}
    problems = []
    checked = 0
    for folder in order:
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            problems.append("%s: the README names a folder that is not there" % folder)
            continue
        for name in sorted(os.listdir(base)):
            path = os.path.join(base, name)
            if not os.path.isfile(path) or not name.endswith((".cpp", ".h")):
                continue
            checked += 1
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = match.group(1)
                    # A name beside the file ("ListView.h", "../app/Settings.h") counts from the root too.
                    beside = os.path.normpath(os.path.join(base, included))
                    if not os.path.exists(os.path.join(root, included)) and os.path.exists(beside):
                        parts = os.path.relpath(beside, root).split(os.sep)
                    else:
                        parts = os.path.normpath(included).split(os.sep)
                    where = "%s/%s:%d: includes \"%s\"" % (folder, name, number, included)
                    if parts[0] in NEVER_IN_CORE:
                        problems.append(where + ", test or tool code")
                    elif parts[0] in rank:
                        if len(parts) > 2 and parts[1] == "ui":
                            problems.append(where + ", a window folder")
                        elif rank[parts[0]] > rank[folder]:
                            problems.append(where + ", a folder above %s" % folder)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("%d core files include only their own folder and those below it" % checked)
    return 0


if __name__ == "__main__":
    sys.exit(main())
