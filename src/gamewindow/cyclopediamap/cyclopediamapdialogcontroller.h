#pragma once

#include "cyclopedia/areadata.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/gameaction.h"
#include "gamewindow/cyclopediamap/cyclopediamapselection.h"
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"
#include "gamewindow/framework/cyclopediadialogtab.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QElapsedTimer>
#include <QMatrix4x4>
#include <QPointer>
#include <QTimer>

#include <limits>
#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace marok::creatures {
class TCreature;
}
namespace marok::cyclopedia {
class TCyclopediaMapCharacterConfigurationStorage;
class TCyclopediaMapGameActionProvider;
class TCyclopediaMapStaticDataStorage;
}  // namespace marok::cyclopedia
namespace marok::input {
class TMouseInputToGameActionMapper;
}
namespace marok::minimap {
struct TMinimapMarker;
class TMinimapMarkerStorage;
class TMinimapRenderInfoStorage;
}  // namespace marok::minimap
namespace marok::renderer {
class TWorldMapCamera;
}
namespace marok::worldmap {
class TAmbientLightStorage;
}

namespace marok::gamewindow {

class TMessageDialogController;

// The cyclopedia's world map: selects areas, sub-areas and passages, explains what lies under
// the pointer, resolves clicks through the player's mouse bindings and asks before exploring a
// sub-area or donating to an area.
class TCyclopediaMapDialogController : public TCyclopediaDialogTabBase<TMapInfoCyclopediaContext>
{
    Q_OBJECT
    Q_PROPERTY(QObject* selectedItem READ getSelectedItem NOTIFY selectedItemChanged FINAL)
    Q_PROPERTY(QString currentTooltip READ getCurrentTooltip NOTIFY currentTooltipChanged FINAL)
    Q_PROPERTY(bool showMapMarkerPanel READ getShowMapMarkerPanel WRITE setShowMapMarkerPanel NOTIFY
                   showMapMarkerPanelChanged FINAL)
    Q_PROPERTY(bool showNavigationPanel READ getShowNavigationPanel WRITE setShowNavigationPanel NOTIFY
                   showNavigationPanelChanged FINAL)
    Q_PROPERTY(bool showAreaAndSubAreaInfoPanel READ getShowAreaAndSubAreaInfoPanel WRITE setShowAreaAndSubAreaInfoPanel
                   NOTIFY showAreaAndSubAreaInfoPanelChanged FINAL)
    Q_PROPERTY(double timeOfDayNormalized READ getTimeOfDayNormalized NOTIFY timeOfDayChanged FINAL)
    Q_PROPERTY(qlonglong totalGoldBalance READ getTotalGoldBalance NOTIFY goldBalanceChanged FINAL)
    Q_PROPERTY(int currentPlayerArea READ getCurrentPlayerArea NOTIFY currentPlayerAreaChanged FINAL)
    Q_PROPERTY(QString currentPlayerAreaName READ getCurrentPlayerAreaName NOTIFY currentPlayerAreaChanged FINAL)

public:
    // Not a number: keep the zoom.
    static constexpr float KEEP_SCALE_FACTOR = std::numeric_limits<float>::quiet_NaN();
    static constexpr int TOOLTIP_DELAY_MSEC = 500;
    static constexpr int MOUSE_CURSOR_POLL_MSEC = 50;
    // The cursor region of the map and the shapes it shows.
    static constexpr int CURSOR_REGION = 7;
    static constexpr int CURSOR_SHAPE_DEFAULT = 3;
    static constexpr int CURSOR_SHAPE_OUT_OF_REACH = 4;
    // How far from the player a click still walks, per axis.
    static constexpr int CLICK_TO_WALK_RANGE = 110;

    TCyclopediaMapDialogController(std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper,
                                   QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TCyclopediaMapDialogController() override;

    // The client's own, which outlive the sessions.
    void setMinimapMarkerStorage(std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage);
    void setCyclopediaMapStaticDataStorage(
        std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage);
    const std::shared_ptr<marok::minimap::TMinimapMarkerStorage>& minimapMarkerStorage() const
    {
        return m_pMinimapMarkerStorage;
    }
    const std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage>& cyclopediaMapStaticDataStorage() const
    {
        return m_pCyclopediaMapStaticDataStorage;
    }

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() override;

    QObject* getSelectedItem() const { return m_selection.object(); }
    QString getCurrentTooltip() const { return m_currentTooltip; }
    bool getShowMapMarkerPanel() const;
    void setShowMapMarkerPanel(bool show);
    bool getShowNavigationPanel() const;
    void setShowNavigationPanel(bool show);
    bool getShowAreaAndSubAreaInfoPanel() const;
    void setShowAreaAndSubAreaInfoPanel(bool show);
    double getTimeOfDayNormalized() const { return m_timeOfDayNormalized; }
    qlonglong getTotalGoldBalance() const;
    int getCurrentPlayerArea() const;
    QString getCurrentPlayerAreaName() const;

    // The field under an item pixel at the camera's floor, truncating toward zero.
    static marok::worldmap::TWorldMapCoordinate fieldAtPixel(const marok::renderer::TWorldMapCamera& camera, int x,
                                                             int y);
    // What a click on the field could do: marker or map actions, then the selection item.
    marok::gameactions::TGameActions candidateGameActions(const marok::worldmap::TWorldMapCoordinate& field);
    // The cursor shape over an item pixel: what a left click with the modifiers would do there,
    // worked out without making the candidate actions, since the poll asks every 50 ms.
    int cursorShapeAtPixel(int x, int y, int Modifiers);

    void selectArea(std::uint16_t areaId);
    void selectSubArea(std::uint16_t subAreaId);
    void selectPassage(const marok::worldmap::TWorldMapCoordinate& coordinate);

    qmlcomponents::TMinimapRendererQuickItem* minimapRenderer() const { return m_pMinimapRenderer; }
    TMessageDialogController& confirmDialog() const { return *m_pConfirmDialog; }
    // The last centring asked for, whether or not a page was there to show it.
    const marok::worldmap::TWorldMapCoordinate& centre() const { return m_centre; }
    const std::shared_ptr<marok::gameactions::IGameAction>& lastGameAction() const { return m_pLastGameAction; }

    Q_INVOKABLE void setMinimapRendererQuickItem(QObject* pItem);
    Q_INVOKABLE void requestResetViewpoints();
    Q_INVOKABLE void hoverAtPixelCoordinate(int x, int y);
    Q_INVOKABLE void onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton, int Modifiers);
    // Centres the map on the field, at the scale unless it is not a number.
    void centerAtWorldMapCoordinate(const marok::worldmap::TWorldMapCoordinate& WorldMapCoordinate,
                                    marok::cyclopedia::TMapScaleFactor ScaleFactor = {KEEP_SCALE_FACTOR});
    Q_INVOKABLE void centerToPlayer();
    Q_INVOKABLE void onCreatureClicked(int RaceIDRaw);
    Q_INVOKABLE void startExploring(int SubAreaID);
    Q_INVOKABLE void donateMoneyForArea(int AreaID, int Value);
    Q_INVOKABLE void onMouseExited();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void selectedItemChanged();
    void currentTooltipChanged();
    void showTooltip();
    void showMapMarkerPanelChanged();
    void showNavigationPanelChanged();
    void showAreaAndSubAreaInfoPanelChanged();
    void timeOfDayChanged();
    void goldBalanceChanged();
    void currentPlayerAreaChanged();
    void requestSetScaleFactor(float ScaleFactor);

public Q_SLOTS:
    // Every action the frame hears, after the frame's own handling.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void onAreaClicked(marok::cyclopedia::TAreaData AreaData);
    void onSelectedItemChanged();

private Q_SLOTS:
    void onConfirmDialogAccepted();
    void onMouseCursorTimerTimeout();
    void onTooltipTimerTimeout();
    void updateTimeDisplay();
    void onMapStorageChanged();

private:
    enum class EPendingKind {
        Explore = 0,
        Donate = 1,
    };

    // What lies under a field for a click: the marker it is about and the selection item's data.
    struct TFieldCandidates
    {
        int referenceFloor = 0;
        std::shared_ptr<marok::minimap::TMinimapMarker> pMarker;
        std::optional<marok::gameactions::TCyclopediaMapSelection> selection;
    };

    TFieldCandidates fieldCandidates(const marok::worldmap::TWorldMapCoordinate& field);
    // The render information at the field. The last answer serves while the field, the camera and
    // the information stay the same: a hover and the cursor polls after it ask the same field.
    const std::vector<marok::worldmap::TGenericWorldMapAreaData>& renderInfosAt(
        const marok::worldmap::TWorldMapCoordinate& field);
    marok::cyclopedia::TCyclopediaMapStorage* mapStorage() const;
    marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage* configuration() const;
    void rebuildSelectedItem();
    QString tooltipOf(const marok::worldmap::TGenericWorldMapAreaData& hit) const;
    int referenceFloor(int cameraFloor) const;
    // Runs on the next turn of the event loop while the same renderer item is still shown.
    template <typename TFunction>
    void deferCameraMove(TFunction function);
    void askYesNo(const char* captionId, const QString& text);
    std::shared_ptr<marok::creatures::TCreature> playerCreature() const;

    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<TMessageDialogController> m_pConfirmDialog;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapGameActionProvider> m_pGameActionProvider;
    QQmlEngine* m_pEngine;
    ::shared::TQtConnectionManager m_connections;
    QPointer<qmlcomponents::TMinimapRendererQuickItem> m_pMinimapRenderer;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMinimapMarkerStorage;
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pCyclopediaMapStaticDataStorage;
    std::uint16_t m_pendingSubAreaId = 0;
    std::uint16_t m_pendingAreaId = 0;
    qint64 m_pendingDonation = 0;
    EPendingKind m_pendingKind = EPendingKind::Explore;
    TCyclopediaMapSelection m_selection;
    std::shared_ptr<marok::minimap::TMinimapRenderInfoStorage> m_pRenderInfoStorage;
    QMetaObject::Connection m_renderInfosConnection;
    std::vector<marok::worldmap::TGenericWorldMapAreaData> m_lastRenderInfos;
    std::optional<marok::worldmap::TWorldMapCoordinate> m_lastRenderInfosField;
    QMatrix4x4 m_lastRenderInfosView;
    QString m_currentTooltip;
    QTimer m_tooltipTimer;
    // Since the pointer last moved over a tooltip.
    QElapsedTimer m_tooltipRest;
    QTimer m_mouseCursorTimer;
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    double m_timeOfDayNormalized = 0.0;
    marok::worldmap::TWorldMapCoordinate m_centre;
    std::shared_ptr<marok::gameactions::IGameAction> m_pLastGameAction;
};

}  // namespace marok::gamewindow
