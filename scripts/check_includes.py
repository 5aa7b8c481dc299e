#!/usr/bin/env python3
"""Keeps the include structure the way the layers are meant to depend on each other.

Rules (a file's own .h/.cpp pair counts as one unit):
  * engine/ and sdk/ include nothing from game/;
  * game/core/ includes nothing from game/screens/ or game/level/;
  * the level runner (game/level/play/) includes no screen (game/screens/);
  * no circle of includes between units reaches across two folders.

Violations still being worked off are listed in scripts/include_baseline.txt ("layer: <text>" for
a layer rule, "cycle: <unit>" for a unit inside a cross-folder cycle). The check fails on any
violation not listed there, and on a listed one that no longer occurs (so the list only
shrinks). Prints what it found and exits 1 on failure, 0 with a summary otherwise.
Usage: scripts/check_includes.py [repository root]
"""
import os
import re
import sys
from collections import defaultdict

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_members import source_texts  # noqa: E402

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)

# (name, files the rule applies to, include prefixes they must not reach)
LAYER_RULES = (
    ("engine includes game", ("engine/",), ("game/",)),
    ("sdk includes game", ("sdk/",), ("game/",)),
    ("core includes screens", ("game/core/",), ("game/screens/",)),
    ("core includes level", ("game/core/",), ("game/level/",)),
    ("level runner includes a screen", ("game/level/play/",), ("game/screens/",)),
)


def unit_of(path):
    return os.path.splitext(path)[0]


def read_includes(root):
    """Maps each source file (relative path) to the repository files it includes."""
    files = {rel: INCLUDE.findall(text) for rel, text in source_texts(root)}
    known = set(files)
    # Includes are written from the repository root; anything else (system, third party) is not
    # ours and cannot form a cycle.
    return {path: [inc for inc in incs if inc in known] for path, incs in files.items()}


def layer_violations(includes):
    found = []
    for path, incs in sorted(includes.items()):
        for name, scope, banned in LAYER_RULES:
            if not path.startswith(scope):
                continue
            for inc in incs:
                if inc.startswith(banned):
                    found.append(f"{name}: {path} includes {inc}")
    return found


def strongly_connected(graph):
    """Tarjan's algorithm, iterative so deep include chains do not hit the recursion limit."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph[child]))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                result.append(sorted(component))
    return result


def cross_folder_cycles(includes):
    """The strongly connected sets of units that reach across more than one folder."""
    graph = defaultdict(set)
    for path, incs in includes.items():
        unit = unit_of(path)
        graph[unit]
        for inc in incs:
            target = unit_of(inc)
            if target != unit:
                graph[unit].add(target)
                graph[target]
    return [c for c in strongly_connected(graph) if len({os.path.dirname(u) for u in c}) > 1]


def read_baseline(path):
    layers, cycle_units = set(), set()
    if not os.path.exists(path):
        return layers, cycle_units
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("layer: "):
                layers.add(line[len("layer: "):])
            elif line.startswith("cycle: "):
                cycle_units.add(line[len("cycle: "):])
    return layers, cycle_units


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    includes = read_includes(root)
    known_layers, known_cycle_units = read_baseline(os.path.join(root, "scripts", "include_baseline.txt"))

    problems = []
    layers = layer_violations(includes)
    problems += [line for line in layers if line not in known_layers]
    problems += [f"no longer occurs, remove from the baseline: layer: {line}"
                 for line in sorted(known_layers - set(layers))]

    cycles = cross_folder_cycles(includes)
    in_cycles = set()
    for component in cycles:
        in_cycles.update(component)
        new_units = [u for u in component if u not in known_cycle_units]
        if new_units:
            folders = sorted({os.path.dirname(u) for u in component})
            problems.append(f"include cycle across {', '.join(folders)} ({len(component)} units) now takes in: "
                            + " ".join(new_units))
    problems += [f"no longer in a cross-folder cycle, remove from the baseline: cycle: {u}"
                 for u in sorted(known_cycle_units - in_cycles)]

    for line in problems:
        print(line)
    summary = (f"{len(includes)} files; still listed in the baseline: {len(known_layers)} layer "
               f"violation(s), {len(known_cycle_units)} unit(s) in cross-folder cycles")
    if problems:
        print(f"check_includes: FAILED with {len(problems)} problem(s); {summary}")
        return 1
    print(f"check_includes: ok; {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
