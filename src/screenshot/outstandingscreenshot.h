/*
 * Ties a pending grab to the event it was made for, so that an owner of several can find the right
 * one by id.
 */
#pragma once

#include <QObject>
#include <QSharedPointer>

class QQuickItemGrabResult;

namespace marok::screenshot {

// One grab that waits for its image.
class TOutstandingScreenshot : public QObject
{
    Q_OBJECT

public:
    TOutstandingScreenshot(QSharedPointer<QQuickItemGrabResult> pGrab, int eventType, QObject* pParent = nullptr);
    ~TOutstandingScreenshot() override;

    unsigned getId() const { return m_id; }
    const QSharedPointer<QQuickItemGrabResult>& getGrab() const { return m_pGrab; }
    int getEventType() const { return m_eventType; }

Q_SIGNALS:
    void ready(unsigned Id);

private:
    unsigned m_id;
    // Shared ownership keeps the grab alive until its image has been read.
    QSharedPointer<QQuickItemGrabResult> m_pGrab;
    int m_eventType;
};

}  // namespace marok::screenshot
