/*
 * Drives the character information tab: it requests pages through the session's protocol handler
 * and turns what the storage holds into objects and lists for QML. Page switches go through
 * switchToDataType, which shows stored data at once or clears the page and asks for it. Answers
 * return by the storage's infoUpdated signal to onCharacterInfoUpdated, which drops the page's old
 * objects and rebuilds them if that page is on show. showDialogTab connects these signals and
 * hideDialogTab cuts them. Replaced objects are deleted by the event loop, after dataModelChanged
 * has let the view read the new ones.
 */
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "cyclopedia/itempricestorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "game/inspectobjectdatafromprotocol.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "game/selectoutfitdialogdata.h"
#include "game/skillswidgetentrydata.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/cyclopedia/characterachievements.h"
#include "gamewindow/cyclopedia/characterinfolists.h"
#include "gamewindow/cyclopedia/characterinfopagedata.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"
#include "store/storegameactions.h"
#include "uihelpers/experiencegain.h"

#include <QLoggingCategory>

#include <algorithm>
#include <climits>
#include <exception>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(characterInfoLog, "marok.gamewindow.characterinfo")

using namespace marok::cyclopedia;
using TEntry = marok::game::TSkillsWidgetEntryData;

// The store's category of the experience boosts.
constexpr int XP_BOOST_STORE_SERVICE_TYPE = 1;
constexpr int CLOSE_CYCLOPEDIA_ACTION = 247;
// The target openItemInformation passes along with the object type when it opens the cyclopedia.
constexpr int ITEM_INFORMATION_TARGET = 0;
// Occurs in FIRST_BLOCK_KINDS and in no other table here, which is why
// hideStaminaRowsOfTournamentCharacter searches the first block alone.
constexpr int STAMINA_KIND = 19;

// The general page's two blocks and the combat page's rows, in the page's order; a negative
// kind is a caption row of that kind.
constexpr int FIRST_BLOCK_KINDS[] = {2, 1, 3, 6, 7, 18, 9, 8, 17, 19, 22};
constexpr int SECOND_BLOCK_KINDS[] = {4, 15, 12, 13, 14, 11, 10, 16};
// Rows come out in this order: -23 gives a caption row of kind 23, then 23 and 24 give value rows.
// The sign is the only mark of a caption, so a kind of 0 could not have one.
constexpr int COMBAT_KINDS_BEFORE_SPACER[] = {-23, 23, 24, -25, 25, 26, -27, 27, 28};
constexpr int COMBAT_KINDS_AFTER_SPACER[] = {29, 30, 31};
// The kind in the first block that gets a second row, the one with the boost button, right below
// it.
constexpr int EXPERIENCE_GAIN_KIND = 3;

// Page objects that QML may still bind go only when the event loop has moved on.
void releaseLater(QObject* pObject)
{
    if (pObject != nullptr)
        pObject->deleteLater();
}

// Empties the list at once, while the objects live on until the event loop deletes them. The
// caller must still emit dataModelChanged so that QML stops using them.
void releaseAllLater(QList<QObject*>& objects)
{
    for (QObject* pObject : objects)
        releaseLater(pObject);
    objects.clear();
}

// The object type's name; a type the assets lack (a newer server, damaged assets) has none.
QString objectTypeName(const marok::appearances::TAppearancesManager* pAppearances, quint16 typeId)
{
    if (pAppearances == nullptr
        || !pAppearances->hasAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, typeId))
        return QString();
    return pAppearances->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, typeId).m_name;
}

// Puts the new object in place before the old one is scheduled for deletion. Callers emit
// dataModelChanged in the same pass, ahead of the event loop, so bindings move to the new object
// while the old one still exists. A null current pointer is fine: releaseLater skips it.
template <typename T>
void replaceLater(QPointer<T>& pCurrent, T* pNew)
{
    T* pOld = pCurrent.data();
    pCurrent = pNew;
    releaseLater(pOld);
}

}  // namespace

// The entry updater starts with null providers, so rows can be made before a session or a premium
// time storage is set. The error dialog lives as long as the controller; its accept signal is
// connected once here and leads to onErrorMessageOkClicked.
TCharacterInfoDialogController::TCharacterInfoDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_entryUpdater(nullptr, std::make_shared<marok::shared::TNullExperiencePerHourProvider>(), nullptr,
                     std::make_shared<marok::shared::TNullExperienceGainChangeTracker>())
    , m_pAchievements(std::make_shared<TAchievementInfoController>())
    , m_pErrorDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    m_pErrorDialog->m_CloseDialogOnButtonClick = true;
    connect(m_pErrorDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TCharacterInfoDialogController::onErrorMessageOkClicked);
}

// Deletes the page objects directly, since they were made without a parent and no later pass would
// free them. The single objects sit in QPointers, so one that has already gone reads as null and
// deleting it does nothing.
TCharacterInfoDialogController::~TCharacterInfoDialogController()
{
    m_sessionConnections.disconnectAll();
    for (QList<QObject*>* pList :
         {&m_firstBlock, &m_secondBlock, &m_concoctions, &m_deaths, &m_kills, &m_inspectPlayerList})
        qDeleteAll(*pList);
    for (QObject* pObject : std::initializer_list<QObject*>{m_pBaseInfo, m_pAccountInfo, m_pCombatStats,
                                                            m_pStorePurchases, m_pTitles, m_pItemSummary, m_pOutfits})
        delete pObject;
}

void TCharacterInfoDialogController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    // Passes the member, because the parameter is empty after the move above.
    m_entryUpdater.setPremiumTimeStorage(m_pPremiumTimeStorage);
}

std::shared_ptr<TCharacterInfoStorage> TCharacterInfoDialogController::storage() const
{
    return m_pGameSession ? m_pGameSession->getCharacterInfoStorage() : nullptr;
}

// Cuts the old session's signals first, so that nothing from its storage arrives while the members
// change. The row updater loses its data provider, which belonged to the old session's character,
// and the tab goes back to the inspection page. No signal is connected and no page requested here;
// showDialogTab does both.
void TCharacterInfoDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_sessionConnections.disconnectAll();
    m_pErrorDialog->closeDialog();
    m_entryUpdater.setPlayerDataProvider(nullptr);
    m_currentDataType = CharacterInfoPageInspection;
    m_pGameSession = std::move(pGameSession);
    // The achievements look up their storage through their own session pointer, so both must be
    // changed together.
    m_pAchievements->connectToGameSession(m_pGameSession);
}

// Saves the page shown and, for deaths and kills, the page number within the list; other pages
// save 1. restoreContext takes both back.
TCyclopediaDialogContext TCharacterInfoDialogController::captureContext()
{
    return TCharacterInfoCyclopediaContext{static_cast<int>(m_characterId), static_cast<int>(m_currentDataType),
                                           isPaged(m_currentDataType) ? currentPage() : 1};
}

// Accepts just this tab's kind of context: boost::get on a pointer yields null for another type
// instead of throwing. The category is range-checked before it is cast to the enum.
void TCharacterInfoDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    const auto* pContext = boost::get<TCharacterInfoCyclopediaContext>(&CyclopediaContext);
    if (pContext == nullptr) {
        qCWarning(characterInfoLog) << "The character information tab ignores another tab's context.";
        return;
    }
    if (pContext->category < CharacterInfoPageBaseInformation || pContext->category > CharacterInfoPageTitles) {
        qCWarning(characterInfoLog) << "The character information tab ignores a context of type" << pContext->category;
        return;
    }
    const auto dataType = static_cast<ECharacterInfoDataType>(pContext->category);
    switchToDataType(dataType, false);
    // Asked for in addition to the switch, which starts lists at page 1. A context with kills and
    // page 3 switches to kills and then requests page 3; a page of 0 or less becomes 1.
    if (m_pGameSession)
        requestDataPage(dataType, std::max(1, pContext->page));
}

// The reverse of setDialogCategory. The two main menu categories are never returned: StatsMainMenu
// reads back as GeneralStats and BattleMainMenu as Deaths. Page types without a category of their
// own, such as the base information, count as GeneralStats.
TCharacterInfoDialogController::EDialogCategory TCharacterInfoDialogController::dialogCategory() const
{
    switch (m_currentDataType) {
    case CharacterInfoPageCombatStatistics:
        return CombatStats;
    case CharacterInfoPageDeaths:
        return Deaths;
    case CharacterInfoPageKills:
        return Kills;
    case CharacterInfoPageAchievements:
        return Achievements;
    case CharacterInfoPageItems:
        return Items;
    case CharacterInfoPageOutfitsMountsSummonSkins:
        return OutfitsMountsSummonSkins;
    case CharacterInfoPageStorePurchases:
        return StorePurchases;
    case CharacterInfoPageInspection:
        return InspectCharacter;
    case CharacterInfoPageTitles:
        return Titles;
    default:
        return GeneralStats;
    }
}

// Without a session or storage the tab counts as loading, so the view has one state for both
// cases.
bool TCharacterInfoDialogController::dataIsLoading() const
{
    const auto pStorage = storage();
    return !pStorage || !pStorage->hasData(m_currentDataType);
}

QObject* TCharacterInfoDialogController::characterBaseInfo() const
{
    return m_pBaseInfo;
}

QObject* TCharacterInfoDialogController::accountInfos() const
{
    return m_pAccountInfo;
}

QObject* TCharacterInfoDialogController::combatStats() const
{
    return m_pCombatStats;
}

QObject* TCharacterInfoDialogController::storePurchases() const
{
    return m_pStorePurchases;
}

QObject* TCharacterInfoDialogController::titlesInfo() const
{
    return m_pTitles;
}

QObject* TCharacterInfoDialogController::achievementsController() const
{
    return m_pAchievements.get();
}

// The storage keeps four numbers: current page and page count of the deaths at 0 and 1, those of
// the kills at 2 and 3. The answer depends on m_currentDataType, so that must be set first. Pages
// that aren't lists report 1.
int TCharacterInfoDialogController::currentPage() const
{
    const auto pStorage = storage();
    if (!pStorage || !isPaged(m_currentDataType))
        return 1;
    const auto& paging = pStorage->getPagingNumbers();
    return m_currentDataType == CharacterInfoPageDeaths ? paging[0] : paging[2];
}

// Reports 1 for pages that aren't lists and without a storage, which together with a current page
// of 1 leaves nothing to step to.
int TCharacterInfoDialogController::numberOfPages() const
{
    const auto pStorage = storage();
    if (!pStorage || !isPaged(m_currentDataType))
        return 1;
    const auto& paging = pStorage->getPagingNumbers();
    return m_currentDataType == CharacterInfoPageDeaths ? paging[1] : paging[3];
}

// True for antialiasing mode 1 alone; other modes, or no client options, give false.
bool TCharacterInfoDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(marok::config::EClientOption::AntialiasingMode) == 1;
}

// Maps the menu's categories to page types; the two main menu entries open the first page of their
// group. The switch has no default, so a value from QML that matches no enumerator falls through
// to the warning and changes nothing.
void TCharacterInfoDialogController::setDialogCategory(EDialogCategory Category)
{
    switch (Category) {
    case StatsMainMenu:
    case GeneralStats:
        switchToDataType(CharacterInfoPageGeneralStatistics, false);
        return;
    case BattleMainMenu:
    case Deaths:
        switchToDataType(CharacterInfoPageDeaths, false);
        return;
    case CombatStats:
        switchToDataType(CharacterInfoPageCombatStatistics, false);
        return;
    case Kills:
        switchToDataType(CharacterInfoPageKills, false);
        return;
    case Achievements:
        switchToDataType(CharacterInfoPageAchievements, false);
        return;
    case Items:
        switchToDataType(CharacterInfoPageItems, false);
        return;
    case OutfitsMountsSummonSkins:
        switchToDataType(CharacterInfoPageOutfitsMountsSummonSkins, false);
        return;
    case StorePurchases:
        switchToDataType(CharacterInfoPageStorePurchases, false);
        return;
    case InspectCharacter:
        switchToDataType(CharacterInfoPageInspection, false);
        return;
    case Titles:
        switchToDataType(CharacterInfoPageTitles, false);
        return;
    }
    qCWarning(characterInfoLog) << "The character information tab has no category" << int(Category);
}

// Deaths and kills are the two lists with pages. Another paged type would need its own numbers,
// because currentPage and numberOfPages take whatever isn't deaths for kills.
bool TCharacterInfoDialogController::isPaged(ECharacterInfoDataType dataType)
{
    return dataType == CharacterInfoPageDeaths || dataType == CharacterInfoPageKills;
}

// The one place that decides between showing stored data and requesting it. Without force,
// choosing the page already shown does nothing. Without a storage the type still changes and is
// announced, and the data is requested when the tab is next shown.
void TCharacterInfoDialogController::switchToDataType(ECharacterInfoDataType dataType, bool force)
{
    if (!force && dataType == m_currentDataType)
        return;
    // Set before the test below, because currentPage() and onCharacterInfoUpdated both go by the
    // current type.
    m_currentDataType = dataType;
    if (const auto pStorage = storage()) {
        // A list that shows another page than the first is asked for from its start again.
        if (pStorage->hasData(dataType) && (!isPaged(dataType) || currentPage() == 1)) {
            // Runs the same path as a fresh answer, so old objects of this page are dropped before
            // it is built again.
            onCharacterInfoUpdated(dataType);
        } else {
            // Kills left at page 3 land here even though they are stored: page 3 is cleared and
            // page 1 requested.
            pStorage->clearPage(dataType);
            requestDataPage(dataType, 1);
        }
    }
    Q_EMIT dialogCategoryChanged();
    Q_EMIT dataIsLoadingChanged();
}

// Sends the request and returns; the page is built later, when the storage reports the answer. The
// entry count goes along for every type, while callers pass page 1 for those without pages.
void TCharacterInfoDialogController::requestDataPage(ECharacterInfoDataType dataType, int page)
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler())
        pHandler->requestCharacterInfo(m_characterId, dataType, ENTRIES_PER_PAGE, static_cast<quint32>(page));
}

// Starts afresh on every showing: old connections are cut so that none is made twice, stored data
// is cleared, and the base information is requested on its own because switchToDataType asks for
// just the chosen page. Connecting comes before the requests, so no answer can slip past.
void TCharacterInfoDialogController::showDialogTab(ECharacterInfoDataType Category)
{
    TCyclopediaDialogTabBase::showDialogTab();
    if (const auto pStorage = storage()) {
        m_sessionConnections.disconnectAll();
        m_sessionConnections.addConnection(connect(pStorage.get(), &TCharacterInfoStorage::infoUpdated, this,
                                                   &TCharacterInfoDialogController::onCharacterInfoUpdated));
        m_sessionConnections.addConnection(connect(pStorage.get(), &TCharacterInfoStorage::errorReceived, this,
                                                   &TCharacterInfoDialogController::onErrorReceived));
        pStorage->clearData();
        requestDataPage(CharacterInfoPageBaseInformation, 1);
    }
    // Forced, because reopening the tab on the page it last showed would otherwise return early
    // and request nothing.
    switchToDataType(Category, true);
}

// Reopens the page shown last, or the inspection after a session was connected.
void TCharacterInfoDialogController::showDialogTab()
{
    showDialogTab(m_currentDataType);
}

// Clears the stored data and the objects built from it, so the tab doesn't come back with old
// values.
void TCharacterInfoDialogController::hideDialogTab()
{
    TCyclopediaDialogTabBase::hideDialogTab();
    if (const auto pStorage = storage())
        pStorage->clearData();
    TCharacterBaseQmlInfo* pBaseInfo = m_pBaseInfo.data();
    // Taken out before dataModelChanged and released after it, so the view reads null while the
    // old object still exists.
    m_pBaseInfo = nullptr;
    // Walks the enum's values from the general statistics to the titles. A type that owns no
    // objects here falls into the default branch of dropPages and costs nothing.
    for (int dataType = CharacterInfoPageGeneralStatistics; dataType <= CharacterInfoPageTitles; ++dataType)
        dropPages(static_cast<ECharacterInfoDataType>(dataType));
    m_sessionConnections.disconnectAll();
    Q_EMIT dataModelChanged();
    releaseLater(pBaseInfo);
}

// The base information is rebuilt whichever page is shown, as it isn't tied to one. Any other page
// loses its old objects even when hidden, but is built again only if it is the current one; a
// hidden page waits in the storage until switchToDataType calls this method for it.
void TCharacterInfoDialogController::onCharacterInfoUpdated(ECharacterInfoDataType DataType)
{
    Q_EMIT dataIsLoadingChanged();
    if (DataType == CharacterInfoPageBaseInformation)
        rebuildBaseInformation();
    else
        dropPages(DataType);
    // The current type, not the order of the answers, decides what is built: a late answer for a
    // page the player has left isn't shown.
    if (DataType != m_currentDataType)
        return;
    rebuildPage(DataType);
}

// Empties a page's lists and pointers before it is rebuilt or the tab is hidden. The rebuild
// methods append to the lists, so without this step every answer would add its rows to the earlier
// ones.
void TCharacterInfoDialogController::dropPages(ECharacterInfoDataType dataType)
{
    std::vector<QObject*> singles;
    bool dropped = false;
    // Collects the object and sets the pointer to null at once, but leaves the release until after
    // the signal at the end.
    auto takeSingle = [&singles](auto& pObject) {
        if (pObject)
            singles.push_back(pObject.data());
        pObject = nullptr;
    };
    auto releaseList = [&dropped](QList<QObject*>& objects) {
        dropped = dropped || !objects.isEmpty();
        releaseAllLater(objects);
    };
    switch (dataType) {
    case CharacterInfoPageGeneralStatistics:
        releaseList(m_firstBlock);
        releaseList(m_secondBlock);
        takeSingle(m_pAccountInfo);
        break;
    case CharacterInfoPageCombatStatistics:
        // The combat page shares m_secondBlock with the general page. Clearing it for both types
        // means a switch from one to the other doesn't append to the other's rows.
        releaseList(m_secondBlock);
        releaseList(m_concoctions);
        takeSingle(m_pCombatStats);
        break;
    case CharacterInfoPageDeaths:
        releaseList(m_deaths);
        break;
    case CharacterInfoPageKills:
        releaseList(m_kills);
        break;
    case CharacterInfoPageItems:
        takeSingle(m_pItemSummary);
        break;
    case CharacterInfoPageOutfitsMountsSummonSkins:
        takeSingle(m_pOutfits);
        break;
    case CharacterInfoPageStorePurchases:
        takeSingle(m_pStorePurchases);
        break;
    case CharacterInfoPageInspection:
        releaseList(m_inspectPlayerList);
        break;
    case CharacterInfoPageTitles:
        takeSingle(m_pTitles);
        break;
    default:
        // The achievements keep their own list; the account information belongs to the
        // general statistics.
        return;
    }
    // Nothing shown went: the view has nothing to re-read.
    if (!dropped && singles.empty())
        return;
    // Announced while the dropped objects still exist, so bindings can let go of them before the
    // event loop deletes them.
    Q_EMIT dataModelChanged();
    for (QObject* pObject : singles)
        releaseLater(pObject);
}

// Expects dropPages to have emptied the page and dispatches to the method that fills it. The
// rebuild methods use the storage without testing it themselves, relying on the check here.
// dataModelChanged at the end covers them all, so they don't emit it.
void TCharacterInfoDialogController::rebuildPage(ECharacterInfoDataType dataType)
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    switch (dataType) {
    case CharacterInfoPageGeneralStatistics:
        rebuildGeneralStatistics();
        break;
    case CharacterInfoPageCombatStatistics:
        rebuildCombatStatistics();
        break;
    case CharacterInfoPageDeaths:
    case CharacterInfoPageKills:
        rebuildDeathsAndKills(dataType);
        break;
    case CharacterInfoPageInspection:
        // Without inspection records nothing was built, so there is nothing to announce.
        if (!rebuildInspection())
            return;
        break;
    case CharacterInfoPageAchievements:
        // The achievements have their own controller, with its own list, counters and signals.
        m_pAchievements->updateAchievements();
        break;
    case CharacterInfoPageItems:
        updateItemSummary();
        break;
    case CharacterInfoPageOutfitsMountsSummonSkins:
        updateOutfitsMountsSummonSkins();
        break;
    case CharacterInfoPageStorePurchases:
        if (const auto pPage = pStorage->getStorePurchases())
            replaceLater(m_pStorePurchases, new TStorePurchasesQmlData(pPage));
        break;
    case CharacterInfoPageTitles:
        if (const auto pPage = pStorage->getTitles())
            replaceLater(m_pTitles, new TCharacterTitlesInfoQmlData(pPage));
        break;
    case CharacterInfoPageAccountInformation:
        return;
    default:
        break;
    }
    Q_EMIT dataModelChanged();
}

void TCharacterInfoDialogController::rebuildBaseInformation()
{
    const auto pStorage = storage();
    if (!pStorage)
        return;
    replaceLater(m_pBaseInfo, new TCharacterBaseQmlInfo(pStorage->getBaseInformation()));
    // The base information says whether this is a tournament character and may arrive after the
    // rows were built, so the rows present are hidden now. rebuildGeneralStatistics makes the same
    // call for the opposite order.
    hideStaminaRowsOfTournamentCharacter();
    Q_EMIT dataModelChanged();
}

// Only hides, never shows a row again; that is enough because each rebuild of the page creates new
// rows.
void TCharacterInfoDialogController::hideStaminaRowsOfTournamentCharacter()
{
    const auto pStorage = storage();
    if (!pStorage || !pStorage->getBaseInformation().isTournamentCharacter)
        return;
    for (QObject* pObject : m_firstBlock) {
        // The cast holds because the first block is filled by addRow alone, which makes nothing
        // but TEntry objects.
        auto* pRow = static_cast<TEntry*>(pObject);
        if (pRow->getKind() == STAMINA_KIND)
            pRow->setEntryVisible(false);
    }
}

// Appends one row to a block that then owns it. The separator type comes as an int and is cast
// back to the row's enum.
QObject* TCharacterInfoDialogController::addRow(QList<QObject*>& block, int kind, int separatorType)
{
    auto* pRow = new TEntry(kind, static_cast<TEntry::ESeparatorType>(separatorType));
    // Rows that show a value are filled from the updater's current data provider, which must
    // therefore be set before rows are added. Captions and button rows have no value to fetch.
    if (separatorType == TEntry::NONE)
        m_entryUpdater.updateEntry(*pRow);
    block.append(pRow);
    return pRow;
}

void TCharacterInfoDialogController::rebuildGeneralStatistics()
{
    const auto pStorage = storage();
    const auto pStatistics = pStorage->getGeneralStatistics();
    // The updater is shared with the combat page, so each page sets its own provider before adding
    // rows. Without statistics it is null and the rows are still created.
    m_entryUpdater.setPlayerDataProvider(pStatistics);
    // Eleven kinds make twelve rows, as kind 3 gets a value row and then the button row.
    for (const int kind : FIRST_BLOCK_KINDS) {
        addRow(m_firstBlock, kind, TEntry::NONE);
        if (kind == EXPERIENCE_GAIN_KIND) {
            auto* pButtonRow = static_cast<TEntry*>(addRow(m_firstBlock, kind, TEntry::XP_BOOST_BUTTON));
            // The button shows for a nonzero boost byte and stays hidden when there are no
            // statistics.
            pButtonRow->setShowButton(pStatistics && pStatistics->getStoreExperienceBoostByte() != 0);
        }
    }
    hideStaminaRowsOfTournamentCharacter();
    for (const int kind : SECOND_BLOCK_KINDS)
        addRow(m_secondBlock, kind, TEntry::NONE);
    // The account information comes as a page of its own but is shown with this one. If it isn't
    // stored yet, the pointer keeps the null that dropPages left.
    if (const auto pAccount = pStorage->getAccountInfos())
        replaceLater(m_pAccountInfo, new TAccountInfoQmlData(*pAccount));
}

// Without statistics the page stays empty, since dropPages has already cleared it. Otherwise it
// makes thirteen rows: nine before the spacer, the spacer itself and three after it.
void TCharacterInfoDialogController::rebuildCombatStatistics()
{
    const auto pStatistics = storage()->getCombatStatistics();
    if (!pStatistics)
        return;
    replaceLater(m_pCombatStats, new TCombatStatsQmlData(pStatistics));
    m_entryUpdater.setPlayerDataProvider(pStatistics);
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    for (const auto& [typeId, seconds] : pStatistics->getConcoctions()) {
        m_concoctions.append(new TConcoctionQmlData(typeId, objectTypeName(pAppearances.get(), typeId), seconds));
    }
    // Entry -25 becomes a caption row of kind 25, and the 25 after it the value row of the same
    // kind.
    for (const int kind : COMBAT_KINDS_BEFORE_SPACER)
        addRow(m_secondBlock, std::abs(kind), kind < 0 ? TEntry::CAPTION : TEntry::NONE);
    // Built by hand rather than by addRow, because it needs a caption text and must be made
    // visible explicitly; no data provider fills it.
    auto* pSpacer = new TEntry(0, TEntry::BIGGER_SPACE);
    pSpacer->setCaption(qtTrId("dummy_unknown"));
    pSpacer->setEntryVisible(true);
    m_secondBlock.append(pSpacer);
    for (const int kind : COMBAT_KINDS_AFTER_SPACER)
        addRow(m_secondBlock, kind, TEntry::NONE);
}

// Fills one of the two lists from the page the storage holds, in the order received. A missing
// page leaves the list empty. Kills carry a status beside the time and text that deaths also have.
void TCharacterInfoDialogController::rebuildDeathsAndKills(ECharacterInfoDataType dataType)
{
    const auto pStorage = storage();
    if (dataType == CharacterInfoPageDeaths) {
        if (pStorage->getDeaths())
            for (const auto& death : *pStorage->getDeaths())
                m_deaths.append(new TDeathQmlData(death.time(), QString::fromStdString(death.description())));
        return;
    }
    if (pStorage->getKills())
        for (const auto& kill : *pStorage->getKills())
            m_kills.append(new TKillQmlData(kill.time(), QString::fromStdString(kill.description()),
                                            static_cast<int>(kill.status())));
}

// Returns false when there are no records, which tells rebuildPage to announce nothing. With
// records it returns true even if each of them was skipped.
bool TCharacterInfoDialogController::rebuildInspection()
{
    const auto& records = storage()->getInspection();
    if (!records || records->empty())
        return false;
    const auto pFactory = m_pGameSession->getAppearanceInstanceFactory();
    std::vector<TInspectObjectData> entries;
    for (const auto& record : *records) {
        // The try block is inside the loop, so a record that can't be converted costs just itself
        // and the other objects are still shown.
        try {
            entries.push_back(marok::game::inspectObjectDataFromProtocol(pFactory.get(), record));
        } catch (const std::exception& error) {
            qCWarning(characterInfoLog) << "The character information skips an inspected object:" << error.what();
        }
    }
    // The ten equipment slots and the outfit, as the inspect-player dialog shows them.
    m_inspectPlayerList = inspectPlayerEntries(entries);
    return true;
}

// Adds up the five item places into one row per type and tier. Two of a type in the inventory and
// five in the depot give one row with inventoryAmount 2 and depotAmount 5. Without stored items an
// empty model is still installed, so the view has something to bind.
void TCharacterInfoDialogController::updateItemSummary()
{
    const auto& items = storage()->getItems();
    auto* pProxy = new TItemSummaryModelSortFilterProxy(m_pClientOptions);
    if (items) {
        const auto pAppearances = m_pGameSession->getAppearancesManager();
        const auto pPrices = m_pGameSession->getItemPriceStorage();
        std::vector<TItemInformation> rows;
        // One row per type and tier, whichever of the five places it lies in.
        auto rowOf = [&](const marok::protobuf::protocol::CharacterInfoItemDetail& item) -> TItemInformation& {
            const auto typeId = static_cast<quint16>(item.type_id());
            // Part of the key, so an item without a tier keeps a separate row from one whose tier
            // is given as 0.
            const bool hasTier = item.has_tier();
            const auto tier = static_cast<quint8>(item.tier());
            for (auto& row : rows)
                if (row.appearanceTypeId == typeId && row.hasUpgradeTier == hasTier && row.upgradeTier == tier)
                    return row;
            TItemInformation row;
            row.appearanceTypeId = typeId;
            row.hasUpgradeTier = hasTier;
            row.upgradeTier = tier;
            row.name = objectTypeName(pAppearances.get(), typeId);
            row.lootValueIndex = pPrices ? pPrices->getValueTier(typeId) : 0;
            rows.push_back(std::move(row));
            // The reference points into the vector and ends with the next push_back. addAll uses
            // it within the same step and fetches a new one for each item.
            return rows.back();
        };
        // Takes the amount to raise as a pointer to member, so one loop serves all five places.
        auto addAll = [&](const auto& list, int TItemInformation::*amount) {
            for (const auto& item : list) {
                int& target = rowOf(item).*amount;
                // Adds in 64 bits and caps the sum: 2147483000 plus 1000 becomes 2147483647
                // instead of overflowing an int.
                target = static_cast<int>(std::min<qint64>(qint64(target) + item.amount(), INT_MAX));
            }
        };
        addAll(items->inventory_items(), &TItemInformation::inventoryAmount);
        addAll(items->store_inbox_items(), &TItemInformation::storeInboxAmount);
        addAll(items->stash_items(), &TItemInformation::stashAmount);
        addAll(items->depot_items(), &TItemInformation::depotAmount);
        addAll(items->inbox_items(), &TItemInformation::inboxAmount);
        pProxy->model().setEntries(rows);
    }
    pProxy->sort(0, Qt::AscendingOrder);
    pProxy->invalidate();
    // Installed when filled and sorted, so the view never binds to a half-built model.
    replaceLater(m_pItemSummary, pProxy);
}

// Like the item summary, installs a model even when no page is stored; it is then an empty one.
void TCharacterInfoDialogController::updateOutfitsMountsSummonSkins()
{
    auto* pProxy = new TOutfitMountSummonSkinsListDataModelSortFilterProxy();
    if (const auto pPage = storage()->getOutfitsMountsSummonSkins())
        pProxy->setPage(*pPage);
    replaceLater(m_pOutfits, pProxy);
}

QObject* TCharacterInfoDialogController::itemSummary() const
{
    return m_pItemSummary.data();
}

QObject* TCharacterInfoDialogController::outfitMountModel() const
{
    return m_pOutfits.data();
}

// Only sends the request. The page number comes from the storage, so it changes with the answer
// and not with the click. On page 1 nothing is sent.
void TCharacterInfoDialogController::previousPaginatedPage()
{
    if (m_pGameSession && isPaged(m_currentDataType) && currentPage() > 1)
        requestDataPage(m_currentDataType, currentPage() - 1);
}

void TCharacterInfoDialogController::nextPaginatedPage()
{
    if (m_pGameSession && isPaged(m_currentDataType) && currentPage() < numberOfPages())
        requestDataPage(m_currentDataType, currentPage() + 1);
}

// Shows a message for the three known errors and ignores others. Missing data and a refused
// summary are announced at once, while a refused inspection waits for the player to press OK.
void TCharacterInfoDialogController::onErrorReceived(ECharacterInfoErrorType Error)
{
    // Kept for onErrorMessageOkClicked, which has no other way to know which error the dialog was
    // showing.
    m_lastError = Error;
    const char* messageId = nullptr;
    switch (Error) {
    case CharacterInfoNoData:
        messageId = "charinfo_error_no_data";
        break;
    case CharacterInfoNoPermissionForSummary:
        messageId = "charinfo_error_no_permission_for_character";
        break;
    case CharacterInfoNoPermissionForInspection:
        messageId = "charinfo_error_no_permission_for_inspect";
        break;
    default:
        return;
    }
    // A dialog that fails to open is just logged, so the signals below still go out.
    try {
        m_pErrorDialog->showMessage(qtTrId("error"), qtTrId(messageId), createOkButtons());
    } catch (const std::exception& error) {
        qCWarning(characterInfoLog) << "The character information error could not be shown:" << error.what();
    }
    if (Error == CharacterInfoNoData)
        Q_EMIT errorLoadingCharacter();
    else if (Error == CharacterInfoNoPermissionForSummary)
        Q_EMIT noPermissionsToViewCharacter();
}

// Acts on the inspection error alone; the other two were announced when they arrived.
void TCharacterInfoDialogController::onErrorMessageOkClicked()
{
    if (m_lastError == CharacterInfoNoPermissionForInspection)
        Q_EMIT noPermissionsToInspectCharacter();
}

// Publishes two actions in a row: the store opens at the boost category, then the cyclopedia
// closes.
void TCharacterInfoDialogController::openStoreWithXpBoostCategory()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByCategoryType(0, XP_BOOST_STORE_SERVICE_TYPE)));
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(CLOSE_CYCLOPEDIA_ACTION));
}

void TCharacterInfoDialogController::openBlessingsDialog()
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getBlessingsProtocolMessageHandler())
        pHandler->sendBlessingsDialogRequest();
}

void TCharacterInfoDialogController::openItemInformation(int TypeID)
{
    // Object types are 16 bits wide elsewhere in this class, so 65535 is the largest accepted; -1
    // or 65536 is logged and nothing opens.
    if (TypeID < 0 || TypeID > 0xFFFF) {
        qCWarning(characterInfoLog) << "The character information tab ignores object type" << TypeID;
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenCyclopedia>(
        ITEM_INFORMATION_TARGET, marok::worldmap::TWorldMapCoordinate{}, static_cast<quint32>(TypeID)));
}

// Opens the outfit dialog on the character's looks with the clicked one chosen. If several flags
// are set, outfit wins over mount and mount over summon skin; with none set nothing happens. The
// other two parts take the first entry of their list.
void TCharacterInfoDialogController::openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin)
{
    if (!m_pGameSession || !(IsOutfit || IsMount || IsSummonSkin))
        return;
    const auto pStorage = storage();
    const auto pLooks = pStorage ? pStorage->getOutfitsMountsSummonSkins() : nullptr;
    const auto pOutfitStorage = m_pGameSession->getOutfitDialogStorage();
    const auto pPlayerHandler = m_pGameSession->getPlayerProtocolMessageHandler();
    if (!pLooks || !pOutfitStorage || !pPlayerHandler || OutfitID < 0 || OutfitID > 0xFFFF)
        return;
    auto pData = std::make_shared<marok::game::TSelectOutfitDialogData>();
    pData->dialogMode = marok::game::CharacterInfoShowSelection;
    const auto chosen = static_cast<quint16>(OutfitID);
    // Converts a list of looks into dialog entries, each marked as owned; the same conversion
    // serves outfits, mounts and summon skins.
    auto entriesOf = [](const std::vector<TCharacterInfoLookData>& looks) {
        std::vector<marok::game::TOutfitDialogEntry> entries;
        for (const auto& look : looks)
            entries.push_back({look.id, look.name, look.addons, marok::game::OutfitTypeOwned, 0});
        return entries;
    };
    pData->outfits = entriesOf(pLooks->outfits);
    pData->mounts = entriesOf(pLooks->mounts);
    pData->familiars = entriesOf(pLooks->summonSkins);
    auto lookOf = [](quint16 lookType, const std::array<quint8, 4>& colors, quint8 addons) {
        return marok::game::TOutfitDialogLook{lookType, colors[0], colors[1], colors[2], colors[3], addons};
    };
    // An empty list yields 0 in place of an id.
    auto firstOf = [](const std::vector<TCharacterInfoLookData>& looks) -> quint16 {
        return looks.empty() ? 0 : looks.front().id;
    };
    // Looks up the addons of the outfit to be shown, whether clicked or taken as first; an id not
    // in the list gets 0.
    auto addonsOf = [&pLooks](quint16 outfit) -> quint8 {
        for (const auto& look : pLooks->outfits)
            if (look.id == outfit)
                return look.addons;
        return 0;
    };
    // With only IsMount set and OutfitID 12, the mount is 12 while outfit and familiar are the
    // first of their lists.
    const quint16 outfit = IsOutfit ? chosen : firstOf(pLooks->outfits);
    const quint16 mount = !IsOutfit && IsMount ? chosen : firstOf(pLooks->mounts);
    pData->currentOutfit = lookOf(outfit, pLooks->outfitColors, addonsOf(outfit));
    pData->currentMount = lookOf(mount, pLooks->mountColors, 0);
    pData->currentFamiliar = !IsOutfit && !IsMount ? chosen : firstOf(pLooks->summonSkins);
    // Stored before the signal below, so that whoever opens the dialog in answer finds the data
    // ready.
    pOutfitStorage->setSelectOutfitDialogData(std::move(pData));
    Q_EMIT pPlayerHandler->showSelectOutfitDialog();
}

// Sends the title through the friends handler; an id of 0 takes the title away, as
// resetCharacterTitle uses it. Without a session nothing is sent.
void TCharacterInfoDialogController::sendCharacterTitle(quint8 titleId)
{
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getFriendsProtocolMessageHandler())
        pHandler->setCharacterTitle(titleId);
}

void TCharacterInfoDialogController::resetCharacterTitle()
{
    sendCharacterTitle(0);
}

// Offers one entry: reset for the title the character wears, set for another. Nothing opens
// without a session, loaded titles or the shared menu.
void TCharacterInfoDialogController::showContextMenuForCharacterTitleID(uint CharacerTitleId)
{
    const auto pMenu = contextMenuControllerInstance;
    if (!m_pGameSession || !m_pTitles || !pMenu)
        return;
    const bool isCurrent = CharacerTitleId == m_pTitles->currentTitleId();
    // A larger id would name another title once cut to the protocol's byte.
    if (!isCurrent && CharacerTitleId > 0xFF) {
        qCWarning(characterInfoLog) << "The character information tab refuses title" << CharacerTitleId;
        return;
    }
    // The menu is one shared instance, so entries left by an earlier use must go first.
    pMenu->clearEntries();
    // The entry keeps the session weakly: chosen after the session changed, it does nothing.
    const std::weak_ptr<marok::game::IGameSession> pMenuSession = m_pGameSession;
    const quint8 titleId = isCurrent ? 0 : static_cast<quint8>(CharacerTitleId);
    TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(isCurrent ? "charinfo_character_title_context_rest_title"
                                                                     : "charinfo_character_title_context_set_title"));
    connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, pMenuSession, titleId] {
        const auto pSession = pMenuSession.lock();
        // An old session may still be alive elsewhere, so the lock alone isn't enough; it must
        // also be the one in use now.
        if (pSession && pSession == m_pGameSession)
            sendCharacterTitle(titleId);
    });
    pMenu->showContextMenu();
}

// Opens the skill wheel for the character shown. A character id of 0 is replaced by the id of the
// session's own player, and if that creature is gone nothing is requested.
void TCharacterInfoDialogController::openSkillWheelDialog()
{
    if (!m_pGameSession)
        return;
    quint32 id = m_characterId;
    if (id == 0) {
        const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
        if (!pPlayer)
            return;
        id = pPlayer->getId();
    }
    if (const auto pHandler = m_pGameSession->getSkillWheelProtocolMessageHandler())
        pHandler->requestSkillGridViaCyclopedia(static_cast<int>(id));
}

}  // namespace marok::gamewindow
