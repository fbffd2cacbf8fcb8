#pragma once

#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerfilecontent.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QMetaType>
#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace marok::minimap {

class TMinimapVisibleArea;

// The player's minimap markers for the whole client run, at most one per field. Every change
// asks for a save soon (requestDelayedCallback); the client answers with onDelayedCallback
// once control returns to the event loop, so the changes of one pass lead to one save.
class TMinimapMarkerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapMarkerStorage(QObject* pParent = nullptr);
    ~TMinimapMarkerStorage() override;

    // Empty when no marker is at the field.
    virtual std::shared_ptr<TMinimapMarker> getMarker(const marok::worldmap::TWorldMapCoordinate& coordinate) const;
    // Replaces the marker at the same field.
    virtual void setMarker(const TMinimapMarker& marker);
    // A change even when no marker was there.
    virtual void removeMarker(const marok::worldmap::TWorldMapCoordinate& coordinate);
    // In the order of x, then y, then z.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getMarkersInArea(const TMinimapVisibleArea& area) const;
    virtual std::vector<std::shared_ptr<TMinimapMarker>> getAllMarkers() const;
    // Hands a new file content with every marker to the disk I/O.
    virtual void saveMarkers();
    virtual bool hasUnsavedChanges() const;

Q_SIGNALS:
    void requestDelayedCallback();
    void markersChanged();
    void startSavingMinimapMarkerFileContentToDisk(
        std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent> pFileContent);

public Q_SLOTS:
    // Saves when something changed since the last save.
    virtual void onDelayedCallback();
    // Replaces every marker by those of the file; a later marker at the same field wins. Leaves
    // the unsaved-changes flag as it was.
    virtual void setMarkersFromMinimapMarkerFile(const marok::protobuf::minimap::MinimapMarkerFileContent& FileContent);

private:
    void markChanged();

    std::map<marok::worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarker>> m_markers;
    bool m_dirty = false;
};

}  // namespace marok::minimap
