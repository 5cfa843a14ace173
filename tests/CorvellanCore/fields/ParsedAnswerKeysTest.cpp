#include "fields/Belegfelder.h"
#include "fields/DocumentExtractor.h"
#include "fields/Formularzeilen.h"
#include "fields/SidecarWriter.h"

#include "FieldsTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

// Answers whose keys Qt 6.4 cannot look up again once parsed ("！" beside "😀", "Ã" and sixteen
// more characters): every reader and every check of an extraction takes each member's own value,
// and a rewritten member stays one member.
namespace {

const char* const answers[] = {
    R"({"！":"Rent","😀":"Flat","rows":[{"！":"r1","😀":"r2","total":10,"ok":7,"nok":null}]})",
    R"({"Ã0123456789abcdefg":"Rent","b":"Flat","rows":[{"Ã0123456789abcdefg":"r1","b":"r2","total":10,"ok":7,"nok":null}]})",
};

// The head members as "key=value", taken by iteration.
QStringList headMembers(const QJsonObject& answer)
{
    QStringList members;
    for (auto it = answer.begin(); it != answer.end(); ++it)
        if (it.value().isString())
            members.append(it.key() + u'=' + it.value().toString());
    members.sort();
    return members;
}

} // namespace

TEST(ParsedAnswerKeys, EveryMemberIsReadAndRewrittenInPlace)
{
    for (const char* json : answers) {
        const QJsonObject answer = FieldsTest::object(json);
        ASSERT_EQ(answer.size(), 3) << json;
        const QStringList head = headMembers(answer);
        ASSERT_EQ(head.size(), 2) << json;
        QStringList keys;
        for (const QString& member : head)
            keys.append(member.section(u'=', 0, 0));

        const Formularzeilen::Auslesung form = Formularzeilen::ausAuslesung(answer);
        QStringList kopf;
        for (auto it = form.kopf.begin(); it != form.kopf.end(); ++it)
            kopf.append(it.key() + u'=' + it.value());
        kopf.sort();
        EXPECT_EQ(kopf, head) << json;
        ASSERT_EQ(form.zeilen.size(), 1) << json;
        for (const QString& key : keys)
            EXPECT_FALSE(form.zeilen[0].values.value(key).isEmpty()) << json;

        const QString csv = DocumentExtractor::csv(answer);
        EXPECT_TRUE(csv.contains(u"Rent") && csv.contains(u"Flat") && csv.contains(u"r1") && csv.contains(u"r2")) << csv.toStdString();

        const SidecarWriter::Payload payload(QStringLiteral("a.pdf"), std::nullopt, {}, {}, answer);
        const QString sidecar = QString::fromUtf8(SidecarWriter::encodeCSV(payload));
        EXPECT_TRUE(sidecar.contains(u"Rent") && sidecar.contains(u"Flat")) << sidecar.toStdString();

        QStringList flat;
        for (const auto& [name, value] : Belegfelder::flach(answer, QString()))
            if (value.isString())
                flat.append(name + u'=' + value.toString());
        flat.sort();
        EXPECT_EQ(flat, head) << json;

        // The computed quantity lands in the row, and the table stays one member.
        QJsonObject checked = answer;
        DocumentExtractor::appendComputedRowChecksIfApplicable(checked);
        EXPECT_EQ(checked.size(), 5) << FieldsTest::compact(checked).toStdString();
        QJsonArray rows;
        for (auto it = checked.begin(); it != checked.end(); ++it)
            if (it.key() == u"rows")
                rows = it.value().toArray();
        ASSERT_EQ(rows.size(), 1);
        const QJsonObject row = rows.at(0).toObject();
        EXPECT_EQ(row.size(), 7) << FieldsTest::compact(row).toStdString();
        for (auto it = row.begin(); it != row.end(); ++it) {
            if (it.key() == u"nok") {
                EXPECT_EQ(it.value().toDouble(), 3.0);
            }
            if (keys.contains(it.key())) {
                EXPECT_TRUE(it.value().isString()) << it.key().toStdString();
            }
        }

        // The comparison with the page rewrites each value where it stands.
        QJsonObject reconciled = answer;
        DocumentExtractor::reconcileWithOCR(reconciled, QStringLiteral("A page that mentions Rent, Flat, r1 and r2 and 10 and 7."));
        EXPECT_EQ(reconciled.size(), answer.size()) << FieldsTest::compact(reconciled).toStdString();
    }
}
