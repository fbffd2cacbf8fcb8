/*
 * Stores Qt's log messages in a file-wide list, because Qt's message handler is a plain function
 * without an object to hold state. The constructor empties the list and installs the handler, and
 * the destructor puts the previous handler back. The queries filter the list by type and category,
 * under the same mutex the handler takes to append.
 */
#include "main/messagecapture.h"

#include <QMutex>
#include <QMutexLocker>

#include <vector>

namespace marok::test {

namespace {

struct TCapturedMessage
{
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Guards `captured` and `passedOn`, as any thread may log.
QMutex mutex;
std::vector<TCapturedMessage> captured;
// The handler the capture took over, which still reports a fatal message: Qt aborts the process
// right after it, and a test that dies must say why.
QtMessageHandler passedOn = nullptr;

bool matches(const TCapturedMessage& message, QtMsgType type, const QByteArray& category)
{
    return message.type == type && (category.isEmpty() || message.category == category);
}

}  // namespace

TMessageCapture::TMessageCapture()
{
    QMutexLocker lock(&mutex);
    captured.clear();
    // Installed under the lock, so a message from another thread waits in `handler` until
    // `passedOn` is set as well.
    m_previous = qInstallMessageHandler(&TMessageCapture::handler);
    passedOn = m_previous;
}

TMessageCapture::~TMessageCapture()
{
    qInstallMessageHandler(m_previous);
    QMutexLocker lock(&mutex);
    passedOn = nullptr;
}

QStringList TMessageCapture::messages(QtMsgType type, const QByteArray& category) const
{
    QMutexLocker lock(&mutex);
    QStringList texts;
    for (const TCapturedMessage& message : captured) {
        if (matches(message, type, category))
            texts.append(message.text);
    }
    return texts;
}

QStringList TMessageCapture::warnings() const
{
    return messages(QtWarningMsg);
}

QStringList TMessageCapture::takeMessages(QtMsgType type, const QByteArray& category)
{
    QMutexLocker lock(&mutex);
    QStringList texts;
    std::vector<TCapturedMessage> kept;
    // One pass under one lock: no message can slip in between reading and forgetting, and both
    // lists keep the order of arrival.
    for (TCapturedMessage& message : captured) {
        if (matches(message, type, category))
            texts.append(message.text);
        else
            kept.push_back(std::move(message));
    }
    captured = std::move(kept);
    return texts;
}

void TMessageCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QtMessageHandler fatalHandler = nullptr;
    {
        QMutexLocker lock(&mutex);
        // The category is copied because the context is only lent for the call; a null one becomes
        // an empty array.
        captured.push_back({type, QByteArray(context.category), message});
        if (type == QtFatalMsg)
            fatalHandler = passedOn;
    }
    // Called after the mutex is released, so the previous handler does not run while other threads
    // are locked out.
    if (fatalHandler != nullptr)
        fatalHandler(type, context, message);
}

}  // namespace marok::test
