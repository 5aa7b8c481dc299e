#!/usr/bin/env python3
"""Keeps every function in game/ at most 150 lines long.

A function longer than that does several things in a row; its steps get names of their own (a long
algorithm sits in well-named helpers). A function's length is counted from the line of its opening
brace to the line of its closing brace; the lambdas inside it count as part of it. The reading is
textual: comments and strings are blanked, braces are matched, and a brace at namespace or class
level opens a function when what precedes it is a parameter list (with its qualifiers, a trailing
return type or a constructor's initialisers).
Usage: scripts/check_function_length.py [--list N] [repository root]
  --list N  prints the N longest functions and exits without failing.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_members import blank, source_texts  # noqa: E402

LIMIT = 150
SOURCE_DIRS = ("game",)

# What may follow a parameter list before the body's brace.
AFTER_PARAMS = re.compile(
    r"\)\s*(?:(?:const|override|final|noexcept|mutable|volatile|&|&&)\s*|noexcept\s*\([^)]*\)\s*)*"
    r"(?:->\s*[^{};]+)?\s*$", re.DOTALL)
# A constructor's initialiser list: `) : a(...), b` (the brace after `b` initialises it).
INITIALISERS = re.compile(r"\)\s*(?:noexcept\s*)?:(?!:)[^;{}]*$", re.DOTALL)
SCOPE = re.compile(r"\b(?:namespace|class|struct|union)\b|\bextern\s*$")
KEYWORD_BLOCK = re.compile(r"\b(?:if|for|while|switch|catch)\s*\(")


def functions(text):
    """(first line, last line, header) of every function defined in the blanked text."""
    found = []
    # Each open brace: (kind, line, header); kind is "scope", "function", "init" or "block".
    stack = []
    header_start = 0
    line = 1
    for i, ch in enumerate(text):
        if ch == "\n":
            line += 1
        elif ch == ";":
            if not stack or stack[-1][0] == "scope":
                header_start = i + 1
        elif ch == "{":
            header = text[header_start:i]
            inside_function = any(kind in ("function", "block") for kind, _, _ in stack)
            if inside_function:
                kind = "block"
            elif AFTER_PARAMS.search(header) and "(" in header and not KEYWORD_BLOCK.search(
                    header):
                kind = "function"
            elif INITIALISERS.search(header) and "(" in header:
                kind = "init"
            elif SCOPE.search(header):
                kind = "scope"
            else:
                kind = "block"
            stack.append((kind, line, header))
            if kind != "init":
                header_start = i + 1
        elif ch == "}":
            if not stack:
                continue
            kind, first, header = stack.pop()
            if kind == "function":
                found.append((first, line, " ".join(header.split())))
            if kind != "init":
                header_start = i + 1
    return found


def main(argv):
    listing = None
    args = list(argv)
    if args[:1] == ["--list"]:
        listing = int(args[1])
        args = args[2:]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    measured = []
    for rel, text in source_texts(root, SOURCE_DIRS):
        for first, last, header in functions(blank(text)):
            measured.append((last - first + 1, rel, first, header[-90:]))
    measured.sort(key=lambda m: (-m[0], m[1], m[2]))
    if listing is not None:
        for length, rel, first, header in measured[:listing]:
            print(f"{length:5d} {rel}:{first} {header}")
        return 0
    long_ones = [m for m in measured if m[0] > LIMIT]
    for length, rel, first, header in long_ones:
        print(f"{rel}:{first}: function of {length} lines (at most {LIMIT}): {header}")
    if long_ones:
        print(f"{len(long_ones)} function(s) longer than {LIMIT} lines: cut them into named steps")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
