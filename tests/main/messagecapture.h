#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace marok::test {

// Collects the Qt messages logged while it lives, from every thread, in place of the previous
// message handler (tests of warnings and error logs); a fatal message goes on to that handler
// too, before Qt ends the process. One capture at a time.
class TMessageCapture
{
public:
    TMessageCapture();
    ~TMessageCapture();
    TMessageCapture(const TMessageCapture&) = delete;
    TMessageCapture& operator=(const TMessageCapture&) = delete;

    // The texts of the messages of that type, of every logging category or of the given one.
    QStringList messages(QtMsgType type, const QByteArray& category = QByteArray()) const;
    QStringList warnings() const;
    // As `messages`, and forgets them, so that the next call sees only later messages.
    QStringList takeMessages(QtMsgType type, const QByteArray& category = QByteArray());

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler m_previous = nullptr;
};

}  // namespace marok::test
