"""Prints a workbook as JSON, as openpyxl reads it: per sheet the frozen cell,
the column widths and every cell that holds something, with its value as
written (formulas as their text), the result the writer stored with it, the
cell's data type and its number format.

With --calculate, every formula is also worked out here, as a spreadsheet
would after the changes given (a number put into a cell of a sheet), and each
formula cell gains "calculated": what it gives then. openpyxl calculates
nothing; the few functions the reports write are enough.

Usage: read_workbook.py WORKBOOK.xlsx [--calculate [SHEET!CELL=NUMBER ...]]
"""
import datetime
import json
import math
import sys

import openpyxl
from openpyxl.formula import Tokenizer
from openpyxl.utils.cell import range_boundaries


def plain(value):
    if isinstance(value, (datetime.datetime, datetime.date)):
        return {"datetime": value.isoformat()}
    return value


def number(value):
    if isinstance(value, bool):
        return 1.0 if value else 0.0
    if isinstance(value, (int, float)):
        return float(value)
    return 0.0


def text(value):
    if value is None:
        return ""
    if isinstance(value, float) and value.is_integer():
        return str(int(value))
    return str(value)


def elementwise(operation, left, right):
    if isinstance(left, list) or isinstance(right, list):
        size = len(left) if isinstance(left, list) else len(right)
        lefts = left if isinstance(left, list) else [left] * size
        rights = right if isinstance(right, list) else [right] * size
        return [operation(a, b) for a, b in zip(lefts, rights)]
    return operation(left, right)


def compare(operator, left, right):
    # Text sorts after every number, as in a spreadsheet.
    if isinstance(left, str) != isinstance(right, str):
        left, right = (1, 0) if isinstance(left, str) else (0, 1)
    elif isinstance(left, str):
        left, right = left.lower(), right.lower()
    else:
        left, right = number(left), number(right)
    return {"=": left == right, "<>": left != right, "<": left < right, ">": left > right,
            "<=": left <= right, ">=": left >= right}[operator]


INFIX = {
    "+": (2, lambda a, b: number(a) + number(b)),
    "-": (2, lambda a, b: number(a) - number(b)),
    "*": (3, lambda a, b: number(a) * number(b)),
    "/": (3, lambda a, b: number(a) / number(b) if number(b) else math.nan),
    "^": (4, lambda a, b: number(a) ** number(b)),
    "&": (1, lambda a, b: text(a) + text(b)),
}
for comparison in ("=", "<>", "<", ">", "<=", ">="):
    INFIX[comparison] = (0, lambda a, b, operator=comparison: compare(operator, a, b))


def flat(values):
    for value in values:
        if isinstance(value, list):
            yield from value
        else:
            yield value


def rounded(value, digits, away):
    scale = 10 ** int(number(digits))
    step = math.ceil if away else math.floor
    value = number(value)
    if math.isnan(value):
        return value
    return math.copysign(step(abs(value) * scale) / scale, value)


def sumproduct(*arrays):
    return sum(math.prod(number(value) for value in values) for values in zip(*arrays))


def sumif(range_, criterion, sums):
    return sum(number(value) for key, value in zip(range_, sums) if compare("=", key, criterion))


FUNCTIONS = {
    "SUM": lambda *values: sum(number(value) for value in flat(values) if not isinstance(value, str)),
    "SUMPRODUCT": sumproduct,
    "SUMIF": sumif,
    "EXACT": lambda left, right: elementwise(lambda a, b: text(a) == text(b), left, right),
    "OR": lambda *values: any(number(value) for value in flat(values)),
    "AND": lambda *values: all(number(value) for value in flat(values)),
    "ROUNDDOWN": lambda value, digits: rounded(value, digits, False),
    "ROUNDUP": lambda value, digits: rounded(value, digits, True),
}


class Calculator:
    def __init__(self, workbook, changes):
        self.workbook = workbook
        self.changes = changes
        self.known = {}

    def cell(self, sheet, coordinate):
        key = (sheet, coordinate)
        if key in self.changes:
            return self.changes[key]
        if key not in self.known:
            value = self.workbook[sheet][coordinate].value
            if isinstance(value, str) and value.startswith("="):
                value = self.formula(sheet, value)
            self.known[key] = value
        return self.known[key]

    def reference(self, sheet, reference):
        if "!" in reference:
            sheet, reference = reference.rsplit("!", 1)
            if sheet.startswith("'"):
                sheet = sheet[1:-1].replace("''", "'")
        if ":" not in reference:
            return self.cell(sheet, reference.replace("$", ""))
        first_column, first_row, last_column, last_row = range_boundaries(reference)
        return [self.cell(sheet, self.workbook[sheet].cell(row, column).coordinate)
                for row in range(first_row, last_row + 1) for column in range(first_column, last_column + 1)]

    # Each piece of a formula is read into a function that works it out when
    # called, so that IF works out only the branch it takes.
    def formula(self, sheet, formula):
        tokens = [token for token in Tokenizer(formula).items if token.type != "WHITE-SPACE"]
        value, rest = self.expression(sheet, tokens, 0)
        if rest:
            raise ValueError("left over in %s" % formula)
        return value()

    def expression(self, sheet, tokens, lowest):
        left, tokens = self.prefixed(sheet, tokens)
        while tokens and tokens[0].type == "OPERATOR-INFIX" and INFIX[tokens[0].value][0] >= lowest:
            precedence, operation = INFIX[tokens[0].value]
            right, tokens = self.expression(sheet, tokens[1:], precedence + 1)
            left = (lambda operation, left, right: lambda: elementwise(operation, left(), right()))(operation, left, right)
        return left, tokens

    def prefixed(self, sheet, tokens):
        token = tokens[0]
        if token.type == "OPERATOR-PREFIX":
            value, rest = self.prefixed(sheet, tokens[1:])
            sign = -1.0 if token.value == "-" else 1.0
            return lambda: elementwise(lambda a, _: sign * number(a), value(), None), rest
        if token.type == "OPERAND":
            if token.subtype == "NUMBER":
                return lambda: float(token.value), tokens[1:]
            if token.subtype == "TEXT":
                return lambda: token.value[1:-1].replace('""', '"'), tokens[1:]
            if token.subtype == "LOGICAL":
                return lambda: token.value.upper() == "TRUE", tokens[1:]
            return lambda: self.reference(sheet, token.value), tokens[1:]
        if token.type == "PAREN":
            value, rest = self.expression(sheet, tokens[1:], 0)
            return value, rest[1:]
        if token.type == "FUNC":
            return self.function(sheet, token.value[:-1].upper(), tokens[1:])
        raise ValueError("cannot read %s" % token.value)

    def function(self, sheet, name, tokens):
        arguments = []
        while tokens[0].type != "FUNC" or tokens[0].subtype != "CLOSE":
            value, tokens = self.expression(sheet, tokens, 0)
            arguments.append(value)
            if tokens[0].type == "SEP":
                tokens = tokens[1:]
        if name == "IF":
            condition, yes, no = (arguments + [lambda: ""])[:3]
            return lambda: yes() if number(condition()) else no(), tokens[1:]
        return lambda: FUNCTIONS[name](*(argument() for argument in arguments)), tokens[1:]


def changes_of(arguments):
    changes = {}
    for argument in arguments:
        place, value = argument.split("=", 1)
        sheet, coordinate = place.rsplit("!", 1)
        changes[(sheet, coordinate)] = float(value)
    return changes


def main(path, options):
    formulas = openpyxl.load_workbook(path)
    results = openpyxl.load_workbook(path, data_only=True)
    calculator = None
    if options[:1] == ["--calculate"]:
        calculator = Calculator(formulas, changes_of(options[1:]))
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
                if calculator and cell.data_type == "f":
                    cells[cell.coordinate]["calculated"] = calculator.cell(sheet.title, cell.coordinate)
        widths = {letter: dimension.width for letter, dimension in sheet.column_dimensions.items()}
        sheets.append({"title": sheet.title, "freeze": sheet.freeze_panes, "widths": widths, "cells": cells})
    json.dump({"sheets": sheets}, sys.stdout)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
