#include "knowledge/KBRecords.h"
#include "foundation/KBStoreError.h"

#include <gtest/gtest.h>

TEST(KBStoreError, DescriptionsAroundTheCarriedText)
{
    EXPECT_EQ(KBStoreError::openFailed(QStringLiteral("disk I/O error")).errorDescription(), u"Could not open document store: disk I/O error");
    EXPECT_EQ(KBStoreError::sqlError(QStringLiteral("connection not open")).errorDescription(), u"Document store error: connection not open");
    EXPECT_EQ(KBStoreError::rowNotFound(QStringLiteral("The folder")).errorDescription(),
              u"Nothing was saved: The folder no longer exists in the document store.");
    EXPECT_EQ(KBStoreError::noReadableText().errorDescription(), u"No readable text found in the document.");
    EXPECT_STREQ(KBStoreError::sqlError(QStringLiteral("x")).what(), "Document store error: x");
    EXPECT_EQ(KBStoreError::noReadableText().kind(), KBStoreError::Kind::noReadableText);
}

TEST(KBSourceType, RawValuesAreExactButStoredRowsAreLenient)
{
    EXPECT_EQ(kbSourceTypeFromRawValue(u"qa"), KBSourceType::qa);
    EXPECT_EQ(kbSourceTypeFromRawValue(u"document"), KBSourceType::document);
    EXPECT_EQ(kbSourceTypeFromRawValue(u"QA"), std::nullopt);
    EXPECT_EQ(kbSourceTypeFromRawValue(u""), std::nullopt);
    EXPECT_EQ(kbSourceTypeFromColumn(u"QA"), KBSourceType::document);
    EXPECT_EQ(kbSourceTypeFromColumn(u"qa"), KBSourceType::qa);
    EXPECT_EQ(rawValue(KBSourceType::qa), u"qa");
}
