#include "client/runningclientmarker.h"

#include <QDir>
#include <QStandardPaths>
#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace marok::client {

const QString RUNNING_CLIENT_MARKER_NAME = QStringLiteral("Marok-52f3fb16-0d45-45d4-978a-149b5692b074");

namespace {

QString runtimeDirectory()
{
    // The user's private runtime directory (Qt makes one, owner-only, when the session has
    // none), so that another user's marker can never stop this client from starting.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

[[noreturn]] void failWithErrno(int error)
{
    throw std::runtime_error(QStringLiteral("Error from CreateFileMapping: %1").arg(error).toStdString());
}

}  // namespace

TRunningClientMarker::TRunningClientMarker()
    : TRunningClientMarker(runtimeDirectory(), RUNNING_CLIENT_MARKER_NAME)
{
}

TRunningClientMarker::TRunningClientMarker(const QString& directory, const QString& name)
    : m_filePath(QDir(directory).filePath(name))
{
    QDir().mkpath(directory);
    // O_NOFOLLOW: the directory may be a shared temporary one, where a planted link must not
    // make us create or lock another file.
    const QByteArray path = QFile::encodeName(m_filePath);
    const int fileDescriptor = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fileDescriptor < 0)
        failWithErrno(errno);
    if (::flock(fileDescriptor, LOCK_EX | LOCK_NB) == 0) {
        m_fileDescriptor = fileDescriptor;
        return;
    }
    const int error = errno;
    ::close(fileDescriptor);
    if (error != EWOULDBLOCK)
        failWithErrno(error);
    qInfo().noquote() << "Another client is running already:" << m_filePath;
}

TRunningClientMarker::~TRunningClientMarker()
{
    if (m_fileDescriptor >= 0)
        ::close(m_fileDescriptor);
}

}  // namespace marok::client
