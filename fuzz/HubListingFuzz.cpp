// Fuzzes the readers of the model hub's JSON answers: the revision with its file list (the
// download's plan), the file tree of a repository (its byte sum) and the search listing.
#include "Quillmark/LocalModelManager.h"
#include "runtime/HubClient.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray answer(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const auto revision = qrt::HubClient::readRevision(answer, QStringLiteral("owner/model"), { QStringLiteral("*.json"), QStringLiteral("*.safetensors") });
        // Every path stays inside the snapshot folder: relative, without "." or ".." parts.
        for (const auto& file : revision.files) {
            if (file.path.isEmpty() || file.path.startsWith(QLatin1Char('/')) || file.size < -1)
                __builtin_trap();
            for (const QString& part : file.path.split(QLatin1Char('/')))
                if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
                    __builtin_trap();
        }
    } catch (const qrt::HubError&) {
    }
    const QJsonArray list = QJsonDocument::fromJson(answer).array();
    if (const auto total = LocalModelManager::totalBytesOfTree(list))
        if (*total < 1)
            __builtin_trap();
    for (const HFModelSearchResult& hit : LocalModelManager::searchHits(list))
        if (hit.downloads < 0)
            __builtin_trap();
    return 0;
}
