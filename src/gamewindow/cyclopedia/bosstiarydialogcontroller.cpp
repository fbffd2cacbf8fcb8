/*
 * Shows the storage's bosses one page at a time. The filter lives in the storage, not here:
 * setters hand a changed copy back to it, and its signal for changed entries leads to a fresh
 * first page. A page is cut from the filtered entries whenever it is shown and then put into the
 * bosses model, which gets the threshold and points tables separately. Leaving the tab resets the
 * paging, so the context has to be captured before that and restored afterwards.
 */
#include "gamewindow/cyclopedia/bosstiarydialogcontroller.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "bossbestiary/bosstiarystorage.h"
#include "game/igamesession.h"
#include "gameactions/messageactions.h"
#include "gamewindow/cyclopedia/bossesmodel.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <algorithm>

namespace marok::gamewindow {

using marok::bossbestiary::TBosstiaryFilter;

TBosstiaryDialogController::TBosstiaryDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pMessageDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
    , m_pBosses(std::make_unique<TBossesModel>())
{
    m_pMessageDialog->m_CloseDialogOnButtonClick = true;
}

TBosstiaryDialogController::~TBosstiaryDialogController()
{
    m_connections.disconnectAll();
}

// The one place that checks for a session. The pointer is borrowed and does not keep the storage
// alive, so callers fetch it anew instead of storing it.
marok::bossbestiary::TBosstiaryStorage* TBosstiaryDialogController::storage() const
{
    return m_pGameSession ? m_pGameSession->getBosstiaryStorage().get() : nullptr;
}

void TBosstiaryDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // Signals of the former storage are cut before the session is replaced, so they cannot refill
    // the model with its data.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    auto* pStorage = storage();
    if (pStorage == nullptr)
        return;
    using marok::bossbestiary::TBosstiaryStorage;
    m_connections.addConnection(connect(pStorage, &TBosstiaryStorage::bosstiaryEntriesChanged, this,
                                        &TBosstiaryDialogController::onBosstiaryEntriesChanged));
    m_connections.addConnection(connect(pStorage, &TBosstiaryStorage::unlockKillRequirementsChanged, this,
                                        &TBosstiaryDialogController::onUnlockKillRequirementsChanged));
    m_connections.addConnection(connect(pStorage, &TBosstiaryStorage::bossPointsGrantedChanged, this,
                                        &TBosstiaryDialogController::onBossPointsGrantedChanged));
    // Tables that the storage already holds cause no change signal, so they are passed to the
    // model by hand before the first page is shown.
    onUnlockKillRequirementsChanged();
    onBossPointsGrantedChanged();
    if (!m_restoring)
        showFirstPage();
}

// Builds a new list of copies in storage order on each call, testing each entry against the filter
// and the kill thresholds. Without a storage the list is empty.
std::vector<marok::bossbestiary::TBosstiaryEntry> TBosstiaryDialogController::filteredEntries() const
{
    std::vector<marok::bossbestiary::TBosstiaryEntry> entries;
    if (const auto* pStorage = storage())
        std::copy_if(pStorage->getBosstiaryEntries().begin(), pStorage->getBosstiaryEntries().end(),
                     std::back_inserter(entries), [pStorage](const auto& entry) {
                         return pStorage->getFilter().matches(entry, pStorage->getUnlockKillRequirements());
                     });
    return entries;
}

int TBosstiaryDialogController::numberOfPages() const
{
    const auto count = filteredEntries().size();
    // Guards the division below against a page size of 0 and the unsigned count - 1 against
    // wrapping at 0. An empty result still counts as one page.
    if (m_entriesPerPage == 0 || count == 0)
        return 1;
    // Rounds up: with 8 entries a page, 16 bosses give 15 / 8 + 1 = 2 pages and 17 give 16 / 8 + 1
    // = 3.
    return std::max(1, int((count - 1) / m_entriesPerPage + 1));
}

void TBosstiaryDialogController::showPage()
{
    std::vector<marok::bossbestiary::TBosstiaryEntry> page;
    if (m_entriesPerPage != 0) {
        const auto entries = filteredEntries();
        // Pages count from 1 and indexes from 0: page 2 with 8 entries starts at index 8 and ends
        // at 15, or earlier if the entries run out.
        const size_t first = size_t(m_currentPage - 1) * m_entriesPerPage;
        for (size_t index = first; index < entries.size() && index < first + m_entriesPerPage; ++index)
            page.push_back(entries[index]);
    }
    m_pBosses->setEntries(page);
}

// Common restart after a new session or changed entries. It also emits filterChanged, because the
// search text and the flags are read from the storage and may have changed with it.
void TBosstiaryDialogController::showFirstPage()
{
    m_currentPage = 1;
    m_entriesPerPage = std::max<quint8>(m_entriesPerPage, 1);
    showPage();
    Q_EMIT pagesChanged();
    Q_EMIT filterChanged();
}

void TBosstiaryDialogController::requestPreviousPage()
{
    // Computed as int, so that page 1 gives 0 and is lifted back to 1.
    m_currentPage = quint16(std::max(1, int(m_currentPage) - 1));
    m_entriesPerPage = std::max<quint8>(m_entriesPerPage, 1);
    showPage();
    Q_EMIT pagesChanged();
}

void TBosstiaryDialogController::requestNextPage()
{
    // A page beyond the last shows no rows; the view offers no way there.
    if (m_currentPage < 0xFFFF)
        ++m_currentPage;
    m_entriesPerPage = std::max<quint8>(m_entriesPerPage, 1);
    showPage();
    Q_EMIT pagesChanged();
}

// Any change of the entries goes back to page 1, since the old page number may not fit the new
// list. While restoreContext runs this is suppressed, or the restored page would be lost.
void TBosstiaryDialogController::onBosstiaryEntriesChanged()
{
    if (m_pGameSession && !m_restoring)
        showFirstPage();
}

void TBosstiaryDialogController::onUnlockKillRequirementsChanged()
{
    if (const auto* pStorage = storage())
        m_pBosses->setUnlockKillRequirements(pStorage->getUnlockKillRequirements());
}

void TBosstiaryDialogController::onBossPointsGrantedChanged()
{
    if (const auto* pStorage = storage())
        m_pBosses->setBossPointsGranted(pStorage->getBossPointsGranted());
}

QObject* TBosstiaryDialogController::bosses() const
{
    return m_pBosses.get();
}

// Does nothing without a storage. It neither redraws the page nor emits filterChanged itself; both
// follow when the storage emits bosstiaryEntriesChanged.
void TBosstiaryDialogController::changeFilter(const std::function<void(TBosstiaryFilter&)>& change)
{
    auto* pStorage = storage();
    if (pStorage == nullptr)
        return;
    TBosstiaryFilter filter = pStorage->getFilter();
    change(filter);
    pStorage->setFilter(filter);
}

QString TBosstiaryDialogController::searchString() const
{
    const auto* pStorage = storage();
    return pStorage ? pStorage->getFilter().searchString : QString();
}

// Reads the flag that the member pointer names, so the show getters differ only in the field they
// pass. Without a storage each flag reads as false.
bool TBosstiaryDialogController::filterFlag(bool TBosstiaryFilter::*flag) const
{
    const auto* pStorage = storage();
    return pStorage && pStorage->getFilter().*flag;
}

void TBosstiaryDialogController::setFilterFlag(bool TBosstiaryFilter::*flag, bool show)
{
    // The flag pointer and the value are captured by copy; changeFilter calls the lambda before it
    // returns.
    changeFilter([flag, show](TBosstiaryFilter& filter) { filter.*flag = show; });
}

bool TBosstiaryDialogController::showBaneBosses() const
{
    return filterFlag(&TBosstiaryFilter::showBane);
}

void TBosstiaryDialogController::setShowBaneBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showBane, Show);
}

bool TBosstiaryDialogController::showArchfoeBosses() const
{
    return filterFlag(&TBosstiaryFilter::showArchfoe);
}

void TBosstiaryDialogController::setShowArchfoeBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showArchfoe, Show);
}

bool TBosstiaryDialogController::showNemesisBosses() const
{
    return filterFlag(&TBosstiaryFilter::showNemesis);
}

void TBosstiaryDialogController::setShowNemesisBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showNemesis, Show);
}

bool TBosstiaryDialogController::showNoKillBosses() const
{
    return filterFlag(&TBosstiaryFilter::showNoKill);
}

void TBosstiaryDialogController::setShowNoKillBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showNoKill, Show);
}

bool TBosstiaryDialogController::showFewKillsBosses() const
{
    return filterFlag(&TBosstiaryFilter::showFewKills);
}

void TBosstiaryDialogController::setShowFewKillsBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showFewKills, Show);
}

bool TBosstiaryDialogController::showProwessBosses() const
{
    return filterFlag(&TBosstiaryFilter::showProwess);
}

void TBosstiaryDialogController::setShowProwessBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showProwess, Show);
}

bool TBosstiaryDialogController::showExpertiseBosses() const
{
    return filterFlag(&TBosstiaryFilter::showExpertise);
}

void TBosstiaryDialogController::setShowExpertiseBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showExpertise, Show);
}

bool TBosstiaryDialogController::showMasteryBosses() const
{
    return filterFlag(&TBosstiaryFilter::showMastery);
}

void TBosstiaryDialogController::setShowMasteryBosses(bool Show)
{
    setFilterFlag(&TBosstiaryFilter::showMastery, Show);
}

void TBosstiaryDialogController::setSearchString(const QString& SearchString)
{
    changeFilter([&SearchString](TBosstiaryFilter& filter) { filter.searchString = SearchString; });
}

// The three tooltips pass the category numbers 0 for bane, 1 for archfoe and 2 for nemesis. The
// text is empty while there is no storage.
QString TBosstiaryDialogController::categoryTooltip(int category) const
{
    const auto* pStorage = storage();
    return pStorage ? bossCategoryTooltip(category, pStorage->getBossPointsGranted()) : QString();
}

QString TBosstiaryDialogController::baneTooltip() const
{
    return categoryTooltip(0);
}

QString TBosstiaryDialogController::archfoeTooltip() const
{
    return categoryTooltip(1);
}

QString TBosstiaryDialogController::nemesisTooltip() const
{
    return categoryTooltip(2);
}

void TBosstiaryDialogController::showDialogTab()
{
    m_shown = true;
    // Only asks for the data; the rows appear when the storage reports its entries.
    if (m_pGameSession)
        m_pGameSession->getBossBestiaryProtocolMessageHandler()->sendOpenBosstiaryRequest();
}

void TBosstiaryDialogController::hideDialogTab()
{
    m_shown = false;
    m_currentPage = 1;
    m_entriesPerPage = std::max<quint8>(m_entriesPerPage, 1);
    // The rows are emptied here directly, so the model is clear even when there is no storage to
    // report a change.
    m_pBosses->setEntries({});
    m_restoring = false;
    m_pMessageDialog->closeDialog();
    if (auto* pStorage = storage())
        pStorage->clearEntriesAndFilter();
}

// Call this before hideDialogTab, which sets the page back to 1 and clears the storage. Without a
// storage a default filter is saved next to the current paging.
TCyclopediaDialogContext TBosstiaryDialogController::captureContext()
{
    const auto* pStorage = storage();
    m_context.filter = pStorage ? pStorage->getFilter() : TBosstiaryFilter{};
    m_context.currentPage = m_currentPage;
    m_context.entriesPerPage = m_entriesPerPage;
    return m_context;
}

void TBosstiaryDialogController::restoreContext(TCyclopediaDialogContext CyclopediaContext)
{
    // A context of another type throws here, before any state has changed.
    const auto& context = boost::get<TBosstiaryCyclopediaContext>(CyclopediaContext);
    auto* pStorage = storage();
    if (pStorage == nullptr)
        return;
    // The flag must be up before setFilter: if the storage reports changed entries from within
    // that call, the handler would otherwise jump to page 1 and tell the view so.
    m_restoring = true;
    pStorage->setFilter(context.filter);
    // Page and page size are set together before showPage, as both decide the first row: page 3
    // with 8 entries starts at index 16.
    m_currentPage = context.currentPage;
    m_entriesPerPage = context.entriesPerPage;
    showPage();
    Q_EMIT pagesChanged();
    Q_EMIT filterChanged();
    m_restoring = false;
}

void TBosstiaryDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // Kept for lastGameAction whatever its type, even when it is null or not shown.
    m_pLastGameAction = pGameAction;
    if (!pGameAction || pGameAction->getType() != SHOW_MESSAGE_DIALOG_ACTION)
        return;
    // The type number alone does not prove the class, so the cast is checked before the text is
    // read.
    const auto* pMessage = dynamic_cast<const marok::gameactions::TGameActionShowMessageDialog*>(pGameAction.get());
    if (pMessage == nullptr)
        return;
    m_pMessageDialog->showMessage(qtTrId("bosstiary_free_podium_received"), pMessage->getText(), createOkButtons());
}

}  // namespace marok::gamewindow
