/*
 * Gives each grab an id from one counter and reports its completion under that id.
 */
#include "screenshot/outstandingscreenshot.h"

#include <QQuickItemGrabResult>

#include <atomic>

namespace marok::screenshot {

namespace {

std::atomic<unsigned> nextOutstandingScreenshotId{0};

}  // namespace

TOutstandingScreenshot::TOutstandingScreenshot(QSharedPointer<QQuickItemGrabResult> pGrab, int eventType,
                                               QObject* pParent)
    : QObject(pParent)
    , m_id(nextOutstandingScreenshotId++)
    , m_pGrab(std::move(pGrab))
    , m_eventType(eventType)
{
    // This object is the receiver of the connection, so destroying it ends the forwarding of a
    // late image.
    connect(m_pGrab.data(), &QQuickItemGrabResult::ready, this, [this] { Q_EMIT ready(m_id); });
}

TOutstandingScreenshot::~TOutstandingScreenshot() = default;

}  // namespace marok::screenshot
