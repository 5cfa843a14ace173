#pragma once

#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Independent readers of the CSV text we write: Python's csv module and LibreOffice Calc
// (imported into a workbook, saved as xlsx, opened again and saved as CSV).
namespace CsvPeers {

using Table = QList<QStringList>;

inline int nextWorkFolder()
{
    static int counter = 0;
    return ++counter;
}

inline Table tableFromJson(const QByteArray& json)
{
    Table table;
    for (const QJsonValue& row : QJsonDocument::fromJson(json).array()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        table.append(cells);
    }
    return table;
}

// The rows as Python's csv.reader sees them; nothing when Python fails.
inline std::optional<Table> readWithPython(const QByteArray& csv, QChar separator = u',')
{
    const auto result = TestEnvironment::runPython(QStringLiteral(
        "import csv,io,json,sys\n"
        "text=sys.stdin.buffer.read().decode('utf-8')\n"
        "rows=list(csv.reader(io.StringIO(text, newline=''), delimiter=sys.argv[1], strict=True))\n"
        "sys.stdout.write(json.dumps(rows))\n"),
        { QString(separator) }, csv);
    if (!result.ok()) {
        ADD_FAILURE() << result.standardError.constData();
        return std::nullopt;
    }
    return tableFromJson(result.standardOutput);
}

// Converts every file to xlsx and back with LibreOffice (all in two runs) and returns the rows
// Python reads from each re-exported CSV. Columns are imported as text when asText is set;
// otherwise LibreOffice detects numbers and evaluates formulas. Nothing when a run fails.
inline std::optional<QList<Table>> roundTripThroughCalc(const QList<QByteArray>& files, int columns, bool asText,
                                                        QChar separator = u',')
{
    const QString work = TestEnvironment::root() + QStringLiteral("/calc-%1").arg(nextWorkFolder());
    QDir().mkpath(work + QStringLiteral("/in"));
    QStringList inputs;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = work + QStringLiteral("/in/t%1.csv").arg(i);
        TestEnvironment::writeFile(path, files[i]);
        inputs.append(path);
    }
    QStringList formats;
    for (int c = 1; c <= columns; ++c)
        formats.append(QStringLiteral("%1/%2").arg(c).arg(asText ? 2 : 1));
    const QString sep = QString::number(separator.unicode());
    const QString profile = QStringLiteral("-env:UserInstallation=file://") + work + QStringLiteral("/profile");
    QStringList toXlsx { profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("xlsx"),
                         QStringLiteral("--infilter=CSV:%1,34,76,1,%2").arg(sep, formats.join(u'/')),
                         QStringLiteral("--outdir"), work + QStringLiteral("/xlsx") };
    toXlsx += inputs;
    const auto first = TestEnvironment::run(QStringLiteral("soffice"), toXlsx, {}, 180000);
    if (!first.ok()) {
        ADD_FAILURE() << first.standardError.constData();
        return std::nullopt;
    }
    QStringList back { profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                       QStringLiteral("csv:Text - txt - csv (StarCalc):%1,34,76,1").arg(sep),
                       QStringLiteral("--outdir"), work + QStringLiteral("/back") };
    for (qsizetype i = 0; i < files.size(); ++i)
        back.append(work + QStringLiteral("/xlsx/t%1.xlsx").arg(i));
    const auto second = TestEnvironment::run(QStringLiteral("soffice"), back, {}, 180000);
    if (!second.ok()) {
        ADD_FAILURE() << second.standardError.constData();
        return std::nullopt;
    }
    QList<Table> tables;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const auto table = readWithPython(TestEnvironment::readFile(work + QStringLiteral("/back/t%1.csv").arg(i)), separator);
        if (!table)
            return std::nullopt;
        tables.append(*table);
    }
    return tables;
}

} // namespace CsvPeers
