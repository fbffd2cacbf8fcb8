/*
 * Runs the map tab of the cyclopedia: it joins the game session's storages, the map item of the
 * QML page, the current selection and a confirmation dialog. connectToGameSession() and
 * setMinimapRendererQuickItem() may come at different times, so most methods check what is
 * present. A mouse position becomes a map field, the records at that field become candidate
 * actions, and the mouse mapper picks one to publish. Selection changes end in
 * rebuildSelectedItem(), which renews the panel's item and the highlight. Viewpoint requests and
 * donations are parked in pending members until the player accepts the dialog.
 */
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"

#include "assets/staticdata.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapgameactionprovider.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/contextmenuactions.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "input/mouseinputmapper.h"
#include "input/playermovementintent.h"
#include "minimap/minimapmarkergameactions.h"
#include "minimap/minimapmarkerstorage.h"
#include "qmlcomponents/valuetypes/worldmapcameraqmltype.h"
#include "renderer/worldmapcamera.h"
#include "shared/text/numbertext.h"
#include "sprites/spritegameactions.h"
#include "worldmap/ambientlightstorage.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QtDebug>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace marok::gamewindow {

namespace {

// Side of a field in world pixels. It is also the distance by which one floor is shifted against
// the next, which is why fieldAtPixel() uses it twice.
constexpr int MAP_FIELD_PIXELS = 32;
// Floors are numbered downwards: smaller numbers lie above ground level, larger ones below it.
constexpr int MAP_GROUND_FLOOR = 7;
constexpr int HOUSE_STATE_OWNED = 0;
constexpr int HOUSE_STATE_AUCTIONED = 1;
constexpr int HOUSE_STATE_NOT_AUCTIONABLE = 2;

// Guards the casts to 16 bits. Ids arrive as int, and without the check 65537 would silently
// become id 1; 0 is refused because it stands for "none".
bool isSixteenBitId(int id)
{
    return id > 0 && id <= 0xFFFF;
}

}  // namespace

TCyclopediaMapDialogController::TCyclopediaMapDialogController(
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper, QQmlEngine* pEngine,
    QQuickItem* pParentItem)
    : m_pMouseInputMapper(std::move(pMouseMapper))
    , m_pConfirmDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pGameActionProvider(std::make_shared<cyclopedia::TCyclopediaMapGameActionProvider>())
    , m_pEngine(pEngine)
{
    m_pConfirmDialog->m_CloseDialogOnButtonClick = true;
    connect(m_pConfirmDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TCyclopediaMapDialogController::onConfirmDialogAccepted);
    // Single shot, because one rest of the mouse shows one tooltip. The cursor timer below keeps
    // its default of repeating, since it polls. Neither is started here; hovering does that.
    m_tooltipTimer.setSingleShot(true);
    m_tooltipTimer.setInterval(TOOLTIP_DELAY_MSEC);
    connect(&m_tooltipTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::onTooltipTimerTimeout);
    m_mouseCursorTimer.setInterval(MOUSE_CURSOR_POLL_MSEC);
    connect(&m_mouseCursorTimer, &QTimer::timeout, this, &TCyclopediaMapDialogController::onMouseCursorTimerTimeout);
}

TCyclopediaMapDialogController::~TCyclopediaMapDialogController() = default;

void TCyclopediaMapDialogController::setMinimapMarkerStorage(
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    m_pMinimapMarkerStorage = std::move(pMarkerStorage);
}

void TCyclopediaMapDialogController::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage)
{
    // Only stores the pointer. The selected item picks up the new data at its next rebuild, and
    // the map item is offered the storage only when it is attached.
    m_pCyclopediaMapStaticDataStorage = std::move(pStaticDataStorage);
}

// The result is borrowed from the session and null without one. Use it at once and do not store
// it, as the next session brings another.
cyclopedia::TCyclopediaMapStorage* TCyclopediaMapDialogController::mapStorage() const
{
    return m_pGameSession ? m_pGameSession->getCyclopediaMapStorage().get() : nullptr;
}

// Null without a session and also while the session has no configuration manager, so callers need
// a default for both cases.
cyclopedia::TCyclopediaMapCharacterConfigurationStorage* TCyclopediaMapDialogController::configuration() const
{
    if (!m_pGameSession)
        return nullptr;
    const auto pManager = m_pGameSession->getCharacterConfigurationManager();
    return pManager ? pManager->getCyclopediaMapCharacterConfigurationStorage().get() : nullptr;
}

// The session hands out a weak pointer. Locking it keeps the creature alive while the caller works
// with it, and gives null once the creature is gone.
std::shared_ptr<creatures::TCreature> TCyclopediaMapDialogController::playerCreature() const
{
    return m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
}

void TCyclopediaMapDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // Goes first, so that no signal of the previous session reaches this tab after the pointer has
    // changed.
    m_connections.disconnectAll();
    // An open question belongs to the old session. Left open, accepting it would send the request
    // through the new one.
    m_pConfirmDialog->closeDialog();
    m_pGameSession = std::move(pGameSession);
    m_pAmbientLightStorage.reset();
    if (!m_pGameSession)
        return;
    // The stored map position can only be read once the character's configuration has been loaded,
    // so the tab's content is set up again at that moment.
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
        m_connections.addConnection(connect(pManager.get(),
                                            &config::TCharacterConfigurationManager::configurationLoadedForCharacter,
                                            this, &TCyclopediaMapDialogController::showDialogTab));
    m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
    if (m_pAmbientLightStorage) {
        m_connections.addConnection(connect(m_pAmbientLightStorage.get(),
                                            &worldmap::TAmbientLightStorage::normalizedMarokTimeOfDayWasChanged, this,
                                            &TCyclopediaMapDialogController::updateTimeDisplay));
        m_connections.addConnection(connect(m_pAmbientLightStorage.get(),
                                            &worldmap::TAmbientLightStorage::interpolatedMarokTimeOfDayChanged, this,
                                            &TCyclopediaMapDialogController::updateTimeDisplay));
        // Shows the present time at once; otherwise the display would wait for the next signal.
        updateTimeDisplay();
    }
    if (cyclopedia::TCyclopediaMapStorage* pMapStorage = mapStorage()) {
        // These three signals can share one loop because their member pointers have the same type.
        // Each of them can change what the selected item shows, so each leads to a rebuild.
        for (const auto signal : {&cyclopedia::TCyclopediaMapStorage::viewpointsChanged,
                                  &cyclopedia::TCyclopediaMapStorage::areaAndSubAreaDataChanged,
                                  &cyclopedia::TCyclopediaMapStorage::areaDonationsChanged})
            m_connections.addConnection(
                connect(pMapStorage, signal, this, &TCyclopediaMapDialogController::onMapStorageChanged));
        // Connected signal to signal: the tab stores no player area of its own, and
        // getCurrentPlayerArea() reads it from the storage when asked.
        m_connections.addConnection(connect(pMapStorage, &cyclopedia::TCyclopediaMapStorage::playerAreaChanged, this,
                                            &TCyclopediaMapDialogController::currentPlayerAreaChanged));
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        m_connections.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                            &TCyclopediaMapDialogController::goldBalanceChanged));
}

// Brings back the selection from the configuration, which stores either an id or a coordinate. An
// id may name an area or a sub-area and does not say which, so areas are looked up first and
// sub-areas second. A coordinate means a passage. An id found in neither leaves the present
// selection as it is.
void TCyclopediaMapDialogController::showDialogTab()
{
    TCyclopediaDialogTabBase::showDialogTab();
    if (const auto* pConfiguration = configuration()) {
        const auto position = pConfiguration->getMapPosition();
        if (const auto* pId = std::get_if<quint16>(&position)) {
            if (*pId != 0) {
                if (m_pCyclopediaMapStaticDataStorage && m_pCyclopediaMapStaticDataStorage->getAreaRecord(*pId))
                    selectArea(*pId);
                else if (m_pCyclopediaMapStaticDataStorage && m_pCyclopediaMapStaticDataStorage->getSubAreaRecord(*pId))
                    selectSubArea(*pId);
            } else {
                // Id 0 is a stored "nothing selected", unlike an unknown id, so the selection is
                // cleared.
                m_selection.selectNone();
                rebuildSelectedItem();
            }
        } else if (const auto* pCoordinate = std::get_if<worldmap::TWorldMapCoordinate>(&position)) {
            selectPassage(*pCoordinate);
        }
    }
    // The panel getters read the configuration, which may have changed since QML last asked, so
    // QML is told to read them again.
    Q_EMIT showMapMarkerPanelChanged();
    Q_EMIT showNavigationPanelChanged();
}

void TCyclopediaMapDialogController::hideDialogTab()
{
    TCyclopediaDialogTabBase::hideDialogTab();
    // Clearing the pointer also cancels camera moves still waiting in the event loop, because
    // deferCameraMove() compares it with the item it was started for.
    m_pMinimapRenderer = nullptr;
    m_mouseCursorTimer.stop();
    m_tooltipTimer.stop();
    // Gives up the cursor region here too, since a tab hidden under a resting mouse may get no
    // exit event.
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onExitRegion(CURSOR_REGION);
}

TCyclopediaDialogContext TCyclopediaMapDialogController::captureContext()
{
    // Without its page the tab hands back what it was last given or showed, so that a page
    // restored before it was loaded is not lost on the way back.
    if (m_pMinimapRenderer) {
        const auto pCamera = m_pMinimapRenderer->getRenderInfoStorage()->getCamera();
        m_context.topLeft = pCamera->getTopLeftSubfieldCoordinate();
        m_context.scaleFactor = pCamera->getScaleFactor();
    }
    return m_context;
}

// Without a map item there is no camera to move and the method ends after the base call. The steps
// below read m_context and not the argument.
void TCyclopediaMapDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    TCyclopediaDialogTabBase::restoreContext(CyclopediaContext);
    if (!m_pMinimapRenderer)
        return;
    const auto pCamera = m_pMinimapRenderer->getRenderInfoStorage()->getCamera();
    // NaN stands for "no scale given" and leaves the present zoom alone. It has to be tested with
    // isnan, as NaN compares unequal even to itself.
    if (!std::isnan(m_context.scaleFactor)) {
        // The page is told and the camera is set as well, so that the control on the page and the
        // map agree on the zoom.
        Q_EMIT requestSetScaleFactor(m_context.scaleFactor);
        pCamera->setScaleFactor(m_context.scaleFactor);
    }
    // A top-left corner of exactly (0, 0, 0) is read as "no position stored", and the view goes to
    // the player.
    if (m_context.topLeft == worldmap::TWorldMapSubfieldCoordinate(0, 0, 0)) {
        centerToPlayer();
        return;
    }
    // A local copy for the lambda: m_context may have changed by the time the move runs.
    const worldmap::TWorldMapSubfieldCoordinate topLeft = m_context.topLeft;
    deferCameraMove([topLeft](renderer::TWorldMapCamera& camera) {
        // Nothing to do when the camera is already there, which saves recomputing the
        // transformations.
        if (camera.getTopLeftSubfieldCoordinate() == topLeft)
            return;
        camera.setTopLeftSubfieldCoordinate(topLeft);
        camera.updateTransformations();
    });
}

// Takes a callable that gets the camera. It is copied into the timer's lambda, so it should
// capture values and not references to locals of the caller.
template <typename TFunction>
void TCyclopediaMapDialogController::deferCameraMove(TFunction function)
{
    QPointer<qmlcomponents::TMinimapRendererQuickItem> pItem = m_pMinimapRenderer;
    if (!pItem)
        return;
    // Lands after the page's own layout and scale changes; a page closed meanwhile does nothing.
    // The tab is the timer's context: the page's item may outlive the tab by an event-loop pass.
    QTimer::singleShot(0, this, [this, pItem, function]() {
        // The first test catches an item that was destroyed, the second one that still lives but
        // has been replaced or let go by hideDialogTab().
        if (!pItem || m_pMinimapRenderer != pItem)
            return;
        function(*pItem->getRenderInfoStorage()->getCamera());
    });
}

// Without a configuration the panel counts as shown, so the page looks complete before a character
// is loaded. The other two panel getters follow the same rule.
bool TCyclopediaMapDialogController::getShowMapMarkerPanel() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration == nullptr || pConfiguration->showDisplay();
}

void TCyclopediaMapDialogController::setShowMapMarkerPanel(bool show)
{
    auto* pConfiguration = configuration();
    // Returning on an equal value keeps a two-way binding in QML from going round in circles.
    // Without a configuration the change is dropped, as there is nowhere to store it.
    if (pConfiguration == nullptr || pConfiguration->showDisplay() == show)
        return;
    pConfiguration->setShowDisplay(show);
    // Raised on the storage from here to mark the change as the player's own. Code that only
    // restores stored values does not raise it.
    Q_EMIT pConfiguration->configurationChangedFromUserInput();
    Q_EMIT showMapMarkerPanelChanged();
}

bool TCyclopediaMapDialogController::getShowNavigationPanel() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration == nullptr || pConfiguration->showNavigation();
}

void TCyclopediaMapDialogController::setShowNavigationPanel(bool show)
{
    auto* pConfiguration = configuration();
    if (pConfiguration == nullptr || pConfiguration->showNavigation() == show)
        return;
    pConfiguration->setShowNavigation(show);
    Q_EMIT pConfiguration->configurationChangedFromUserInput();
    Q_EMIT showNavigationPanelChanged();
}

bool TCyclopediaMapDialogController::getShowAreaAndSubAreaInfoPanel() const
{
    const auto* pConfiguration = configuration();
    return pConfiguration == nullptr || pConfiguration->showAreaAndSubAreaInfo();
}

void TCyclopediaMapDialogController::setShowAreaAndSubAreaInfoPanel(bool show)
{
    auto* pConfiguration = configuration();
    if (pConfiguration == nullptr || pConfiguration->showAreaAndSubAreaInfo() == show)
        return;
    pConfiguration->setShowAreaAndSubAreaInfo(show);
    Q_EMIT pConfiguration->configurationChangedFromUserInput();
    Q_EMIT showAreaAndSubAreaInfoPanelChanged();
}

qlonglong TCyclopediaMapDialogController::getTotalGoldBalance() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData)
        return 0;
    // The total is unsigned 64 bits wide, while QML gets a signed number. Values above the signed
    // maximum are capped there; a plain cast would turn them into negative amounts.
    const quint64 total = pPlayerData->getTotalGoldBalance();
    return total > quint64(std::numeric_limits<qlonglong>::max()) ? std::numeric_limits<qlonglong>::max()
                                                                  : qlonglong(total);
}

// 0 stands for no known area, both without a storage and as the id itself.
// getCurrentPlayerAreaName() relies on that and returns an empty name for it.
int TCyclopediaMapDialogController::getCurrentPlayerArea() const
{
    const auto* pMapStorage = mapStorage();
    return pMapStorage != nullptr ? pMapStorage->getPlayerAreaId() : 0;
}

QString TCyclopediaMapDialogController::getCurrentPlayerAreaName() const
{
    const int areaId = getCurrentPlayerArea();
    if (areaId == 0 || !m_pCyclopediaMapStaticDataStorage)
        return QString();
    return m_pCyclopediaMapStaticDataStorage->getAreaName(static_cast<std::uint16_t>(areaId));
}

// Changes the selection on screen but does not write the configuration. Callers that act for the
// player do that themselves, so restoring a stored selection is not mistaken for a new choice.
void TCyclopediaMapDialogController::selectArea(std::uint16_t areaId)
{
    m_selection.selectArea(areaId);
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::selectSubArea(std::uint16_t subAreaId)
{
    m_selection.selectSubArea(subAreaId);
    rebuildSelectedItem();
}

// A passage has no id of its own here; its coordinate identifies it, in the selection as in the
// configuration.
void TCyclopediaMapDialogController::selectPassage(const worldmap::TWorldMapCoordinate& coordinate)
{
    m_selection.selectPassage(coordinate);
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::rebuildSelectedItem()
{
    // rebuild() hands back the objects of the previous item instead of dropping them. They have to
    // live through the signal below, because QML bindings still point at them until they have
    // switched to the new item; only then are they released.
    auto released = m_selection.rebuild(mapStorage(), m_pCyclopediaMapStaticDataStorage.get());
    onSelectedItemChanged();
    Q_EMIT selectedItemChanged();
    released.release();
}

// Before the first map item has been attached there is no render storage to mark.
// setMinimapRendererQuickItem() makes up for it by applying the highlight itself.
void TCyclopediaMapDialogController::onSelectedItemChanged()
{
    if (m_pRenderInfoStorage)
        m_selection.applyHighlight(*m_pRenderInfoStorage);
}

// The selection itself stays; its item is built anew from the changed data.
void TCyclopediaMapDialogController::onMapStorageChanged()
{
    rebuildSelectedItem();
}

void TCyclopediaMapDialogController::onAreaClicked(cyclopedia::TAreaData AreaData)
{
    if (!m_pCyclopediaMapStaticDataStorage || !m_pGameSession) {
        // The selection stays for the next session; only the panel empties.
        auto released = TCyclopediaMapSelection::TReleasedObjects();
        m_selection.selectNone();
        released = m_selection.rebuild(nullptr, nullptr);
        Q_EMIT selectedItemChanged();
        released.release();
        return;
    }
    // Areas and sub-areas share the areaId field, and only the flag tells which of the two is
    // meant.
    if (AreaData.isArea)
        selectArea(AreaData.areaId);
    else
        selectSubArea(AreaData.areaId);
    if (auto* pConfiguration = configuration()) {
        // Only the id is stored, without the flag. showDialogTab() finds the kind again by lookup.
        pConfiguration->setMapAreaId(AreaData.areaId);
        Q_EMIT pConfiguration->configurationChangedFromUserInput();
    }
}

worldmap::TWorldMapCoordinate TCyclopediaMapDialogController::fieldAtPixel(const renderer::TWorldMapCamera& camera,
                                                                           int x, int y)
{
    // Undoes the camera's view transformation, which gives world pixels. There each floor is
    // shifted by one field per level, so 32 * z is taken off before dividing. World point (400,
    // 300) on floor 7 gives (176 / 32, 76 / 32), that is field (5, 2, 7); on floor 6 the same
    // point gives (6, 3, 6).
    const QPointF world = camera.getViewMatrix().inverted().map(QPointF(x, y));
    const int z = camera.getTopLeftSubfieldCoordinate().z;
    const int px = qRound(world.x());
    const int py = qRound(world.y());
    // Integer division truncates toward zero, as the map's own picking does.
    return worldmap::TWorldMapCoordinate((px - MAP_FIELD_PIXELS * z) / MAP_FIELD_PIXELS,
                                         (py - MAP_FIELD_PIXELS * z) / MAP_FIELD_PIXELS, z);
}

// An empty result means that this kind of record has no tooltip, and the caller then tries the
// next record under the mouse.
QString TCyclopediaMapDialogController::tooltipOf(const worldmap::TGenericWorldMapAreaData& hit) const
{
    // The reference form of boost::get throws when the record holds another type, so each case may
    // only ask for the type that belongs to its kind.
    switch (hit.kind()) {
    case worldmap::WORLD_MAP_AREA_DATA_NPC_MARKER:
        return boost::get<worldmap::TNPCMarkerWorldMapAreaData>(hit.data).name;
    case worldmap::WORLD_MAP_AREA_DATA_MINIMAP_MARKER:
        return boost::get<worldmap::TMinimapMarkerWorldMapAreaData>(hit.data).description;
    case worldmap::WORLD_MAP_AREA_DATA_PASSAGE: {
        QString names;
        for (const std::uint16_t subAreaId : boost::get<worldmap::TPassageMapAreaData>(hit.data).reachableSubAreaIds) {
            if (!names.isEmpty())
                names += QStringLiteral(", ");
            if (m_pCyclopediaMapStaticDataStorage)
                names += m_pCyclopediaMapStaticDataStorage->getSubAreaName(subAreaId);
        }
        return qtTrId("passage_tooltip").arg(names);
    }
    case worldmap::WORLD_MAP_AREA_DATA_VIEWPOINT:
        return qtTrId("viewpoint_tooltip");
    case worldmap::WORLD_MAP_AREA_DATA_ACTIVE_RAID:
        return qtTrId("active_raid_tooltip");
    case worldmap::WORLD_MAP_AREA_DATA_PLAYER_POSITION:
        return qtTrId("player_position_tooltip");
    case worldmap::WORLD_MAP_AREA_DATA_HOUSE_MARKER: {
        const auto& house = boost::get<worldmap::THouseMarkerWorldMapAreaData>(hit.data);
        const QString name = assets::getStaticHouseData(house.houseId).m_name;
        QString state;
        if (house.status == HOUSE_STATE_OWNED)
            state = qtTrId("house_owned_tooltip");
        else if (house.status == HOUSE_STATE_AUCTIONED)
            state = qtTrId("house_auctioned_tooltip");
        else if (house.status == HOUSE_STATE_NOT_AUCTIONABLE)
            state = qtTrId("house_not_auctionable_tooltip");
        // Both arguments go into one arg() call, so a percent sign with a digit inside the house
        // name is not replaced. A status other than the three known ones leaves the second line
        // empty.
        return QStringLiteral("%1\n%2").arg(name, state);
    }
    default:
        return QString();
    }
}

// Sets the tooltip text at once but leaves showing it to the timer. It also starts the polling of
// the cursor shape, which runs until the mouse leaves or the tab is hidden.
void TCyclopediaMapDialogController::hoverAtPixelCoordinate(int x, int y)
{
    if (!m_pMinimapRenderer || !m_pRenderInfoStorage) {
        m_tooltipTimer.stop();
        return;
    }
    const worldmap::TWorldMapCoordinate field = fieldAtPixel(*m_pRenderInfoStorage->getCamera(), x, y);
    QString tooltip;
    // The first record with a text wins, so the order in which the storage lists the records
    // decides between overlapping ones.
    for (const worldmap::TGenericWorldMapAreaData& hit : renderInfosAt(field)) {
        tooltip = tooltipOf(hit);
        if (!tooltip.isEmpty())
            break;
    }
    if (tooltip.isEmpty()) {
        m_tooltipTimer.stop();
    } else {
        // Every move restarts the rest; the timer itself is started only when it is not running
        // (starting one registers it anew), and a timeout that comes early waits for the rest.
        m_tooltipRest.start();
        if (!m_tooltipTimer.isActive())
            m_tooltipTimer.start(TOOLTIP_DELAY_MSEC);
    }
    // The signal is sent only for a different text, so moving about within one marker does not
    // disturb the bindings.
    if (tooltip != m_currentTooltip) {
        m_currentTooltip = tooltip;
        Q_EMIT currentTooltipChanged();
    }
    if (!m_mouseCursorTimer.isActive())
        m_mouseCursorTimer.start();
}

void TCyclopediaMapDialogController::onTooltipTimerTimeout()
{
    // Measures from the last mouse move and not from the timer's start. If the mouse moved 100 ms
    // ago, the timer is started again for the delay less those 100 ms, and the tooltip appears
    // after one full rest.
    const qint64 rested = m_tooltipRest.elapsed();
    if (rested < TOOLTIP_DELAY_MSEC) {
        m_tooltipTimer.start(int(TOOLTIP_DELAY_MSEC - rested));
        return;
    }
    Q_EMIT showTooltip();
}

// The floor that actions are judged against. If camera and player are both at ground level or
// above, it is the player's floor: camera 5 and player 7 give 7. If either is below ground, the
// camera's floor counts: camera 5 and player 8 give 5, camera 9 gives 9. Without a player it is
// the camera's floor too, and without a session the largest int.
int TCyclopediaMapDialogController::referenceFloor(int cameraFloor) const
{
    if (!m_pGameSession)
        return std::numeric_limits<int>::max();
    const auto pPlayer = playerCreature();
    if (pPlayer && cameraFloor <= MAP_GROUND_FLOOR && pPlayer->getPosition().z <= MAP_GROUND_FLOOR)
        return pPlayer->getPosition().z;
    return cameraFloor;
}

// Remembers the last lookup, because hovering and the cursor timer ask about the same field again
// and again. The result depends on the view as well as the field, so both form the key; a change
// of the render data clears the field from outside. The reference points into the cache and is
// overwritten by a call for another field. The render storage must be set before calling.
const std::vector<worldmap::TGenericWorldMapAreaData>& TCyclopediaMapDialogController::renderInfosAt(
    const worldmap::TWorldMapCoordinate& field)
{
    const QMatrix4x4& view = m_pRenderInfoStorage->getCamera()->getViewMatrix();
    if (!m_lastRenderInfosField || *m_lastRenderInfosField != field || m_lastRenderInfosView != view) {
        m_lastRenderInfos = m_pRenderInfoStorage->getRenderInfosAt(field);
        m_lastRenderInfosField = field;
        m_lastRenderInfosView = view;
    }
    return m_lastRenderInfos;
}

// Gathers what lies under the mouse without making any action objects, so that the click and the
// cursor shape work from the same findings.
TCyclopediaMapDialogController::TFieldCandidates TCyclopediaMapDialogController::fieldCandidates(
    const worldmap::TWorldMapCoordinate& field)
{
    TFieldCandidates found;
    if (!m_pRenderInfoStorage)
        return found;
    found.referenceFloor = referenceFloor(field.z);
    const std::vector<worldmap::TGenericWorldMapAreaData>& hits = renderInfosAt(field);
    for (const worldmap::TGenericWorldMapAreaData& hit : hits) {
        const auto kind = hit.kind();
        // Keeps the first marker and goes on searching, since a marker and a selectable item can
        // both be offered. A passage or house ends the loop, so a marker listed after it is not
        // considered.
        if (kind == worldmap::WORLD_MAP_AREA_DATA_MINIMAP_MARKER && !found.pMarker && m_pMinimapMarkerStorage) {
            found.pMarker = m_pMinimapMarkerStorage->getMarker(hit.area.first);
        } else if (kind == worldmap::WORLD_MAP_AREA_DATA_PASSAGE) {
            const auto& passage = boost::get<worldmap::TPassageMapAreaData>(hit.data);
            // The last value is the id, which is 0 here because a passage is known by its
            // coordinate. For a house the id matters instead.
            found.selection = gameactions::TCyclopediaMapSelection{passage.coordinate, quint32(kind), 0};
            break;
        } else if (kind == worldmap::WORLD_MAP_AREA_DATA_HOUSE_MARKER) {
            const auto& house = boost::get<worldmap::THouseMarkerWorldMapAreaData>(hit.data);
            found.selection = gameactions::TCyclopediaMapSelection{hit.area.first, quint32(kind), house.houseId};
            break;
        }
    }
    // Sub-areas are the fallback when neither passage nor house was hit, and they exist for the
    // ground only, so fields below it are left out. From higher floors the line of sight is
    // followed down: field (6, 3, 6) leads to (6 + 6 - 7, 3 + 6 - 7, 7), which is (5, 2, 7).
    if (found.selection || field.z > MAP_GROUND_FLOOR || !m_pCyclopediaMapStaticDataStorage)
        return found;
    // The sub-area of the ground seen through the field; on the ground floor that is the field
    // itself, whose answer is at hand.
    const worldmap::TWorldMapCoordinate ground(field.x + field.z - MAP_GROUND_FLOOR,
                                               field.y + field.z - MAP_GROUND_FLOOR, MAP_GROUND_FLOOR);
    const auto findSubArea = [&](const std::vector<worldmap::TGenericWorldMapAreaData>& groundHits) {
        for (const worldmap::TGenericWorldMapAreaData& hit : groundHits) {
            if (hit.kind() != worldmap::WORLD_MAP_AREA_DATA_SUB_AREA)
                continue;
            const auto& subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(hit.data);
            // A record listed at the field is only a candidate; the static data decides whether
            // the coordinate itself belongs to the sub-area.
            if (!m_pCyclopediaMapStaticDataStorage->isCoordinateInSubArea(subArea.subAreaId, ground))
                continue;
            found.selection = gameactions::TCyclopediaMapSelection{ground, quint32(hit.kind()), subArea.subAreaId};
            return;
        }
    };
    // The other floor is looked up past the cache on purpose: going through renderInfosAt() would
    // overwrite the vector that hits refers to and lose the entry for the hovered field.
    if (ground == field)
        findSubArea(hits);
    else
        findSubArea(m_pRenderInfoStorage->getRenderInfosAt(ground));
    return found;
}

gameactions::TGameActions TCyclopediaMapDialogController::candidateGameActions(
    const worldmap::TWorldMapCoordinate& field)
{
    gameactions::TGameActions candidates;
    if (!m_pRenderInfoStorage)
        return candidates;
    const TFieldCandidates found = fieldCandidates(field);
    // A marker's actions take the place of the field's actions and are not added to them. The
    // selection comes on top of either. cursorShapeAtPixel() repeats this split with type lists,
    // so the two have to be changed together.
    candidates = found.pMarker ? m_pGameActionProvider->getMarkerGameActions(*found.pMarker, found.referenceFloor)
                               : m_pGameActionProvider->getFieldGameActions(field, found.referenceFloor);
    if (found.selection)
        candidates.push_back(std::make_shared<gameactions::TGameActionCyclopediaMapSelectionItem>(*found.selection));
    return candidates;
}

// Foretells what a left click would do, without creating actions, because it runs on every tick of
// the cursor timer.
int TCyclopediaMapDialogController::cursorShapeAtPixel(int x, int y, int Modifiers)
{
    if (!m_pRenderInfoStorage || !m_pMouseInputMapper)
        return CURSOR_SHAPE_DEFAULT;
    // Only a walk changes the shape: a left click that cannot mean one needs no look at the map.
    const std::vector<int>& wanted = m_pMouseInputMapper->findGameActionTypes(input::MOUSE_INPUT_AREA_CYCLOPEDIA_MAP,
                                                                              Qt::LeftButton, Modifiers);
    if (std::find(wanted.begin(), wanted.end(), input::TGameActionPlayerMovementIntent::TYPE_ID) == wanted.end())
        return CURSOR_SHAPE_DEFAULT;
    const worldmap::TWorldMapCoordinate field = fieldAtPixel(*m_pRenderInfoStorage->getCamera(), x, y);
    const TFieldCandidates found = fieldCandidates(field);
    // The mapper's choice among the candidates' types, told without making them: the first type
    // of the binding that a candidate has.
    const std::vector<int>& offered = found.pMarker
        ? cyclopedia::TCyclopediaMapGameActionProvider::markerGameActionTypes()
        : cyclopedia::TCyclopediaMapGameActionProvider::fieldGameActionTypes();
    // Goes through the binding in its own order. If the binding lists selection before walking, a
    // passage under the mouse makes selection the choice and the default shape stays; on a field
    // with nothing to select, walking is chosen and the reach is checked.
    const auto chosen = std::find_if(wanted.begin(), wanted.end(), [&](int type) {
        return (type == gameactions::TGameActionCyclopediaMapSelectionItem::TYPE_ID && found.selection)
            || std::find(offered.begin(), offered.end(), type) != offered.end();
    });
    if (chosen == wanted.end() || *chosen != input::TGameActionPlayerMovementIntent::TYPE_ID)
        return CURSOR_SHAPE_DEFAULT;
    const auto pPlayer = playerCreature();
    if (!pPlayer)
        return CURSOR_SHAPE_OUT_OF_REACH;
    // A marker is walked to at its own coordinate, which may differ from the field under the
    // mouse.
    const worldmap::TWorldMapCoordinate target = cyclopedia::walkTargetOnViewingFloor(
        found.pMarker ? found.pMarker->coordinate : field, found.referenceFloor);
    const auto position = pPlayer->getPosition();
    // Reach is a square around the player on the player's own floor. A distance of exactly
    // CLICK_TO_WALK_RANGE on an axis still counts as in reach.
    if (target.z == position.z && std::abs(target.x - position.x) <= CLICK_TO_WALK_RANGE
        && std::abs(target.y - position.y) <= CLICK_TO_WALK_RANGE)
        return cursorTypeForGameActionType(input::TGameActionPlayerMovementIntent::TYPE_ID);
    return CURSOR_SHAPE_OUT_OF_REACH;
}

void TCyclopediaMapDialogController::onClickAtPixelCoordinate(int x, int y, int TriggeringMouseButton, int Modifiers)
{
    if (!m_pRenderInfoStorage || !m_pMouseInputMapper)
        return;
    const auto candidates = candidateGameActions(fieldAtPixel(*m_pRenderInfoStorage->getCamera(), x, y));
    // The mapper chooses among the candidates by button and modifiers. No match gives null and the
    // click has no effect.
    const auto pAction = m_pMouseInputMapper->getGameActionForMouseInput(input::MOUSE_INPUT_AREA_CYCLOPEDIA_MAP,
                                                                         TriggeringMouseButton, Modifiers, candidates);
    if (!pAction)
        return;
    // A context menu is opened by this tab itself; other actions are published for their handlers.
    if (pAction->getType() != gameactions::TGameActionContextMenu::TYPE_ID) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    const gameactions::TGameActions entries = gameactions::arrangeContextMenuGameActions(
        candidates,
        {gameactions::TGameActionShowDialogCreateMinimapMarker::TYPE_ID,
         gameactions::TGameActionShowDialogEditMinimapMarker::TYPE_ID,
         gameactions::TGameActionDeleteMinimapMarker::TYPE_ID});
    if (!entries.empty() && contextMenuControllerInstance)
        contextMenuControllerInstance->showContextMenuForObject(entries, input::MOUSE_INPUT_AREA_CYCLOPEDIA_MAP,
                                                                *m_pMouseInputMapper);
}

// Receives published actions, including the ones this tab made from a click. A selection therefore
// takes effect here and not in the click handler.
void TCyclopediaMapDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    m_pLastGameAction = pGameAction;
    if (!pGameAction)
        return;
    // The map may have been drawn with the sprite that left the cache, so it is redrawn as a
    // whole.
    if (pGameAction->getType() == gameactions::TGameActionRemoveSpriteIdentifierFromCache::TYPE_ID) {
        if (m_pMinimapRenderer)
            m_pMinimapRenderer->requestFullRedraw();
        return;
    }
    if (pGameAction->getType() != gameactions::TGameActionCyclopediaMapSelectionItem::TYPE_ID)
        return;
    // The static cast relies on the type check just above, so keep the two together.
    const auto selection =
        static_cast<const gameactions::TGameActionCyclopediaMapSelectionItem&>(*pGameAction).getSelection();
    switch (selection.kind) {
    case worldmap::WORLD_MAP_AREA_DATA_PASSAGE:
        selectPassage(selection.coordinate);
        if (auto* pConfiguration = configuration())
            pConfiguration->setMapPosition(selection.coordinate);
        break;
    case worldmap::WORLD_MAP_AREA_DATA_SUB_AREA:
        // Sub-area ids have 16 bits. A larger number is ignored, as cutting it down would select
        // some other sub-area.
        if (selection.id > 0xFFFF)
            break;
        selectSubArea(static_cast<std::uint16_t>(selection.id));
        if (auto* pConfiguration = configuration()) {
            pConfiguration->setMapAreaId(static_cast<quint16>(selection.id));
            Q_EMIT pConfiguration->configurationChangedFromUserInput();
        }
        break;
    case worldmap::WORLD_MAP_AREA_DATA_HOUSE_MARKER: {
        const quint32 houseId = selection.id;
        // Published from the event loop, so that the action being handled now is finished before
        // the next one starts. With the tab as context, the call is dropped if the tab is
        // destroyed first.
        QTimer::singleShot(0, this, [this, houseId]() {
            Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(
                gameactions::TGameActionOpenCyclopedia::OPEN_HOUSES, worldmap::TWorldMapCoordinate(), houseId));
        });
        break;
    }
    default:
        break;
    }
}

void TCyclopediaMapDialogController::onMouseCursorTimerTimeout()
{
    if (!m_pMinimapRenderer || !m_pRenderInfoStorage)
        return;
    // The mouse position is asked for anew on each tick, because the shape can change without a
    // mouse move: a modifier key pressed or a player who walks is enough.
    const QPointF local = m_pMinimapRenderer->mapFromGlobal(QCursor::pos());
    // Outside the item nothing is changed; leaving the region is the task of onMouseExited().
    if (!m_pMinimapRenderer->boundingRect().contains(local))
        return;
    const auto& pCursor = mouseCursorControllerInstance;
    if (pCursor)
        pCursor->onEnterRegion(CURSOR_REGION);
    // queryKeyboardModifiers() asks for the present state of the keys. The state from the last
    // event could be out of date while the mouse rests.
    const int shape = cursorShapeAtPixel(qRound(local.x()), qRound(local.y()),
                                         static_cast<int>(QGuiApplication::queryKeyboardModifiers()));
    if (pCursor)
        pCursor->setCursorForRegion(CURSOR_REGION, shape);
}

void TCyclopediaMapDialogController::onMouseExited()
{
    // Stopped first, so that no tooltip appears after the mouse has left. The text itself stays,
    // and the next hover compares against it.
    m_tooltipTimer.stop();
    if (mouseCursorControllerInstance)
        mouseCursorControllerInstance->onExitRegion(CURSOR_REGION);
    m_mouseCursorTimer.stop();
}

void TCyclopediaMapDialogController::setMinimapRendererQuickItem(QObject* pItem)
{
    // Gives null for a null argument and for an object of another type; both detach the map item
    // and end here.
    m_pMinimapRenderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(pItem);
    if (!m_pMinimapRenderer)
        return;
    m_pRenderInfoStorage = m_pMinimapRenderer->getRenderInfoStorage();
    // The remembered records came from the previous item's storage and say nothing about the new
    // one.
    m_lastRenderInfosField.reset();
    // The connection below goes to a lambda, which Qt cannot recognise as a duplicate. Its handle
    // is kept so that the old one can be cut before a new one is made.
    disconnect(m_renderInfosConnection);
    if (m_pRenderInfoStorage) {
        m_renderInfosConnection = connect(m_pRenderInfoStorage.get(),
                                          &minimap::TMinimapRenderInfoStorage::renderInfosChanged, this,
                                          [this] { m_lastRenderInfosField.reset(); });
        // The item finds the client's static data through the engine where the client made it;
        // a page shown anywhere else gets the tab's.
        if (!m_pRenderInfoStorage->getStaticDataStorage() && m_pCyclopediaMapStaticDataStorage)
            m_pRenderInfoStorage->setStaticDataStorage(m_pCyclopediaMapStaticDataStorage);
        // The selection may have been made while no map item was there, so its highlight is
        // applied now.
        m_selection.applyHighlight(*m_pRenderInfoStorage);
    }
    // The same item may be handed over more than once. The unique connection keeps a click from
    // arriving twice, and it works here because the slot is a member function.
    connect(m_pMinimapRenderer.data(), &qmlcomponents::TMinimapRendererQuickItem::areaClicked, this,
            &TCyclopediaMapDialogController::onAreaClicked, Qt::UniqueConnection);
    m_pMinimapRenderer->setGameSession(m_pGameSession);
    centerToPlayer();
}

void TCyclopediaMapDialogController::centerAtWorldMapCoordinate(const worldmap::TWorldMapCoordinate& WorldMapCoordinate,
                                                                cyclopedia::TMapScaleFactor ScaleFactor)
{
    // Kept even without a map item, as is a given scale, so the request is not lost entirely when
    // no page is loaded.
    m_centre = WorldMapCoordinate;
    if (!std::isnan(ScaleFactor.scaleFactor))
        m_context.scaleFactor = ScaleFactor.scaleFactor;
    if (!m_pMinimapRenderer)
        return;
    if (!std::isnan(ScaleFactor.scaleFactor)) {
        Q_EMIT requestSetScaleFactor(ScaleFactor.scaleFactor);
        m_pMinimapRenderer->getRenderInfoStorage()->getCamera()->setScaleFactor(ScaleFactor.scaleFactor);
    }
    const worldmap::TWorldMapSubfieldCoordinate target(WorldMapCoordinate);
    // The middle of the viewport is worked out when the move runs and not now, since the page's
    // layout may still change its size. A width of 801 gives 400.5, rounded to 401.
    deferCameraMove([target](renderer::TWorldMapCamera& camera) {
        camera.moveSubfieldCoordinateToPoint(
            target, QPoint(qRound(camera.getViewportWidth() / 2.0), qRound(camera.getViewportHeight() / 2.0)));
    });
}

// Without a player creature the view stays where it is.
void TCyclopediaMapDialogController::centerToPlayer()
{
    if (const auto pPlayer = playerCreature())
        centerAtWorldMapCoordinate(pPlayer->getPosition(), {KEEP_SCALE_FACTOR});
}

void TCyclopediaMapDialogController::onCreatureClicked(int RaceIDRaw)
{
    if (!isSixteenBitId(RaceIDRaw)) {
        qWarning() << "The cyclopedia map ignores a click on race" << RaceIDRaw;
        return;
    }
    // Opens the monster page through a published action. The coordinate is an unused default
    // there; the race travels as the id.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(
        gameactions::TGameActionOpenCyclopedia::OPEN_MONSTERS, worldmap::TWorldMapCoordinate(), quint32(RaceIDRaw)));
}

// The dialog does not know what it asks about. The caller has to set the pending members first,
// since onConfirmDialogAccepted() acts on those alone.
void TCyclopediaMapDialogController::askYesNo(const char* captionId, const QString& text)
{
    m_pConfirmDialog->showMessage(qtTrId(captionId), text, createYesNoButtons());
}

// Sends nothing yet; it picks the question to ask. While sub-area 5 is being explored and not
// completed, asking for 5 gives the reset question, and asking for 8 gives the one naming both.
// With none under way, or with a completed one, it is the plain question for new viewpoints.
void TCyclopediaMapDialogController::startExploring(int SubAreaID)
{
    if (!m_pCyclopediaMapStaticDataStorage)
        return;
    if (!isSixteenBitId(SubAreaID)) {
        qWarning() << "The cyclopedia map does not explore sub-area" << SubAreaID;
        return;
    }
    m_pendingSubAreaId = static_cast<std::uint16_t>(SubAreaID);
    m_pendingKind = EPendingKind::Explore;
    const QString name = m_pCyclopediaMapStaticDataStorage->getSubAreaName(m_pendingSubAreaId);
    const auto* pMapStorage = mapStorage();
    const std::uint16_t explored = pMapStorage != nullptr ? pMapStorage->getViewpointSubAreaId() : 0;
    // A value other than 0 can only come from an existing map storage, so this test also guards
    // the pointer used after it.
    if (explored != 0 && !pMapStorage->isSubAreaCompleted(explored)) {
        if (explored == m_pendingSubAreaId)
            askYesNo("cyclopediamap_confirm_reset_viewpoints_caption",
                     qtTrId("cyclopediamap_confirm_reset_viewpoints").arg(name));
        else
            askYesNo("cyclopediamap_confirm_reset_viewpoints_caption",
                     qtTrId("cyclopediamap_confirm_reset_viewpoints_other")
                         .arg(name, m_pCyclopediaMapStaticDataStorage->getSubAreaName(explored)));
        return;
    }
    askYesNo("cyclopediamap_confirm_reset_viewpoints_caption",
             qtTrId("cyclopediamap_confirm_generate_viewpoints").arg(name));
}

void TCyclopediaMapDialogController::requestResetViewpoints()
{
    if (!m_pCyclopediaMapStaticDataStorage)
        return;
    // Set again because a donation question in between may have changed the kind. The sub-area is
    // the one still held in m_pendingSubAreaId.
    m_pendingKind = EPendingKind::Explore;
    askYesNo("cyclopediamap_confirm_reset_viewpoints_caption",
             qtTrId("cyclopediamap_confirm_reset_viewpoints")
                 .arg(m_pCyclopediaMapStaticDataStorage->getSubAreaName(m_pendingSubAreaId)));
}

void TCyclopediaMapDialogController::donateMoneyForArea(int AreaID, int Value)
{
    // A donation is gold leaving the player: nothing of nothing, and only to an area that exists.
    if (!isSixteenBitId(AreaID) || Value <= 0) {
        qWarning() << "The cyclopedia map refuses a donation of" << Value << "to area" << AreaID;
        return;
    }
    // Area and sub-area have separate pending members, so a donation does not overwrite the
    // sub-area of an earlier question.
    m_pendingAreaId = static_cast<std::uint16_t>(AreaID);
    m_pendingDonation = static_cast<qint64>(Value);
    m_pendingKind = EPendingKind::Donate;
    // Without static data the question is still asked, only with an empty name.
    const QString name = m_pCyclopediaMapStaticDataStorage
        ? m_pCyclopediaMapStaticDataStorage->getAreaName(m_pendingAreaId)
        : QString();
    askYesNo("cyclopediamap_confirm_donate_caption",
             qtTrId("cyclopediamap_confirm_donate_area")
                 .arg(name, shared::formatNumberWithThousandSeparators(m_pendingDonation)));
}

// The single place where the confirmed requests are sent. If the session or its handler is gone by
// now, the answer has no effect. The pending values are not cleared afterwards; the next question
// sets what it needs.
void TCyclopediaMapDialogController::onConfirmDialogAccepted()
{
    if (!m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
    if (!pHandler)
        return;
    if (m_pendingKind == EPendingKind::Explore) {
        // 0 means that no sub-area has been chosen yet, so there is nothing to ask the server for.
        if (m_pendingSubAreaId != 0)
            pHandler->requestViewpointsForSubArea(m_pendingSubAreaId);
    } else if (m_pendingDonation > 0) {
        pHandler->requestAreaDonation(m_pendingAreaId, static_cast<quint64>(m_pendingDonation));
    }
}

// Serves both time signals of the light storage and the first display after connecting. The value
// is copied into a member, which QML can go on reading after the storage has been released.
void TCyclopediaMapDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLightStorage)
        return;
    m_timeOfDayNormalized = m_pAmbientLightStorage->getNormalizedTimeOfDay();
    Q_EMIT timeOfDayChanged();
}

}  // namespace marok::gamewindow
