#!/bin/sh
# Times the receipt exports against Python on the same 100,000 rows, in one run: bench_receipts_export
# writes its rows (typed cells and preformatted CSV fields) and its workbook into a folder, then
# openpyxl in write-only mode writes the same typed rows as a workbook and Python's csv module
# writes the preformatted rows as CSV text in memory. Figures are CPU seconds (the process's, not
# the machine's) and wall seconds; the comparison at the end sets our wall times beside theirs: the
# workbooks with their sizes (our entries are stored, openpyxl deflates them), the CSV text with
# our one-worker time beside our usual eight workers, as Python writes on one thread. Our
# 100,000-row workbook is then tested by unzip and opened by openpyxl and by LibreOffice.
#   bench/receipts_export_peers.sh [BUILD_DIR]
set -eu
build="${1:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

QM_BENCH_INPUTS="$work" "$build/bench/bench_receipts_export" \
    --benchmark_out="$work/ours.json" --benchmark_out_format=json

/usr/bin/python3 - "$work" <<'PYEOF'
import csv, datetime, io, json, os, sys, time
import openpyxl
from openpyxl.cell import WriteOnlyCell
from openpyxl.styles import Font

work = sys.argv[1]

def lines(name):
    with open(os.path.join(work, name), encoding="utf-8") as f:
        return [json.loads(line) for line in f]

typed = lines("rows.jsonl")
header, rows = typed[0], typed[1:]
def cell(c):
    if c is None:
        return None
    kind, value = c
    if kind == "d":
        return datetime.date.fromisoformat(value)
    return value
values = [[cell(c) for c in row] for row in rows]

wall, cpu = time.perf_counter(), time.process_time()
wb = openpyxl.Workbook(write_only=True)
ws = wb.create_sheet("Belege")
bold = Font(bold=True)
head = []
for title in header:
    c = WriteOnlyCell(ws, value=title)
    c.font = bold
    head.append(c)
ws.append(head)
for row in values:
    ws.append(row)
wb.save(os.path.join(work, "openpyxl.xlsx"))
openpyxl_wall = time.perf_counter() - wall
print("openpyxl write-only, %d rows x %d columns: %.2f s CPU, %.2f s wall, %.1f MB"
      % (len(values), len(header), time.process_time() - cpu, openpyxl_wall,
         os.path.getsize(os.path.join(work, "openpyxl.xlsx")) / 1e6))

texts = lines("rows-text.jsonl")
wall, cpu = time.perf_counter(), time.process_time()
out = io.StringIO()
writer = csv.writer(out, lineterminator="\r\n")
writer.writerows(texts)
text = out.getvalue()
csv_wall = time.perf_counter() - wall
print("Python csv, %d preformatted rows: %.2f s CPU, %.2f s wall, %.1f M characters"
      % (len(texts) - 1, time.process_time() - cpu, csv_wall, len(text) / 1e6))

with open(os.path.join(work, "ours.json"), encoding="utf-8") as f:
    ours = json.load(f)["benchmarks"]
def ours_seconds(prefix):
    run = next(b for b in ours if b["name"].startswith(prefix))
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return run["real_time"] * scale, run
def megabytes(name):
    return os.path.getsize(os.path.join(work, name)) / 1e6
xlsx_s, _ = ours_seconds("BM_Xlsx100000Rows")
csv_s, csv_run = ours_seconds("BM_Csv100000Rows/workers:8/")
csv1_s, _ = ours_seconds("BM_Csv100000Rows/workers:1/")
print("Side by side, wall seconds:")
print("  XLSX: ours %.2f s, %.1f MB (entries stored) | openpyxl %.2f s, %.1f MB (entries deflated)"
      % (xlsx_s, megabytes("receipts.xlsx"), openpyxl_wall, megabytes("openpyxl.xlsx")))
print("  CSV:  ours %.3f s on %d workers, %.3f s on one worker | Python csv %.3f s on one thread"
      % (csv_s, int(csv_run["workers"]), csv1_s, csv_wall))

wall = time.perf_counter()
book = openpyxl.load_workbook(os.path.join(work, "receipts.xlsx"), read_only=True)
sheet = book.active
count = 0
first = None
for r in sheet.iter_rows(values_only=True):
    if count == 1:
        first = r
    count += 1
print("openpyxl opened our workbook in %.1f s: %d rows (header, 100,000 rows, totals), first row %r"
      % (time.perf_counter() - wall, count, first[:4]))
PYEOF

unzip -tq "$work/receipts.xlsx"
start=$(date +%s)
soffice "-env:UserInstallation=file://$work/profile" --headless --convert-to csv --outdir "$work/calc" \
    "$work/receipts.xlsx" >/dev/null 2>&1
echo "LibreOffice opened our workbook and wrote $(wc -l < "$work/calc/receipts.csv") CSV lines in $(( $(date +%s) - start )) s"
