#pragma once

#include <QString>

// The process's crash handler. When the process dies of a fatal signal (SIGSEGV, SIGBUS, SIGILL,
// SIGFPE, SIGABRT, SIGTRAP, SIGSYS) it writes one small JSON file into a folder opened
// beforehand, then lets the signal take its default course (the process still dies and dumps
// core as it would have). The handler runs on an alternate signal stack, so a stack overflow of
// the main thread is recorded too, and uses only async-signal-safe calls (open, read, write,
// close, and a backtrace whose library is loaded at installation).
//
// The file "<unix seconds>-<pid>.json" holds:
//     {"signal":11,"signalName":"SIGSEGV","code":1,"faultAddress":"0x0","pid":4242,
//      "time":1767225600,"pc":"0x…","frames":["0x…",…],
//      "mappings":[{"start":"0x…","end":"0x…","offset":"0x…","path":"~/…"},…],
//      "fileInWork":{"name":"scan.pdf","step":"naming"}}
// Only executable mappings are kept, with the home folder written as "~"; nothing of the
// environment, the arguments or memory contents is recorded. "fileInWork" is there while the
// pipeline works on a file: the file's name (not its folder) and the step it was in. A frame's position in its file is
// address − start + offset of the mapping that holds it (what addr2line reads).
namespace CrashSignalHandler {

// Opens the folder (created 0700 when missing) and installs the handlers. Installing again
// replaces the folder. Returns false when the folder cannot be opened (nothing is installed).
bool install(const QString& folder);
// Restores the handlers that were there before and closes the folder.
void uninstall();
bool isInstalled();

// The file the pipeline works on, named in a report written from now on; an empty name: none.
// Any thread; the text is prepared here, the handler only copies it out.
void setFileInWork(const QString& name, const QString& step);

} // namespace CrashSignalHandler
