// The hub's answer about a revision: file sizes that are no whole number of bytes, unsafe paths
// and answers without a commit are damage, never a wrapped-around size.
#include "runtime/HubClient.h"

#include <gtest/gtest.h>

using namespace qrt;

// Every case goes through readRevision with the same repository name and file patterns, and ends
// in one of two ways: it returns and expected must be null, or it throws HubError and expected
// must be part of the message.
TEST(HubRevision, SizesAndPathsOfTheAnswerAreChecked)
{
    // Forty hex digits shared by the answers built with the lambda below; the "no commit" case
    // writes its own body to leave them out.
    const QByteArray commit = R"("sha":"0123456789abcdef0123456789abcdef01234567")";
    const auto answer = [&](const QByteArray& sibling) { return "{" + commit + R"(,"siblings":[)" + sibling + "]}"; };
    struct Case {
        const char* what;
        QByteArray answer;
        const char* expected; // part of the error, or nullptr when it reads
    };
    // The two sides of the size limit are 1e17, a whole number but past 2^53 and so refused, and
    // 9007199254740992, which is 2^53 itself and must read.
    const Case cases[] = {
        { "size beyond any integer", answer(R"({"rfilename":"model.safetensors","blobId":"abcdef0123","size":1e300})"), "invalid size" },
        { "negative size", answer(R"({"rfilename":"model.safetensors","blobId":"abcdef0123","size":-1})"), "invalid size" },
        { "fractional size", answer(R"({"rfilename":"model.safetensors","blobId":"abcdef0123","size":2.5})"), "invalid size" },
        { "LFS size past 2^53", answer(R"({"rfilename":"model.safetensors","lfs":{"sha256":"abcdef0123","size":1e17}})"), "invalid size" },
        { "path out of the snapshot", answer(R"({"rfilename":"../../settings.json","blobId":"abcdef0123","size":1})"), "unsafe file path" },
        { "no content id", answer(R"({"rfilename":"config.json","size":1})"), "no content id" },
        { "no commit", R"({"siblings":[]})", "names no commit" },
        { "sound", answer(R"({"rfilename":"config.json","blobId":"abcdef0123","size":9007199254740992},
                             {"rfilename":"model.safetensors","lfs":{"sha256":"abcdef0123","size":0}},
                             {"rfilename":"README.md","blobId":"abcdef0123","size":1e300})"),
          nullptr },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            const HubClient::Revision revision = HubClient::readRevision(c.answer, QStringLiteral("owner/model"), { QStringLiteral("*.json"), QStringLiteral("*.safetensors") });
            // Reached only when nothing was thrown. A failed ASSERT leaves the whole test, so the
            // cases after it do not run.
            ASSERT_EQ(c.expected, nullptr) << "accepted";
            // README.md is not asked for, so its size is never read.
            ASSERT_EQ(revision.files.size(), 2u);
            // Compared as a 64-bit integer, so a size cut to 32 bits or off by one would show.
            EXPECT_EQ(revision.files[0].size, qint64(9007199254740992));
            EXPECT_EQ(revision.files[1].size, 0);
            EXPECT_TRUE(revision.files[1].lfs);
        } catch (const HubError& e) {
            // Stops a sound answer that threw before its null expected is used as text below.
            ASSERT_NE(c.expected, nullptr) << e.message().toStdString();
            EXPECT_EQ(e.kind(), HubError::Kind::Damaged);
            EXPECT_TRUE(e.message().contains(QLatin1String(c.expected))) << e.message().toStdString();
        }
    }
}
