// The decisions around a name clash on the store, and the deadline's recurrence that cannot be stored.
#include "KnowledgeBaseTestSupport.h"

#include <cmath>
#include <limits>

using Probe = KnowledgeBaseStoreProbe;

namespace {

class VersionConflicts : public ::testing::Test {
protected:
    void SetUp() override { store.createProject(project, QStringLiteral("Project")); }
    void add(const char* id, const QString& name, double addedAt, KBSourceType type = KBSourceType::document,
             std::optional<QString> url = std::nullopt, const QString& in = QStringLiteral("P"))
    {
        store.addDocument(QString::fromLatin1(id), in, name, type, 10, QStringLiteral("embed"), std::nullopt, url,
                          Date::fromTimeIntervalSince1970(addedAt));
        store.insertChunks(QString::fromLatin1(id), in, {}, {});
    }
    std::optional<QString> clash(const QString& name, const QString& in = QStringLiteral("P"))
    {
        const auto d = store.nameCollision(in, name);
        return d ? std::optional<QString>(d->id) : std::nullopt;
    }

    KnowledgeBaseTest::StoreFolder folder;
    KnowledgeBaseStore store { folder.path() };
    const QString project = QStringLiteral("P");
};

KBDocumentVersion version(const char* id, double createdAt, bool active = false)
{
    return KBDocumentVersion { QString::fromLatin1(id), QStringLiteral("D"), Date::fromTimeIntervalSince1970(createdAt), 10, {}, {}, {}, {},
                               active };
}

QStringList ids(const std::optional<KBDocumentVersion>& v) { return v ? QStringList { v->id } : QStringList(); }

} // namespace

TEST_F(VersionConflicts, TheProjectsDefaultAnswer)
{
    EXPECT_EQ(QList<VersionConflictChoice>(allVersionConflictChoices.begin(), allVersionConflictChoices.end()),
              QList<VersionConflictChoice>({ VersionConflictChoice::skip, VersionConflictChoice::replace, VersionConflictChoice::version }));
    const std::pair<std::optional<QString>, VersionConflictChoice> rows[] = {
        { QStringLiteral("version"), VersionConflictChoice::version },
        { QStringLiteral("skip"), VersionConflictChoice::skip },
        { QStringLiteral("Version"), VersionConflictChoice::replace },
        { QString(), VersionConflictChoice::replace },
        { std::nullopt, VersionConflictChoice::replace },
    };
    for (const auto& [stored, choice] : rows) {
        store.setProjectVersionDefault(project, stored);
        EXPECT_EQ(store.defaultConflictChoice(project), choice) << stored.value_or(QStringLiteral("(none)")).toStdString();
    }
    EXPECT_EQ(store.defaultConflictChoice(QStringLiteral("no such project")), VersionConflictChoice::replace);
}

TEST_F(VersionConflicts, TheNameClashIsTheLatestPlainDocumentOfThatName)
{
    const QString nfc = QStringLiteral("K\u00FCndigung.pdf");
    const QString nfd = QStringLiteral("Ku\u0308ndigung.pdf");
    add("older", nfc, 10);
    add("newer", nfd, 20);
    add("fromWeb", nfc, 30, KBSourceType::document, QStringLiteral("https://example.org/k.pdf"));
    add("answer", nfc, 40, KBSourceType::qa);
    add("upper", QStringLiteral("K\u00DCNDIGUNG.pdf"), 50);
    EXPECT_EQ(clash(nfc), QStringLiteral("newer"));   // canonically equal, added last, no URL, no question-and-answer entry
    EXPECT_EQ(clash(nfd), QStringLiteral("newer"));
    EXPECT_EQ(clash(QStringLiteral("k\u00FCndigung.pdf")), std::nullopt);   // letter case counts
    EXPECT_EQ(clash(QStringLiteral("K\u00DCNDIGUNG.pdf")), QStringLiteral("upper"));
    EXPECT_EQ(clash(nfc, QStringLiteral("other project")), std::nullopt);

    // A vault whose file is closed reports no clash and no error.
    store.createProject(QStringLiteral("V"), QStringLiteral("Vault"));
    Probe::markVault(store, QStringLiteral("V"));
    EXPECT_EQ(clash(nfc, QStringLiteral("V")), std::nullopt);
    Probe::openVault(store, QStringLiteral("V"));
    add("inVault", nfc, 60, KBSourceType::document, std::nullopt, QStringLiteral("V"));
    EXPECT_EQ(clash(nfc, QStringLiteral("V")), QStringLiteral("inVault"));
    Probe::closeVault(store, QStringLiteral("V"));
    EXPECT_EQ(clash(nfc, QStringLiteral("V")), std::nullopt);
}

TEST_F(VersionConflicts, AdoptingAVersionAndTheSuccessorOfADeletedOne)
{
    add("D", QStringLiteral("d.pdf"), 10);
    store.addVersion(version("v1", 100));
    store.addVersion(version("v2", 200, true));
    store.addVersion(version("v3", 300));
    EXPECT_EQ(store.activeVersionAdoption("D", "v3"),
              (KnowledgeBaseStore::ActiveVersionAdoption { version("v3", 300), version("v2", 200, true) }));
    EXPECT_EQ(store.activeVersionAdoption("D", "v2"), std::nullopt);        // active already
    EXPECT_EQ(store.activeVersionAdoption("D", "elsewhere"), std::nullopt);
    EXPECT_EQ(store.activeVersionAdoption("no document", "v1"), std::nullopt);
    add("E", QStringLiteral("e.pdf"), 11);
    store.addVersion(KBDocumentVersion { "e1", "E", Date::fromTimeIntervalSince1970(5), 1, {}, {}, {}, {}, false });
    EXPECT_EQ(store.activeVersionAdoption("E", "e1")->previous, std::nullopt);

    // Successors: the closest older one, else the newest left (first listed among equal times).
    const QList<KBDocumentVersion> t { version("t3", 300), version("t2", 200), version("t1", 100) };
    struct Row {
        const char* name;
        KBDocumentVersion deleted;
        QList<KBDocumentVersion> list;
        QStringList successor;
    };
    const Row rows[] = {
        { "newest goes: the one before", t[0], t, { "t2" } },
        { "middle goes", t[1], t, { "t1" } },
        { "oldest goes: the newest left", t[2], t, { "t3" } },
        { "created at the same instant is no older one", version("x", 200), { version("same", 200), version("t1", 100) }, { "t1" } },
        { "two older of one time: the first listed", version("x", 500), { version("a", 300), version("b", 300) }, { "a" } },
        { "only the deleted one", t[0], { t[0] }, {} },
        { "not in the list: compared by time", version("x", 250), t, { "t2" } },
        { "empty list", t[0], {}, {} },
    };
    for (const Row& row : rows)
        EXPECT_EQ(ids(KBDocumentVersion::successorOnDelete(row.deleted, row.list)), row.successor) << row.name;
}

// A recurrence without a JSON form (a date or amount that is no finite number) is refused and
// leaves the stored deadline as it was, rather than storing the deadline without its payment.
TEST_F(VersionConflicts, ADeadlineWhoseRecurrenceCannotBeStoredIsRefused)
{
    add("D", QStringLiteral("rent.pdf"), 10);
    const KBRecurrence rent = KBRecurrence::make(KBRhythm::monthly, 1, Date(1000), {}, {}, 800, QStringLiteral("EUR"), {}, {},
                                                 KBNoticeTarget::anytime);
    const KBDeadline stored { "D", KBDeadline::Kind::event, Date(2000), 0, {}, {}, rent };
    store.setDeadline(stored);
    for (const double bad : { std::numeric_limits<double>::infinity(), std::nan("") }) {
        KBDeadline broken = stored;
        broken.recurrence->amount = bad;
        EXPECT_THROW(store.setDeadline(broken), KBStoreError);
        broken.recurrence->amount = 800;
        broken.recurrence->endDate = Date(bad);
        EXPECT_THROW(store.setDeadline(broken), KBStoreError);
    }
    EXPECT_EQ(store.deadline("D"), stored);
}
