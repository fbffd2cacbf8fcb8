#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include "config/characterconfigurationbase.h"

#include <QObject>
#include <QSet>
#include <QtGlobal>

#include <variant>

namespace marok::cyclopedia {

// How the player left the cyclopedia map: the marker kinds selected, the overlays switched on,
// the shading and the place the map was showing; a per-character section. The setters only
// store: whoever changes a value announces it with configurationChangedFromUserInput.
class TCyclopediaMapCharacterConfigurationStorage : public marok::config::ICharacterConfigurationBase
{
    Q_OBJECT

public:
    // An area of the cyclopedia map by its id, or a coordinate (a passage or another point).
    using TMapPosition = std::variant<quint16, marok::worldmap::TWorldMapCoordinate>;

    explicit TCyclopediaMapCharacterConfigurationStorage(QObject* pParent = nullptr);
    ~TCyclopediaMapCharacterConfigurationStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    // Keys of the wrong type are skipped; every accepted key announces itself.
    void fromJson(const QJsonObject& section) override;

    QSet<qint32> getSelectedMarkers() const { return m_selectedMarkers; }
    void setSelectedMarkers(const QSet<qint32>& selectedMarkers) { m_selectedMarkers = selectedMarkers; }
    bool isSurfaceView() const { return m_surfaceView; }
    void setSurfaceView(bool surfaceView) { m_surfaceView = surfaceView; }
    bool showNPCMarker() const { return m_showNPCMarker; }
    void setShowNPCMarker(bool show) { m_showNPCMarker = show; }
    bool showPassageMarker() const { return m_showPassageMarker; }
    void setShowPassageMarker(bool show) { m_showPassageMarker = show; }
    bool showHouseMarker() const { return m_showHouseMarker; }
    void setShowHouseMarker(bool show) { m_showHouseMarker = show; }
    bool showNavigation() const { return m_showNavigation; }
    void setShowNavigation(bool show) { m_showNavigation = show; }
    bool showAreaAndSubAreaInfo() const { return m_showAreaAndSubAreaInfo; }
    void setShowAreaAndSubAreaInfo(bool show) { m_showAreaAndSubAreaInfo = show; }
    bool showDisplay() const { return m_showDisplay; }
    void setShowDisplay(bool show) { m_showDisplay = show; }
    // 0..1.
    float getShadingValue() const { return m_shadingValue; }
    void setShadingValue(float shadingValue) { m_shadingValue = shadingValue; }
    TMapPosition getMapPosition() const { return m_mapPosition; }
    void setMapAreaId(quint16 areaId) { m_mapPosition = areaId; }
    // Announces the position every time, also when it did not change.
    void setMapPosition(const marok::worldmap::TWorldMapCoordinate& coordinate);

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
