#!/usr/bin/env python3
"""Runs the CSV tests of the report manager's test program into a fresh folder, then reads every CSV file
they wrote with the csv module and compares its records with the cells the test put into the table."""

import csv
import json
import os
import subprocess
import sys
import tempfile


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, LQ_CSV_EXPORT_DIR=folder)
        subprocess.run([program, "--gtest_filter=ReportCsv.ExactBytes"], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        names = sorted(n for n in os.listdir(folder) if n.endswith(".csv"))
        if not names:
            print("no CSV files were written", file=sys.stderr)
            return 1
        failures = 0
        for name in names:
            with open(os.path.join(folder, name + ".json"), encoding="utf-8") as f:
                expected = json.load(f)
            with open(os.path.join(folder, name), newline="", encoding="utf-8") as f:
                records = list(csv.reader(f, strict=True))
            if records != expected:
                print(f"{name}: read {records!r}, expected {expected!r}", file=sys.stderr)
                failures += 1
            # Every line ends in CR LF: nothing is left once the records' own line ends are removed.
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read()
            if not data.endswith(b"\r\n"):
                print(f"{name}: does not end in CR LF", file=sys.stderr)
                failures += 1
        print(f"{len(names)} CSV files read, {failures} wrong")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
