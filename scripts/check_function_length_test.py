#!/usr/bin/env python3
"""Runs scripts/check_function_length.py on small trees: what counts as a function and its length."""
import os
import sys

import check_cases

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_function_length.py")


def body(lines, indent="    "):
    return "".join(f"{indent}x += {i};\n" for i in range(lines))


# A function of n lines from its opening brace to its closing brace has n - 2 lines inside.
def function(header, length):
    return header + " {\n" + body(length - 2) + "}\n"


# (what the case shows, files, whether the check passes)
CASES = [
    ("a function of 150 lines passes", {"game/a/A.cpp": function("void A::Run()", 150)}, True),
    ("a function of 151 lines fails", {"game/a/A.cpp": function("void A::Run()", 151)}, False),
    ("a long one in a header's class body fails",
     {"game/a/A.h": "class A {\npublic:\n" + function("    int Run() const", 151) + "};\n"}, False),
    ("a constructor's brace initialisers do not end its body",
     {"game/a/A.cpp": "A::A() : a_{1}, b_(2) {\n" + body(150) + "}\n"}, False),
    ("the lambdas and blocks inside a function are part of it",
     {"game/a/A.cpp": "void A::Run() {\n    auto f = [] {\n" + body(80, "        ") + "    };\n"
                 "    if (x) {\n" + body(70, "        ") + "    }\n}\n"}, False),
    ("a table at namespace level is no function",
     {"game/a/A.cpp": "namespace {\nconst int kTable[] = {\n" + body(200).replace("x += ", "")
                 .replace(";", ",") + "};\n}  // namespace\n"}, True),
    ("braces in comments and strings are not read",
     {"game/a/A.cpp": "// void Long() {\n" + function("const char* A::Text()", 20)
                 + "const char* k = \"{ { {\";\n"}, True),
]


if __name__ == "__main__":
    sys.exit(check_cases.main("check_function_length_test", CHECK, CASES))
