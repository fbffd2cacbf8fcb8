#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include "config/retainedjsonsection.h"

#include <QObject>
#include <QSet>
#include <QtGlobal>

#include <variant>

namespace marok::cyclopedia {

// How the player left the cyclopedia map: the marker kinds selected, the overlays switched on,
// the shading and the place the map was showing; a per-character section.
class TCyclopediaMapCharacterConfigurationStorage : public marok::config::TRetainedJsonSection
{
    Q_OBJECT

public:
    // An area of the cyclopedia map by its id, or a coordinate (a passage or another point).
    using TMapPosition = std::variant<quint16, marok::worldmap::TWorldMapCoordinate>;

    explicit TCyclopediaMapCharacterConfigurationStorage(QObject* pParent = nullptr);
    ~TCyclopediaMapCharacterConfigurationStorage() override;

    QSet<qint32> getSelectedMarkers() const { return m_selectedMarkers; }
    bool isSurfaceView() const { return m_surfaceView; }
    bool showNPCMarker() const { return m_showNPCMarker; }
    bool showPassageMarker() const { return m_showPassageMarker; }
    bool showHouseMarker() const { return m_showHouseMarker; }
    bool showNavigation() const { return m_showNavigation; }
    bool showAreaAndSubAreaInfo() const { return m_showAreaAndSubAreaInfo; }
    bool showDisplay() const { return m_showDisplay; }
    float getShadingValue() const { return m_shadingValue; }
    TMapPosition getMapPosition() const { return m_mapPosition; }

private:
    QSet<qint32> m_selectedMarkers;
    bool m_surfaceView = true;
    bool m_showNPCMarker = false;
    bool m_showPassageMarker = false;
    bool m_showHouseMarker = false;
    bool m_showNavigation = true;
    bool m_showAreaAndSubAreaInfo = true;
    bool m_showDisplay = true;
    float m_shadingValue = 0.0f;
    TMapPosition m_mapPosition{quint16(0)};
};

}  // namespace marok::cyclopedia
