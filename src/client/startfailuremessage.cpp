#include "client/startfailuremessage.h"

#include <QMessageBox>
#include <QTimer>
#include <QtDebug>

namespace marok::client {

namespace {

// Bounds a box that is never drawn (no usable display) when it is to close by itself.
constexpr int LATEST_CLOSE_AFTER_START_MSEC = 60000;

// Notes its first paint: only then has the user had the text in front of them.
class TStartFailureBox : public QMessageBox
{
public:
    TStartFailureBox(const QString& text, bool closeWhenDrawn)
        : QMessageBox(QMessageBox::Critical, QStringLiteral("Marok"), text, QMessageBox::Ok)
        , m_closeWhenDrawn(closeWhenDrawn)
    {
        setTextFormat(Qt::PlainText);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QMessageBox::paintEvent(event);
        if (m_drawn)
            return;
        m_drawn = true;
        // After this paint has ended, not inside it.
        QTimer::singleShot(0, this, [this]() {
            qInfo().noquote() << "Shown to the user:" << text();
            if (m_closeWhenDrawn)
                done(QMessageBox::Ok);
        });
    }

private:
    bool m_closeWhenDrawn = false;
    bool m_drawn = false;
};

}  // namespace

QString startFailureText(const QString& reason)
{
    return QStringLiteral("Marok could not start.\n\n%1").arg(reason);
}

void showStartFailureMessage(const QString& reason)
{
    const bool closeByItself = qEnvironmentVariableIsSet("MAROK_EXIT_AFTER_START");
    TStartFailureBox box(startFailureText(reason), closeByItself);
    if (closeByItself)
        QTimer::singleShot(LATEST_CLOSE_AFTER_START_MSEC, &box, [&box]() { box.done(QMessageBox::Ok); });
    box.exec();
}

}  // namespace marok::client
