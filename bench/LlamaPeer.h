#pragma once

// The peer of the local model benchmarks: llama.cpp's llama-bench, run on a model file of the
// benchmark's shape when QM_LLAMA_BENCH names the program and QM_LLAMA_GGUF (the Gemma 3 1B
// shape) or QM_LLAMA_GGUF_QWEN7B (the Qwen 2.5 7B shape) the file. It runs inside the same
// benchmark, right after our own figure, on the same processors (it inherits the affinity) and
// with the same thread count, so both figures come from one run.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

namespace LlamaPeer {

// The model file for a shape ("gemma-3-1b" or "qwen-2.5-7b"), empty when none is given.
inline QString modelFile(const QString& shape)
{
    return qEnvironmentVariable(shape == QLatin1String("qwen-2.5-7b") ? "QM_LLAMA_GGUF_QWEN7B" : "QM_LLAMA_GGUF");
}

// llama-bench's mean tokens per second (its own wall-time rate) for a prompt of `prompt` tokens
// (generate 0) or for generating `generate` tokens after `depth` tokens already in the cache, over
// `repetitions` runs; nothing when the peer is not configured or fails.
inline std::optional<double> tokensPerSecond(const QString& shape, int threads, int prompt, int generate, int repetitions = 3, int depth = 0)
{
    const QString program = qEnvironmentVariable("QM_LLAMA_BENCH");
    const QString model = modelFile(shape);
    if (program.isEmpty() || model.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(program, { QStringLiteral("-m"), model, QStringLiteral("-t"), QString::number(threads), QStringLiteral("-p"),
                             QString::number(prompt), QStringLiteral("-n"), QString::number(generate), QStringLiteral("-r"),
                             QString::number(repetitions), QStringLiteral("-d"), QString::number(depth), QStringLiteral("-o"),
                             QStringLiteral("json") });
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    const QJsonArray runs = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    for (const auto& run : runs) {
        const QJsonObject o = run.toObject();
        if (o.value(QLatin1String("n_prompt")).toInt() == prompt && o.value(QLatin1String("n_gen")).toInt() == generate
            && o.value(QLatin1String("n_depth")).toInt() == depth)
            return o.value(QLatin1String("avg_ts")).toDouble();
    }
    return std::nullopt;
}

} // namespace LlamaPeer
