#include "Quillmark/settings/DownloadRowState.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

const QString gemma = QStringLiteral("mlx-community/gemma-4-E4B-it-qat-4bit");
const QString qwen = QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit");

QString bytes(qint64 done, qint64 total)
{
    return QStringLiteral("%1 of %2").arg(done).arg(total);
}

TEST(DownloadRowState, RowsFollowTheManagersState)
{
    using K = DownloadRow::Kind;
    DownloadSnapshot idle;
    idle.downloadedModelIDs = { qwen };

    DownloadSnapshot requested = idle; // confirmed, no fraction reported yet
    requested.isDownloading = true;
    requested.downloadingModelID = gemma;

    DownloadSnapshot running = requested;
    running.progress = 0.999;
    running.bytes = std::make_pair(qint64(999), qint64(1000));

    DownloadSnapshot unknownTotal = running;
    unknownTotal.progress = 1.0;
    unknownTotal.bytes = std::make_pair(qint64(5), qint64(0));

    struct Case {
        const char* name;
        DownloadSnapshot state;
        QString id;
        DownloadRow expected;
    };
    const QList<Case> cases {
        { "not downloaded", idle, gemma, { K::download, true, {}, {} } },
        { "downloaded", idle, qwen, { K::downloaded, true, {}, {} } },
        { "requested, no fraction yet", requested, gemma, { K::download, false, {}, {} } },
        { "running", running, gemma, { K::progress, true, QStringLiteral("99 %"), QStringLiteral("999 of 1000") } },
        { "total unknown", unknownTotal, gemma, { K::progress, true, QStringLiteral("100 %"), std::nullopt } },
        { "other row while one runs", running, QStringLiteral("mlx-community/gemma-3-1b-it-4bit"), { K::download, false, {}, {} } },
        { "downloaded row while one runs", running, qwen, { K::downloaded, false, {}, {} } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DownloadRow row = catalogDownloadRow(c.id, c.state, bytes);
        EXPECT_EQ(int(row.kind), int(c.expected.kind));
        EXPECT_EQ(row.buttonEnabled, c.expected.buttonEnabled);
        EXPECT_EQ(row.percentText, c.expected.percentText);
        EXPECT_EQ(row.byteText, c.expected.byteText);
    }

    EXPECT_EQ(catalogRowClick(qwen, running), RowClick::select);
    EXPECT_EQ(catalogRowClick(gemma, idle), RowClick::askDownload);
    EXPECT_EQ(catalogRowClick(QStringLiteral("mlx-community/gemma-3-1b-it-4bit"), running), RowClick::nothing);

    // A typed id needs the hub's form before it can be downloaded.
    EXPECT_TRUE(customDownloadRow(QStringLiteral("owner/model"), idle, bytes).buttonEnabled);
    EXPECT_FALSE(customDownloadRow(QStringLiteral("model"), idle, bytes).buttonEnabled);
    EXPECT_FALSE(customDownloadRow(QStringLiteral("owner/../x"), idle, bytes).buttonEnabled);
    EXPECT_FALSE(customDownloadRow(QStringLiteral("owner/model"), running, bytes).buttonEnabled);
}

} // namespace
