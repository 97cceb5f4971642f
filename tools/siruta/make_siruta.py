#!/usr/bin/env python3
"""Derives the carried locality list from the national SIRUTA nomenclature (INS).

Input: siruta.csv (UTF-8, ";"-separated, one row per county, UAT and locality).
Output: one locality a line, eight comma-separated fields
CODJUD,JUDET,TIPLOC,SJUD,UAT,SUAT,LOC,SLOC, Windows-1250, CRLF.

County names are plain upper case; UAT names lose their kind prefix; the comma-below
letters become the cedilla letters that Windows-1250 has.
Usage: make_siruta.py siruta.csv Siruta.txt
"""
import csv
import sys
import unicodedata

UAT_PREFIXES = ("MUNICIPIUL ", "ORAȘ ", "ORAŞ ", "COMUNA ")
# INS kind of a UAT -> the one-letter kind of the list
UAT_KIND = {"1": "R", "9": "R", "4": "M", "2": "O", "5": "O", "3": "C"}


def plain(text):
    return "".join(c for c in unicodedata.normalize("NFD", text) if not unicodedata.combining(c))


def cedilla(text):
    return text.translate(str.maketrans("ȘșȚț", "ŞşŢţ"))


def county_name(denloc):
    for prefix in ("JUDEȚUL ", "JUDEŢUL ", "MUNICIPIUL "):
        if denloc.startswith(prefix):
            denloc = denloc[len(prefix):]
    return plain(denloc).upper()


def uat_name(denloc):
    for prefix in UAT_PREFIXES:
        if denloc.startswith(prefix):
            return denloc[len(prefix):]
    return denloc


def main(source, target):
    with open(source, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter=";"))
    by_code = {r["SIRUTA"]: r for r in rows}
    lines = []
    for r in rows:
        if r["NIV"] != "3":
            continue
        uat = by_code[r["SIRSUP"]]
        county = by_code[uat["SIRSUP"]]
        fields = [r["JUD"], county_name(county["DENLOC"]), UAT_KIND[uat["TIP"]], county["SIRUTA"],
                  cedilla(uat_name(uat["DENLOC"])), uat["SIRUTA"], cedilla(r["DENLOC"]), r["SIRUTA"]]
        for field in fields:
            if "," in field or '"' in field:
                raise SystemExit(f"field with a comma or quote: {field!r}")
        lines.append(",".join(fields))
    with open(target, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1250"))
    print(f"{len(lines)} localities written to {target}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
