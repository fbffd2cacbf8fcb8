#pragma once

#include "cyclopedia/areadata.h"
#include "qmlcomponents/scenegraph/scenegraphdrawcommandsrendererquickitem.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>

class QQmlComponent;

namespace marok::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
}
namespace marok::game {
class IGameSession;
}
namespace marok::minimap {
class TMinimapRenderInfoStorage;
class TMinimapRendererScenegraphDrawCommandProvider;
}  // namespace marok::minimap

namespace marok::qmlcomponents {

class TAreaCaptionController;
class TWorldMapCameraQmlType;

// The cyclopedia's world map: image tiles, markers and icons drawn from a tree that is rebuilt
// in the polish step whenever something shown changed, plus a caption item per visible area.
// Its camera is its own; the player's display options come from the character's cyclopedia map
// settings of the game session.
class TMinimapRendererQuickItem : public TScenegraphDrawCommandsRendererQuickItem
{
    Q_OBJECT
    Q_PROPERTY(marok::qmlcomponents::TWorldMapCameraQmlType* camera READ getCamera CONSTANT FINAL)
    Q_PROPERTY(
        bool showExploreOverlay READ getShowExploreOverlay WRITE setShowExploreOverlay NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showAreaCaptions READ getShowAreaCaptions WRITE setShowAreaCaptions NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showZones READ getShowZones WRITE setShowZones NOTIFY propertyChanged FINAL)
    Q_PROPERTY(int levelSeparator READ getLevelSeparator WRITE setLevelSeparator NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showNPCMarkers READ getShowNPCMarkers WRITE setShowNPCMarkers NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showPassages READ getShowPassages WRITE setShowPassages NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool showHouses READ getShowHouses WRITE setShowHouses NOTIFY propertyChanged FINAL)
    Q_PROPERTY(QList<bool> minimapMarkersFilter READ getMinimapMarkersFilter WRITE setMinimapMarkersFilter NOTIFY
                   propertyChanged FINAL)
    Q_PROPERTY(EMinimapTileType tileType READ getTileType WRITE setTileType NOTIFY propertyChanged FINAL)
    Q_PROPERTY(EMinimapTileType userSelectedTileType READ getUserSelectedTileType WRITE setUserSelectedTileType NOTIFY
                   propertyChanged FINAL)

public:
    // The values of cyclopedia::EMinimapTileType.
    enum EMinimapTileType {
        Satellite = 0,
        Minimap = 1,
        LocalMinimap = 2,
        _EMinimapTileType_AfterLast = 3,
    };
    Q_ENUM(EMinimapTileType)

    explicit TMinimapRendererQuickItem(QQuickItem* pParent = nullptr);
    ~TMinimapRendererQuickItem() override;

    // May be empty; the settings-backed properties then read as off and ignore writes.
    virtual void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> getRenderInfoStorage() const { return m_pStorage; }

    std::unique_ptr<renderer::IScenegraphDrawCommand>& getScenegraphDrawCommands() override;

    TWorldMapCameraQmlType* getCamera() const { return m_pCamera.get(); }
    bool getShowExploreOverlay() const;
    void setShowExploreOverlay(bool show);
    bool getShowAreaCaptions() const { return m_showAreaCaptions; }
    void setShowAreaCaptions(bool show);
    bool getShowZones() const;
    void setShowZones(bool show);
    int getLevelSeparator() const;
    void setLevelSeparator(int percent);
    bool getShowNPCMarkers() const;
    void setShowNPCMarkers(bool show);
    bool getShowPassages() const;
    void setShowPassages(bool show);
    bool getShowHouses() const;
    void setShowHouses(bool show);
    QList<bool> getMinimapMarkersFilter() const;
    void setMinimapMarkersFilter(const QList<bool>& filter);
    EMinimapTileType getTileType() const;
    // Refuses values outside Satellite..LocalMinimap with a warning.
    void setTileType(EMinimapTileType tileType);
    EMinimapTileType getUserSelectedTileType() const;
    void setUserSelectedTileType(EMinimapTileType tileType);

    // Rebuilds everything shown at the next polish, as after a sprite's picture changed.
    void requestFullRedraw() { markDrawCommandsDirty(); }

    // The caption controllers by area id, for whoever inspects the captions.
    std::map<std::uint16_t, TAreaCaptionController*> getAreaCaptionControllers() const;

Q_SIGNALS:
    void propertyChanged();
    void areaClicked(marok::cyclopedia::TAreaData AreaData);

protected:
    void componentComplete() override;
    void updatePolish() override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void onMoreFramesRequested() override;

private Q_SLOTS:
    void onRescalingTimerTimeout();
    void onCameraViewportChanged();
    void onRenderInfosChanged();

private:
    using TSettings = cyclopedia::TCyclopediaMapCharacterConfigurationStorage;
    struct TCaptionEntry
    {
        TAreaCaptionController* pController = nullptr;
        std::shared_ptr<TAreaCaptionController> pOwner;
    };

    void markDrawCommandsDirty();
    void syncFromConfiguration();
    TSettings* settings() const;
    // Stores a changed flag of the settings and lets the settings announce it.
    void writeSettingsFlag(bool (TSettings::*getter)() const, void (TSettings::*setter)(bool), bool value);
    void updateAreaCaptions();

    std::unique_ptr<TWorldMapCameraQmlType> m_pCamera;
    std::shared_ptr<minimap::TMinimapRendererScenegraphDrawCommandProvider> m_pProvider;
    bool m_drawCommandsDirty = true;
    bool m_captionsDirty = false;
    QTimer m_rescalingTimer;
    bool m_showAreaCaptions = true;
    std::shared_ptr<minimap::TMinimapRenderInfoStorage> m_pStorage;
    std::shared_ptr<QQmlComponent> m_pCaptionComponent;
    std::map<std::uint16_t, TCaptionEntry> m_captions;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
};

}  // namespace marok::qmlcomponents
