#!/usr/bin/env python3
"""Runs scripts/check_public_members.py on small trees: what counts as a public member function."""
import os
import sys

import check_cases

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_public_members.py")
RUNNER = "game/level/play/runner/GameManager.h"
HOME = "game/screens/home/StateHome.h"


def functions(count, start=0):
    return "".join(f"    void F{i}(int a, int b = 1);\n" for i in range(start, start + count))


def runner(body, keyword="class"):
    """A runner header whose class body is `body`, beside a small home screen."""
    return {
        RUNNER: f"#pragma once\n{keyword} GameManager : public Base<GameManager> {{\n{body}}};\n",
        HOME: "class StateHome {\npublic:\n    void Awake();\n};\n",
    }


# (what the case shows, files, whether the check passes)
CASES = [
    ("60 public member functions pass", runner("public:\n" + functions(60)), True),
    ("61 fail", runner("public:\n" + functions(61)), False),
    ("the home screen has its own limit",
     {RUNNER: runner("")[RUNNER], HOME: "class StateHome {\npublic:\n" + functions(61) + "};\n"},
     False),
    ("private and protected ones do not count",
     runner("public:\n" + functions(59) + "protected:\n" + functions(5, 100) + "private:\n"
            + functions(5, 200) + "public:\n    void Last();\n"), True),
    ("a class starts private, a struct public",
     runner(functions(5, 100) + "public:\n" + functions(60)), True),
    ("a struct's members before any label are public",
     runner(functions(2, 100) + "public:\n" + functions(59), "struct"), False),
    ("functions with bodies count once each and end at their brace",
     runner("public:\n" + "".join(f"    int G{i}() const {{ if (a) {{ return {i}; }} return 0; }}\n"
                                  for i in range(61))), False),
    ("overloads, operators, constructors, static functions and template results count one each",
     runner("public:\n" + functions(55) + "    GameManager();\n    ~GameManager() override;\n"
            "    static GameManager* Existing();\n    bool operator==(const GameManager&) const;\n"
            "    void F0(double a);\n    std::map<int, Ref<Tile>> Tiles() const;\n"), False),
    ("a parameter of a type named from the global namespace is a parameter list",
     runner("public:\n" + functions(60) + "    void SetMode(::GameModeController* mode);\n"),
     False),
    ("fields, types, friends and a nested class's functions do not count",
     runner("public:\n" + functions(60)
            + "    std::function<void(int)> onDone;\n    int x = Compute(2);\n"
              "    void (*callback)(int);\n    void (GameManager::*step)();\n"
              "    engine::Ref<Box> box{nullptr};\n    static bool& disablePause;\n"
              "    using List = std::vector<int>;\n    friend class LevelScene;\n"
              "    friend void Swap(GameManager& a, GameManager& b);\n"
              "    enum class Kind { A, B };\n"
              "    struct Parts {\n" + functions(5, 100).replace("    ", "        ")
            + "        Parts() {}\n    };\n"
              "    template <class T>\n    using Of = std::vector<T>;\n"), True),
    ("comments and strings are not read",
     runner("public:\n" + functions(60) + "    // void Hidden();\n    /* void Hidden2(); */\n"
            "    const char* text = \"void Nope();\";\n"), True),
    ("a runner header without the class fails",
     {RUNNER: "#pragma once\nclass OtherRunner {\npublic:\n    void A();\n};\n",
      HOME: runner("")[HOME]}, False),
    ("a missing home header fails", {RUNNER: runner("")[RUNNER]}, False),
]


if __name__ == "__main__":
    sys.exit(check_cases.main("check_public_members_test", CHECK, CASES))
