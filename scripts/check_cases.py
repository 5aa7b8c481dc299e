"""Runs a check script on small trees, one a case, for the checks' own tests."""
import os
import subprocess
import sys
import tempfile


def run_check(check, files):
    """Writes `files` (path under the tree: text) into a fresh tree and runs `check` on it."""
    with tempfile.TemporaryDirectory() as root:
        for rel, text in files.items():
            full = os.path.join(root, rel)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return subprocess.run([sys.executable, check, root], capture_output=True, text=True)


def main(name, check, cases):
    """Runs every (what the case shows, files, whether the check passes); 1 when any is not as
    expected."""
    failed = 0
    for what, files, passes in cases:
        result = run_check(check, files)
        if (result.returncode == 0) != passes:
            failed += 1
            print(f"FAIL: {what}: the check {'failed' if passes else 'passed'} "
                  f"(exit {result.returncode})\n{result.stdout}{result.stderr}")
    print(f"{name}: {len(cases) - failed} of {len(cases)} cases as expected")
    return 1 if failed else 0
