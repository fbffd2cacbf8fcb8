/*
 * Runs the houses tab: a filtered list fed from the session's houses storage, a map preview of the
 * selected house, and the actions a player can take on it. Filters act on a proxy model, while a
 * delayed request asks the server for the chosen town; the storage's signals then refill the list.
 * A house action is first noted, then sent once the player confirms it, and answered later in a
 * result dialog. The session's world volume and the page's viewport and map item arrive
 * independently, so the methods using them check for them first.
 */
#include "gamewindow/cyclopedia/housesinfodialogcontroller.h"

#include "assets/staticdata.h"
#include "config/clientoptions.h"
#include "cyclopedia/housesstorage.h"
#include "game/gameworldvolumestorage.h"
#include "game/igamesession.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/cyclopedia/cyclopediadialogcontroller.h"
#include "gamewindow/cyclopedia/housetexts.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "qmlcomponents/valuetypes/worldmapcameraviewportqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"
#include "renderer/worldmapcameraviewport.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/text/numbertext.h"
#include "uihelpers/texts.h"
#include "worldmap/ambientlightstorage.h"

#include <QLocale>
#include <QtDebug>

namespace marok::gamewindow {

namespace {

using EQmlHouseState = qmlcomponents::TMarokEnumsQmlType::EHouseState;
using EQmlHouseSortOrder = qmlcomponents::TMarokEnumsQmlType::EHousSortOrder;
// Subfield coordinates count 32 to a map field, so an entrance at field x 100 lies at subfield x
// 3200. The floor z is not scaled.
constexpr int HOUSE_FIELD_PIXELS = 32;
// The last floor of the upper range; the preview draws floors 0 to 7 or floors 8 to 15, not both.
constexpr int HOUSE_GROUND_FLOOR = 7;

// The rent in a bid's confirmation: whole millions or thousands once it grows long.
QString abbreviatedRent(quint32 rent)
{
    // Fixed to English so that the digit grouping does not follow the system's settings.
    const QLocale english(QLocale::English, QLocale::AnyCountry);
    // Integer division cuts off instead of rounding: 1,999,999 reads "1 kk" and 25,900 reads "25
    // k", while 9,999 is still written in full.
    if (rent > 999999)
        return english.toString(rent / 1000000) + QStringLiteral(" kk");
    if (rent > 9999)
        return english.toString(rent / 1000) + QStringLiteral(" k");
    return shared::formatNumberWithThousandSeparators(rent);
}

int signedErrorCode(cyclopedia::THouseActionErrorCode code)
{
    // Keeps the low byte and reads it as signed: 255 becomes -1, 127 stays 127, and 0 stays 0,
    // which the result dialog takes for success.
    return int(qint8(quint8(code)));
}

}  // namespace

// What is wired here lasts as long as the tab. Connections to a session's objects are made in
// connectToGameSession and kept apart, so that they can be dropped with the session.
THousesInfoDialogController::THousesInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pResultDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pConfirmDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    for (const auto& pDialog : {m_pResultDialog, m_pConfirmDialog}) {
        // Styled text lets a message carry markup such as a line break, which is why names are
        // HTML-escaped before they go into one.
        pDialog->m_UseStyledText = true;
        pDialog->m_CloseDialogOnButtonClick = true;
    }
    // Accepting sends the noted action and then clears it, discarding only clears it; either way
    // nothing is left for the next question.
    connect(m_pConfirmDialog.get(), &TMessageDialogController::acceptClicked, this,
            &THousesInfoDialogController::onHouseActionConfirmed);
    connect(m_pConfirmDialog.get(), &TMessageDialogController::discardClicked, this,
            &THousesInfoDialogController::resetHouseActionData);
    // Each start() begins the delay again, so clicking quickly through several towns ends in one
    // request, for the last of them.
    m_townRequestTimer.setSingleShot(true);
    m_townRequestTimer.setInterval(TOWN_REQUEST_DELAY_MSEC);
    connect(&m_townRequestTimer, &QTimer::timeout, this,
            &THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout);

    // The position in this list is the index getStateFilterCurrentIndex returns, so reordering the
    // entries moves them in the view, and the first one is also the fallback.
    m_stateFilterOptions = {
        new THousStateFilterOption(qtTrId("houses_filter_all_states"), EQmlHouseState::HouseStateAllStates, this),
        new THousStateFilterOption(qtTrId("houses_filter_auctioned"), EQmlHouseState::HouseStateAuctioned, this),
        new THousStateFilterOption(qtTrId("houses_filter_rented"), EQmlHouseState::HouseStateRented, this)};
    m_sortOrderOptions = {
        new THousSortOption(qtTrId("houses_sort_by_name"), EQmlHouseSortOrder::HouseSortByName, this),
        new THousSortOption(qtTrId("houses_sort_by_size"), EQmlHouseSortOrder::HouseSortBySize, this),
        new THousSortOption(qtTrId("houses_sort_by_rent"), EQmlHouseSortOrder::HouseSortByRent, this),
        new THousSortOption(qtTrId("houses_sort_by_bid"), EQmlHouseSortOrder::HouseSortByBid, this),
        new THousSortOption(qtTrId("houses_sort_by_auction_end"), EQmlHouseSortOrder::HouseSortByAuctionEnd, this)};

    // A filter change can empty or refill the list, and getCurrentHouseId reports 0 for an empty
    // one. The current house is therefore announced along with the filter, even if the selection
    // itself did not change.
    const auto forward = [this](void (THousesSortProxyModel::*proxySignal)(),
                                void (THousesInfoDialogController::*ownSignal)()) {
        connect(&m_housesProxyModel, proxySignal, this, ownSignal);
        connect(&m_housesProxyModel, proxySignal, this, &THousesInfoDialogController::currentHouseIdChanged);
    };
    forward(&THousesSortProxyModel::townFilterChanged, &THousesInfoDialogController::townFilterChanged);
    forward(&THousesSortProxyModel::stateFilterChanged, &THousesInfoDialogController::stateFilterChanged);
    forward(&THousesSortProxyModel::houseTypeFilterChanged, &THousesInfoDialogController::houseTypeFilterChanged);
    forward(&THousesSortProxyModel::sortOrderChanged, &THousesInfoDialogController::sortOrderChanged);
}

THousesInfoDialogController::~THousesInfoDialogController() = default;

// Replaces the session, which may be empty. The old connections go first, so that no old object
// can call in while the pointers are exchanged. At the end the storage handlers are called by
// hand: a new storage may already hold data it will not signal again, and without a storage they
// put the model back to its defaults.
void THousesInfoDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_sessionConnections.disconnectAll();
    m_pHousesStorage.reset();
    m_pProtocolHandler.reset();
    m_pHouseWorldVolume.reset();
    m_pAmbientLightStorage.reset();
    m_townNames.clear();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pHousesStorage = m_pGameSession->getHousesStorage();
        m_pProtocolHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
        m_pAmbientLightStorage = m_pGameSession->getAmbientLightStorage();
        if (m_pHousesStorage)
            m_townNames = m_pHousesStorage->getTowns();
        if (m_pAmbientLightStorage) {
            m_sessionConnections.addConnection(connect(
                m_pAmbientLightStorage.get(), &worldmap::TAmbientLightStorage::normalizedMarokTimeOfDayWasChanged, this,
                &THousesInfoDialogController::updateTimeDisplay));
            m_sessionConnections.addConnection(connect(
                m_pAmbientLightStorage.get(), &worldmap::TAmbientLightStorage::interpolatedMarokTimeOfDayChanged, this,
                &THousesInfoDialogController::updateTimeDisplay));
            // The signals only tell of later changes; this fetches the time that already holds.
            updateTimeDisplay();
        }
        if (m_pHousesStorage) {
            using cyclopedia::THousesStorage;
            m_sessionConnections.addConnection(connect(m_pHousesStorage.get(), &THousesStorage::houseInformationChanged,
                                                       this, &THousesInfoDialogController::onHouseInformationChanged));
            m_sessionConnections.addConnection(connect(m_pHousesStorage.get(),
                                                       &THousesStorage::characterHousesInfoChanged, this,
                                                       &THousesInfoDialogController::onCharacterHousesInfoChanged));
            m_sessionConnections.addConnection(connect(m_pHousesStorage.get(), &THousesStorage::housesLimitsChanged,
                                                       this, &THousesInfoDialogController::onHousesLimitsChanged));
            m_sessionConnections.addConnection(connect(m_pHousesStorage.get(),
                                                       &THousesStorage::rentAdjusmentPercentChanaged, this,
                                                       &THousesInfoDialogController::onRentAdjustmentPercentChanged));
        }
        if (m_pProtocolHandler)
            m_sessionConnections.addConnection(
                connect(m_pProtocolHandler.get(),
                        &cyclopedia::TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog, this,
                        &THousesInfoDialogController::onRequestHouseActionResultDialog));
        // The preview is a world of its own with the default options, not the player's.
        m_pHouseWorldVolume = std::make_shared<game::TGameWorldVolumeStorage>(
            nullptr, m_pGameSession->getAppearanceInstanceFactory(), std::make_shared<config::TClientOptions>(),
            m_pGameSession->getClockService());
        // Covers a page that delivered its map item before this session came.
        handProvidersToWorldMapItem();
        Q_EMIT currentHouseIdChanged();
    }
    // Sorted before the insertion, so that the player's own houses stay at index 0 above the
    // towns, whatever their translated name. Without a session this is the only entry.
    m_townNames.sort(Qt::CaseInsensitive);
    m_townNames.insert(0, qtTrId("houses_my_houses_town_name"));
    Q_EMIT staticDataChanged();
    onHouseInformationChanged();
    onCharacterHousesInfoChanged();
    onHousesLimitsChanged();
    onRentAdjustmentPercentChanged();
}

// Called from both sides, when a session brings a new volume and when the page brings its item,
// since either can come first. It does nothing until both are there.
void THousesInfoDialogController::handProvidersToWorldMapItem()
{
    if (m_pWorldMapQuickItem && m_pHouseWorldVolume)
        m_pWorldMapQuickItem->setProviders(m_pHouseWorldVolume->getWorldMapRenderProvider(),
                                           m_pHouseWorldVolume->getCameraViewport());
}

void THousesInfoDialogController::showDialogTab()
{
    TCyclopediaDialogTabBase::showDialogTab();
}

// Leaves no filter, house data or selection behind. With the selection at 0, choosing the same
// house on the next visit is not taken for a repeat by selectHouse, so its map and camera are set
// up again.
void THousesInfoDialogController::hideDialogTab()
{
    TCyclopediaDialogTabBase::hideDialogTab();
    // Leaves the filters quietly: the page that shows next reads them afresh.
    m_housesProxyModel.resetFiltersQuietly();
    if (m_pHousesStorage)
        m_pHousesStorage->resetHouses();
    m_currentHouseId = 0;
    Q_EMIT currentHouseIdChanged();
}

int THousesInfoDialogController::getTownFilterCurrentIndex() const
{
    // A filter that is not in the list gives -1 from indexOf, which is raised to 0, the entry for
    // the player's own houses.
    return std::max(0, m_townNames.indexOf(m_housesProxyModel.townFilter()));
}

// Translates the filter's value into its place in the option list, as the two need not be equal. A
// value without an option gives 0, the entry for all states.
int THousesInfoDialogController::getStateFilterCurrentIndex() const
{
    for (int index = 0; index < m_stateFilterOptions.size(); ++index)
        if (int(static_cast<THousStateFilterOption*>(m_stateFilterOptions[index])->getState())
            == m_housesProxyModel.stateFilter())
            return index;
    return 0;
}

int THousesInfoDialogController::getSortOrderCurrentIndex() const
{
    for (int index = 0; index < m_sortOrderOptions.size(); ++index)
        if (int(static_cast<THousSortOption*>(m_sortOrderOptions[index])->getSortOrder())
            == m_housesProxyModel.sortOrder())
            return index;
    // Falls back to the first option, sorting by name.
    return 0;
}

unsigned THousesInfoDialogController::getCurrentHouseId() const
{
    // With an empty list the view is told of no house, but m_currentHouseId keeps the selection,
    // which counts again as soon as there are rows.
    return m_housesProxyModel.rowCount() == 0 ? 0u : unsigned(m_currentHouseId);
}

QDateTime THousesInfoDialogController::getLastServerSave() const
{
    return uihelpers::lastDailyResetTime();
}

void THousesInfoDialogController::onHouseInformationChanged()
{
    m_housesProxyModel.housesModel().setEntries(m_pHousesStorage ? m_pHousesStorage->getHouses()
                                                                 : std::vector<cyclopedia::THouseInformation>());
    // The rows must be settled before the signal below, because getCurrentHouseId looks at their
    // count; a listener told earlier would get its answer from the old list.
    m_housesProxyModel.refilter();
    Q_EMIT currentHouseIdChanged();
}

void THousesInfoDialogController::onCharacterHousesInfoChanged()
{
    // Without a storage the defaults overwrite what the last character's session left in the
    // model.
    m_housesProxyModel.housesModel().setCharacterHousesInfo(
        m_pHousesStorage ? m_pHousesStorage->getCharacterHousesInfo() : cyclopedia::TCharacterHousesInfo());
}

void THousesInfoDialogController::onHousesLimitsChanged()
{
    m_housesProxyModel.housesModel().setHousesLimits(m_pHousesStorage ? m_pHousesStorage->getHousesLimits()
                                                                      : std::array<quint8, 3>{});
}

void THousesInfoDialogController::onRentAdjustmentPercentChanged()
{
    // The neutral factor 1.0 applies as long as no session supplies one.
    m_housesProxyModel.housesModel().setRentFactor(m_pHousesStorage ? m_pHousesStorage->getRentAdjustment() : 1.0);
}

// The request is sent by the timer's slot. A call while the timer is running postpones that
// request and does not add a second.
void THousesInfoDialogController::requestDynamicDataForTown()
{
    m_townRequestTimer.start();
}

void THousesInfoDialogController::refresh()
{
    // The count goes up on each refresh, also without a session.
    ++m_refreshCount;
    if (m_pHousesStorage)
        m_pHousesStorage->resetHouses();
    m_townRequestTimer.start();
}

void THousesInfoDialogController::onRequestDynamicDataForTownTimerTimeout()
{
    // The town is read now, not when the timer was started, so the request matches the filter left
    // by the last change. Without a session the timeout passes with nothing sent.
    if (m_pProtocolHandler)
        m_pProtocolHandler->requestHouseData(m_housesProxyModel.townFilter());
}

void THousesInfoDialogController::setTownFilter(QString Town)
{
    // Started even if the town stays the same, which asks for its data again. The timeout comes
    // through the event loop, so its slot sees the filter set on the next line.
    m_townRequestTimer.start();
    m_housesProxyModel.setTownFilter(Town);
}

void THousesInfoDialogController::setStateFilter(int State)
{
    m_housesProxyModel.setStateFilter(State);
}

void THousesInfoDialogController::setHouseTypeFilter(int HouseType)
{
    m_housesProxyModel.setHouseTypeFilter(HouseType);
}

void THousesInfoDialogController::setSortOrder(int SortOrder)
{
    m_housesProxyModel.setSortOrder(SortOrder);
}

// Brings the layer limits, the camera and the preview's map to a new house. Selecting the current
// house again does nothing; centerHouse and hideDialogTab set the id to 0 to get past that check.
// The tab works without a viewport or a volume, and then just skips their steps.
void THousesInfoDialogController::selectHouse(unsigned HouseId)
{
    if (HouseId == m_currentHouseId)
        return;
    m_currentHouseId = HouseId;
    const cyclopedia::TStaticHouseData statics = assets::getStaticHouseData(HouseId);
    const cyclopedia::TStaticHouseMapArea mapArea = assets::getStaticHouseMapArea(HouseId);
    if (mapArea.m_area.isValid()) {
        m_minimumHouseLayer = mapArea.m_area.first.z;
        // The end of the area is exclusive: an area from z 5 to end z 8 covers layers 5 to 7.
        m_maximumHouseLayer = mapArea.m_area.end.z - 1;
    } else {
        // Without a valid area the limits fall to 0 and do not keep the previous house's layers.
        m_minimumHouseLayer = 0;
        m_maximumHouseLayer = 0;
    }
    // Announced before the camera moves, so that listeners know the new limits when its floor
    // changes.
    Q_EMIT restrictingLayersChanged();
    if (m_pCameraViewport)
        moveViewportTo(worldmap::TWorldMapSubfieldCoordinate(statics.m_entrance.x * HOUSE_FIELD_PIXELS,
                                                             statics.m_entrance.y * HOUSE_FIELD_PIXELS,
                                                             statics.m_entrance.z),
                       m_pCameraViewport->getScaleFactor());
    if (m_pHouseWorldVolume) {
        // The fields must be in place before the render volume is updated from them; the camera
        // move above still worked with the previous house's fields.
        m_pHouseWorldVolume->loadMapArea(mapArea.m_area, mapArea.m_mapFields);
        m_pHouseWorldVolume->updateRenderVolume();
    }
    Q_EMIT currentHouseIdChanged();
}

// Takes the camera back to the entrance of the selected house by selecting it afresh, at the
// current zoom. With no house selected, selectHouse compares 0 with 0 and returns, so nothing
// happens.
void THousesInfoDialogController::centerHouse()
{
    const cyclopedia::THouseID previous = m_currentHouseId;
    m_currentHouseId = 0;
    selectHouse(previous);
}

void THousesInfoDialogController::moveViewportTo(const worldmap::TWorldMapSubfieldCoordinate& centre, float scale)
{
    if (!m_pCameraViewport)
        return;
    // selectHouse passes back the scale it has just read, so the exact comparison holds and its
    // moves leave the zoom alone.
    if (scale != m_pCameraViewport->getScaleFactor())
        m_pCameraViewport->setScaleFactor(scale);
    qmlcomponents::TWorldMapSubfieldCoordinateQmlType coordinate;
    coordinate.setCoordinate(centre);
    m_pCameraViewport->setCenterSubfieldCoordinate(&coordinate);
}

void THousesInfoDialogController::setHouseCameraViewport(QObject* pItem)
{
    m_viewportConnections.disconnectAll();
    // A null item or one of another type gives null here. The tab then has no camera: houses can
    // still be selected, but no view moves.
    m_pCameraViewport = qobject_cast<qmlcomponents::TWorldMapCameraViewportQmlType*>(pItem);
    if (!m_pCameraViewport)
        return;
    m_viewportConnections.addConnection(connect(m_pCameraViewport.data(),
                                                &qmlcomponents::TWorldMapCameraViewportQmlType::viewportChanged, this,
                                                &THousesInfoDialogController::onHouseViewportChanged));
}

void THousesInfoDialogController::setHouseWorldMapQuickItem(QObject* pItem)
{
    m_worldMapConnections.disconnectAll();
    m_pWorldMapQuickItem = qobject_cast<worldmap::TWorldMapQuickItem*>(pItem);
    handProvidersToWorldMapItem();
}

// Copies the page's camera into the preview's own viewport and redraws. The order matters: size,
// zoom, floors and position go in first, the transform is updated from them, then the render
// volume, and the item is asked to repaint last. An earlier update would work with a mix of old
// and new values.
void THousesInfoDialogController::onHouseViewportChanged()
{
    if (!m_pWorldMapQuickItem || !m_pHouseWorldVolume || !m_pCameraViewport)
        return;
    const auto pViewport = m_pHouseWorldVolume->getCameraViewport();
    const QSize size = m_pCameraViewport->getSize();
    // One side below 1 makes both 0, so a page reporting 300 by 0 while it is being laid out gives
    // an empty view.
    if (size.width() < 1 || size.height() < 1)
        pViewport->setViewSize(0, 0);
    else
        pViewport->setViewSize(size.width(), size.height());
    pViewport->setZoomFactor(m_pCameraViewport->getScaleFactor());
    const worldmap::TWorldMapSubfieldCoordinate centre = m_pCameraViewport->getViewport().getCameraPosition();
    // A camera at z 7 gets floors 0 to 7, one at z 8 gets floors 8 to 15.
    if (centre.z <= HOUSE_GROUND_FLOOR)
        pViewport->setFloorRange(0, HOUSE_GROUND_FLOOR);
    else
        pViewport->setFloorRange(HOUSE_GROUND_FLOOR + 1, 15);
    pViewport->setCameraPosition(centre.x, centre.y, centre.z);
    pViewport->updateTransform();
    m_pWorldMapQuickItem->setRenderScaleFactor(m_pCameraViewport->getScaleFactor());
    m_pHouseWorldVolume->updateRenderVolume();
    m_pWorldMapQuickItem->update();
}

void THousesInfoDialogController::updateTimeDisplay()
{
    if (!m_pAmbientLightStorage)
        return;
    m_timeOfDayNormalized = m_pAmbientLightStorage->getNormalizedTimeOfDay();
    Q_EMIT timeOfDayChanged();
}

// Publishes an open action instead of calling the map tab, so this takes the same way as other
// requests to open the cyclopedia. The entrance goes along in map fields, without the factor of 32
// that the preview's camera needs.
void THousesInfoDialogController::showOnCyclopediaMap()
{
    if (!m_pHousesStorage)
        return;
    auto pAction = std::make_shared<gameactions::TGameActionOpenCyclopedia>(
        TCyclopediaDialogController::OPEN_MAP, assets::getStaticHouseData(m_currentHouseId).m_entrance);
    pAction->setZoom(HOUSE_SCALE_FACTOR);
    Q_EMIT publishGameAction(pAction);
}

// Shows a given house by building the context a kept page would have had and restoring it. Town
// and house type come from the house itself and the state filter admits all states, so the filters
// do not hide the very house that is to be selected. An id of 0 leaves the page as it is.
void THousesInfoDialogController::makeHouseVisible(quint32 HouseID)
{
    if (HouseID == 0)
        return;
    const cyclopedia::TStaticHouseData statics = assets::getStaticHouseData(HouseID);
    THousesBacklogContext context;
    context.townFilter = statics.m_town;
    context.stateFilter = int(EQmlHouseState::HouseStateAllStates);
    // Type 1 stands for guild halls, type 0 for the other houses.
    context.houseTypeFilter = statics.m_guildHall ? 1 : 0;
    context.sortOrder = int(EQmlHouseSortOrder::HouseSortByName);
    context.selectedHouseId = HouseID;
    // An entrance at field (100, 200, 7) becomes the centre (3200, 6400, 7).
    context.cameraCentre = worldmap::TWorldMapSubfieldCoordinate(
        statics.m_entrance.x * HOUSE_FIELD_PIXELS, statics.m_entrance.y * HOUSE_FIELD_PIXELS, statics.m_entrance.z);
    context.scaleFactor = HOUSE_SCALE_FACTOR;
    restoreContext(context);
}

TCyclopediaDialogContext THousesInfoDialogController::captureContext()
{
    m_context.townFilter = m_housesProxyModel.townFilter();
    m_context.stateFilter = m_housesProxyModel.stateFilter();
    m_context.houseTypeFilter = m_housesProxyModel.houseTypeFilter();
    m_context.sortOrder = m_housesProxyModel.sortOrder();
    // The raw selection is kept, not getCurrentHouseId's value, which is 0 while the list is empty
    // and would lose the house.
    m_context.selectedHouseId = m_currentHouseId;
    // Without its page the tab keeps the preview's place it was last given or showed.
    if (m_pCameraViewport) {
        m_context.cameraCentre = m_pCameraViewport->getViewport().getCameraPosition();
        m_context.scaleFactor = m_pCameraViewport->getScaleFactor();
    }
    return m_context;
}

// Puts a kept page back in a fixed order: filters, then the house, then the camera.
// makeHouseVisible uses it too, with a context it has made up.
void THousesInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    TCyclopediaDialogTabBase::restoreContext(CyclopediaContext);
    // A copy, because the setters below emit signals; a capture set off by one of them would
    // overwrite m_context with half-restored values.
    const THousesBacklogContext context = m_context;
    // The list passes through intermediate states while the filters change one by one. The flag
    // tells the view to make no selection of its own until the kept house is in place.
    if (!m_disableQmlSelect) {
        m_disableQmlSelect = true;
        Q_EMIT disableQmlSelectChanged();
    }
    // The town goes through the tab's own setter because that also starts the request for its
    // data; the other filters only sift what is there.
    setTownFilter(context.townFilter);
    m_housesProxyModel.setStateFilter(context.stateFilter);
    m_housesProxyModel.setHouseTypeFilter(context.houseTypeFilter);
    m_housesProxyModel.setSortOrder(context.sortOrder);
    selectHouse(context.selectedHouseId);
    // selectHouse has moved the camera to the entrance, or done nothing if the house was already
    // selected. The kept position and zoom therefore have to come after it.
    if (m_pCameraViewport)
        moveViewportTo(context.cameraCentre, context.scaleFactor);
    m_disableQmlSelect = false;
    Q_EMIT disableQmlSelectChanged();
}

// Null without a storage or a selection. The house belongs to the storage, so the pointer is meant
// for use within one method and not for keeping.
cyclopedia::THouseInformation* THousesInfoDialogController::currentHouse() const
{
    return m_pHousesStorage && m_currentHouseId != 0 ? &m_pHousesStorage->getHouse(m_currentHouseId) : nullptr;
}

// Begins the note of a new action and drops an earlier one. Callers must fill in date, amount and
// owner after this call, since it clears them, and must stop when it returns false.
bool THousesInfoDialogController::prepareHouseAction(int action)
{
    if (m_currentHouseId == 0) {
        qWarning() << "A house action" << action << "without a house is not asked for";
        return false;
    }
    resetHouseActionData();
    m_houseAction = action;
    // Fixed at the click, so that the confirmed request goes to the house named in the question
    // even if the selection has changed since.
    m_houseActionHouseId = m_currentHouseId;
    return true;
}

// The answer comes through the signals connected in the constructor, so the action's fields must
// be complete before this is called.
void THousesInfoDialogController::askToConfirm(const QString& text)
{
    m_pConfirmDialog->showMessage(qtTrId("houses_action_confirm_caption"), text, createYesNoButtons());
}

void THousesInfoDialogController::onActionBidClicked(qulonglong Limit)
{
    if (!prepareHouseAction(cyclopedia::HouseActionBid))
        return;
    m_houseActionAmount = Limit;
    const auto* pHouse = currentHouse();
    const QString name = pHouse ? pHouse->getStaticData().m_name : assets::getStaticHouseData(m_currentHouseId).m_name;
    const int rent = pHouse ? pHouse->getStaticData().m_rent : 0;
    // The rent in the question includes the session's adjustment. An adjusted rent of 25,000 reads
    // "25 k", while the player's limit is written out in full.
    const double factor = m_pHousesStorage ? m_pHousesStorage->getRentAdjustment() : 1.0;
    // One arg call with several texts fills all places in a single pass, so a "%2" inside a name
    // would not be replaced.
    askToConfirm(qtTrId("houses_action_confirm_bid_message")
                     .arg(name.toHtmlEscaped(), shared::formatNumberWithThousandSeparators(Limit),
                          abbreviatedRent(THousesModel::adjustedRent(rent, factor))));
}

void THousesInfoDialogController::onActionMoveOutClicked(QDate Date)
{
    const quint32 timestamp = houseActionTimestamp(Date);
    // 0 stands for a date that cannot be used. It is checked before prepareHouseAction, so a
    // refused date leaves an action noted earlier untouched.
    if (timestamp == 0) {
        qWarning() << "A move-out on" << Date << "is not asked for: the date is not valid";
        return;
    }
    if (!prepareHouseAction(cyclopedia::HouseActionMoveOut))
        return;
    // The question is written from this same timestamp, so the player confirms the very date that
    // is sent.
    m_houseActionDate = timestamp;
    const QString name = assets::getStaticHouseData(m_currentHouseId).m_name;
    askToConfirm(qtTrId("houses_action_confirm_move_out_message").arg(name.toHtmlEscaped(), houseDateText(timestamp)));
}

void THousesInfoDialogController::onActionTransferClicked(QDate Date, QString NewOwner, qulonglong Price)
{
    const quint32 timestamp = houseActionTimestamp(Date);
    // A name made of blanks counts as missing. The trimming serves this check alone, and the name
    // is passed on as given. A price of 0 is accepted.
    if (timestamp == 0 || NewOwner.trimmed().isEmpty()) {
        qWarning() << "A transfer on" << Date << "is not asked for: the date or the new owner is missing";
        return;
    }
    if (!prepareHouseAction(cyclopedia::HouseActionTransfer))
        return;
    m_houseActionDate = timestamp;
    m_houseActionNewOwner = NewOwner;
    m_houseActionAmount = Price;
    const QString name = assets::getStaticHouseData(m_currentHouseId).m_name;
    askToConfirm(qtTrId("houses_action_confirm_transfer_message")
                     .arg(name.toHtmlEscaped(), NewOwner.toHtmlEscaped(), houseDateText(timestamp),
                          shared::formatNumberWithThousandSeparators(Price)));
}

void THousesInfoDialogController::onActionCancelMoveOutClicked()
{
    if (!prepareHouseAction(cyclopedia::HouseActionCancelMoveOut))
        return;
    // prepareHouseAction has ruled out the id 0, so this is null only without a storage; 0 then
    // takes the place of the move-out time.
    const auto* pHouse = currentHouse();
    const QString name = assets::getStaticHouseData(m_currentHouseId).m_name;
    askToConfirm(
        qtTrId("houses_action_confirm_cancel_move_out_message")
            .arg(name.toHtmlEscaped(), houseDateText(pHouse ? quint32(pHouse->getMoveOutInformation().first) : 0)));
}

void THousesInfoDialogController::onActionCancelTransferClicked()
{
    if (!prepareHouseAction(cyclopedia::HouseActionCancelTransfer))
        return;
    // The empty transfer stands in when there is no live house, so the text can be built without
    // further checks.
    const auto transfer = currentHouse() ? currentHouse()->getTransferInformation()
                                         : cyclopedia::THouseInformation::EMPTY_TRANSFER_INFO;
    const QString name = assets::getStaticHouseData(m_currentHouseId).m_name;
    askToConfirm(qtTrId("houses_action_confirm_cancel_transfer_message")
                     .arg(name.toHtmlEscaped(), houseDateText(quint32(transfer.transferTime)),
                          transfer.newOwnerName.toHtmlEscaped()));
}

void THousesInfoDialogController::onActionAcceptTransferClicked()
{
    if (!prepareHouseAction(cyclopedia::HouseActionAcceptTransfer))
        return;
    const auto* pHouse = currentHouse();
    const auto transfer = pHouse ? pHouse->getTransferInformation()
                                 : cyclopedia::THouseInformation::EMPTY_TRANSFER_INFO;
    const QString renter = pHouse ? pHouse->getRentalInformation().renterName : QString();
    const QString name = assets::getStaticHouseData(m_currentHouseId).m_name;
    // A negative price is raised to 0 before it turns unsigned; -1 would otherwise read as
    // 18,446,744,073,709,551,615.
    askToConfirm(
        qtTrId("houses_action_confirm_accept_transfer_message")
            .arg(name.toHtmlEscaped(), renter.toHtmlEscaped(), houseDateText(quint32(transfer.transferTime)),
                 shared::formatNumberWithThousandSeparators(quint64(std::max<qint64>(0, transfer.transferPrice)))));
}

void THousesInfoDialogController::onActionRejectTransferClicked()
{
    if (!prepareHouseAction(cyclopedia::HouseActionRejectTransfer))
        return;
    const auto* pHouse = currentHouse();
    // The name serves the question only; the request itself needs just the house id.
    const QString renter = pHouse ? pHouse->getRentalInformation().renterName : QString();
    const QString name = assets::getStaticHouseData(m_currentHouseId).m_name;
    askToConfirm(
        qtTrId("houses_action_confirm_reject_transfer_message").arg(name.toHtmlEscaped(), renter.toHtmlEscaped()));
}

// Sends the noted action with the fields its kind uses. Once the note is cleared the action is
// NO_HOUSE_ACTION, which has no case here, so a second accept sends nothing.
void THousesInfoDialogController::onHouseActionConfirmed()
{
    if (m_pProtocolHandler) {
        const cyclopedia::THouseID id = m_houseActionHouseId;
        switch (m_houseAction) {
        case cyclopedia::HouseActionBid:
            // The amount is the limit for a bid and the price for a transfer.
            m_pProtocolHandler->requestHouseBid(id, m_houseActionAmount);
            break;
        case cyclopedia::HouseActionMoveOut:
            m_pProtocolHandler->requestHouseMoveOut(id, m_houseActionDate);
            break;
        case cyclopedia::HouseActionTransfer:
            m_pProtocolHandler->requestHouseTransfer(id, m_houseActionDate, m_houseActionNewOwner, m_houseActionAmount);
            break;
        case cyclopedia::HouseActionCancelMoveOut:
            m_pProtocolHandler->requestCancelHouseMoveOut(id);
            break;
        case cyclopedia::HouseActionCancelTransfer:
            m_pProtocolHandler->requestCancelHouseTransfer(id);
            break;
        case cyclopedia::HouseActionAcceptTransfer:
            m_pProtocolHandler->requestAcceptHouseTransfer(id);
            break;
        case cyclopedia::HouseActionRejectTransfer:
            m_pProtocolHandler->requestRejectHouseTransfer(id);
            break;
        default:
            break;
        }
    }
    // Cleared only now, because the switch reads these fields.
    resetHouseActionData();
    // Tells that the player agreed, not that the server did; it is emitted even when nothing could
    // be sent. The outcome arrives in onRequestHouseActionResultDialog.
    Q_EMIT houseActionConfirmed();
}

// Shared by confirming, discarding and preparing, so that no date, amount or name of one action
// can slip into another.
void THousesInfoDialogController::resetHouseActionData()
{
    m_houseAction = NO_HOUSE_ACTION;
    m_houseActionHouseId = 0;
    m_houseActionAmount = 0;
    m_houseActionDate = 0;
    m_houseActionNewOwner.clear();
}

// Turns the server's answer into one message. It goes by the house and action named in the answer,
// as the selection and the noted action may have changed since the request.
void THousesInfoDialogController::onRequestHouseActionResultDialog(cyclopedia::THouseID HouseID,
                                                                   cyclopedia::EHouseAction Action,
                                                                   cyclopedia::THouseActionErrorCode ErrorCode,
                                                                   bool HasBeenOutbidden)
{
    if (!m_pHousesStorage)
        return;
    const cyclopedia::THouseInformation& house = m_pHousesStorage->getHouse(HouseID);
    const int code = signedErrorCode(ErrorCode);
    QString text;
    if (code == 0) {
        switch (Action) {
        case cyclopedia::HouseActionBid:
            // A bid can succeed and still be outbidden, hence two texts for success.
            text = qtTrId(HasBeenOutbidden ? "houses_actions_bid_success_outbidden" : "houses_actions_bid_success");
            break;
        case cyclopedia::HouseActionMoveOut:
            text = qtTrId("houses_actions_move_out_success");
            break;
        case cyclopedia::HouseActionTransfer:
            text = qtTrId("houses_actions_transfer_success");
            break;
        case cyclopedia::HouseActionCancelMoveOut:
            text = qtTrId("houses_actions_cancel_move_out_success");
            break;
        case cyclopedia::HouseActionCancelTransfer:
            text = qtTrId("houses_actions_cancel_transfer_success");
            break;
        case cyclopedia::HouseActionAcceptTransfer:
            text = qtTrId("houses_actions_accept_transfer_success");
            break;
        case cyclopedia::HouseActionRejectTransfer:
            text = qtTrId("houses_actions_reject_transfer_success");
            break;
        default:
            break;
        }
    } else {
        QString headline;
        QString reason;
        switch (Action) {
        case cyclopedia::HouseActionBid:
            headline = qtTrId("houses_actions_bid_failed");
            // The reason for a refused bid can depend on the character's houses, the limits and
            // whether this is a guild hall; the other actions need only the code.
            reason = houseBidErrorText(code, m_pHousesStorage->getCharacterHousesInfo(),
                                       m_pHousesStorage->getHousesLimits(), house.getStaticData().m_guildHall);
            break;
        case cyclopedia::HouseActionMoveOut:
            headline = qtTrId("houses_actions_move_out_failed");
            // Moving out, transferring and cancelling either of them share one set of reasons;
            // accepting and rejecting a transfer share another.
            reason = houseOwnHouseErrorText(code);
            break;
        case cyclopedia::HouseActionTransfer:
            headline = qtTrId("houses_actions_transfer_failed");
            reason = houseOwnHouseErrorText(code);
            break;
        case cyclopedia::HouseActionCancelMoveOut:
            headline = qtTrId("houses_actions_cancel_move_out_failed");
            reason = houseOwnHouseErrorText(code);
            break;
        case cyclopedia::HouseActionCancelTransfer:
            headline = qtTrId("houses_actions_cancel_transfer_failed");
            reason = houseOwnHouseErrorText(code);
            break;
        case cyclopedia::HouseActionAcceptTransfer:
            headline = qtTrId("houses_actions_accept_transfer_failed");
            reason = houseIncomingTransferErrorText(code);
            break;
        case cyclopedia::HouseActionRejectTransfer:
            headline = qtTrId("houses_actions_reject_transfer_failed");
            reason = houseIncomingTransferErrorText(code);
            break;
        default:
            reason = qtTrId("error_code_internal");
            break;
        }
        // The break is markup and shows as a new line because the dialog uses styled text.
        text = headline + QStringLiteral("<br>") + reason;
    }
    m_pResultDialog->showMessage(qtTrId("houses_actions_result_caption"), text, createOkButtons());
}

}  // namespace marok::gamewindow
