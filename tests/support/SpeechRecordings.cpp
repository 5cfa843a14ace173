#include "support/SpeechRecordings.h"

#include "support/TestEnvironment.h"

#include <QFileInfo>

#include <cstring>

#include <gtest/gtest.h>

namespace SpeechRecordings {

QString raw(const QString& name)
{
    return QStringLiteral("/usr/share/pocketsphinx/test/data/") + name + QStringLiteral(".raw");
}

bool available()
{
    return TestEnvironment::hasProgram(QStringLiteral("ffmpeg")) && QFileInfo::exists(raw(QStringLiteral("goforward")))
        && QFileInfo::exists(raw(QStringLiteral("something")));
}

std::vector<std::int16_t> samples(const QString& name)
{
    const QByteArray bytes = TestEnvironment::readFile(raw(name));
    std::vector<std::int16_t> pcm(std::size_t(bytes.size()) / 2);
    std::memcpy(pcm.data(), bytes.constData(), pcm.size() * 2);
    return pcm;
}

QStringList rawInput(const QString& name)
{
    return { QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ar"), QStringLiteral("16000"),
             QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-i"), raw(name) };
}

QStringList joinedInput(const QStringList& raws)
{
    QStringList args;
    QString graph;
    for (int i = 0; i < raws.size(); ++i) {
        args += rawInput(raws[i]);
        if (i > 0)
            graph += QStringLiteral("[s%1]").arg(i);
        graph += QStringLiteral("[%1:a]").arg(i);
    }
    QString silences;
    for (int i = 1; i < raws.size(); ++i)
        silences += QStringLiteral("anullsrc=r=16000:cl=mono,atrim=duration=1[s%1];").arg(i);
    const int parts = int(raws.size()) * 2 - 1;
    args << QStringLiteral("-filter_complex")
         << silences + graph + QStringLiteral("concat=n=%1:v=0:a=1[speech]").arg(parts);
    return args;
}

QStringList videoInput(double seconds)
{
    return { QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
             QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(seconds) };
}

bool ffmpeg(const QStringList& inputs, const QStringList& output)
{
    const QStringList args = QStringList { QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y") }
        + inputs + output;
    const auto result = TestEnvironment::run(QStringLiteral("ffmpeg"), args);
    EXPECT_TRUE(result.ok()) << "ffmpeg " << args.join(QLatin1Char(' ')).toStdString() << "\n" << result.standardError.toStdString();
    return result.ok();
}

} // namespace SpeechRecordings
