#include "Quillmark/CuratedMLXModel.h"

#include "foundation/HubConfiguration.h"
#include "foundation/MessageFormat.h"

const QList<CuratedMLXModel>& CuratedMLXModel::all()
{
    static const QList<CuratedMLXModel> entries {
        { QStringLiteral("mlx-community/gemma-3-1b-it-4bit"), QStringLiteral("Gemma 3 \u2013 1B"), QStringLiteral("\u22481 GB"),
          false, false, QString::fromUtf8(MessageFormat::catalogueKey("Smallest and fastest \u2013 good for short, well-structured documents")) },
        { QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit"), QStringLiteral("Qwen 2.5 \u2013 7B"), QStringLiteral("\u22484 GB"),
          false, false, QString::fromUtf8(MessageFormat::catalogueKey("Best text quality without image support \u2013 a solid choice for PDFs and scans")) },
        { QStringLiteral("mlx-community/Qwen3-VL-4B-Instruct-4bit"), QStringLiteral("Qwen3-VL \u2013 4B"), QStringLiteral("\u22483 GB"),
          true, false, QString::fromUtf8(MessageFormat::catalogueKey("The smallest model here that reads images \u2013 quick, and good enough for clean scans")) },
        { QStringLiteral("mlx-community/Qwen3-VL-8B-Instruct-4bit"), QStringLiteral("Qwen3-VL \u2013 8B"), QStringLiteral("\u22485 GB"),
          true, true, QString::fromUtf8(MessageFormat::catalogueKey("Best balance of quality and speed for both documents and photos")) },
        { QStringLiteral("mlx-community/gemma-4-E4B-it-qat-4bit"), QStringLiteral("Gemma 4 \u2013 E4B"), QStringLiteral("\u22487 GB"),
          true, false, QString::fromUtf8(MessageFormat::catalogueKey("Noticeably better image understanding than the 7B models \u2013 needs more memory and time")) },
        { QStringLiteral("mlx-community/gemma-4-12B-it-4bit"), QStringLiteral("Gemma 4 \u2013 12B"), QStringLiteral("\u22489 GB"),
          true, false, QString::fromUtf8(MessageFormat::catalogueKey("Highest quality in this list \u2013 needs the most memory and is the slowest to respond")) },
    };
    return entries;
}

const CuratedMLXModel& CuratedMLXModel::kleinstes() { return all().at(0); }
const CuratedMLXModel& CuratedMLXModel::gemma4E4B() { return all().at(4); }
const CuratedMLXModel& CuratedMLXModel::defaultText() { return gemma4E4B(); }

const CuratedMLXModel* CuratedMLXModel::find(const QString& id)
{
    for (const CuratedMLXModel& entry : all()) {
        if (entry.id == id)
            return &entry;
    }
    return nullptr;
}

QUrl CuratedMLXModel::huggingFaceURL() const
{
    return QUrl(HubConfiguration::shared().endpoint().toString() + id);
}

const QList<ModellEigenschaft>& ModellEigenschaften::all()
{
    static const QList<ModellEigenschaft> cases { ModellEigenschaft::verfassen, ModellEigenschaft::bilder, ModellEigenschaft::formulare };
    return cases;
}

QString ModellEigenschaften::rawValue(ModellEigenschaft eigenschaft)
{
    switch (eigenschaft) {
    case ModellEigenschaft::verfassen:
        return QStringLiteral("verfassen");
    case ModellEigenschaft::bilder:
        return QStringLiteral("bilder");
    case ModellEigenschaft::formulare:
        return QStringLiteral("formulare");
    }
    return {};
}

std::optional<ModellEigenschaft> ModellEigenschaften::fromRawValue(QStringView raw)
{
    for (ModellEigenschaft e : all())
        if (rawValue(e) == raw)
            return e;
    return std::nullopt;
}

QString ModellEigenschaften::titel(ModellEigenschaft eigenschaft)
{
    switch (eigenschaft) {
    case ModellEigenschaft::verfassen:
        return MessageFormat::localized("Composing documents");
    case ModellEigenschaft::bilder:
        return MessageFormat::localized("Image recognition");
    case ModellEigenschaft::formulare:
        return MessageFormat::localized("Reading forms");
    }
    return {};
}

QString ModellEigenschaften::erklaerung(ModellEigenschaft eigenschaft)
{
    switch (eigenschaft) {
    case ModellEigenschaft::verfassen:
        return MessageFormat::localized(
            "Whether the model can write whole documents for you \u2013 a letter, a contract, a blog post \u2013 using what the project "
            "knows. You pick a template, answer a few questions, and the draft is written from your own documents. Not every model "
            "can do this: small ones lose the thread and hand back half a letter when asked to change one marked passage. Judged by "
            "what a model has proved here, not by its size.");
    case ModellEigenschaft::bilder:
        return MessageFormat::localized(
            "Whether the model can look at a page, not just read it. Text recognition copies the letters off a scan \u2013 it works "
            "well on printed pages, but it only ever yields text. Image recognition means the model sees the page itself: the layout, "
            "a table, a stamp, a signature, a photo with no text at all. Without it, a photo reaches the model as recognized text "
            "only, and everything that is not a letter is lost.");
    case ModellEigenschaft::formulare:
        return MessageFormat::localized(
            "Whether the model reads a filled-in form in a structured way: which box holds which entry, printed or handwritten, so "
            "the values arrive as fields rather than as a block of text. That is a harder job than seeing a picture \u2013 a model can "
            "do the one and still get the other wrong, because here every digit counts.");
    }
    return {};
}
