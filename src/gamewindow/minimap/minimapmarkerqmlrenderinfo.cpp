/*
 * Holds a copy of one marker for QML: setMarker replaces the copy and emits the change signals, on
 * which bindings read the getters again.
 */
#include "gamewindow/minimap/minimapmarkerqmlrenderinfo.h"

namespace marok::minimap {

namespace minimapmarkerqmlrenderinfo_detail {
const QString MINIMAP_MARKER_IMAGE_PROVIDER = QStringLiteral("minimap-markers");
}

TMinimapMarkerQmlRenderInfo::TMinimapMarkerQmlRenderInfo(QObject* pParent)
    : QObject(pParent)
{
    m_marker.coordinate = marok::worldmap::TWorldMapCoordinate(0, 0, 0);
    m_marker.lastModified = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

TMinimapMarkerQmlRenderInfo::~TMinimapMarkerQmlRenderInfo() = default;

void TMinimapMarkerQmlRenderInfo::setMarker(const TMinimapMarker& marker)
{
    // The old values are kept aside so that the new marker is in place before a signal goes out; a
    // handler reading a property already gets the new value.
    const TMinimapMarker previous = m_marker;
    m_marker = marker;
    if (previous.description != marker.description)
        Q_EMIT tooltiptextChanged();
    if (previous.icon != marker.icon)
        Q_EMIT symbolChanged();
    if (previous.lastModified != marker.lastModified)
        Q_EMIT lastModifiedTimestampChanged();
}

QString TMinimapMarkerQmlRenderInfo::symbol() const
{
    // An icon of 3 gives a URL ending in minimap-markers/3.
    return QStringLiteral("image://%1/%2")
        .arg(minimapmarkerqmlrenderinfo_detail::MINIMAP_MARKER_IMAGE_PROVIDER)
        .arg(m_marker.icon);
}

}  // namespace marok::minimap
