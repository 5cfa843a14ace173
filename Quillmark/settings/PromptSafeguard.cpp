#include "Quillmark/settings/PromptSafeguard.h"

#include "Quillmark/AppSettings.h"
#include "content/LocalizedContent.h"
#include "content/AppLanguage.h"
#include "content/PromptDefaults.h"
#include "foundation/SettingsKeys.h"
#include "foundation/UserDefaults.h"

#include <QCoreApplication>

#include <mutex>

namespace PromptSafeguard {

QString defaultPrompt()
{
    return LocalizedContent::table(AppLanguage::current()).mainPrompt;
}

bool ensurePromptContainsPlaceholder()
{
    const QString placeholder = PromptDefaults::documentTextPlaceholder();
    const QString prompt = UserDefaults::standard().string(SettingsKeys::pdfPromptTemplate).value_or(defaultPrompt());
    if (prompt.contains(placeholder, Qt::CaseSensitive))
        return false;
    UserDefaults::standard().setString(SettingsKeys::pdfPromptTemplate,
                                       prompt + QStringLiteral("\n\nDocument text:\n") + placeholder);
    return true;
}

void runAtQuit()
{
    static std::once_flag connected;
    if (!QCoreApplication::instance())
        return;
    std::call_once(connected, [] {
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { ensurePromptContainsPlaceholder(); });
    });
}

} // namespace PromptSafeguard
