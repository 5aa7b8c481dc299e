#!/usr/bin/env bash
# Checks the C++ lines this branch changed against .clang-format (clang-format 14, the Debian
# package). Changed means: against the merge base with main; with nothing committed beyond main,
# the uncommitted changes, or on a clean checkout of main (CI) the last commit. Only the changed lines of each file are checked, so touching an
# old file does not oblige anyone to reformat all of it.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "clang-format not installed (scripts/setup.sh)"; exit 1; }
git rev-parse --git-dir >/dev/null 2>&1 || { echo "format check: not a git checkout, skipped"; exit 0; }

main_ref=""
for r in main origin/main; do
  if git rev-parse -q --verify "$r^{commit}" >/dev/null; then main_ref=$r; break; fi
done
base=""
[ -n "$main_ref" ] && base=$(git merge-base HEAD "$main_ref" 2>/dev/null || true)
# Nothing committed beyond main: check the uncommitted work, or else the last commit (CI).
if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
  if ! git diff --quiet HEAD --; then
    base=$(git rev-parse HEAD)
  else
    base=$(git rev-parse -q --verify 'HEAD~1^{commit}' || true)
  fi
fi
if [ -z "$base" ]; then
  echo "format check: no earlier commit to compare with, skipped"
  exit 0
fi

mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- \
  '*.cpp' '*.h' '*.hpp' '*.cc' | while read -r f; do [ -f "$f" ] && echo "$f"; done)
if [ ${#files[@]} -eq 0 ]; then
  echo "format check: no changed C++ files since ${base:0:10}"
  exit 0
fi
echo "format check: ${#files[@]} changed C++ file(s) since ${base:0:10}"
status=0
for f in "${files[@]}"; do
  # One --lines range per added or changed hunk; pure deletions leave nothing to check.
  mapfile -t ranges < <(git diff -U0 --no-color "$base" -- "$f" |
    sed -n 's/^@@ -[0-9,]* +\([0-9]*\)\(,\([0-9]*\)\)\? @@.*/\1 \3/p' |
    awk '{n = ($2 == "") ? 1 : $2; if (n > 0) print "--lines=" $1 ":" ($1 + n - 1)}')
  [ ${#ranges[@]} -eq 0 ] && continue
  clang-format --dry-run -Werror "${ranges[@]}" "$f" || status=1
done
[ $status -eq 0 ] || echo "format check failed: run git clang-format $base (formats only changed lines)"
exit $status
