#!/usr/bin/env python3
"""Keeps every member function defined in its own class's files.

A class's unit is the file that defines the class (its body, usually a header), that file's
.h/.cpp pair, and the sources beside it whose names begin with the class's name (GameManager.h,
GameManager.cpp and GameManagerBoosters.cpp are one unit). A member function of a nested class
belongs to the unit of its outermost class. A definition `R Class::Name(...) {` outside the
unit is a link seam: a lower file declares what a higher file defines, which no include shows.
A lower part that must ask a higher one owns a hook (game/core/base/Hook.h) that the parts list
connects instead.

Seams still being worked off are listed in scripts/member_baseline.txt
("seam: Class::Name in path"). The check fails on any seam not listed there and on a listed one
that no longer occurs, so the list only shrinks. The reading is textual: a definition is found at
the start of a line (as the code's layout puts them), its qualified name is split at `::`, and the
first part that names a class defined in the tree decides the unit; namespaces are skipped, and so
is a namespace alias (`namespace X = ...;`) in the file of the definition.
Usage: scripts/check_members.py [repository root]
"""
import os
import re
import sys
from collections import defaultdict

SOURCE_DIRS = ("engine", "sdk", "game", "app")
EXTENSIONS = (".h", ".hpp", ".cpp", ".cc")

COMMENTS = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
STRINGS = re.compile(r'R"(?P<d>[^(\s]*)\(.*?\)(?P=d)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\'',
                     re.DOTALL)
# `class Name ... {` or `struct Name ... {`: a definition with a body (a forward declaration ends
# in `;`).
CLASS_DEF = re.compile(
    r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(?:alignas\([^)]*\)\s*)?([A-Za-z_]\w*)"
    r"(?:\s+final)?\s*(?::[^;{}()]*)?\{")
# A qualified name opening a parameter list at the start of a line, after an optional return type
# (no `=`, `(`, `;` or `{` before it, so a call or an initialiser is not taken for one).
DEFINITION = re.compile(
    r"^(?:template\s*<[^;{}]*?>\s*)?[^\s=(){};#/][^=(){};]*?"
    r"((?:[A-Za-z_]\w*(?:<[^<>()]*>)?::)+(?:~?[A-Za-z_]\w*|operator\s*[^\s(]+|operator\s*\(\)))\s*\(",
    re.MULTILINE)
DEFINITION_AT_START = re.compile(
    r"^((?:[A-Za-z_]\w*(?:<[^<>()]*>)?::)+(?:~?[A-Za-z_]\w*|operator\s*[^\s(]+|operator\s*\(\)))\s*\(",
    re.MULTILINE)


def blank(text):
    """Comments and string literals replaced by spaces, so neither is read as code."""
    keep_lines = lambda m: re.sub(r"[^\n]", " ", m.group(0))
    return STRINGS.sub(keep_lines, COMMENTS.sub(keep_lines, text))


def source_texts(root, dirs=SOURCE_DIRS):
    """(path from the root, text) of every C++ source file under the folders."""
    for top in dirs:
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(EXTENSIONS):
                    full = os.path.join(dirpath, name)
                    with open(full, encoding="utf-8", errors="replace") as f:
                        yield os.path.relpath(full, root).replace(os.sep, "/"), f.read()


def read_sources(root):
    return {rel: blank(text) for rel, text in source_texts(root)}


NAMESPACE = re.compile(r"\bnamespace\s+([A-Za-z_][\w:]*)\s*\{")
# `namespace X = ...;`: within its file, a qualifier X names that namespace, whatever class
# elsewhere carries the name.
NAMESPACE_ALIAS = re.compile(r"\bnamespace\s+([A-Za-z_]\w*)\s*=\s*[\w:]+\s*;")


def class_files(files):
    """Maps each class name to the files that define a class of that name; a name also used for
    a namespace is left out (a qualifier of that name is read as the namespace)."""
    found, namespaces = defaultdict(set), set()
    for path, text in files.items():
        for m in CLASS_DEF.finditer(text):
            found[m.group(1)].add(path)
        for m in NAMESPACE.finditer(text):
            namespaces.update(m.group(1).split("::"))
    return {name: paths for name, paths in found.items() if name not in namespaces}


def is_definition(text, open_paren):
    """Whether the parameter list opening at open_paren is followed by a body before any `;`."""
    depth = 0
    i = open_paren
    while i < len(text):
        c = text[i]
        if c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
            if depth == 0:
                break
        i += 1
    rest = text[i + 1:i + 2000]
    brace, semi = rest.find("{"), rest.find(";")
    return brace >= 0 and (semi < 0 or brace < semi)


def in_unit(path, class_name, defining_files):
    for defining in defining_files:
        folder, base = os.path.split(defining)
        stem = os.path.splitext(base)[0]
        p_folder, p_base = os.path.split(path)
        if os.path.splitext(path)[0] == os.path.splitext(defining)[0]:
            return True
        if p_folder == folder and p_base.startswith(class_name) and p_base.endswith(".cpp"):
            return True
        if p_folder == folder and stem == class_name and p_base.startswith(stem):
            return True
    return False


def seams(files):
    classes = class_files(files)
    found = []
    for path, text in sorted(files.items()):
        seen = set()
        aliases = set(NAMESPACE_ALIAS.findall(text))
        for pattern in (DEFINITION, DEFINITION_AT_START):
            for m in pattern.finditer(text):
                name = re.sub(r"\s+", "", m.group(1))
                open_paren = m.end() - 1
                if (name, open_paren) in seen or not is_definition(text, open_paren):
                    continue
                seen.add((name, open_paren))
                parts = [re.sub(r"<.*>", "", p) for p in name.split("::")[:-1]]
                owner = next((p for p in parts if p in classes and p not in aliases), None)
                if owner is None:
                    continue
                if not in_unit(path, owner, classes[owner]):
                    found.append(f"{'::'.join(parts)}::{name.split('::')[-1]} in {path}")
    return sorted(set(found))


def read_baseline(path):
    listed = set()
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if line.startswith("seam: "):
                    listed.add(line[len("seam: "):])
    return listed


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    files = read_sources(root)
    listed = read_baseline(os.path.join(root, "scripts", "member_baseline.txt"))
    found = seams(files)
    problems = [f"member function defined outside its class's files: {s}" for s in found
                if s not in listed]
    problems += [f"no longer occurs, remove from the baseline: seam: {s}"
                 for s in sorted(listed - set(found))]
    for line in problems:
        print(line)
    summary = f"{len(files)} files; still listed in the baseline: {len(listed)} seam(s)"
    if problems:
        print(f"check_members: FAILED with {len(problems)} problem(s); {summary}")
        return 1
    print(f"check_members: ok; {summary}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
