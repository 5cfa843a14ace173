/*
 * Chooses the languages and settings of a text recognition request. The lists of supported tags
 * are fetched once per level and kept for the process, while the user's preferences are read anew
 * on each call. sprachen maps the one onto the other without any state of its own, and richteEin
 * applies the result to a request, telling a default choice from an explicit one.
 */
#include "extraction/Lesesprachen.h"

#include "foundation/Text.h"

#include <QLocale>

namespace Lesesprachen {

namespace {

// A recognizer that throws a std::exception is treated like one that reports nothing: both lead to
// fallback(), so the result is never empty.
QStringList gefragt(TextRecognitionLevel level)
{
    QStringList tags;
    try {
        tags = TextRecognizer::supportedRecognitionLanguages(level);
    } catch (const std::exception&) {
        tags.clear();
    }
    return tags.isEmpty() ? fallback() : tags;
}

// "pt-BR" gives "pt"; a tag without any part gives an empty string.
QString primaryLanguage(const QString& tag)
{
    const QStringList parts = tag.split(QLatin1Char('-'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : Unicode::lowercased(parts.first());
}

} // namespace

QStringList fallback()
{
    return { QStringLiteral("en-US"), QStringLiteral("fr-FR"), QStringLiteral("it-IT"),
             QStringLiteral("de-DE"), QStringLiteral("es-ES"), QStringLiteral("pt-BR") };
}

const QStringList& unterstuetztGenau()
{
    // Initialised on the first call, which C++ makes safe across threads. If that call ended in
    // the fallback list, the fallback stays until the process ends.
    static const QStringList tags = gefragt(TextRecognitionLevel::accurate);
    return tags;
}

const QStringList& unterstuetztSchnell()
{
    static const QStringList tags = gefragt(TextRecognitionLevel::fast);
    return tags;
}

const QStringList& unterstuetzt(bool schnell)
{
    return schnell ? unterstuetztSchnell() : unterstuetztGenau();
}

QStringList bevorzugt()
{
    QStringList tags;
    for (QString tag : QLocale::system().uiLanguages()) {
        // The underscore form is brought to hyphens before the duplicate check, so "de_DE" and
        // "de-DE" count once and the first position is kept.
        tag.replace(QLatin1Char('_'), QLatin1Char('-'));
        if (!tag.isEmpty() && !tags.contains(tag))
            tags.append(tag);
    }
    return tags;
}

QStringList vorgabe()
{
    return sprachen(bevorzugt(), unterstuetztGenau());
}

// The parameters hide the functions of the same names, so the body sees only the lists passed in.
// With the fallback list as supported tags, a preferred "fr-CA" gives fr-FR, de-DE, en-US.
QStringList sprachen(const QStringList& bevorzugt, const QStringList& unterstuetzt)
{
    QStringList result;
    auto add = [&](const QString& tag) {
        if (!result.contains(tag))
            result.append(tag);
    };
    for (const QString& preferred : bevorzugt) {
        const QStringList parts = preferred.split(QLatin1Char('-'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString primary = Unicode::lowercased(parts.first());
        if (primary == QLatin1String("zh")) {
            QString candidate;
            auto anyPart = [&](auto predicate) { return std::any_of(parts.begin(), parts.end(), predicate); };
            // A script in the tag outranks the region: "zh-Hant-CN" gives zh-Hant. Without a
            // script the region decides, so "zh-HK" gives zh-Hant, and plain "zh" ends at zh-Hans.
            if (parts.contains(QStringLiteral("Hant")))
                candidate = QStringLiteral("zh-Hant");
            else if (parts.contains(QStringLiteral("Hans")))
                candidate = QStringLiteral("zh-Hans");
            else if (anyPart([](const QString& p) {
                         const QString upper = Unicode::uppercased(p);
                         return upper == QLatin1String("TW") || upper == QLatin1String("HK") || upper == QLatin1String("MO");
                     }))
                candidate = QStringLiteral("zh-Hant");
            else
                candidate = QStringLiteral("zh-Hans");
            // When the chosen script is not supported, the other one is not put in its place.
            if (unterstuetzt.contains(candidate))
                add(candidate);
            continue;
        }
        const QStringList accepted = primary == QLatin1String("no") ? QStringList { QStringLiteral("nb"), QStringLiteral("no") }
                                                                    : QStringList { primary };
        for (const QString& supported : unterstuetzt) {
            // Only the primary language is compared, so the region may differ from the preferred
            // one, and the order of the supported list decides between several regions.
            if (accepted.contains(primaryLanguage(supported))) {
                add(supported);
                break;
            }
        }
    }
    for (const QString& always : { QStringLiteral("de-DE"), QStringLiteral("en-US") })
        if (unterstuetzt.contains(always))
            add(always);
    if (!result.isEmpty())
        return result;
    if (!unterstuetzt.isEmpty())
        return { unterstuetzt.first() };
    return {};
}

void richteEin(TextRecognitionRequest& request, const QStringList& languages, bool fast)
{
    request.recognitionLevel = fast ? TextRecognitionLevel::fast : TextRecognitionLevel::accurate;
    const QStringList& supported = unterstuetzt(fast);
    // Taken from the accurate level even for a fast request, so that a list obtained from
    // vorgabe() is recognised as the default at both levels.
    const QStringList defaults = sprachen(bevorzugt(), unterstuetztGenau());
    const bool usesDefault = languages.isEmpty() || languages == defaults;
    QStringList chosen;
    // Explicit tags must match a supported tag exactly; they are not mapped by language as in
    // sprachen.
    for (const QString& tag : usesDefault ? defaults : languages)
        if (supported.contains(tag))
            chosen.append(tag);
    if (chosen.isEmpty() && !supported.isEmpty())
        chosen.append(supported.first());
    request.recognitionLanguages = chosen;
    request.usesLanguageCorrection = !fast;
    // An explicit choice switches detection off, unless it equals the defaults, order included.
    request.automaticallyDetectsLanguage = !fast && usesDefault;
}

} // namespace Lesesprachen
