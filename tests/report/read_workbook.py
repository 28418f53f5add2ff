"""Prints a workbook as JSON, as openpyxl reads it: per sheet the frozen cell,
the column widths and every cell that holds something, with its value as
written (formulas as their text), the result the writer stored with it, the
cell's data type and its number format.

Usage: read_workbook.py WORKBOOK.xlsx
"""
import datetime
import json
import sys

import openpyxl


def plain(value):
    if isinstance(value, (datetime.datetime, datetime.date)):
        return {"datetime": value.isoformat()}
    return value


def main(path):
    formulas = openpyxl.load_workbook(path)
    results = openpyxl.load_workbook(path, data_only=True)
    sheets = []
    for sheet in formulas.worksheets:
        stored = results[sheet.title]
        cells = {}
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                cells[cell.coordinate] = {
                    "value": plain(cell.value),
                    "result": plain(stored[cell.coordinate].value),
                    "type": cell.data_type,
                    "format": cell.number_format,
                    "isDate": cell.is_date,
                }
        widths = {letter: dimension.width for letter, dimension in sheet.column_dimensions.items()}
        sheets.append({"title": sheet.title, "freeze": sheet.freeze_panes, "widths": widths, "cells": cells})
    json.dump({"sheets": sheets}, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1])
