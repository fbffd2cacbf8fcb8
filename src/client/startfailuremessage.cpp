#include "client/startfailuremessage.h"

#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtDebug>

namespace marok::client {

namespace {

// Bounds a box that is never drawn (no usable display) when it is to close by itself.
constexpr int LATEST_CLOSE_AFTER_START_MSEC = 60000;

// Notes the box's first paint: only then has the user had the text in front of them.
class TFirstPaintWatcher : public QObject
{
public:
    TFirstPaintWatcher(QMessageBox* box, bool closeWhenDrawn)
        : QObject(box)
        , m_pBox(box)
        , m_closeWhenDrawn(closeWhenDrawn)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pBox && event->type() == QEvent::Paint && !m_drawn) {
            m_drawn = true;
            // After this paint has ended, not inside it.
            QTimer::singleShot(0, this, [this]() {
                qInfo().noquote() << "Shown to the user:" << m_pBox->text();
                if (m_closeWhenDrawn)
                    m_pBox->done(QMessageBox::Ok);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QMessageBox> m_pBox;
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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Marok"), startFailureText(reason), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    new TFirstPaintWatcher(&box, closeByItself);
    if (closeByItself)
        QTimer::singleShot(LATEST_CLOSE_AFTER_START_MSEC, &box, [&box]() { box.done(QMessageBox::Ok); });
    box.exec();
}

}  // namespace marok::client
