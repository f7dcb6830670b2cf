#pragma once

#include <QFile>
#include <QString>
#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace brevoria::test {

// Named pipes are a POSIX thing; tests that need one skip elsewhere.
inline constexpr bool kNamedPipes =
#ifdef Q_OS_UNIX
    true;
#else
    false;
#endif

// Makes a named pipe at path; false when it cannot (or where there are none).
inline bool makeNamedPipe(const QString& path) {
#ifdef Q_OS_UNIX
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

} // namespace brevoria::test
