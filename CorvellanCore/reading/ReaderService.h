#pragma once

#include <QString>
#include <QStringList>

// The reader process's side of the channel: greets the application, then reads requests one
// after another, runs each with the core's readers (InProcessDocumentReader) and answers it,
// forwarding the lines that reading logs and its progress while it works. It never decides or
// writes anything but its answers and the descriptors a request hands it.
class ReaderService {
public:
    struct Options {
        int channel = 3;             // the socket to the application
        QString fault;               // tests: "<operation>:<crash|hang|memory|garbage|badfield|exit>"
        bool probes = false;         // tests: answers the probe operation
        QStringList warmLanguages;   // a recognizer for these is started at once, in the background
    };
    struct Confinement {
        bool seccomp = false;
        int landlockAbi = 0;
        QStringList missing;
    };

    // Routes the shared log, the core's debug log and the recognizer's progress into the channel;
    // call before anything logs.
    explicit ReaderService(Options options);

    // Sends the greeting, then serves until the application closes the channel; the exit code.
    int run(const Confinement& confinement);

    // The exit code of a reader that ran out of memory (it tells the application before).
    static constexpr int memoryExitCode = 3;
    // Makes allocation failures end the process with memoryExitCode after telling the channel.
    static void installMemoryGuard(int channel);

private:
    Options m_options;
};
