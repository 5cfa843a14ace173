#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace TestEnvironment {
namespace {

QTemporaryDir*& tempRoot()
{
    static QTemporaryDir* dir = nullptr;
    return dir;
}

QString envOr(const char* name, const QString& fallback)
{
    const QString v = qEnvironmentVariable(name);
    return v.isEmpty() ? fallback : v;
}

} // namespace

void isolate()
{
    if (tempRoot())
        return;
    auto* dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/quillmark-test-XXXXXX"));
    if (!dir->isValid()) {
        delete dir;
        return;
    }
    if (qEnvironmentVariableIsSet("QM_KEEP_TEST_DIRS"))
        dir->setAutoRemove(false);
    tempRoot() = dir;
    const QString base = dir->path();
    for (const char* sub : { "data", "config", "cache", "state" })
        QDir().mkpath(base + QLatin1Char('/') + QLatin1String(sub));
    qputenv("XDG_DATA_HOME", QFile::encodeName(base + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(base + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(base + QStringLiteral("/cache")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(base + QStringLiteral("/state")));
    // Readers of documents started by code under test are the reader program of this build.
    if (!qEnvironmentVariableIsSet("QM_READER_PROGRAM"))
        qputenv("QM_READER_PROGRAM", QFile::encodeName(binaryDir() + QStringLiteral("/Quillmark/quillmark-reader")));
    std::atexit([] {
        delete tempRoot();
        tempRoot() = nullptr;
    });
}

QString root()
{
    return tempRoot() ? tempRoot()->path() : QDir::tempPath();
}

QString sourceDir()
{
    return envOr("QM_SOURCE_DIR", QStringLiteral(QM_SOURCE_DIR_DEFAULT));
}

QString binaryDir()
{
    return envOr("QM_BINARY_DIR", QStringLiteral(QM_BINARY_DIR_DEFAULT));
}

QString fixture(const QString& relativePath)
{
    return envOr("QM_FIXTURES_DIR", sourceDir() + QStringLiteral("/tests/fixtures")) + QLatin1Char('/') + relativePath;
}

QString peersDir()
{
    return envOr("QM_PEERS_DIR", sourceDir() + QStringLiteral("/tests/peers"));
}

bool hasProgram(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Debian's interpreter, where install-deps puts the peer modules (python3-numpy, …), even when
// another python3 (pyenv, a virtual environment) comes first on PATH.
static QString python3()
{
    static const QString path = QFileInfo::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                         : QStringLiteral("python3");
    return path;
}

QString pythonProgram()
{
    return python3();
}

bool hasPythonModule(const QString& module)
{
    if (!hasProgram(python3()))
        return false;
    return run(python3(), { QStringLiteral("-c"), QStringLiteral("import ") + module }, {}, 60000).ok();
}

namespace {

// Starts the program and waits for its end; `serving` keeps this thread's event loop running
// meanwhile.
ProcessResult runProcess(QProcess& process, const QString& program, const QStringList& arguments, const QByteArray& input,
                         int timeoutMs, bool serving)
{
    ProcessResult result;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        result.standardError = process.errorString().toUtf8();
        return result;
    }
    if (!input.isEmpty())
        process.write(input);
    process.closeWriteChannel();
    if (serving) {
        QDeadlineTimer deadline(timeoutMs);
        while (process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            process.waitForFinished(5);
        }
    } else {
        process.waitForFinished(timeoutMs);
    }
    if (process.state() != QProcess::NotRunning) {
        result.timedOut = true;
        process.kill();
        process.waitForFinished(5000);
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    result.crashed = process.exitStatus() == QProcess::CrashExit && !result.timedOut;
    result.exitCode = process.exitCode();
    return result;
}

} // namespace

ProcessResult run(const QString& program, const QStringList& arguments, const QByteArray& input, int timeoutMs,
                  const QString& workingDirectory)
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    return runProcess(process, program, arguments, input, timeoutMs, false);
}

ProcessResult runServing(const QString& program, const QStringList& arguments, const QProcessEnvironment& extra, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(extra);
    process.setProcessEnvironment(env);
    return runProcess(process, program, arguments, {}, timeoutMs, true);
}

void useOwnUserFolders(QProcessEnvironment& env, const QString& home)
{
    for (const char* name : { "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR" }) {
        const QString folder = home + QLatin1Char('/') + QString::fromLatin1(name);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QString::fromLatin1(name), folder);
    }
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString nowhere = QStringLiteral("unix:path=") + home + QStringLiteral("/no-bus");
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), nowhere);
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), nowhere);
}

ProcessResult runPython(const QString& script, const QStringList& arguments, const QByteArray& input, int timeoutMs)
{
    QStringList args { QStringLiteral("-c"), script };
    args += arguments;
    return run(python3(), args, input, timeoutMs);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

} // namespace TestEnvironment
