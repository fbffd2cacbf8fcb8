#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace marok::test {

// Collects the Qt messages logged while it lives (tests of warnings).
class TMessageCapture
{
public:
    TMessageCapture();
    ~TMessageCapture();
    TMessageCapture(const TMessageCapture&) = delete;
    TMessageCapture& operator=(const TMessageCapture&) = delete;

    QStringList warnings() const;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler m_previous = nullptr;
};

}  // namespace marok::test
