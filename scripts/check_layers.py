#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The ラダミオ developers
# SPDX-License-Identifier: MIT
"""check_layers.py [ROOT]: checks where every #include "..." of the game's C and C++ files points.

The core's layers, bottom to top: gfx, feedback, game, input. A core file includes only its own
folder and the layers below it. A front end (qt/, web/, win32/, whichever exist) includes the
core and itself, never another front end. tests/, bench/ and fuzz/ include the core, one
another's support files and at most one front end a file. And no module (a .h/.cpp pair by stem)
includes, directly or through others, a module that includes it back. Prints each breach and
exits 1 if there is any."""
import os
import re
import sys

CORE = ["gfx", "feedback", "game", "input"]  # bottom to top
FRONT_ENDS = ["qt", "web", "win32"]
CLIENTS = ["tests", "bench", "fuzz"]
SOURCE = (".h", ".hh", ".hpp", ".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def sources(root):
    """Every C and C++ file below root, build trees and hidden folders left out."""
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(
            s for s in subfolders
            if not s.startswith((".", "build"))
            and not os.path.exists(os.path.join(folder, s, "CMakeCache.txt")))
        for name in sorted(names):
            if name.endswith(SOURCE):
                yield os.path.relpath(os.path.join(folder, name), root)


def includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1)


def resolve(root, path, included):
    """The file an include names, as the compiler finds it: beside the including file, in a
    folder above it, or in the tests' own folder; or None for a file outside the tree."""
    folder = os.path.dirname(path)
    bases = []
    while True:
        bases.append(folder)
        if not folder:
            break
        folder = os.path.dirname(folder)
    bases.append("tests")
    for base in bases:
        candidate = os.path.normpath(os.path.join(base, included))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate
    return None


def top(path):
    return path.split(os.sep)[0] if os.sep in path else ""


def breach(source, target, front_ends_seen):
    """Why `source` may not include `target`, or None when it may."""
    a, b = top(source), top(target)
    if a in CORE:
        allowed = CORE[:CORE.index(a) + 1]
        if b not in allowed:
            return "%s/ is a core layer: it includes only %s" % (a, ", ".join(x + "/" for x in allowed))
    elif a in FRONT_ENDS:
        if b in FRONT_ENDS and b != a:
            return "a front end never includes another front end"
        if b not in CORE and b != a:
            return "a front end includes only the core and its own folder"
    elif a in CLIENTS:
        if b in FRONT_ENDS:
            front_ends_seen.add(b)
            if len(front_ends_seen) > 1:
                return "one file tests one front end, not %s" % " and ".join(sorted(front_ends_seen))
        elif b not in CORE and b not in CLIENTS:
            return "tests, benchmarks and the fuzzer include the core, a front end and their own files"
    return None


def module(path):
    return os.path.splitext(path)[0]


def cycles(graph):
    """The groups of modules that reach one another through their includes."""
    def reach(start):
        seen, todo = set(), [start]
        while todo:
            for nxt in graph.get(todo.pop(), ()):
                if nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
        return seen
    reaches = {m: reach(m) for m in graph}
    groups = []
    for m in sorted(graph):
        group = sorted(n for n in reaches[m] if m in reaches.get(n, ()))
        if m in reaches[m] and len(group) > 1 and group not in groups:
            groups.append(group)
    return groups


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    problems, graph, files, edges = [], {}, 0, 0
    for path in sources(root):
        files += 1
        front_ends_seen = set()
        for number, included in includes(root, path):
            target = resolve(root, path, included)
            if target is None:
                continue  # a generated file or one of the system's
            edges += 1
            why = breach(path, target, front_ends_seen)
            if why:
                problems.append("%s:%d: includes \"%s\": %s" % (path, number, included, why))
            if module(path) != module(target):
                graph.setdefault(module(path), set()).add(module(target))
    for group in cycles(graph):
        problems.append("these modules include one another in a cycle: " + ", ".join(group))
    for problem in problems:
        print(problem)
    present = [f for f in FRONT_ENDS if os.path.isdir(os.path.join(root, f))]
    print("layers: %d files, %d includes; front ends %s; %s" % (
        files, edges, ", ".join(f + "/" for f in present) or "none",
        "%d breach%s" % (len(problems), "es" if len(problems) > 1 else "")
        if problems else "every include points the right way"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
