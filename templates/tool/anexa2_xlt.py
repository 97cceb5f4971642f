#!/usr/bin/env python3
# Writes templates/xls/ANEXA2.xlt, the central tables of the register for the five register years,
# from the editor's chapter rows (editor/chapters/ChapterRowTables.cpp), so that the captions and
# codes stay the editor's. Run from the repository root after a change of the chapter rows:
#     python3 templates/tool/anexa2_xlt.py > templates/xls/ANEXA2.xlt
import re
import sys

YEARS = [2020, 2021, 2022, 2023, 2024]
KINDS = ["Gospodarii cu domiciliul in localitate", "Persoane cu domiciliul in alte localitati",
         "Unitati cu personalitate juridica"]


def chapter_rows():
    text = open("editor/chapters/ChapterRowTables.cpp", encoding="utf-8").read()
    tables = {}
    for name, body in re.findall(r"const ChapterRow (\w+)Rows\[\d+\] = \{(.*?)\n\};", text, re.S):
        tables[name] = [(caption.replace('\\"', '"'), code) for code, caption in
                        re.findall(r'\{"([^"]*)", "((?:[^"\\]|\\.)*)", (?:true|false)\}', body)]
    return tables


def col(n):
    s = ""
    while n:
        n, r = divmod(n - 1, 26)
        s = chr(65 + r) + s
    return s


def q(text):
    return '"' + text.replace('"', '""') + '"'


out = []


def w(line=""):
    out.append(line)


def cell(row, column, style, value=None):
    if value is None:
        w(f"{col(column)}{row} {style}")
    elif isinstance(value, str) and value.startswith("="):
        w(f"{col(column)}{row} {style} {value}")
    else:
        w(f"{col(column)}{row} {style} {q(value)}")


def merge(row, first, last, row2=None):
    w(f"merge {col(first)}{row}:{col(last)}{row2 or row}")


def title(text, last_column):
    merge(1, 1, last_column)
    cell(1, 1, "titlu", text)


def sheet(name, caption_width=48):
    w()
    w(f"sheet {q(name)}")
    w(f"width A {caption_width}")
    w("width B 7")


def kind_sheet(name, heading, rows, first_row, first_block_col, extra_label=None):
    """Caption, code (or caption, kind, code), then per year a total and the three kinds."""
    sheet(name)
    last = first_block_col + 4 * 5 - 1
    w(f"width {col(first_block_col)}:{col(last)} 12")
    title(heading, 10)
    head = first_row - 2
    cell(head, 1, "cap", "Denumire")
    merge(head, 1, 1, head + 1)
    code_col = first_block_col - 1
    if code_col == 3:
        cell(head, 2, "cap", "Felul")
        merge(head, 2, 2, head + 1)
    cell(head, code_col, "cap", "Cod rand")
    merge(head, code_col, code_col, head + 1)
    for y, year in enumerate(YEARS):
        c = first_block_col + 4 * y
        merge(head, c, c + 3)
        cell(head, c, "cap", f"Anul {year}")
        for k, label in enumerate(["Total"] + KINDS):
            cell(head + 1, c + k, "cap", label)
    for i, (caption, code, kind) in enumerate(rows):
        r = first_row + i
        if caption is not None:
            cell(r, 1, "celtext", caption)
        if code_col == 3:
            cell(r, 2, "cod", kind or "")
        if code is not None:
            cell(r, code_col, "cod", code)
        for y in range(5):
            c = first_block_col + 4 * y
            cell(r, c, "total", f"=SUM({col(c + 1)}{r}:{col(c + 3)}{r})")
            for k in range(1, 4):
                cell(r, c + k, "numar")


def plain(rows):
    return [(caption, code, None) for caption, code in rows]


def pair_sheet(name, heading, rows, first_row, labels):
    """Caption, code, then per year two values."""
    sheet(name)
    w("width C:L 12")
    title(heading, 8)
    head = first_row - 2
    cell(head, 1, "cap", "Denumire")
    merge(head, 1, 1, head + 1)
    cell(head, 2, "cap", "Cod rand")
    merge(head, 2, 2, head + 1)
    for y, year in enumerate(YEARS):
        c = 2 * y + 3
        merge(head, c, c + 1)
        cell(head, c, "cap", f"Anul {year}")
        cell(head + 1, c, "cap", labels[0])
        cell(head + 1, c + 1, "cap", labels[1])
    for i, (caption, code) in enumerate(rows):
        r = first_row + i
        cell(r, 1, "celtext", caption)
        cell(r, 2, "cod", code)
        for c in range(3, 13):
            cell(r, c, "numar")


def ten_sheet(name, heading, rows, first_row, labels, semesters):
    """Per year a block of ten columns: caption, code, then eight values."""
    sheet(name)
    for y in range(5):
        w(f"width {col(10 * y + 1)} {48 if y == 0 else 30}")
        w(f"width {col(10 * y + 2)} 7")
        w(f"width {col(10 * y + 3)}:{col(10 * y + 10)} 11")
    title(heading, 10)
    head = first_row - 3
    for y, year in enumerate(YEARS):
        b = 10 * y
        merge(head, b + 1, b + 10)
        cell(head, b + 1, "cap", f"Anul {year}")
        cell(head + 1, b + 1, "cap", "Denumire")
        merge(head + 1, b + 1, b + 1, head + 2)
        cell(head + 1, b + 2, "cap", "Cod rand")
        merge(head + 1, b + 2, b + 2, head + 2)
        for k, label in enumerate(labels):
            merge(head + 1, b + 3 + 2 * k, b + 4 + 2 * k)
            cell(head + 1, b + 3 + 2 * k, "cap", label)
            cell(head + 2, b + 3 + 2 * k, "cap", semesters[0])
            cell(head + 2, b + 4 + 2 * k, "cap", semesters[1])
        for i, (caption, code) in enumerate(rows):
            r = first_row + i
            cell(r, b + 1, "celtext", caption)
            cell(r, b + 2, "cod", code)
            for c in range(b + 3, b + 11):
                if semesters[0].startswith("Sem") and c in (b + 3, b + 4):
                    cell(r, c, "total", f"=SUM({col(c + 2)}{r},{col(c + 4)}{r},{col(c + 6)}{r})")
                else:
                    cell(r, c, "numar")


def production_sheet(name, heading, placed, last_row):
    """Caption, code, then per year the surface, the average and the total production."""
    sheet(name)
    w("width C:Q 12")
    title(heading, 8)
    cell(5, 1, "cap", "Denumire")
    merge(5, 1, 1, 7)
    cell(5, 2, "cap", "Cod rand")
    merge(5, 2, 2, 7)
    for y, year in enumerate(YEARS):
        c = 3 * y + 3
        merge(5, c, c + 2)
        cell(5, c, "cap", f"Anul {year}")
        for k, label in enumerate(["Suprafata (ha)", "Productia medie (kg/ha)", "Productia totala (tone)"]):
            cell(6, c + k, "cap", label)
            merge(6, c + k, c + k, 7)
    for r in range(8, last_row + 1):
        if r in placed:
            caption, code = placed[r]
            cell(r, 1, "celtext", caption)
            cell(r, 2, "cod", code)
        for c in range(3, 18):
            cell(r, c, "numar")


def main():
    t = chapter_rows()
    w("# The central tables of the register (Anexa 2): one sheet per chapter of the official tables,")
    w("# each with the rows of the editor's chapter and, per register year, the columns of the kinds of")
    w("# holders (households of the locality, persons of other localities, legal entities) whose total")
    w("# is a formula. Written by templates/tool/anexa2_xlt.py from the chapter rows; the report test")
    w("# checks the captions, the codes and the cells the report writes.")
    w('style titlu: font "Arial"; size 12; bold; align center')
    w("style eticheta: bold")
    w("style cap: bold; align center; valign center; wrap; border thin; fill #C0C0C0")
    w("style cel: border thin; valign center")
    w("style celtext: cel; wrap")
    w('style numar: cel; align right; format "#,##0.00##"')
    w('style total: bold; border thin; align right; format "#,##0.00##"')
    w("style cod: cel; align center")

    # I: the positions of the register.
    sheet("I", 56)
    w("width C:G 12")
    cell(2, 1, "eticheta", "Judetul")
    cell(2, 2, "eticheta", "#JUDET")
    cell(3, 1, "eticheta", "Unitatea administrativ-teritoriala")
    cell(3, 2, "eticheta", "[LOCALIT]")
    cell(4, 1, "eticheta", "Cod SIRUTA")
    cell(4, 2, "eticheta", "#SIRUTA")
    merge(7, 1, 7)
    cell(7, 1, "titlu", "TABELE CENTRALIZATOARE ALE REGISTRULUI AGRICOL")
    merge(10, 1, 7)
    cell(10, 1, "titlu", "Capitolul I - Numarul de pozitii inscrise in registrul agricol")
    cell(16, 1, "cap", "Specificare")
    cell(16, 2, "cap", "Cod rand")
    for i, year in enumerate(YEARS):
        cell(16, 3 + i, "cap", f"Anul {year}")
    cell(17, 1, "celtext", "Gospodarii / exploatatii fara personalitate juridica cu domiciliul in localitate")
    cell(17, 2, "cod", "01")
    cell(18, 1, "celtext", "     din care: in satul de resedinta")
    cell(18, 2, "cod", "02")
    cell(19, 1, "celtext", "#LOCALIT")
    cell(19, 2, "cod")
    cell(19, 8, "cel", "#DBF")
    cell(20, 1, "celtext", "Persoane cu domiciliul in alte localitati")
    cell(20, 2, "cod")
    cell(21, 1, "celtext", "Unitati cu personalitate juridica care au activitate pe raza localitatii")
    cell(21, 2, "cod")
    for i in range(5):
        cell(17, 3 + i, "cod", f"#A{i + 1}_1")
        cell(18, 3 + i, "cod", f"#A{i + 1}_2")
        cell(19, 3 + i, "cod", f"#AN{i + 1}")
        cell(20, 3 + i, "cod", f"#A{i + 1}_4")
        cell(21, 3 + i, "cod", f"#A{i + 1}_5")

    kind_sheet("II a", "Capitolul II a) - Terenuri aflate in proprietate (ha)", plain(t["Cap2A"]), 6, 3)

    # II b: the parcels of the year in work.
    sheet("II b", 16)
    w("width C:L 12")
    title("Capitolul II b) - Identificarea pe parcele a terenurilor aflate in proprietate", 11)
    cell(3, 1, "eticheta", "#ANUL")
    for c, label in enumerate(["Nr. tarla / parcela", "Nr. crt.", "Intravilan (ha)", "", "Extravilan (ha)", "",
                               "Denumirea tarlalei", "Nr. cadastral", "Categoria de folosinta", "Bloc fizic",
                               "Mentiuni"], start=1):
        cell(7, c, "cap", label)
    for c, marker in enumerate(["#NRTARLAP", "#RAND", "#SUPIN", "", "#SUPEX", "", "#TARLA", "#NRCAD", "#CATEG",
                                "#BLOCF", "#MENTIUNI", "#DBF"], start=1):
        if marker:
            cell(8, c, "cel", marker)

    kind_sheet("III", "Capitolul III - Modul de utilizare a suprafetei agricole (ha)", plain(t["Cap3"]), 5, 3)
    for name, table, heading in [
            ("IV a", "Cap4A", "Capitolul IV a) - Suprafata cultivata cu principalele culturi in camp (ha)"),
            ("IV a1", "Cap4A1", "Capitolul IV a1) - Suprafata cultivata cu culturi succesive in camp (ha)"),
            ("IV b1", "Cap4B1", "Capitolul IV b1) - Suprafata cultivata in sere (ha)"),
            ("IV b2", "Cap4B2", "Capitolul IV b2) - Suprafata cultivata in solarii si alte spatii protejate (ha)"),
            ("IV c", "Cap4C", "Capitolul IV c) - Suprafata cultivata in gradinile familiale (ha)")]:
        kind_sheet(name, heading, plain(t[table]), 6, 3)

    rows5a = []
    for caption, code in t["Cap5A"][:13]:
        rows5a += [(caption, code, "pomi de rod"), (None, None, "pomi tineri")]
    rows5a.append((t["Cap5A"][13][0], t["Cap5A"][13][1], "total"))
    kind_sheet("V a", "Capitolul V a) - Numarul pomilor razleti pe raza localitatii (bucati)", rows5a, 6, 4)

    remap = {24: 26, 25: 24, 26: 25}
    at = {}
    for n, row in enumerate(t["Cap5B"], start=1):
        at[remap.get(n, n)] = row
    rows5b = []
    for m in range(1, 26):
        caption, code = at[m]
        rows5b += [(caption, code, "ha"), (None, None, "nr. pomi")]
    for m in (26, 27):
        caption, code = at[m]
        rows5b.append((caption, code, "ha"))
    kind_sheet("V b", "Capitolul V b) - Suprafata plantatiilor pomicole si numarul pomilor", rows5b, 6, 4)

    kind_sheet("V c", "Capitolul V c) - Alte plantatii pomicole aflate in teren agricol (ha)", plain(t["Cap5C"]), 6, 3)
    kind_sheet("V d", "Capitolul V d) - Vii, pepiniere viticole si hameisti (ha)", plain(t["Cap5D"]), 6, 3)
    pair_sheet("VI", "Capitolul VI - Suprafetele irigate", t["Cap6"], 6, ["ha", "ari"])
    ten_sheet("VII", "Capitolul VII - Animale domestice si/sau animale salbatice crescute in captivitate (capete)",
              t["Cap7"], 8, ["Total"] + KINDS, ["Sem. I", "Sem. II"])
    ten_sheet("VIII", "Capitolul VIII - Evolutia efectivelor de animale (capete)", t["Cap8"], 7, ["Total"] + KINDS,
              ["Sem. I", "Sem. II"])
    kind_sheet("IX", "Capitolul IX - Utilaje, instalatii si mijloace de transport (bucati)", plain(t["Cap9"]), 7, 3)
    pair_sheet("X a", "Capitolul X a) - Utilizarea ingrasamintelor chimice", t["Cap10A"], 6,
               ["Suprafata (ha)", "Cantitate (kg)"])
    ten_sheet("X b", "Capitolul X b) - Utilizarea ingrasamintelor si a produselor de protectie a plantelor",
              t["Cap10B"], 7, ["Total", "Azotoase", "Fosfatice", "Potasice"], ["Suprafata (ha)", "Cantitate (kg)"])

    # XI: one three-row block per building group, copied by the report.
    sheet("XI", 40)
    w("width C 36")
    w("width D 7")
    w("width E:X 12")
    title("Capitolul XI - Cladiri", 10)
    cell(6, 1, "cap", "Adresa")
    merge(6, 1, 1, 7)
    cell(6, 2, "cap", "Zona")
    merge(6, 2, 2, 7)
    cell(6, 3, "cap", "Specificare")
    merge(6, 3, 3, 7)
    cell(6, 4, "cap", "Cod rand")
    merge(6, 4, 4, 7)
    for i, year in enumerate(YEARS):
        c = 4 * (i + 1) + 1
        merge(6, c, c + 3)
        cell(6, c, "cap", f"Anul {year}")
        for k, label in enumerate(["Total"] + KINDS):
            cell(7, c + k, "cap", label)
    for r, label in zip((8, 9, 10), ["Suprafata construita desfasurata (m.p.)", "Tipul cladirii",
                                      "Anul terminarii constructiei"]):
        cell(r, 1, "celtext")
        cell(r, 2, "cod")
        cell(r, 3, "celtext", label)
        cell(r, 4, "cod")
        for i in range(5):
            c = 4 * (i + 1) + 1
            if r == 8:
                cell(r, c, "total", f"=SUM({col(c + 1)}{r}:{col(c + 3)}{r})")
            else:
                cell(r, c, "cod")
            for k in range(1, 4):
                cell(r, c + k, "numar" if r == 8 else "cod")

    c4a = t["Cap4A"]
    placed = {n + 7: c4a[n - 1] for n in range(1, 172)}
    placed[179] = c4a[173]
    production_sheet("XII a", "Capitolul XII a) - Productia obtinuta din culturile in camp", placed, 179)
    for name, table, count, heading in [
            ("XII a1", "Cap4A1", 25, "Capitolul XII a1) - Productia obtinuta din culturile succesive in camp"),
            ("XII b1", "Cap4B1", 22, "Capitolul XII b1) - Productia obtinuta in sere"),
            ("XII b2", "Cap4B2", 24, "Capitolul XII b2) - Productia obtinuta in solarii si alte spatii protejate"),
            ("XII c", "Cap4C", 27, "Capitolul XII c) - Productia obtinuta in gradinile familiale")]:
        production_sheet(name, heading, {n + 7: t[table][n - 1] for n in range(1, count + 1)}, count + 7)
    for name, heading in [("XII d", "Capitolul XII d) - Productia de fructe"),
                          ("XII e", "Capitolul XII e) - Productia de struguri")]:
        sheet(name)
        w("width C:Q 12")
        title(heading, 8)
    c5d = t["Cap5D"]
    production_sheet("XII f", "Capitolul XII f) - Productia obtinuta din vii, pepiniere si hameisti",
                     {8: c5d[0], 10: c5d[1], 11: c5d[2], 12: c5d[3], 13: c5d[5], 14: c5d[4], 15: c5d[11]}, 15)
    sheet("XIII")
    title("Capitolul XIII - Productia animala", 8)
    sys.stdout.write("\n".join(out) + "\n")


main()
