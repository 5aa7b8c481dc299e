#!/usr/bin/env python3
"""Runs scripts/check_members.py on small trees: a seam fails, a class's own files pass."""
import os
import subprocess
import sys
import tempfile
import textwrap

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_members.py")

HEADER = """
    #pragma once
    namespace outer {
    class Board {
    public:
        static Board* Existing();
        int Count() const;
        struct Slot { void Fill(); };
    };
    }  // namespace outer
"""

# (what the case shows, files beside the header, baseline text, whether the check passes)
CASES = [
    ("definitions in the pair and in a Board*.cpp beside it pass",
     {"game/a/Board.cpp": "namespace outer {\nint Board::Count() const { return 0; }\n}\n",
      "game/a/BoardSlots.cpp": "void outer::Board::Slot::Fill() {}\n"}, "", True),
    ("a definition in another folder fails",
     {"game/b/Parts.cpp": "outer::Board* outer::Board::Existing() {\n    return nullptr;\n}\n"},
     "", False),
    ("a nested class's member in a file of another name beside it fails",
     {"game/a/Slots.cpp": "void outer::Board::Slot::Fill() {}\n"}, "", False),
    ("a call, a declaration and a comment are no definitions",
     {"game/b/User.cpp": "// int Board::Count() const {}\nint n = outer::Board::Existing()->Count();\n"
                         "void Use() {\n    outer::Board::Existing();\n}\n"}, "", True),
    ("a namespace alias of a class's name qualifies no member of that class",
     {"game/b/Record.cpp": "namespace Board = other::records;\n"
                           "void Board::Pack::Read() {\n}\n"}, "", True),
    ("an alias in one file leaves the class's name a class in another",
     {"game/b/Record.cpp": "namespace Board = other::records;\n",
      "game/b/Parts.cpp": "outer::Board* outer::Board::Existing() {\n    return nullptr;\n}\n"},
     "", False),
    ("a listed seam passes",
     {"game/b/Parts.cpp": "outer::Board* outer::Board::Existing() { return nullptr; }\n"},
     "seam: outer::Board::Existing in game/b/Parts.cpp\n", True),
    ("a listed seam that no longer occurs fails",
     {}, "seam: outer::Board::Existing in game/b/Parts.cpp\n", False),
]


def run_case(files, baseline):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {"game/a/Board.h": textwrap.dedent(HEADER), **files}.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        os.makedirs(os.path.join(root, "scripts"), exist_ok=True)
        with open(os.path.join(root, "scripts", "member_baseline.txt"), "w") as f:
            f.write(baseline)
        done = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return done.returncode == 0, done.stdout


def main():
    failed = 0
    for what, files, baseline, passes in CASES:
        ok, out = run_case(files, baseline)
        if ok != passes:
            failed += 1
            print(f"FAIL: {what}: the check {'failed' if passes else 'passed'}\n{out}")
    print(f"check_members_test: {len(CASES) - failed} of {len(CASES)} cases as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
