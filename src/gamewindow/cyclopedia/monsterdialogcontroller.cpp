/*
 * Runs the bestiary tab through three views: the classes, the races of a class or a search, and a
 * single monster. Most requests go to the session's protocol handler and leave the view as it is;
 * the race storage's signals later reach the slots that rebuild the data and switch the dialog
 * state. The selected class, the selected race and a one-time requested page decide which page a
 * new list opens at. The controller owns the objects it shows to QML and deletes old ones only
 * after the signals that announce their replacement. Without a session most requests do nothing,
 * so connectToGameSession has to come first.
 */
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "config/clientoptions.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/lootactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "gamewindow/cyclopedia/qmlmonsterobjects.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "gamewindow/sidebar/sidebarwidgettype.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/images/imageurls.h"
#include "shared/text/numbertext.h"
#include "uihelpers/staticmonsters.h"

#include <QDebug>
#include <QQuickWindow>

#include <algorithm>

namespace marok::gamewindow {

namespace {

// Type codes passed to the toggle action; requestContextMenuForItem picks one by whether the
// object is already listed.
constexpr int ADD_TO_QUICK_LOOT_LIST = 259;
constexpr int REMOVE_FROM_QUICK_LOOT_LIST = 260;

bool graphicEffectsSupported()
{
    // The software scene graph draws no shader effects.
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software");
}

// Rounds up. With P entries per page, P + 1 entries make 2 pages, exactly P make 1, and an empty
// list makes 0.
int pageCount(size_t entries)
{
    return static_cast<int>((entries + TMonsterDialogController::ENTRIES_PER_PAGE - 1)
                            / TMonsterDialogController::ENTRIES_PER_PAGE);
}

// The entries of page `page` (from 1) of `entries`.
template <typename T>
std::pair<size_t, size_t> pageRange(const std::vector<T>& entries, int page)
{
    // Pages count from 1, and callers must rule out lower numbers first: page 0 would become a
    // huge unsigned value here.
    const size_t first = size_t(page - 1) * TMonsterDialogController::ENTRIES_PER_PAGE;
    // Both ends are clamped to the list. If the list has shrunk since the pages were counted, the
    // range gets shorter or empty instead of running past the end.
    return {std::min(first, entries.size()),
            std::min(entries.size(), first + TMonsterDialogController::ENTRIES_PER_PAGE)};
}

// An id from QML that must fit the protocol's unsigned field of `bits`.
bool fitsUnsigned(qint64 value, int bits)
{
    // The shift is done in 64 bits, so a width of 32 works too. For 16 bits, 65535 passes while
    // 65536 and -1 fail.
    return value >= 0 && value < (qint64(1) << bits);
}

}  // namespace

TMonsterDialogController::TMonsterDialogController(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                                   QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pEngine(pEngine)
    , m_pParentItem(pParentItem)
    , m_pConfirmationDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmationDialog->m_CloseDialogOnButtonClick = true;
    // Made outside m_connections on purpose of lifetime: connectToGameSession drops everything in
    // there, while this link has to last through a change of session.
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TMonsterDialogController::onConfirmDialogAccepted);
}

TMonsterDialogController::~TMonsterDialogController()
{
    // Goes first: without a session the page methods below find no storage, so they only empty
    // their lists and cannot build new rows.
    m_pGameSession.reset();
    // Page 0 is never a real page, so this takes the rows out, tells QML and deletes them. The
    // same trick clears the races below.
    showClassificationPage(0);
    m_classificationId.clear();
    showRacePage(0);
    clearSingleMonster();
    m_connections.disconnectAll();
}

// Can be called again for another session. The old links go first, so a former session's storages
// no longer reach this tab; a null session leaves it unconnected.
void TMonsterDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    using marok::cyclopedia::TBestiaryTrackerStorage;
    using marok::cyclopedia::TMonsterRaceStorage;
    if (const auto pRaces = m_pGameSession->getMonsterRaceStorage()) {
        m_connections.addConnection(connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged,
                                            this, &TMonsterDialogController::onMonsterClassificationSummaryChanged));
        m_connections.addConnection(connect(pRaces.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged,
                                            this, &TMonsterDialogController::onMonsterRacesChanged));
        m_connections.addConnection(connect(pRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged, this,
                                            &TMonsterDialogController::onMonsterRaceDetailsChanged));
    }
    if (const auto pTracker = m_pGameSession->getBestiaryTrackerStorage()) {
        // Tracker changes go straight to the notify signals, as nothing is cached here:
        // isMonsterTracked and canTrackMoreMonsters work out their answers from the storage at
        // each read.
        m_connections.addConnection(connect(pTracker.get(), &TBestiaryTrackerStorage::trackedMonstersChanged, this,
                                            &TMonsterDialogController::qmlIsMonsterTrackedChanged));
        m_connections.addConnection(connect(pTracker.get(), &TBestiaryTrackerStorage::canTrackMoreMonstersChanged, this,
                                            &TMonsterDialogController::qmlCanTrackMoreMonstersChanged));
    }
}

void TMonsterDialogController::showDialogTab()
{
    m_shown = true;
    if (m_pGameSession)
        if (const auto pRaces = m_pGameSession->getMonsterRaceStorage())
            pRaces->clearRaceData();
    // Switches to the class list at once with what the storage holds now. The answer to the
    // request below rebuilds it through the same slot.
    onMonsterClassificationSummaryChanged();
    if (m_pGameSession)
        m_pGameSession->getCyclopediaProtocolMessageHandler()->requestMonsterCyclopedia();
}

// Forgets the class and the race, so the next class list has no match to open at and starts at
// page 1. A context captured after this call carries race 0 and an empty class, so capture before
// hiding.
void TMonsterDialogController::hideDialogTab()
{
    m_shown = false;
    m_classificationId.clear();
    m_selectedRaceId = 0;
    m_selectedBonusEffectId = 0;
    m_pConfirmationDialog->closeDialog();
}

TCyclopediaDialogContext TMonsterDialogController::captureContext()
{
    // Only the race list and the single monster are saved as themselves; any other state is saved
    // as 0.
    m_context.dialogState = m_dialogState == MonsterRaces || m_dialogState == SingleMonster ? int(m_dialogState) : 0;
    m_context.classificationCurrentPage = m_classificationCurrentPage;
    m_context.classificationId = m_classificationId;
    m_context.searchString = m_searchString;
    m_context.raceListCurrentPage = m_racesCurrentPage;
    m_context.selectedRaceId = m_selectedRaceId;
    return m_context;
}

void TMonsterDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // Has to come first: the argument is moved away here, and everything below reads m_context
    // instead.
    TCyclopediaDialogTabBase::restoreContext(std::move(CyclopediaContext));
    switch (m_context.dialogState) {
    case MonsterRaces:
        // Stays pending until the races arrive, when onMonsterRacesChanged uses it up. A saved
        // page 3 becomes page 2 if the new list has only 2 pages.
        m_requestedRacePage = m_context.raceListCurrentPage;
        // A class request clears the search text, so text that is still there means the list was
        // last asked for by a search.
        if (!m_context.searchString.isEmpty())
            requestMonsterSearch(m_context.searchString);
        else
            requestClassificationSelection(m_context.classificationId);
        break;
    case SingleMonster:
        // Takes the same path as a click, so the view switches only when the details arrive.
        onMonsterRaceClicked(m_context.selectedRaceId);
        break;
    default:
        // Unlike the other two cases this sends no request; the next line uses the page number
        // right away with the classes already stored.
        m_requestedClassificationPage = m_context.classificationCurrentPage;
        onMonsterClassificationSummaryChanged();
        break;
    }
}

// Null while no monster is loaded. The controller keeps ownership, and the object is replaced each
// time new details arrive.
QObject* TMonsterDialogController::singleMonster() const
{
    return m_pSingleMonster.get();
}

bool TMonsterDialogController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getAntialiasingMode() == 1;
}

bool TMonsterDialogController::isMonsterTracked() const
{
    if (!m_pGameSession || !m_pSingleMonster)
        return false;
    const auto pTracker = m_pGameSession->getBestiaryTrackerStorage();
    if (!pTracker)
        return false;
    const auto& tracked = pTracker->getTrackedMonsters();
    // Uses the race on display, not m_selectedRaceId, which may already name a clicked race whose
    // details are still on their way.
    const quint16 raceId = m_pSingleMonster->race().raceId;
    return std::any_of(tracked.begin(), tracked.end(), [raceId](const auto& entry) { return entry.raceID == raceId; });
}

// Also false without a session or a tracker storage.
bool TMonsterDialogController::canTrackMoreMonsters() const
{
    const auto pTracker = m_pGameSession ? m_pGameSession->getBestiaryTrackerStorage() : nullptr;
    return pTracker && pTracker->getTrackedMonsters().size() < size_t(MAXIMUM_TRACKED_MONSTERS);
}

void TMonsterDialogController::setDialogState(DialogState state)
{
    // Nothing is signalled for an unchanged state, so a new page within the same view reaches QML
    // only through the list and page signals.
    if (m_dialogState == state)
        return;
    m_dialogState = state;
    Q_EMIT qmlDialogStateChanged();
}

// A requested page wins over the match and is reset through the reference, so it counts once.
// Asking for page 5 of 3 gives 3; with no pages at all it gives 0, which the page methods treat as
// nothing to show.
int TMonsterDialogController::choosePage(int& requestedPage, int totalPages, int matchIndex)
{
    if (requestedPage != 0) {
        const int page = std::min(requestedPage, totalPages);
        requestedPage = 0;
        return page < 1 ? 0 : page;
    }
    // With P entries per page, index 0 to P - 1 gives page 1 and index P gives page 2. Without a
    // match it is page 1, which the page methods turn into an empty list when there are no pages.
    return matchIndex >= 0 ? matchIndex / ENTRIES_PER_PAGE + 1 : 1;
}

void TMonsterDialogController::requestClassificationPageSwitch(int NewPage)
{
    // Tested before the range, so page 0 returns without a warning while no page is shown and the
    // current page is 0.
    if (NewPage == m_classificationCurrentPage)
        return;
    if (NewPage < 1 || NewPage > m_classificationTotalPages) {
        qWarning() << "The bestiary has no classification page" << NewPage << "of" << m_classificationTotalPages;
        return;
    }
    showClassificationPage(NewPage);
}

void TMonsterDialogController::requestMonsterPageSwitch(int NewPage)
{
    if (NewPage == m_racesCurrentPage)
        return;
    // While no races are loaded the total is 0, so every page other than the current one is
    // refused.
    if (NewPage < 1 || NewPage > m_racesTotalPages) {
        qWarning() << "The bestiary has no race page" << NewPage << "of" << m_racesTotalPages;
        return;
    }
    showRacePage(NewPage);
}

// Replaces the rows on display. A page outside the range, or a missing storage, leaves an empty
// list and keeps the current page number as it was.
void TMonsterDialogController::showClassificationPage(int page)
{
    // The old rows are only set aside here, because QML may still be bound to them until the
    // signals below have been handled.
    QList<QObject*> old;
    old.swap(m_classificationSummary);
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (pRaces && page >= 1 && page <= m_classificationTotalPages) {
        m_classificationCurrentPage = page;
        const auto& summary = pRaces->getClassificationSummary();
        const auto [first, last] = pageRange(summary, page);
        for (size_t index = first; index < last; ++index)
            m_classificationSummary.append(new TQmlMonsterClassificationSummary(summary[index]));
    }
    Q_EMIT qmlMonsterClassificationSummaryChanged();
    Q_EMIT qmlMonsterClassificationPageChanged();
    // Must stay after the signals; deleting earlier would leave the view with pointers to dead
    // objects.
    qDeleteAll(old);
}

// Works like showClassificationPage, with the same order: set the old rows aside, build the new
// ones, signal, then delete.
void TMonsterDialogController::showRacePage(int page)
{
    QList<QObject*> old;
    old.swap(m_raceSummary);
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (pRaces && page >= 1 && page <= m_racesTotalPages) {
        m_racesCurrentPage = page;
        const auto& races = pRaces->getRaces();
        const auto [first, last] = pageRange(races, page);
        const bool effects = graphicEffectsSupported();
        for (size_t index = first; index < last; ++index)
            m_raceSummary.append(new TQmlMonsterRace(races[index], effects));
    }
    Q_EMIT qmlMonsterRacesPageChanged();
    Q_EMIT qmlMonsterRaceSummaryChanged();
    qDeleteAll(old);
}

// Runs when the storage changes, and is also called directly to open the tab, go back or restore,
// so it must work from stored data alone.
void TMonsterDialogController::onMonsterClassificationSummaryChanged()
{
    setDialogState(MonsterClassification);
    // 0 stands for no page. It is reset before the choice, so it stays 0 if showClassificationPage
    // refuses the page.
    m_classificationCurrentPage = 0;
    m_classificationTotalPages = 0;
    int page = 1;
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (pRaces) {
        const auto& summary = pRaces->getClassificationSummary();
        m_classificationTotalPages = pageCount(summary.size());
        // Looks for the class last opened, so that coming back from its races lands on the page
        // that lists it.
        const auto it = std::find_if(summary.begin(), summary.end(),
                                     [this](const auto& entry) { return entry.name == m_classificationId; });
        page = choosePage(m_requestedClassificationPage, m_classificationTotalPages,
                          it != summary.end() ? int(it - summary.begin()) : -1);
    }
    showClassificationPage(page);
}

void TMonsterDialogController::onMonsterRacesChanged(
    const marok::cyclopedia::TMonsterClassificationID& ClassificationID)
{
    // The arrival of a race list brings up the race view, whichever view was open before.
    setDialogState(MonsterRaces);
    m_classificationId = ClassificationID;
    m_racesCurrentPage = 0;
    m_racesTotalPages = 0;
    int page = 1;
    const auto pRaces = m_pGameSession ? m_pGameSession->getMonsterRaceStorage() : nullptr;
    if (pRaces) {
        const auto& races = pRaces->getRaces();
        m_racesTotalPages = pageCount(races.size());
        // Opens at the page with the race last selected, so going back from a monster returns to
        // its place in the list, unless a restored page number is pending.
        const auto it = std::find_if(races.begin(), races.end(),
                                     [this](const auto& race) { return race.raceId == m_selectedRaceId; });
        page = choosePage(m_requestedRacePage, m_racesTotalPages, it != races.end() ? int(it - races.begin()) : -1);
    }
    showRacePage(page);
}

void TMonsterDialogController::requestClassificationSelection(const QString& ClassificationID)
{
    if (!m_pGameSession)
        return;
    m_classificationId = ClassificationID;
    // Dropping the search text makes a later capture restore this class and not an older search.
    m_searchString.clear();
    m_pGameSession->getCyclopediaProtocolMessageHandler()->requestClassificationMonsters(ClassificationID);
}

void TMonsterDialogController::requestMonsterSearch(const QString& SearchString)
{
    if (!m_pGameSession)
        return;
    m_classificationId.clear();
    m_searchString = SearchString;
    const QString needle = SearchString.toLower();
    std::vector<marok::cyclopedia::TMonsterRaceID> raceIds;
    // The search runs on the local monster table, and only the matching ids are sent. Case is
    // ignored and any part of a name counts, so "Rat" also finds a name like "Pirate". An empty
    // text matches every name, and a text without matches sends an empty list.
    for (const auto& monster : marok::uihelpers::staticMonsterTable())
        if (monster.m_name.toLower().contains(needle))
            raceIds.push_back(monster.m_raceId);
    m_pGameSession->getCyclopediaProtocolMessageHandler()->requestMonstersByRaceIds(raceIds);
}

void TMonsterDialogController::onMonsterRaceClicked(uint MonsterRaceID)
{
    if (!m_pGameSession)
        return;
    // Checked before the cast below, which would turn 65537 into race 1.
    if (!fitsUnsigned(MonsterRaceID, 16)) {
        qWarning() << "The bestiary has no race" << MonsterRaceID;
        return;
    }
    m_selectedRaceId = static_cast<marok::cyclopedia::TMonsterRaceID>(MonsterRaceID);
    // Written to the context too, so the race is on record there before the next capture.
    m_context.selectedRaceId = m_selectedRaceId;
    m_pGameSession->getCyclopediaProtocolMessageHandler()->requestMonsterRace(m_selectedRaceId);
}

// Needs no request: the class list is rebuilt from the storage and opens at the class still held
// in m_classificationId.
void TMonsterDialogController::requestSwitchBackToClassificationSummary()
{
    onMonsterClassificationSummaryChanged();
}

void TMonsterDialogController::requestSwitchBackToRaceSummary()
{
    // The class is the one onMonsterRaceDetailsChanged took from the monster on display. The races
    // are requested anew, and the view changes when they arrive.
    requestClassificationSelection(m_classificationId);
}

void TMonsterDialogController::onMonsterRaceDetailsChanged(const marok::cyclopedia::TMonsterRace& Race)
{
    // Keeps the old monster alive until QML has been told about the new one at the end.
    std::unique_ptr<TQmlMonsterRace> pOld = std::move(m_pSingleMonster);
    m_selectedRaceId = Race.raceId;
    m_context.selectedRaceId = m_selectedRaceId;
    // Sets the class even if the race was reached by a search or a restored context, so that going
    // back has a class to ask for.
    m_classificationId = Race.serverName;
    // The details pointer may be null, so it is tested first; the later uses of it all depend on
    // this flag.
    const bool assigned = Race.pBonusEffectDetails && Race.pBonusEffectDetails->hasAssignedEffect;
    // With a charm assigned, this is the charm a later clear refers to; otherwise 0 until
    // requestBonusEffectSwitch picks one.
    m_selectedBonusEffectId = assigned ? Race.pBonusEffectDetails->assignedEffect.id : 0;
    if (m_pGameSession) {
        std::vector<marok::cyclopedia::TMonsterBonusEffectData> unlocked;
        if (const auto pCharms = m_pGameSession->getMonsterBonusEffectStorage())
            unlocked = pCharms->getUnlockedBonusEffects();
        m_pSingleMonster = std::make_unique<TQmlMonsterRace>(Race, graphicEffectsSupported(), std::move(unlocked));
        const int style = m_pClientOptions ? m_pClientOptions->getColorizeLootStyle() : 0;
        const auto pPrices = m_pGameSession->getItemPriceStorage();
        // Loot is marked by value only if the option is on and prices are known; otherwise the
        // items keep the images they were built with.
        if (style != 0 && pPrices) {
            // The casts rely on monsterLoot() holding only TQmlLootOfRarity and lootItems() only
            // TQmlLoot. An object of another type in these lists would be undefined behaviour.
            for (QObject* pGroup : m_pSingleMonster->monsterLoot())
                for (QObject* pItem : static_cast<TQmlLootOfRarity*>(pGroup)->lootItems()) {
                    auto* pLoot = static_cast<TQmlLoot*>(pItem);
                    const int level = pPrices->getValueTier(quint16(pLoot->appearanceTypeID()));
                    if (level == 0)
                        continue;
                    // Style 1 sets only the first image and style 2 only the second; any other
                    // non-zero style clears both.
                    if (style == 1)
                        pLoot->setLootValueImages(marok::shared::glowingBorderImageUrl(level), QString());
                    else if (style == 2)
                        pLoot->setLootValueImages(QString(), marok::shared::colorEdgeImageUrl(level));
                    else
                        pLoot->setLootValueImages(QString(), QString());
                }
        }
        // The price is raised to at least 0 before the cast, since -1 as quint64 would be
        // 18446744073709551615 and never affordable.
        if (assigned)
            m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(
                canAfford(quint64(std::max(0, Race.pBonusEffectDetails->assignedEffect.value))));
    }
    setDialogState(SingleMonster);
    Q_EMIT qmlSingleMonsterChanged();
    // Whether a monster is tracked depends on the race on display, so a new monster changes that
    // answer without any change in the tracker.
    Q_EMIT qmlIsMonsterTrackedChanged();
    pOld.reset();
}

bool TMonsterDialogController::canAfford(quint64 price) const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // A balance equal to the price is enough. Without player data nothing is affordable, not even
    // a price of 0.
    return pPlayer && pPlayer->getTotalGoldBalance() >= price;
}

// Takes a row in the list of unlocked charms, not a charm id. What is picked here is used by the
// next assignment question.
void TMonsterDialogController::requestBonusEffectSwitch(int BonusEffectIndex)
{
    if (!m_pGameSession || !m_pSingleMonster) {
        m_selectedBonusEffectId = 0;
        if (m_pSingleMonster)
            m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(false);
        return;
    }
    const auto pCharms = m_pGameSession->getMonsterBonusEffectStorage();
    if (!pCharms)
        return;
    // An assigned charm fixes the selection: the row is ignored, and only the answer to whether
    // clearing can be paid is worked out again.
    if (m_pSingleMonster->bonusEffectAssigned()) {
        const auto effect = pCharms->getBonusEffect(m_selectedBonusEffectId);
        m_pSingleMonster->setCanAffordCurrentlySelectedEffectUnassignment(
            canAfford(quint64(std::max(0, effect.value))));
        return;
    }
    const auto unlocked = pCharms->getUnlockedBonusEffects();
    // The sign is tested before the cast, as a negative row would otherwise become a huge index.
    // An empty list refuses every row.
    if (BonusEffectIndex < 0 || size_t(BonusEffectIndex) >= unlocked.size()) {
        qWarning() << "The bestiary has no charm at" << BonusEffectIndex;
        return;
    }
    // The id is stored and not the row, so a later change in the list's order does not alter the
    // choice.
    m_selectedBonusEffectId = unlocked[size_t(BonusEffectIndex)].id;
}

void TMonsterDialogController::requestAssignBonusEffect()
{
    if (!m_pGameSession)
        return;
    // The accept signal does not say which question was answered, so the kind is noted before the
    // dialog opens.
    m_pendingConfirmation = PendingConfirmation::AssignBonusEffect;
    const auto pCharms = m_pGameSession->getMonsterBonusEffectStorage();
    const QString name = pCharms ? pCharms->getBonusEffect(m_selectedBonusEffectId).name : QString();
    m_pConfirmationDialog->showMessage(qtTrId("monsters_confirm_assign_charm_caption"),
                                       qtTrId("monsters_confirm_assign_charm").arg(name), createYesNoButtons());
}

void TMonsterDialogController::requestUnassignBonusEffect()
{
    if (!m_pGameSession)
        return;
    m_pendingConfirmation = PendingConfirmation::ClearBonusEffect;
    const auto pCharms = m_pGameSession->getMonsterBonusEffectStorage();
    const auto effect = pCharms ? pCharms->getBonusEffect(m_selectedBonusEffectId)
                                : marok::cyclopedia::TMonsterBonusEffectData{};
    // Both values go into one arg call, which fills the places in a single pass; a name containing
    // "%2" would not be filled in again.
    m_pConfirmationDialog->showMessage(
        qtTrId("monsters_confirm_unassign_charm_caption"),
        qtTrId("monsters_confirm_unassign_charm")
            .arg(effect.name, marok::shared::formatNumberWithThousandSeparators(qint64(effect.value))),
        createYesNoButtons());
}

// Charm and race are read at the moment of the yes, not when the question was asked. Nothing
// changes locally: the view follows from the server's answer.
void TMonsterDialogController::onConfirmDialogAccepted()
{
    if (!m_pGameSession)
        return;
    const auto pHandler = m_pGameSession->getCyclopediaProtocolMessageHandler();
    if (m_pendingConfirmation == PendingConfirmation::AssignBonusEffect)
        pHandler->requestAssignBonusEffect(m_selectedBonusEffectId, m_selectedRaceId);
    else
        pHandler->requestUnassignBonusEffect(m_selectedBonusEffectId);
    // Sent after the change, so that the details coming back can show the new assignment and let
    // onMonsterRaceDetailsChanged rebuild the monster.
    pHandler->requestMonsterRace(m_selectedRaceId);
}

void TMonsterDialogController::requestSwitchToItemInfo(int AppearanceTypeID)
{
    if (!m_pGameSession)
        return;
    if (!fitsUnsigned(AppearanceTypeID, 16)) {
        qWarning() << "The bestiary has no object" << AppearanceTypeID;
        return;
    }
    const auto pFactory = m_pGameSession->getAppearanceInstanceFactory();
    if (!pFactory)
        return;
    const auto& type = pFactory->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                   marok::appearances::TAppearanceType::ID(AppearanceTypeID));
    // The id passed on is the type's own cyclopedia entry, which may differ from the object
    // clicked. An object without such an entry opens nothing.
    if (type.m_cyclopediaType)
        Q_EMIT itemInfoDialogRequested(marok::appearances::TAppearanceTypeID(*type.m_cyclopediaType));
}

void TMonsterDialogController::requestContextMenuForItem(int AppearanceTypeID)
{
    if (!m_pGameSession)
        return;
    if (!fitsUnsigned(AppearanceTypeID, 16)) {
        qWarning() << "The bestiary has no object" << AppearanceTypeID;
        return;
    }
    // The menu is shared, so it is fetched cleared each time and must not keep entries from an
    // earlier use.
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    const auto pList = pConfiguration ? pConfiguration->getQuickLootBlackWhitelistStorage() : nullptr;
    // Without a configuration or a list the object counts as not listed, so the menu offers to add
    // it. This one flag picks both the text and the type code, which keeps them in step.
    const bool listed = pList && pList->containsObjectType(quint16(AppearanceTypeID));
    const int actionType = listed ? REMOVE_FROM_QUICK_LOOT_LIST : ADD_TO_QUICK_LOOT_LIST;
    const quint32 objectType = quint32(AppearanceTypeID);
    // The entry runs after this method has returned, so the lambda copies the type code and the
    // object id instead of referring to the locals.
    addMenuEntry(*pMenu,
                 qtTrId(listed ? "context_remove_from_loot_blackwhitelist" : "context_add_to_loot_blackwhitelist"),
                 this, [this, actionType, objectType] {
                     Q_EMIT publishGameAction(
                         std::make_shared<gameactions::TGameActionToggleBlackWhitelistStatus>(actionType, objectType));
                 });
    pMenu->showContextMenu();
}

// Needs no session here, as it only publishes an action for others to carry out.
void TMonsterDialogController::requestOpenBestiaryTrackerWidget()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionToggleWidget>(WIDGET_BESTIARY_TRACKER));
}

void TMonsterDialogController::requestToggleBestiaryTracking()
{
    if (!m_pGameSession || !m_pSingleMonster)
        return;
    // Sends the opposite of the present state for the monster on display. The view changes only
    // when the tracker storage reports its new list.
    m_pGameSession->getBestiaryTrackerProtocolMessageHandler()->trackBestiaryRace(m_pSingleMonster->race().raceId,
                                                                                  !isMonsterTracked());
}

// Empties the pointer before the signal, so QML reads null, and frees the old monster after it.
// The destructor relies on this order.
void TMonsterDialogController::clearSingleMonster()
{
    std::unique_ptr<TQmlMonsterRace> pOld = std::move(m_pSingleMonster);
    Q_EMIT qmlSingleMonsterChanged();
    pOld.reset();
}

}  // namespace marok::gamewindow
