#!/usr/bin/env python3
"""The sums script finds a wrong answer in every arithmetic subject it lists.

Running it on the sample content only shows that today's answers pass; a
subject that is no longer read (renamed, dropped from the list, a number form
the script misreads) would pass as well. So each case here copies the real
DATA folder, spoils one line of one subject, and expects the script to fail
and name that line."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
SCRIPT = os.path.join(ROOT, "scripts", "controleer-rekensommen.py")
DATA = os.path.join(ROOT, "DATA")

sys.dont_write_bytecode = True  # no cache files in the source tree
sys.path.insert(0, os.path.join(ROOT, "scripts"))
rekensommen = __import__("controleer-rekensommen")

# The sample subjects whose answers are sums.
REKENVAKKEN = ["optellen", "tafels", "hoofdrekenen", "breuken", "geld", "klok", "getallen", "meten",
               "verhoudingen", "grote-getallen"]


def lines(path):
    raw = open(path, "rb").read()
    encoding = "utf-8"
    try:
        text = raw.decode(encoding)
    except UnicodeDecodeError:
        encoding = "cp1252"
        text = raw.decode(encoding)
    return text.split("\r\n" if "\r\n" in text else "\n"), ("\r\n" if "\r\n" in text else "\n"), encoding


class SpoiledLine(unittest.TestCase):
    def fresh(self):
        """A new copy of the sample content for one case."""
        tmp = tempfile.TemporaryDirectory()
        self.addCleanup(tmp.cleanup)
        self.data = os.path.join(tmp.name, "DATA")
        shutil.copytree(DATA, self.data)

    def spoil(self, name, change):
        """Applies change(fields) to the first line of DATA/name.txt it returns
        fields for, in a fresh copy; returns that line's number."""
        self.fresh()
        path = os.path.join(self.data, name + ".txt")
        rows, end, encoding = lines(path)
        for i, row in enumerate(rows):
            fields = row.split(";")
            if row.startswith("*") or len(fields) != 4:
                continue
            new = change(fields)
            if new:
                rows[i] = ";".join(new)
                with open(path, "wb") as f:
                    f.write(end.join(rows).encode(encoding))
                return i + 1
        self.fail(f"{name}.txt has no line to spoil")

    def assert_found(self, name, number, why):
        result = subprocess.run([sys.executable, SCRIPT, self.data], stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True)
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertRegex(result.stdout, rf"(?m)^{re.escape(name)}\.txt:{number}: .*(?:{why})")

    def test_every_subject_swapped_answers(self):
        # The right answer and a numeric wrong one change places.
        def swap(f):
            if rekensommen.waarde(f[0]) is not None and rekensommen.waarde(f[1]) is not None:
                return [f[1], f[0], f[2], f[3]]
        for name in REKENVAKKEN:
            with self.subTest(subject=name):
                number = self.spoil(name, swap)
                self.assert_found(name, number, "right answer|fails the rule|is not the only|does not give")

    def test_number_forms_and_rounding_steps(self):
        cases = [
            # (subject, question, new answers, why)
            ("grote-getallen", "Hoeveel is 250.000 + 750.000?", ["1.000.000", "1.050.000", "1.000.000"],
             "is right too"),
            ("grote-getallen", "Rond 125.800 af op tienduizendtallen.", ["130.000", "126.000", "200.000"],
             "is not rounded"),
            ("grote-getallen", "Rond 2.651.000 af op miljoenen.", ["3.000.000", "2.700.000", "1.000.000"],
             "is not rounded"),
            ("verhoudingen", "Op een kaart met schaal 1 : 50.000 meet je 2 cm. Hoeveel meter is dat echt?",
             ["10.000", "100.000", "250"], "right answer"),
            ("grote-getallen", "Hoeveel is 45 × 100?", ["4.500", "450", "450.000"], "ten times or a tenth"),
        ]
        for name, question, answers, why in cases:
            with self.subTest(question=question):
                number = self.spoil(name, lambda f: answers + [question] if f[3] == question else None)
                self.assert_found(name, number, why)


if __name__ == "__main__":
    unittest.main()
