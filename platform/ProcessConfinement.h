#pragma once

#include <QString>
#include <QStringList>

// Confines the calling process for reading documents, irreversibly: afterwards it cannot open
// sockets (network or local), run programs, trace processes or change files' metadata (a seccomp
// filter), and, where the
// kernel offers Landlock, it can open by path only what Paths lists. Descriptors already open
// stay usable as they are (reading the input, writing answers and results into the descriptors
// it was given). Call it once, early, before the process starts threads of its own: where the
// kernel cannot restrict all threads at once (Landlock before ABI 8), threads that already run
// keep their file access, and the report says so.
namespace ProcessConfinement {

// What the process may still open by path once it is confined.
struct Paths {
    QStringList readOnly;  // folders (with everything beneath them) or files: read files, list folders
    QStringList readWrite; // files it may open for writing (creates nothing new)
};

// What the kernel offered and what was applied.
struct Report {
    bool seccomp = false; // the system-call filter is in force
    int landlockAbi = 0;  // 0: Landlock unavailable or not applied; else the ABI version used
    // One English line per confinement that could not be applied (or only in part), with the
    // reason, for the debug log. Empty when everything is in force.
    QStringList missing;
};

// The paths a document reader needs on this machine, those of them that exist: the system's
// programs, libraries and settings (/usr, /etc, /lib*), this process's own /proc entries,
// /proc/meminfo and /proc/cpuinfo, /sys/devices/system/cpu, /dev/null, /dev/zero and
// /dev/urandom; Tesseract's language data; fontconfig's caches, settings and the user's font
// folders; Qt's plug-in folders. Writable: /dev/null.
Paths readerPaths();

// Applies, in this order: no_new_privs; Landlock (where the kernel has it) restricting every
// file-system right the kernel's ABI knows to `paths`; a system-call filter under which socket,
// socketpair, execve, execveat, ptrace, process_vm_readv, process_vm_writev, the io_uring calls
// and the calls that change a file's mode, owner, extended attributes or times fail with EACCES
// or EPERM (an error, not a kill: a library that tries sees a failure and goes on). Everything
// else stays allowed. Returns what was applied.
Report confine(const Paths& paths);

} // namespace ProcessConfinement
