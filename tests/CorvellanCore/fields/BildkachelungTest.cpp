#include "fields/Bildkachelung.h"
#include "foundation/UserDefaults.h"

#include "FieldsTestSupport.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class BildkachelungTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        UserDefaults::standard().remove(Bildkachelung::formTilingKey);
        UserDefaults::standard().remove(Bildkachelung::formTilingBudgetKey);
    }
};

} // namespace

TEST_F(BildkachelungTest, NumberOfBandsByImageSizeAndBudget)
{
    struct Case { std::optional<QVariant> budget; int w; int h; int bands; };
    const QList<Case> cases {
        { std::nullopt, 1024, 1008, 0 },     // exactly budget × 1.6: not cut
        { std::nullopt, 1025, 1008, 2 },
        { std::nullopt, 1240, 1754, 4 },
        { 1000, 40, 40, 0 },                 // 1600 pixels = 1.6 × budget
        { 1000, 50, 34, 2 },                 // 1.7 × budget
        { 1000, 50, 42, 3 },                 // 2.1 × budget
        { 1000, 100, 100, 6 },               // 10 × budget: at most six
        { 100000, 1000, 1000, 6 },
        { 0, 1025, 1008, 2 },                // 0 and negative budgets mean the default
        { -5, 1024, 1008, 0 },
        { QStringLiteral("1000"), 50, 42, 3 },
    };
    for (const Case& c : cases) {
        if (c.budget)
            UserDefaults::standard().setValue(Bildkachelung::formTilingBudgetKey, *c.budget);
        else
            UserDefaults::standard().remove(Bildkachelung::formTilingBudgetKey);
        const auto bands = Bildkachelung::baender(FieldsTest::blankPng(c.w, c.h));
        EXPECT_EQ(bands ? int(bands->size()) : 0, c.bands) << c.w << "x" << c.h;
    }
}

TEST_F(BildkachelungTest, BandsOverlapOnlyBetweenThemAndAreJpeg)
{
    const qsizetype mark = FieldsTest::logMark();
    const auto bands = Bildkachelung::baender(FieldsTest::blankPng(1240, 1754));
    ASSERT_TRUE(bands);
    // Band height 438.5, overlap 52.62 on inner edges, fractional edges widened to whole pixels.
    const QList<int> heights { 492, 545, 545, 492 };
    ASSERT_EQ(bands->size(), heights.size());
    for (qsizetype i = 0; i < bands->size(); ++i) {
        const QImage band = QImage::fromData(bands->at(i), "JPEG");
        EXPECT_EQ(band.width(), 1240);
        EXPECT_EQ(band.height(), heights[i]) << i;
    }
    EXPECT_TRUE(FieldsTest::logSince(mark).contains(QStringLiteral("Form split into 4 bands (1240 × 1754 pixels).")));
}

TEST_F(BildkachelungTest, SwitchAndUnreadableInput)
{
    const QByteArray huge = FieldsTest::blankPng(3000, 3000);
    struct Case { std::optional<QVariant> stored; bool cut; };
    const QList<Case> cases {
        { std::nullopt, true }, { false, false }, { true, true }, { 0, false }, { 1, true }, { QStringLiteral("no"), true },
    };
    for (const Case& c : cases) {
        if (c.stored)
            UserDefaults::standard().setValue(Bildkachelung::formTilingKey, *c.stored);
        else
            UserDefaults::standard().remove(Bildkachelung::formTilingKey);
        EXPECT_EQ(Bildkachelung::baender(huge).has_value(), c.cut) << (c.stored ? c.stored->toString().toStdString() : "absent");
    }
    UserDefaults::standard().remove(Bildkachelung::formTilingKey);
    EXPECT_FALSE(Bildkachelung::baender(QByteArray("not an image at all")));
    EXPECT_FALSE(Bildkachelung::baender(QByteArray()));
    EXPECT_EQ(Bildkachelung::budget(), 645120);
}
