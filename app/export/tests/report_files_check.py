#!/usr/bin/env python3
"""Runs the file tests of the export test program into a fresh folder, then reads what they wrote with
readers of our own choosing: every CSV file with the csv module against the records the test expected, and
every report XML with ElementTree against the cells worked out here with column letters of our own."""

import csv
import json
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def column_letters(index):
    """A for 0, Z for 25, AA for 26 ... ZZ, AAA ... (letters without a zero digit)."""
    letters = ""
    n = index + 1
    while n > 0:
        n, rest = divmod(n - 1, 26)
        letters = chr(ord("A") + rest) + letters
    return letters


def column_index(letters):
    n = 0
    for c in letters.upper():
        n = n * 26 + (ord(c) - ord("A") + 1)
    return n - 1


def expected_lists(spec):
    """(cell, text) lists of the header and every row, placed as the report lays them out."""
    column, row, direction = column_index(spec["column"]), spec["row"], spec["direction"]
    lists = []
    for texts in [spec["header"]] + spec["rows"]:
        c, r = column, row
        cells = []
        for text in texts:
            cells.append((column_letters(c) + str(r), text))
            if direction == 0:
                c += 1
            else:
                r += 1
        lists.append(cells)
        if direction == 0:
            row += 1
        else:
            column += 1
    return lists


def check_csv(path, failures):
    with open(path + ".json", encoding="utf-8") as f:
        expected = json.load(f)["records"]
    with open(path, newline="", encoding="utf-8") as f:
        records = list(csv.reader(f, strict=True))
    if records != expected:
        failures.append(f"{path}: read {records!r}, expected {expected!r}")
    widths = {len(r) for r in records}
    if len(widths) != 1:
        failures.append(f"{path}: rows of different widths {sorted(widths)}")
    with open(path, "rb") as f:
        if not f.read().endswith(b"\r\n"):
            failures.append(f"{path}: does not end in CR LF")


def check_xml(folder, failures):
    with open(os.path.join(folder, "expected.json"), encoding="utf-8") as f:
        spec = json.load(f)
    path = os.path.join(folder, spec["xml"])
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        failures.append(f"{path}: does not parse: {error}")
        return
    lists = []
    for item in root.findall("./RESULT/ITEM"):
        lists.append([(e.findtext("CELL"), e.findtext("DATA")) for e in item.findall("ELEMENT")])
    expected = expected_lists(spec)
    if lists != expected:
        failures.append(f"{path}: read {lists!r}, expected {expected!r}")
    # An element's name is the text it carries, line breaks and quotes included.
    for item in root.findall("./RESULT/ITEM"):
        for e in item.findall("ELEMENT"):
            if e.get("NAME") != e.findtext("DATA"):
                failures.append(f"{path}: name {e.get('NAME')!r} is not its data {e.findtext('DATA')!r}")


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, LQ_REPORT_EXPORT_DIR=folder)
        subprocess.run([program, "--gtest_filter=ReportFiles.*"], env=env, check=True,
                       stdout=subprocess.DEVNULL)
        failures = []
        csv_files, xml_folders = 0, 0
        for current, _, names in os.walk(folder):
            for name in names:
                path = os.path.join(current, name)
                if name.endswith(".csv"):
                    csv_files += 1
                    check_csv(path, failures)
                elif name.endswith(".xml"):
                    try:
                        ET.parse(path)
                    except ET.ParseError as error:
                        failures.append(f"{path}: does not parse: {error}")
            if "expected.json" in names:
                xml_folders += 1
                check_xml(current, failures)
        if csv_files == 0 or xml_folders == 0:
            failures.append(f"{csv_files} CSV files and {xml_folders} reports were written")
        for failure in failures:
            print(failure, file=sys.stderr)
        print(f"{csv_files} CSV files and {xml_folders} reports read, {len(failures)} wrong")
        return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
