/*
 * Stores the marker's id; setting the same id again is ignored, so QML hears markerIDChanged()
 * only for a real change.
 */
#include "qmlcomponents/tutorialmarkerquickitem.h"

namespace marok::qmlcomponents {

TTutorialMarkerQuickItem::TTutorialMarkerQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TTutorialMarkerQuickItem::~TTutorialMarkerQuickItem() = default;

void TTutorialMarkerQuickItem::setMarkerID(int markerID)
{
    if (markerID == m_markerID)
        return;
    m_markerID = markerID;
    Q_EMIT markerIDChanged();
}

}  // namespace marok::qmlcomponents
