#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QString>
#include <QTimer>
#include <QUrl>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

// A modal countdown: caption, message, a progress bar and "abort". Running out closes the dialog
// and reports waitTimeElapsed; the button closes it and reports waitAborted instead.
class TWaitDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogText READ dialogText CONSTANT)
    Q_PROPERTY(QString dialogCaption READ dialogCaption CONSTANT)
    Q_PROPERTY(double fillPercentage READ fillPercentage NOTIFY remainingWaitDurationChanged)
    Q_PROPERTY(
        QString waitTextWithRemainingDuration READ waitTextWithRemainingDuration NOTIFY remainingWaitDurationChanged)

public:
    static const QUrl DIALOG_URL;
    // The countdown advances by this much on every timer step.
    static constexpr int STEP_MS = 100;

    TWaitDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TWaitDialogController() override;

    // Stores the texts (the template's "%1" takes the remaining time), sets the countdown to
    // `seconds`, shows the dialog and starts counting; a running countdown starts over. A
    // negative duration counts as 0. A QML failure is thrown as std::runtime_error.
    void startWait(const QString& caption, const QString& text, const QString& remainingTimeTextTemplate,
                   qint64 seconds);
    void closeDialog() override;
    void createDialogItem() override;

    QString dialogText() const { return m_dialogText; }
    QString dialogCaption() const { return m_dialogCaption; }
    // The part of the wait already over, from 0 to 1; 0 for a wait of no length.
    double fillPercentage() const;
    QString waitTextWithRemainingDuration() const;
    qint64 remainingWaitDurationMs() const { return m_remainingWaitDurationMs; }
    bool isCounting() const { return m_timer.isActive(); }

    Q_INVOKABLE void abortWait();

Q_SIGNALS:
    void waitTimeElapsed();
    void waitAborted();
    void remainingWaitDurationChanged();

protected Q_SLOTS:
    // One step of the countdown; it takes STEP_MS off, despite its name.
    void reduceRemainingWaitDurationByOneSecond();

private:
    void finishWait();

    QString m_dialogCaption;
    QString m_dialogText;
    QString m_remainingTimeTextTemplate;
    qint64 m_totalWaitDurationMs = 0;
    qint64 m_remainingWaitDurationMs = 0;
    // From the start until the wait ran out or was aborted: a step that comes later (a timeout
    // already on its way) must not report the end a second time.
    bool m_waitRunning = false;
    QTimer m_timer;
};

}  // namespace marok::gamewindow
