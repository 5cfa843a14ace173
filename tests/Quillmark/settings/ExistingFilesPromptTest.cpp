#include "Quillmark/settings/ExistingFilesPrompt.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ExistingFilesPrompt, TitleAndMessageByCountAndSubfolders)
{
    EXPECT_EQ(ExistingFilesPrompt::title(3), QStringLiteral("Process 3 existing files?"));
    EXPECT_EQ(ExistingFilesPrompt::title(0), QStringLiteral("No existing files to process"));
    EXPECT_EQ(ExistingFilesPrompt::message(3, true, QStringLiteral("/home/u/Scans")),
              QStringLiteral("3 files in “Scans” (including subfolders) will be renamed and tagged. This can't simply be undone."));
    EXPECT_EQ(ExistingFilesPrompt::message(1, false, QStringLiteral("~/Scans/")),
              QStringLiteral("1 files in “Scans” will be renamed and tagged. This can't simply be undone."));
    EXPECT_EQ(ExistingFilesPrompt::message(2, false, std::nullopt),
              QStringLiteral("2 files in “” will be renamed and tagged. This can't simply be undone."));
    EXPECT_EQ(ExistingFilesPrompt::message(0, true, QStringLiteral("/x")),
              QStringLiteral("Every file in the watched folder has already been processed or is about to be."));
}

} // namespace
