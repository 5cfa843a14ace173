// Mail settings per knowledge store in the user defaults and their mirror in the app-group
// defaults, both files read back by Python's json; and the JSON form of a reply prompt.
#include "drafting/MailIntegrationSettings.h"
#include "foundation/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Settings = MailIntegrationSettings;

// The Python script below builds its lookup keys with the same join, so the two have to change
// together.
QString key(const QString& name, const QString& projectId)
{
    return name + QLatin1Char('.') + projectId;
}

// Prompts are compared by title because default prompts get new identifiers with each
// construction, so whole prompts from two constructions would differ.
QStringList titles(const QList<MailReplyPrompt>& prompts)
{
    QStringList out;
    for (const MailReplyPrompt& prompt : prompts)
        out << prompt.title;
    return out;
}

// The order counts: stored prompts are compared with this list index by index, and a test below
// picks index 2 ("Decline politely") and index 3 ("Ask for details") to check their texts.
const QStringList defaultTitles { "Reply positively (formal)", "Reply positively (informal)", "Decline politely", "Ask for details",
                                  "Confirm receipt briefly", "Propose a meeting" };

// Both defaults files as Python's json reads them: the standard one's keys of the store (the
// prompts decoded from their {"$data": base64} form) and the app-group maps' entries.
QJsonObject filesAsPythonReadsThem(const QString& projectId)
{
    // The script reports each value with its Python type name, so that true ("bool") and 1 ("int")
    // stay apart. A file that does not exist leaves its names out of the result; a key missing
    // from an existing file shows up as "NoneType". "stores" lists every store in the map, sorted,
    // which lets a test see foreign and leftover entries.
    const auto result = TestEnvironment::runPython(QStringLiteral(R"py(
import base64, json, os, sys
standard_path, group_path, p = sys.argv[1:4]
out = {}
if os.path.exists(standard_path):
    standard = json.load(open(standard_path, encoding="utf-8"))
    for name in ("mailSummarizeFirst", "mailSenderProfile", "mailReplyPrompts"):
        value = standard.get(name + "." + p)
        if isinstance(value, dict) and list(value) == ["$data"]:
            value = json.loads(base64.b64decode(value["$data"]))
        out[name] = {"type": type(value).__name__, "value": value}
if os.path.exists(group_path):
    group = json.load(open(group_path, encoding="utf-8"))
    for name in ("mailSummarizeFirstByProject", "mailSenderProfileByProject", "mailReplyPromptsByProject"):
        entries = group.get(name, {})
        out[name] = {"type": type(entries.get(p)).__name__, "value": entries.get(p), "stores": sorted(entries)}
print(json.dumps(out))
)py"),
                                                   { UserDefaults::standardFilePath(), Settings::appGroupDefaultsPath(), projectId });
    EXPECT_TRUE(result.ok()) << result.standardError.constData();
    return QJsonDocument::fromJson(result.standardOutput).object();
}

// The standard defaults and the app-group file outlive a single test, so a test has to register
// the stores it uses through store() for the fixture to clear them afterwards.
class MailSettingsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // These keys without a store suffix are the fallback for a store without its own values;
        // one left behind would change what the next test's new store starts with.
        for (const QString& legacy : { Settings::summarizeFirstKey, Settings::senderProfileKey, Settings::replyPromptsKey })
            UserDefaults::standard().remove(legacy);
        for (const QString& projectId : m_projects)
            Settings::removeSettings(projectId);
        // Comes last because removeSettings also edits the maps in this file.
        QFile::remove(Settings::appGroupDefaultsPath());
    }
    QString store(const QString& projectId)
    {
        m_projects << projectId;
        return projectId;
    }

private:
    QStringList m_projects;
};

} // namespace

TEST_F(MailSettingsTest, ANewStoreGetsTheDefaultsAndWritesThemEverywhere)
{
    const QString p = store(QStringLiteral("P-NEW"));
    const auto settings = Settings::forProject(p);
    // Compares the pointers, not the contents: while an instance is held, a second request has to
    // return that same one.
    EXPECT_EQ(Settings::forProject(p), settings);
    EXPECT_TRUE(settings->summarizeFirst());
    EXPECT_EQ(settings->senderProfile(), QString());
    EXPECT_EQ(titles(settings->prompts()), defaultTitles);
    EXPECT_EQ(settings->prompts()[3].prompt.toUtf8(),
              QByteArray("Do not commit yet \xE2\x80\x93 ask precise follow-up questions about the details that are still missing."));

    const QJsonObject files = filesAsPythonReadsThem(p);
    EXPECT_EQ(files.value(u"mailSummarizeFirst").toObject().value(u"type").toString(), u"bool");
    EXPECT_EQ(files.value(u"mailSummarizeFirst").toObject().value(u"value").toBool(), true);
    EXPECT_EQ(files.value(u"mailSenderProfile").toObject().value(u"type").toString(), u"str");
    const QJsonArray stored = files.value(u"mailReplyPrompts").toObject().value(u"value").toArray();
    // Fatal, because the loop indexes settings->prompts() and defaultTitles up to the stored size.
    ASSERT_EQ(stored.size(), 6);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QJsonObject prompt = stored[i].toObject();
        // QJsonObject returns its keys sorted, hence id, prompt, title; an additional key in the
        // stored form would fail here.
        EXPECT_EQ(prompt.keys(), (QStringList { "id", "prompt", "title" }));
        // The file holds identifiers in upper case without braces, while QUuid writes lower case.
        EXPECT_EQ(prompt.value(u"id").toString(), settings->prompts()[i].id.toString(QUuid::WithoutBraces).toUpper());
        EXPECT_EQ(prompt.value(u"title").toString(), defaultTitles[i]);
    }
    EXPECT_EQ(files.value(u"mailSummarizeFirstByProject").toObject().value(u"type").toString(), u"bool");
    EXPECT_EQ(files.value(u"mailSenderProfileByProject").toObject().value(u"type").toString(), u"str");
    // The app-group map holds each prompt as a plain [title, prompt] pair without its identifier,
    // unlike the three-key objects in the standard file.
    const QJsonArray pairs = files.value(u"mailReplyPromptsByProject").toObject().value(u"value").toArray();
    ASSERT_EQ(pairs.size(), 6);
    EXPECT_EQ(pairs[2].toArray(), (QJsonArray { "Decline politely",
                                                "Decline the request politely, give a short reason and, where possible, offer an alternative." }));
    // Every construction without stored prompts makes new identifiers.
    EXPECT_NE(Settings::defaultPrompts()[0].id, Settings::defaultPrompts()[0].id);
}

TEST_F(MailSettingsTest, StoredValuesAreReadOwnKeysFirstThenTheSharedOnes)
{
    UserDefaults& defaults = UserDefaults::standard();
    const MailReplyPrompt legacyPrompt { QUuid::createUuid(), QStringLiteral("Legacy"), QStringLiteral("Say hello.") };
    const MailReplyPrompt ownPrompt { QUuid::createUuid(), QStringLiteral("Own"), QStringLiteral("Say bye.") };
    // These values differ from the defaults (true, an empty profile, six prompts), so a fallback
    // to the shared keys cannot be mistaken for a fallback to the defaults.
    defaults.setBool(Settings::summarizeFirstKey, false);
    defaults.setString(Settings::senderProfileKey, QStringLiteral("Legacy profile"));
    defaults.setData(Settings::replyPromptsKey, MailReplyPrompt::listToJson({ legacyPrompt }));

    struct Case {
        const char* what;
        QVariant summarize;   // stored under the store's own key; invalid: none
        QVariant profile;
        QVariant prompts;
        bool expectedSummarize;
        QString expectedProfile;
        QStringList expectedTitles;
    };
    // Each setting falls back by itself. A stored 1 is passed over for the legacy false; read as a
    // Boolean it would have given true. Prompts reach the legacy list only when the own key is
    // absent: "[]" and the list with the id "x", which is no UUID, both lead to the defaults, so
    // the title "t" never appears.
    const Case cases[] = {
        { "legacy keys only", {}, {}, {}, false, QStringLiteral("Legacy profile"), { "Legacy" } },
        { "own keys first", true, QStringLiteral("Mine"), MailReplyPrompt::listToJson({ ownPrompt }), true, QStringLiteral("Mine"), { "Own" } },
        { "a number is no Boolean", 1, {}, {}, false, QStringLiteral("Legacy profile"), { "Legacy" } },
        { "an empty prompt list", {}, {}, QByteArray("[]"), false, QStringLiteral("Legacy profile"), defaultTitles },
        { "unreadable prompts do not fall back to the legacy ones", {}, {}, QByteArray("[{\"id\":\"x\",\"title\":\"t\",\"prompt\":\"p\"}]"),
          false, QStringLiteral("Legacy profile"), defaultTitles },
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString p = store(QStringLiteral("P-READ-%1").arg(n++));
        defaults.setValue(key(Settings::summarizeFirstKey, p), c.summarize);
        defaults.setValue(key(Settings::senderProfileKey, p), c.profile);
        defaults.setValue(key(Settings::replyPromptsKey, p), c.prompts);
        const auto settings = Settings::forProject(p);
        EXPECT_EQ(settings->summarizeFirst(), c.expectedSummarize);
        EXPECT_EQ(settings->senderProfile(), c.expectedProfile);
        EXPECT_EQ(titles(settings->prompts()), c.expectedTitles);
        // What was read is now stored under the store's own keys, in their own types.
        EXPECT_EQ(defaults.object(key(Settings::summarizeFirstKey, p)), QVariant(c.expectedSummarize));
        // Compares whole prompts, identifiers included: defaults made on first use are stored with
        // the identifiers the instance holds, so the next load finds the same ones.
        EXPECT_EQ(MailReplyPrompt::listFromJson(*defaults.data(key(Settings::replyPromptsKey, p))), settings->prompts());
    }
    // Legacy keys are only read.
    EXPECT_EQ(defaults.object(Settings::senderProfileKey), QVariant(QStringLiteral("Legacy profile")));
}

TEST_F(MailSettingsTest, EveryChangeSavesAllSettingsInBothFiles)
{
    const QString p = store(QStringLiteral("P-CHANGE"));
    const QString other = store(QStringLiteral("P-OTHER"));
    const auto settings = Settings::forProject(p);
    // The instance is not kept; the call is made for the entries it writes, which the saves of
    // P-CHANGE must leave in the maps.
    Settings::forProject(other);
    // Another application changes the shared file meanwhile; its entries survive our writes.
    {
        // A second UserDefaults object on the same path plays the other application. The settings
        // therefore have to pick up the file's current content before they write; a map remembered
        // from the first save would lose FOREIGN.
        UserDefaults shared(Settings::appGroupDefaultsPath());
        QVariantMap summarize = *shared.dictionary(Settings::summarizeFirstMapKey);
        // A value of the wrong type under our own id: the next save has to put the Boolean back,
        // although only the profile is changed.
        summarize.insert(p, QStringLiteral("tampered"));
        summarize.insert(QStringLiteral("FOREIGN"), false);
        shared.setDictionary(Settings::summarizeFirstMapKey, summarize);
        shared.setString(QStringLiteral("foreignKey"), QStringLiteral("kept"));
    }
    QSignalSpy profileChanged(settings.get(), &Settings::senderProfileChanged);
    QSignalSpy promptsChanged(settings.get(), &Settings::promptsChanged);
    settings->setSenderProfile(QStringLiteral("Anna Berg, Kanzlei Berg\nTel. 0123"));
    EXPECT_EQ(profileChanged.count(), 1);
    settings->setSenderProfile(QStringLiteral("Anna Berg, Kanzlei Berg\nTel. 0123"));
    EXPECT_EQ(profileChanged.count(), 1) << "no signal for an unchanged value";

    QJsonObject files = filesAsPythonReadsThem(p);
    EXPECT_EQ(files.value(u"mailSenderProfile").toObject().value(u"value").toString(), u"Anna Berg, Kanzlei Berg\nTel. 0123");
    EXPECT_EQ(files.value(u"mailSenderProfileByProject").toObject().value(u"value").toString(), u"Anna Berg, Kanzlei Berg\nTel. 0123");
    EXPECT_EQ(files.value(u"mailSummarizeFirstByProject").toObject().value(u"type").toString(), u"bool") << "the whole set is saved again";
    EXPECT_EQ(files.value(u"mailSummarizeFirstByProject").toObject().value(u"stores").toArray(),
              (QJsonArray { "FOREIGN", "P-CHANGE", "P-OTHER" }));
    EXPECT_EQ(UserDefaults(Settings::appGroupDefaultsPath()).string(QStringLiteral("foreignKey")), QStringLiteral("kept"));

    // Set to the opposite of the default before the reset. The file still holds false at the end,
    // so resetToDefaults renews the prompts and leaves this setting alone.
    settings->setSummarizeFirst(false);
    const QList<MailReplyPrompt> before = settings->prompts();
    settings->resetToDefaults();
    EXPECT_EQ(promptsChanged.count(), 1);
    EXPECT_EQ(titles(settings->prompts()), defaultTitles);
    EXPECT_NE(settings->prompts()[0].id, before[0].id);
    settings->setPrompts({ MailReplyPrompt { QUuid::createUuid(), QStringLiteral("Kurz"), QStringLiteral("Antworte kurz.") } });
    files = filesAsPythonReadsThem(p);
    // toBool(true) makes a missing or non-Boolean value read as true, so the check cannot pass by
    // accident.
    EXPECT_EQ(files.value(u"mailSummarizeFirst").toObject().value(u"value").toBool(true), false);
    EXPECT_EQ(files.value(u"mailReplyPromptsByProject").toObject().value(u"value").toArray(),
              (QJsonArray { QJsonArray { "Kurz", "Antworte kurz." } }));
}

TEST_F(MailSettingsTest, RemovalTouchesOnlyItsStore)
{
    const QString a = store(QStringLiteral("P-A"));
    const QString b = store(QStringLiteral("P-B"));
    const auto first = Settings::forProject(a);
    Settings::forProject(b)->setSenderProfile(QStringLiteral("B"));
    first->setSenderProfile(QStringLiteral("A"));

    Settings::removeSettings(a);
    UserDefaults& defaults = UserDefaults::standard();
    for (const QString& name : { Settings::summarizeFirstKey, Settings::senderProfileKey, Settings::replyPromptsKey }) {
        EXPECT_FALSE(defaults.hasStoredValue(key(name, a))) << name.toStdString();
        EXPECT_TRUE(defaults.hasStoredValue(key(name, b))) << name.toStdString();
    }
    // Reading through b is enough: "stores" covers the whole map, so a leftover entry for a would
    // appear in the list.
    const QJsonObject files = filesAsPythonReadsThem(b);
    for (const char* map : { "mailSummarizeFirstByProject", "mailSenderProfileByProject", "mailReplyPromptsByProject" })
        EXPECT_EQ(files.value(QLatin1String(map)).toObject().value(u"stores").toArray(), QJsonArray { "P-B" }) << map;

    // The next request builds a fresh instance from what is stored now (nothing: the defaults).
    const auto second = Settings::forProject(a);
    // first is still alive, so its address cannot have been reused, and different pointers mean a
    // different instance.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->senderProfile(), QString());
    // The instance still held elsewhere keeps working and saves on its next change.
    first->setSummarizeFirst(false);
    // Building second stored the default true under this key; finding false shows that the old
    // instance wrote after it.
    EXPECT_EQ(defaults.object(key(Settings::summarizeFirstKey, a)), QVariant(false));
}

TEST_F(MailSettingsTest, AnAppGroupFileThatCannotBeUsedIsLeftAlone)
{
    const QString path = Settings::appGroupDefaultsPath();
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray damaged = "{ \"mailSenderProfileByProject\": { \"X\": ";
    ASSERT_TRUE(TestEnvironment::writeFile(path, damaged));
    const QString p = store(QStringLiteral("P-DAMAGED"));
    const auto settings = Settings::forProject(p);
    settings->setSenderProfile(QStringLiteral("profile"));
    // Two saves have gone by, one from building the instance and one from the setter. Both must
    // leave the damaged bytes alone, not start a new file, while the standard defaults still take
    // the value.
    EXPECT_EQ(TestEnvironment::readFile(path), damaged);
    EXPECT_EQ(UserDefaults::standard().string(key(Settings::senderProfileKey, p)), QStringLiteral("profile"));
    QFile::remove(path);

    // A container that cannot be created (a file stands where its folder would go).
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QString blocked = QDir(TestEnvironment::root()).filePath(QStringLiteral("blocked-data-home"));
    ASSERT_TRUE(TestEnvironment::writeFile(blocked, "a file"));
    // From here the app-group folder would have to be created below a plain file, which fails. The
    // variable is put back straight after the one call that needs it; otherwise TearDown would
    // clear the wrong path.
    qputenv("XDG_DATA_HOME", QFile::encodeName(blocked));
    settings->setSenderProfile(QStringLiteral("still saved"));
    qputenv("XDG_DATA_HOME", dataHome);
    EXPECT_EQ(UserDefaults::standard().string(key(Settings::senderProfileKey, p)), QStringLiteral("still saved"));
    // Looks at the usual path again: a save that had used a path remembered from earlier would
    // have left a file here.
    EXPECT_FALSE(QFile::exists(Settings::appGroupDefaultsPath()));
}

TEST(MailReplyPrompt, ItsJsonFormNeedsAllThreeKeys)
{
    // Given in lower case and with braces; the JSON form must come out in upper case without them.
    const MailReplyPrompt prompt { QUuid(QStringLiteral("{e621e1f8-c36c-495a-93fc-0c247a3e6e5f}")), QStringLiteral("Titel"), QStringLiteral("Tu es.") };
    EXPECT_EQ(prompt.toJson(), (QJsonObject { { "id", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F" }, { "title", "Titel" }, { "prompt", "Tu es." } }));
    EXPECT_EQ(MailReplyPrompt::fromJson(prompt.toJson()), prompt);
    EXPECT_EQ(MailReplyPrompt::listFromJson(MailReplyPrompt::listToJson({ prompt, prompt })), (QList<MailReplyPrompt> { prompt, prompt }));
    struct Case {
        const char* json;
        bool reads;
    };
    // The id has to have the 8-4-4-4-12 form without braces; upper and lower case are both read,
    // and the all-zero id counts. The G ending the id of the fifth case is no hex digit. Title and
    // prompt must be strings, though they may be empty, and a key beyond the three is ignored.
    const Case cases[] = {
        { R"({"id":"e621e1f8-c36c-495a-93fc-0c247a3e6e5f","title":"t","prompt":"p","extra":1})", true },
        { R"({"id":"00000000-0000-0000-0000-000000000000","title":"","prompt":""})", true },
        { R"({"id":"{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}","title":"t","prompt":"p"})", false },
        { R"({"id":"E621E1F8C36C495A93FC0C247A3E6E5F","title":"t","prompt":"p"})", false },
        { R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5G","title":"t","prompt":"p"})", false },
        { R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","prompt":"p"})", false },
        { R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":1,"prompt":"p"})", false },
        { R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","title":"t","prompt":null})", false },
        { R"(["E621E1F8-C36C-495A-93FC-0C247A3E6E5F","t","p"])", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(MailReplyPrompt::fromJson(QJsonDocument::fromJson(QByteArray("[") + c.json + "]").array().at(0)).has_value(), c.reads) << c.json;
    // Unreadable text and JSON that is no array give no list at all, whereas "[]" gives an empty
    // one; callers can tell the two apart.
    EXPECT_FALSE(MailReplyPrompt::listFromJson("not json").has_value());
    EXPECT_FALSE(MailReplyPrompt::listFromJson("{}").has_value());
    EXPECT_EQ(MailReplyPrompt::listFromJson("[]"), QList<MailReplyPrompt>());
}
