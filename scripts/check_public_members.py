#!/usr/bin/env python3
"""Keeps the public surface of the two largest classes small.

The level runner and the home screen grew by public member functions until their callers reached
into every step of them; each now keeps at most 60, and what it adds beyond that goes to one of the
parts it owns or stays private. The count is of the public member function declarations in the
class's own body: each declaration counts once (overloads, constructors, operators, deleted and
static functions too), members of nested classes and friends do not, nor do fields, types or
`using` declarations. A class that can no longer be found fails, so a move or a rename comes here.
The reading is textual: comments and strings are blanked, the body is split at the semicolons and
function bodies at its own level, and a declaration is a function when a parameter list comes
before any `=`.
Usage: scripts/check_public_members.py [--list] [repository root]
  --list  prints each class's public member functions and its count, and exits without failing.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_members import blank  # noqa: E402

# (header, class, most public member functions)
LIMITS = [
    ("game/level/play/runner/GameManager.h", "GameManager", 60),
    ("game/screens/home/StateHome.h", "StateHome", 60),
]

ACCESS = re.compile(r"^\s*(public|protected|private)\s*:(?!:)")
NOT_A_MEMBER_FUNCTION = re.compile(
    r"^\s*(?:friend|using|typedef|static_assert|enum|class|struct|union)\b")
TEMPLATE_HEAD = re.compile(r"^\s*template\s*<")
# `(*name)` or `(Class::*name)`: the name of a pointer-to-function field, not a parameter list.
POINTER_TO_FUNCTION = re.compile(r"\(\s*(?:[\w:]+::)?\*\s*\w*\s*\)")


def class_body(text, name):
    """(start, end) of the body of class or struct `name` (inside its braces), or None."""
    opening = re.compile(r"\b(class|struct)\s+" + re.escape(name) +
                         r"\b(?:\s+final)?\s*(?::[^;{}()]*)?\{")
    m = opening.search(text)
    if not m:
        return None
    depth, i = 1, m.end()
    while i < len(text) and depth:
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
        i += 1
    return (m.end(), i - 1, m.group(1)) if depth == 0 else None


def skip_template_head(decl):
    """The declaration without its leading `template <...>`."""
    if not TEMPLATE_HEAD.match(decl):
        return decl
    depth, i = 0, decl.index("<")
    while i < len(decl):
        if decl[i] == "<":
            depth += 1
        elif decl[i] == ">":
            depth -= 1
            if depth == 0:
                return decl[i + 1:]
        i += 1
    return decl


def is_function(decl):
    """Whether a member declaration (without its body) declares a function."""
    decl = skip_template_head(decl)
    if NOT_A_MEMBER_FUNCTION.match(decl):
        return False
    angle = 0
    for m in re.finditer(r"\boperator\b|[<>(=]", decl):
        token = m.group(0)
        if token == "operator" and angle == 0:
            return True
        if token == "<":
            angle += 1
        elif token == ">":
            angle = max(0, angle - 1)
        elif angle == 0:
            # A parameter list first, unless it is a pointer-to-function field `R (*f)(...)`.
            return token == "(" and not POINTER_TO_FUNCTION.match(decl, m.start())
    return False


def public_functions(body, default_access):
    """The public member function declarations of a class body, one line each."""
    found = []
    access = default_access
    decl_start = 0
    depth = 0  # braces below the body's own level
    parens = 0
    decl_is_function = None  # set when the declaration opened a brace at the body's level
    decl_end = 0  # where that brace opened
    i = 0
    while i < len(body):
        ch = body[i]
        if depth == 0 and parens == 0 and ch == ":":
            m = ACCESS.match(body[decl_start:i + 2])
            if m and body[decl_start:i].strip() == m.group(1):
                access = m.group(1)
                decl_start = i + 1
                i += 1
                continue
        if ch == "(":
            parens += 1
        elif ch == ")":
            parens = max(0, parens - 1)
        elif ch == "{":
            if depth == 0 and decl_is_function is None:
                decl_is_function = is_function(body[decl_start:i])
                decl_end = i
            depth += 1
        elif ch == "}":
            depth -= 1
            if depth == 0 and decl_is_function:
                # A function defined in the body ends at its closing brace.
                if access == "public":
                    found.append(" ".join(body[decl_start:decl_end].split())[:100])
                decl_start, decl_is_function = i + 1, None
        elif ch == ";" and depth == 0 and parens == 0:
            decl = body[decl_start:i]
            function = decl_is_function if decl_is_function is not None else is_function(decl)
            if function and access == "public" and decl.strip():
                found.append(" ".join(decl.split())[:100])
            decl_start, decl_is_function = i + 1, None
        i += 1
    return found


def main(argv):
    args = list(argv)
    listing = args[:1] == ["--list"]
    if listing:
        args = args[1:]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    failed = 0
    for header, name, limit in LIMITS:
        path = os.path.join(root, header)
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = blank(f.read())
        except OSError:
            text = ""
        found = class_body(text, name)
        if not found:
            print(f"{header}: no body of class {name} (moved? update scripts/check_public_members.py)")
            failed += 1
            continue
        start, end, keyword = found
        functions = public_functions(text[start:end], "public" if keyword == "struct" else "private")
        if listing:
            for decl in functions:
                print(f"  {decl}")
            print(f"{name}: {len(functions)} public member functions (at most {limit})")
        elif len(functions) > limit:
            print(f"{header}: {name} has {len(functions)} public member functions (at most {limit}):"
                  " move the new ones to a part it owns or make them private")
            failed += 1
    return 1 if failed and not listing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
