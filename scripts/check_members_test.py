#!/usr/bin/env python3
"""Runs scripts/check_members.py on small trees: a seam fails, a class's own files pass."""
import os
import sys
import textwrap

import check_cases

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


def tree(files, baseline):
    """The header and `files` beside it, with `baseline` as the check's list of seams."""
    return {"game/a/Board.h": textwrap.dedent(HEADER), "scripts/member_baseline.txt": baseline, **files}


# (what the case shows, files, whether the check passes)
CASES = [
    ("definitions in the pair and in a Board*.cpp beside it pass",
     tree({"game/a/Board.cpp": "namespace outer {\nint Board::Count() const { return 0; }\n}\n",
           "game/a/BoardSlots.cpp": "void outer::Board::Slot::Fill() {}\n"}, ""), True),
    ("a definition in another folder fails",
     tree({"game/b/Parts.cpp": "outer::Board* outer::Board::Existing() {\n    return nullptr;\n}\n"}, ""),
     False),
    ("a nested class's member in a file of another name beside it fails",
     tree({"game/a/Slots.cpp": "void outer::Board::Slot::Fill() {}\n"}, ""), False),
    ("a call, a declaration and a comment are no definitions",
     tree({"game/b/User.cpp": "// int Board::Count() const {}\nint n = outer::Board::Existing()->Count();\n"
                              "void Use() {\n    outer::Board::Existing();\n}\n"}, ""), True),
    ("a namespace alias of a class's name qualifies no member of that class",
     tree({"game/b/Record.cpp": "namespace Board = other::records;\n"
                                "void Board::Pack::Read() {\n}\n"}, ""), True),
    ("an alias in one file leaves the class's name a class in another",
     tree({"game/b/Record.cpp": "namespace Board = other::records;\n",
           "game/b/Parts.cpp": "outer::Board* outer::Board::Existing() {\n    return nullptr;\n}\n"}, ""),
     False),
    ("a listed seam passes",
     tree({"game/b/Parts.cpp": "outer::Board* outer::Board::Existing() { return nullptr; }\n"},
          "seam: outer::Board::Existing in game/b/Parts.cpp\n"), True),
    ("a listed seam that no longer occurs fails",
     tree({}, "seam: outer::Board::Existing in game/b/Parts.cpp\n"), False),
]


if __name__ == "__main__":
    sys.exit(check_cases.main("check_members_test", CHECK, CASES))
