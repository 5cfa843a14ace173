# The pivot of the receipt evaluation as pandas computes it, for the comparison in
# BelegPivotTest.cpp. Reads {"rows": [...], "combos": [...], "ohneDatum": ..., "ohneAngabe": ...}
# on stdin: each row an object of raw field values (a missing key is a gap), each combo the row and
# column dimensions by id ("invoiceDate›monat", "issuer.name"). The values are parsed here with
# pandas' own readers (to_datetime with the three date patterns, to_numeric), the groups formed
# with pivot_table(margins=True) under sum, mean, median, min and max and with groupby().size()
# for counts. Writes one object per combo: for every aggregate the non-empty cells, row totals,
# column totals and grand total, and the sums and sizes that order the rows and columns.
import json
import math
import sys

import pandas as pd

auftrag = json.load(sys.stdin)
rows = auftrag["rows"]
ohne_datum, ohne_angabe = auftrag["ohneDatum"], auftrag["ohneAngabe"]
MARGE = "\u27c2margins"

raw = pd.DataFrame({
    "invoiceDate": [r.get("invoiceDate") for r in rows],
    "issuer.name": [r.get("issuer.name") for r in rows],
    "currency": [r.get("currency") for r in rows],
    "grossAmount": [r.get("grossAmount") for r in rows],
}, dtype=object)

# Dates: only texts, spaces and tabs at the ends ignored, in one of the three patterns.
texte = raw["invoiceDate"].map(lambda v: v.strip(" \t") if isinstance(v, str) else None)
datum = pd.to_datetime(texte, format="%Y-%m-%d", errors="coerce")
for muster in ("%d.%m.%Y", "%Y-%m-%dT%H:%M:%S"):
    datum = datum.fillna(pd.to_datetime(texte, format=muster, errors="coerce"))

df = pd.DataFrame(index=raw.index)
df["invoiceDate\u203atag"] = datum.map(lambda t: ohne_datum if pd.isna(t) else "%04d-%02d-%02d" % (t.year, t.month, t.day))
df["invoiceDate\u203amonat"] = datum.map(lambda t: ohne_datum if pd.isna(t) else "%04d-%02d" % (t.year, t.month))
df["invoiceDate\u203aquartal"] = datum.map(lambda t: ohne_datum if pd.isna(t) else "%04d Q%d" % (t.year, (t.month - 1) // 3 + 1))
df["invoiceDate\u203ajahr"] = datum.map(lambda t: ohne_datum if pd.isna(t) else "%04d" % t.year)


def schlicht(v):
    if v is None or (isinstance(v, float) and math.isnan(v)):
        t = ""
    elif isinstance(v, str):
        t = v
    else:
        t = str(v)
    t = t.strip(" \t\u00a0\u2003")
    return t or ohne_angabe


for spalte in ("issuer.name", "currency"):
    df[spalte] = raw[spalte].map(schlicht)
df["v"] = pd.to_numeric(raw["grossAmount"], errors="coerce")


def liste(k):
    return [str(x) for x in k] if isinstance(k, tuple) else [str(k)]


def marge(k):
    return liste(k)[0] == MARGE


def tabelle(t, cols):
    cells, zeilen, spalten, gesamt = [], [], [], None
    for rk in t.index:
        for ck in t.columns:
            v = t.at[rk, ck]
            if pd.isna(v):
                continue
            v = float(v)
            if not cols:
                if marge(rk):
                    gesamt = v
                else:
                    cells.append([liste(rk), [], v])
                    zeilen.append([liste(rk), v])
            elif marge(rk) and marge(ck):
                gesamt = v
            elif marge(rk):
                spalten.append([liste(ck), v])
            elif marge(ck):
                zeilen.append([liste(rk), v])
            else:
                cells.append([liste(rk), liste(ck), v])
    return {"cells": cells, "rows": zeilen, "cols": spalten, "grand": gesamt}


def groessen(keys, n_zeilen):
    out = []
    for k, v in df.groupby(keys, sort=False).size().items():
        k = liste(k)
        out.append([k[:n_zeilen], k[n_zeilen:], float(v)])
    return out


antwort = []
funktionen = {"summe": "sum", "durchschnitt": "mean", "median": "median", "minimum": "min", "maximum": "max"}
for combo in auftrag["combos"]:
    idx, cols = combo["rows"], combo["cols"]
    ergebnis = {}
    for name, f in funktionen.items():
        kw = dict(values="v", index=idx, aggfunc=f, margins=True, margins_name=MARGE)
        if cols:
            kw["columns"] = cols
        t = pd.pivot_table(df, **kw)
        if name == "summe":
            # pandas sums a group without numbers to 0; the evaluation shows it as empty.
            n = pd.pivot_table(df, **{**kw, "aggfunc": "count"}).reindex_like(t)
            t = t.where(n > 0)
        ergebnis[name] = tabelle(t, cols)
    # Counts: every row, with or without a number.
    anzahl = {"cells": [[z, s, v] for z, s, v in groessen(idx + cols, len(idx))],
              "rows": [[z, v] for z, _, v in groessen(idx, len(idx))],
              "cols": [[s, v] for _, s, v in groessen(cols, 0)] if cols else [],
              "grand": float(len(df))}
    if not cols:
        anzahl["cells"] = [[z, [], v] for z, v in anzahl["rows"]]
    ergebnis["anzahl"] = anzahl
    gewicht = df["v"].fillna(0.0)
    ergebnis["rowSums"] = [[liste(k), float(v)] for k, v in gewicht.groupby([df[c] for c in idx]).sum().items()]
    ergebnis["colSums"] = [[liste(k), float(v)] for k, v in gewicht.groupby([df[c] for c in cols]).sum().items()] if cols else []
    antwort.append(ergebnis)

json.dump(antwort, sys.stdout)
