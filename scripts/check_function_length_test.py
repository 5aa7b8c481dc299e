#!/usr/bin/env python3
"""Runs scripts/check_function_length.py on small trees: what counts as a function and its length."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_function_length.py")


def body(lines, indent="    "):
    return "".join(f"{indent}x += {i};\n" for i in range(lines))


# A function of n lines from its opening brace to its closing brace has n - 2 lines inside.
def function(header, length):
    return header + " {\n" + body(length - 2) + "}\n"


# (what the case shows, files under game/, whether the check passes)
CASES = [
    ("a function of 150 lines passes", {"a/A.cpp": function("void A::Run()", 150)}, True),
    ("a function of 151 lines fails", {"a/A.cpp": function("void A::Run()", 151)}, False),
    ("a long one in a header's class body fails",
     {"a/A.h": "class A {\npublic:\n" + function("    int Run() const", 151) + "};\n"}, False),
    ("a constructor's brace initialisers do not end its body",
     {"a/A.cpp": "A::A() : a_{1}, b_(2) {\n" + body(150) + "}\n"}, False),
    ("the lambdas and blocks inside a function are part of it",
     {"a/A.cpp": "void A::Run() {\n    auto f = [] {\n" + body(80, "        ") + "    };\n"
                 "    if (x) {\n" + body(70, "        ") + "    }\n}\n"}, False),
    ("a table at namespace level is no function",
     {"a/A.cpp": "namespace {\nconst int kTable[] = {\n" + body(200).replace("x += ", "")
                 .replace(";", ",") + "};\n}  // namespace\n"}, True),
    ("braces in comments and strings are not read",
     {"a/A.cpp": "// void Long() {\n" + function("const char* A::Text()", 20)
                 + "const char* k = \"{ { {\";\n"}, True),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            full = os.path.join(root, "game", rel)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)


def main():
    failed = 0
    for what, files, passes in CASES:
        result = run(files)
        if (result.returncode == 0) != passes:
            failed += 1
            print(f"FAIL: {what}: exit {result.returncode}\n{result.stdout}{result.stderr}")
    print(f"check_function_length_test: {len(CASES) - failed} of {len(CASES)} cases pass")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
