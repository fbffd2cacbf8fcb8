#pragma once

#include "minimap/minimapmarker.h"

#include <QDateTime>
#include <QObject>
#include <QString>

namespace marok::minimap {

// What a minimap marker's item shows: its tooltip, its symbol's image URL and when it last
// changed. Each property announces only its own changes.
class TMinimapMarkerQmlRenderInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString tooltiptext READ tooltiptext NOTIFY tooltiptextChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    Q_PROPERTY(QDateTime lastModifiedTimestamp READ lastModifiedTimestamp NOTIFY lastModifiedTimestampChanged)

public:
    explicit TMinimapMarkerQmlRenderInfo(QObject* pParent = nullptr);
    ~TMinimapMarkerQmlRenderInfo() override;

    // Copies the marker, then announces what differs from before.
    void setMarker(const TMinimapMarker& marker);

    QString tooltiptext() const { return m_marker.description; }
    QString symbol() const;
    QDateTime lastModifiedTimestamp() const { return m_marker.lastModified; }
    const marok::worldmap::TWorldMapCoordinate& coordinate() const { return m_marker.coordinate; }
    const TMinimapMarker& marker() const { return m_marker; }

Q_SIGNALS:
    void tooltiptextChanged();
    void symbolChanged();
    void lastModifiedTimestampChanged();

private:
    TMinimapMarker m_marker;
};

}  // namespace marok::minimap
