#!/usr/bin/env bash
# Builds everything and runs every test. Usage: scripts/test.sh [preset]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
# Leaks inside system libraries that the game cannot free (see the file).
if [ "$preset" = asan ]; then export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}; fi
bash scripts/check_format.sh
# The include rules need no build and take a second.
python3 scripts/check_includes.py
# Every member function in its own class's files (and the check's own cases).
python3 scripts/check_members_test.py
python3 scripts/check_members.py
# No function in game/ longer than 150 lines (and the check's own cases).
python3 scripts/check_function_length_test.py
python3 scripts/check_function_length.py
# At most 60 public member functions in the runner and in the home screen (and the check's own cases).
python3 scripts/check_public_members_test.py
python3 scripts/check_public_members.py
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# One test at a time per core: the tests are single-threaded, and the preset's 8 leave cores idle.
ctest --preset "$preset" -j "$(nproc)"
