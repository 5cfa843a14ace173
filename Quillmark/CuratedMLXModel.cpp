#include "Quillmark/CuratedMLXModel.h"

const QList<CuratedMLXModel>& CuratedMLXModel::all()
{
    static const QList<CuratedMLXModel> entries {
        { QStringLiteral("mlx-community/gemma-3-1b-it-4bit"), QStringLiteral("Gemma 3 \u2013 1B"), QStringLiteral("\u22481 GB"),
          false, false, QStringLiteral("Smallest and fastest \u2013 good for short, well-structured documents") },
        { QStringLiteral("mlx-community/Qwen2.5-7B-Instruct-4bit"), QStringLiteral("Qwen 2.5 \u2013 7B"), QStringLiteral("\u22484 GB"),
          false, false, QStringLiteral("Best text quality without image support \u2013 a solid choice for PDFs and scans") },
        { QStringLiteral("mlx-community/Qwen3-VL-4B-Instruct-4bit"), QStringLiteral("Qwen3-VL \u2013 4B"), QStringLiteral("\u22483 GB"),
          true, false, QStringLiteral("The smallest model here that reads images \u2013 quick, and good enough for clean scans") },
        { QStringLiteral("mlx-community/Qwen3-VL-8B-Instruct-4bit"), QStringLiteral("Qwen3-VL \u2013 8B"), QStringLiteral("\u22485 GB"),
          true, true, QStringLiteral("Best balance of quality and speed for both documents and photos") },
        { QStringLiteral("mlx-community/gemma-4-E4B-it-qat-4bit"), QStringLiteral("Gemma 4 \u2013 E4B"), QStringLiteral("\u22487 GB"),
          true, false, QStringLiteral("Noticeably better image understanding than the 7B models \u2013 needs more memory and time") },
        { QStringLiteral("mlx-community/gemma-4-12B-it-4bit"), QStringLiteral("Gemma 4 \u2013 12B"), QStringLiteral("\u22489 GB"),
          true, false, QStringLiteral("Highest quality in this list \u2013 needs the most memory and is the slowest to respond") },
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
