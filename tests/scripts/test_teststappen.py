#!/usr/bin/env python3
"""The test command's own steps: a failing fuzz target fails the fuzz step,
and in CI a skipped test fails the CTest step. Both are run on small stand-ins
(a fuzz target that crashes on purpose, a CTest folder with a test that
passes itself over), so a step that swallows a failure is seen at once."""

import os
import stat
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")


def run(command, env_extra=None, cwd=None):
    env = dict(os.environ)
    env.pop("CI", None)
    env.update(env_extra or {})
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, env=env, cwd=cwd)


def write_program(path, body):
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + body)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR)


class FuzzStep(unittest.TestCase):
    """scripts/fuzz-kort.sh BUILD_DIR TARGET..."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        os.makedirs(os.path.join(self.dir, "bin"))

    def tearDown(self):
        self.tmp.cleanup()

    def target(self, name, body):
        os.makedirs(os.path.join(self.dir, "corpus", name))
        write_program(os.path.join(self.dir, "bin", name), body)

    def fuzz(self, *targets):
        return run(["bash", os.path.join(SCRIPTS, "fuzz-kort.sh"), self.dir, *targets],
                   env_extra={"QUIZ_FUZZ_SECONDEN": "1"})

    def test_targets_that_pass_pass_the_step(self):
        self.target("fuzz_goed", 'echo "#1000 DONE cov: 10"\necho "stat::number_of_executed_units: 1000"\n')
        result = self.fuzz("fuzz_goed", "fuzz_goed")
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn("stat::number_of_executed_units: 1000", result.stdout)

    def test_a_failing_target_fails_the_step(self):
        # Each the way a libFuzzer target ends on a fault: a sanitizer's report
        # with exit 1, a crash by a signal, a target that prints nothing the
        # step looks for, and one that cannot be started.
        cases = {
            "sanitizer": 'echo "==12==ERROR: AddressSanitizer: heap-buffer-overflow" >&2\n'
                         'echo "SUMMARY: AddressSanitizer: heap-buffer-overflow" >&2\nexit 1\n',
            "signal": 'kill -SEGV $$\n',
            "silent": 'exit 77\n',
        }
        self.target("fuzz_goed", 'echo "#1 DONE"\n')
        for name, body in cases.items():
            with self.subTest(name):
                self.target("fuzz_" + name, body)
                # A good target after the bad one must not hide it.
                result = self.fuzz("fuzz_" + name, "fuzz_goed")
                self.assertNotEqual(result.returncode, 0, result.stdout)
                self.assertIn(f"fuzz_{name} found a fault", result.stdout)
                self.assertNotIn("-- fuzz_goed", result.stdout)
        with self.subTest("missing"):
            os.makedirs(os.path.join(self.dir, "corpus", "fuzz_weg"))
            self.assertNotEqual(self.fuzz("fuzz_weg").returncode, 0)


class CTestStep(unittest.TestCase):
    """scripts/ctest-streng.sh BUILD_DIR: CTest's result, and in CI a skip fails."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def schrijf_tests(self, *lines):
        with open(os.path.join(self.dir, "CTestTestfile.cmake"), "w") as f:
            f.write("\n".join(lines) + "\n")

    def ctest(self, ci):
        return run(["bash", os.path.join(SCRIPTS, "ctest-streng.sh"), self.dir],
                   env_extra={"CI": "true"} if ci else {})

    def test_outcomes(self):
        passes = 'add_test(goed "/bin/sh" "-c" "exit 0")'
        fails = 'add_test(fout "/bin/sh" "-c" "exit 1")'
        skips = ('add_test(overslaan "/bin/sh" "-c" "exit 77")\n'
                 'set_tests_properties(overslaan PROPERTIES SKIP_RETURN_CODE 77)')
        gtest_skip = ('add_test(gtest_overslaan "/bin/sh" "-c" "echo \'[  SKIPPED ] Een.Twee\'")\n'
                      'set_tests_properties(gtest_overslaan PROPERTIES SKIP_REGULAR_EXPRESSION "\\\\[  SKIPPED \\\\]")')
        # (tests, in CI, passes)
        cases = [
            ((passes,), False, True),
            ((passes,), True, True),
            ((passes, fails), False, False),
            ((passes, fails), True, False),
            ((passes, skips), False, True),
            ((passes, skips), True, False),
            ((passes, gtest_skip), True, False),
        ]
        for lines, ci, passing in cases:
            with self.subTest(tests=lines, ci=ci):
                self.schrijf_tests(*lines)
                result = self.ctest(ci)
                self.assertEqual(result.returncode == 0, passing, result.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
