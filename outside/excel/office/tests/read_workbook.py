#!/usr/bin/env python3
"""Prints a saved workbook as JSON, read by a reader other than the office that wrote it: openpyxl for
.xlsx (sheets in order, cell values and types, merged ranges, picture anchors and the other shapes from
the drawing parts), xlrd for .xls (sheets, values and types)."""
import json
import re
import sys
import zipfile


def read_xlsx(path):
    import openpyxl
    book = openpyxl.load_workbook(path)
    out = {"sheets": book.sheetnames, "cells": {}, "merges": {}, "pictures": {}, "shapes": {}}
    for ws in book.worksheets:
        cells = {}
        for row in ws.iter_rows():
            for c in row:
                if c.value is not None:
                    kind = "number" if isinstance(c.value, (int, float)) else "text"
                    if c.data_type == "f":
                        kind = "formula"
                    cells[c.coordinate] = [c.value, kind]
        out["cells"][ws.title] = cells
        out["merges"][ws.title] = sorted(str(r) for r in ws.merged_cells.ranges)
    # Picture anchors straight from the parts: each sheet's drawing and its "from" cell.
    with zipfile.ZipFile(path) as z:
        names = z.namelist()
        workbook = z.read("xl/workbook.xml").decode()
        rels = z.read("xl/_rels/workbook.xml.rels").decode()
        targets = dict(re.findall(r'Id="([^"]+)"[^>]*Target="([^"]+)"', rels))
        targets.update({k: v for v, k in re.findall(r'Target="([^"]+)"[^>]*Id="([^"]+)"', rels)})
        for name, rid in re.findall(r'<sheet [^>]*name="([^"]+)"[^>]*r:id="([^"]+)"', workbook):
            sheet_path = "xl/" + targets[rid].lstrip("/").replace("xl/", "")
            rel_path = sheet_path.replace("worksheets/", "worksheets/_rels/") + ".rels"
            anchors = []
            shapes = []
            if rel_path in names:
                for target in re.findall(r'Target="([^"]*drawing[^"]*)"', z.read(rel_path).decode()):
                    drawing = "xl/" + target.replace("../", "")
                    text = z.read(drawing).decode()
                    shapes += drawing_shapes(text)
                    for block in re.findall(r"<xdr:(?:oneCellAnchor|twoCellAnchor|absoluteAnchor).*?</xdr:(?:oneCellAnchor|twoCellAnchor|absoluteAnchor)>", text, re.S):
                        if "<xdr:pic>" not in block and "<xdr:pic " not in block:
                            continue
                        m = re.search(r"<xdr:from><xdr:col>(\d+)</xdr:col>.*?<xdr:row>(\d+)</xdr:row>", block, re.S)
                        ext = re.search(r'<a:ext cx="(\d+)" cy="(\d+)"', block)
                        anchors.append({"col": int(m.group(1)) if m else -1, "row": int(m.group(2)) if m else -1,
                                        "width": int(ext.group(1)) / 12700.0 if ext else -1,
                                        "height": int(ext.group(2)) / 12700.0 if ext else -1})
            out["pictures"][name] = anchors
            out["shapes"][name] = shapes
    return out


def drawing_shapes(text):
    """The shapes other than pictures, one per anchor: a group with the texts of its members, or a single
    shape with its text."""
    shapes = []
    for block in re.findall(r"<xdr:(?:oneCellAnchor|twoCellAnchor|absoluteAnchor)\b.*?</xdr:(?:oneCellAnchor|twoCellAnchor|absoluteAnchor)>", text, re.S):
        members = re.findall(r"<xdr:sp\b.*?</xdr:sp>", block, re.S)
        if not members:
            continue
        texts = ["".join(re.findall(r"<a:t>([^<]*)</a:t>", m)) for m in members]
        shapes.append({"group": "<xdr:grpSp" in block, "texts": texts})
    return shapes


def read_xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=False)
    out = {"sheets": book.sheet_names(), "cells": {}, "merges": {}, "pictures": {}}
    for sh in book.sheets():
        cells = {}
        for r in range(sh.nrows):
            for c in range(sh.ncols):
                cell = sh.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                kind = "number" if cell.ctype == xlrd.XL_CELL_NUMBER else "text"
                cells[xlrd.formula.cellname(r, c)] = [cell.value, kind]
        out["cells"][sh.name] = cells
    return out


def main():
    path = sys.argv[1]
    data = read_xlsx(path) if path.lower().endswith(".xlsx") else read_xls(path)
    json.dump(data, sys.stdout)


main()
