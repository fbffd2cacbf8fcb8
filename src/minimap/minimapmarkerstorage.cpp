/*
 * Keeps the markers in a map keyed by field and converts them to and from the protobuf file
 * content. Edits through setMarker and removeMarker end in markChanged, which raises the unsaved
 * flag and asks for a delayed callback; onDelayedCallback saves only if the flag is still up.
 * Loading from a file bypasses markChanged, so that reading markers does not by itself ask for
 * writing them back.
 */
#include "minimap/minimapmarkerstorage.h"

#include "minimap/minimapvisiblearea.h"

namespace marok::minimap {

using marok::protobuf::minimap::MinimapMarker;
using marok::protobuf::minimap::MinimapMarkerFileContent;
using marok::worldmap::TWorldMapCoordinate;

namespace {

void writeMarker(const TMinimapMarker& marker, MinimapMarker& fileMarker)
{
    auto* pCoordinate = fileMarker.mutable_coordinate();
    pCoordinate->set_x(quint32(marker.coordinate.x));
    pCoordinate->set_y(quint32(marker.coordinate.y));
    pCoordinate->set_z(quint32(marker.coordinate.z));
    fileMarker.set_icon(marker.icon);
    fileMarker.set_description(marker.description.toStdString());
    // An invalid time is written as 0, which readMarker turns into the start of the epoch, a valid
    // time.
    fileMarker.set_last_modified(marker.lastModified.isValid() ? marker.lastModified.toMSecsSinceEpoch() : 0);
}

TMinimapMarker readMarker(const MinimapMarker& fileMarker)
{
    TMinimapMarker marker;
    // Without a coordinate the marker keeps its default one, so several such entries end up on the
    // same map key and the last one stays.
    if (fileMarker.has_coordinate()) {
        const auto& coordinate = fileMarker.coordinate();
        marker.coordinate = TWorldMapCoordinate(std::int32_t(coordinate.x()), std::int32_t(coordinate.y()),
                                                std::int32_t(coordinate.z()));
    }
    // Only the low eight bits are kept: 0x102 becomes 2.
    marker.icon = quint8(fileMarker.icon() & 0xFFu);
    marker.description = QString::fromStdString(fileMarker.description());
    marker.lastModified = QDateTime::fromMSecsSinceEpoch(fileMarker.last_modified());
    return marker;
}

}  // namespace

TMinimapMarkerStorage::TMinimapMarkerStorage(QObject* pParent)
    : QObject(pParent)
{
    // A queued connection finds an argument type by its name, so this text has to match the
    // spelling in the signal's declaration.
    qRegisterMetaType<std::shared_ptr<MinimapMarkerFileContent>>(
        "std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent>");
}

TMinimapMarkerStorage::~TMinimapMarkerStorage() = default;

std::shared_ptr<TMinimapMarker> TMinimapMarkerStorage::getMarker(const TWorldMapCoordinate& coordinate) const
{
    const auto it = m_markers.find(coordinate);
    return it == m_markers.end() ? nullptr : it->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker& marker)
{
    // A new object instead of a write into the old one: pointers handed out earlier keep showing
    // the marker as it was.
    m_markers[marker.coordinate] = std::make_shared<TMinimapMarker>(marker);
    markChanged();
}

void TMinimapMarkerStorage::removeMarker(const TWorldMapCoordinate& coordinate)
{
    m_markers.erase(coordinate);
    markChanged();
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::getMarkersInArea(
    const TMinimapVisibleArea& area) const
{
    std::vector<std::shared_ptr<TMinimapMarker>> markers;
    for (const auto& [coordinate, pMarker] : m_markers) {
        if (area.containsWithMargin(coordinate))
            markers.push_back(pMarker);
    }
    return markers;
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::getAllMarkers() const
{
    std::vector<std::shared_ptr<TMinimapMarker>> markers;
    markers.reserve(m_markers.size());
    for (const auto& entry : m_markers)
        markers.push_back(entry.second);
    return markers;
}

void TMinimapMarkerStorage::saveMarkers()
{
    auto pContent = std::make_shared<MinimapMarkerFileContent>();
    for (const auto& entry : m_markers)
        writeMarker(*entry.second, *pContent->add_markers());
    // Cleared before the signal, so that a change made by a directly connected receiver raises the
    // flag again and is not lost.
    m_dirty = false;
    Q_EMIT startSavingMinimapMarkerFileContentToDisk(pContent);
}

bool TMinimapMarkerStorage::hasUnsavedChanges() const
{
    return m_dirty;
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    if (m_dirty)
        saveMarkers();
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile(const MinimapMarkerFileContent& FileContent)
{
    m_markers.clear();
    for (const MinimapMarker& fileMarker : FileContent.markers()) {
        const TMinimapMarker marker = readMarker(fileMarker);
        m_markers[marker.coordinate] = std::make_shared<TMinimapMarker>(marker);
    }
    // Sent once after the map is complete, so receivers never see a half-loaded set.
    Q_EMIT markersChanged();
}

void TMinimapMarkerStorage::markChanged()
{
    // Raised before the signals, since a receiver that calls onDelayedCallback at once must find
    // it set.
    m_dirty = true;
    Q_EMIT requestDelayedCallback();
    Q_EMIT markersChanged();
}

}  // namespace marok::minimap
