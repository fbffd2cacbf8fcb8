/*
 * Installs a process-wide Qt message handler that collects warning texts in one mutex-guarded
 * list, and restores the previous handler on destruction. Each new capture empties that list.
 */
#include "messagecapture.h"

#include <QMutex>
#include <QMutexLocker>

namespace marok::test {

namespace {
QMutex mutex;
QStringList capturedWarnings;
}  // namespace

TMessageCapture::TMessageCapture()
{
    QMutexLocker lock(&mutex);
    capturedWarnings.clear();
    m_previous = qInstallMessageHandler(&TMessageCapture::handler);
}

TMessageCapture::~TMessageCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList TMessageCapture::warnings() const
{
    QMutexLocker lock(&mutex);
    return capturedWarnings;
}

void TMessageCapture::handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Other messages are dropped, not passed on to the previous handler.
    if (type != QtWarningMsg)
        return;
    QMutexLocker lock(&mutex);
    capturedWarnings.append(message);
}

}  // namespace marok::test
