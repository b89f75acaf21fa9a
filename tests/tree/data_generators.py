#!/usr/bin/env python3
"""Runs the generators of data/ into a scratch folder and compares what they write with data/ byte for
byte, so data/ never drifts from its sources: a file edited by hand, a generator changed without
running it, or a new file in data/ that no generator writes fails here.

    python3 tests/tree/data_generators.py [repository root]
"""

import os
import subprocess
import sys
import tempfile

# Written by hand; every other file in data/ comes from a generator.
HAND_WRITTEN = {"Orivek2006.html"}


def files_under(folder):
    found = {}
    for parent, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(parent, name)
            found[os.path.relpath(path, folder)] = path
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", ".."))
    scripts = os.path.join(root, "scripts")
    data = os.path.join(root, "data")
    problems = []
    with tempfile.TemporaryDirectory() as out:
        runs = [
            ["make_data_files.py", out],
            ["make_card_layouts.py", out],
            ["make_logo_wmf.py", os.path.join(out, "Orivek2006-logo.wmf")],
        ]
        for script, target in runs:
            done = subprocess.run([sys.executable, os.path.join(scripts, script), target],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if done.returncode != 0:
                problems.append("%s failed: %s" % (script, done.stderr.strip()))
        made = files_under(out)
        shipped = {name: path for name, path in files_under(data).items() if name not in HAND_WRITTEN}
        for name in sorted(shipped.keys() - made.keys()):
            problems.append("data/%s: no generator writes it" % name)
        for name in sorted(made.keys() - shipped.keys()):
            problems.append("data/%s: written by a generator but missing from data/" % name)
        for name in sorted(made.keys() & shipped.keys()):
            with open(made[name], "rb") as a, open(shipped[name], "rb") as b:
                if a.read() != b.read():
                    problems.append("data/%s: differs from what its generator writes" % name)
    for problem in problems:
        print(problem)
    if problems:
        print("Run the scripts/make_*.py generators and commit data/, or change the generator instead.")
        return 1
    print("data/ matches its generators")
    return 0


if __name__ == "__main__":
    sys.exit(main())
