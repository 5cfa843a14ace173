#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// Every test process runs in its own temporary home for the system's files: XDG_DATA_HOME,
// XDG_CONFIG_HOME, XDG_CACHE_HOME and XDG_STATE_HOME point below one temporary folder that is
// removed when the process ends (kept when QM_KEEP_TEST_DIRS is set).
namespace TestEnvironment {

// Called once by the test main before the application object exists.
void isolate();
QString root();

// A fixture file below tests/fixtures.
QString fixture(const QString& relativePath);
// The source tree and the build tree.
QString sourceDir();
QString binaryDir();
// tests/peers (npm peers live in its node_modules).
QString peersDir();

// Whether a program can be found on PATH.
bool hasProgram(const QString& program);
// The Python 3 interpreter the peers are installed for (the system's, where Debian's python3-*
// packages go), and whether it can import a module.
QString pythonProgram();
bool hasPythonModule(const QString& module);

struct ProcessResult {
    int exitCode = -1;
    bool crashed = false;
    bool timedOut = false;
    QByteArray standardOutput;
    QByteArray standardError;
    bool ok() const { return !crashed && !timedOut && exitCode == 0; }
};
// Runs a program to its end (or the time-out) with optional standard input.
ProcessResult run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray(),
                  int timeoutMs = 60000, const QString& workingDirectory = QString());
// The same while this thread goes on running its event loop, for a child that calls back into the
// test process (a D-Bus call to an object of the test, a read of its clipboard). The environment
// is the process's own with `extra` added.
ProcessResult runServing(const QString& program, const QStringList& arguments, const QProcessEnvironment& extra = {},
                         int timeoutMs = 30000);
// Points the environment of one of our programs at user folders of its own below `home` (the
// XDG folders, private, and HOME), the offscreen platform and no desktop bus: the program starts
// as for a new user, apart from this test and every other one.
void useOwnUserFolders(QProcessEnvironment& env, const QString& home);

// Runs a Python 3 script given as text.
ProcessResult runPython(const QString& script, const QStringList& arguments = {}, const QByteArray& input = QByteArray(),
                        int timeoutMs = 60000);

// Reads and writes whole files.
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace TestEnvironment

// Skips the current test with a message when a peer program is missing.
#define QM_REQUIRE_PROGRAM(program)                                                          \
    do {                                                                                     \
        if (!TestEnvironment::hasProgram(QStringLiteral(program)))                           \
            GTEST_SKIP() << "the program " << (program) << " is not installed";             \
    } while (0)

// Skips a test that lets a process die by a signal: the address sanitizer puts its own handlers
// on those signals and reports the crash itself.
#if defined(__SANITIZE_ADDRESS__)
#define QM_SKIP_UNDER_ADDRESS_SANITIZER() GTEST_SKIP() << "the address sanitizer handles fatal signals itself"
#else
#define QM_SKIP_UNDER_ADDRESS_SANITIZER() do { } while (0)
#endif

#define QM_REQUIRE_PYTHON_MODULE(module)                                                     \
    do {                                                                                     \
        if (!TestEnvironment::hasPythonModule(QStringLiteral(module)))                       \
            GTEST_SKIP() << "the Python module " << (module) << " is not installed";        \
    } while (0)
