/*
 * Runs the character selection dialog: it keeps the login answer's characters and worlds, turns
 * them into sorted rows for the view and sends out the login of the confirmed character. New data,
 * changed options and a daily reset all go through rebuildCharacterList(), which swaps the rows
 * and tells the view. The choice is held by name, as indices change with the sorting. While shown,
 * one timer cancels the dialog unless the event filter's signal restarts it, and another looks for
 * the daily reset; m_shown keeps timers, filter and dialog in step.
 */
#include "gamewindow/characterselection/characterselectioncontroller.h"

#include "config/clientoptions.h"
#include "game/premiummessage.h"
#include "gameactions/websiteactions.h"
#include "gamewindow/characterselection/preventautocloseeventfilter.h"
#include "shared/clock/clockservice.h"
#include "shared/randomnumbergenerator.h"
#include "uihelpers/texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

namespace marok::gamewindow {

namespace {

using config::EClientOption;

constexpr int ANTIALIASING_SMOOTH = 1;
// Sorting by name, descending, when there are no options.
constexpr uint DEFAULT_SORT_COLUMN = CharacterColumn;
// The benefits the first pick comes from, most convincing first.
constexpr quint8 PREFERRED_PREMIUM_FEATURES[] = {0, 3, 2, 5, 6, 1, 32, 34};
constexpr int SHOWN_PREMIUM_FEATURES = 3;
constexpr int GAME_ACTION_MORE_PREMIUM_FEATURES = 183;
constexpr int PREMIUM_DAYS_SHOWN_AS_ENOUGH = 14;

// Takes one id out of the candidates at a random place.
quint8 takeRandomCandidate(std::vector<quint8>& candidates, ::shared::TRandomNumberGenerator& random)
{
    // The list must not be empty: last would be -1 and there would be no id to take.
    // rebuildPremiumFeatures() checks that before each draw.
    const int last = int(candidates.size()) - 1;
    const int drawn = random.getRandomNumber(0, last);
    // The clamp keeps the index inside the list whatever number is drawn: with 3 candidates a draw
    // of 3 becomes 2.
    const auto index = std::size_t(qBound(0, drawn, last));
    const quint8 id = candidates[index];
    candidates.erase(candidates.begin() + std::ptrdiff_t(index));
    return id;
}

}  // namespace

const QUrl TCharacterSelectionController::DIALOG_URL(QStringLiteral("qrc:/qml/CharacterSelection.qml"));

// m_lastCheckSeconds starts from nowSeconds(), which reads m_pClock, so the clock member has to be
// initialised before it. Starting at the current time keeps a reset from before the construction
// from touching the reward states.
TCharacterSelectionController::TCharacterSelectionController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<::shared::TRandomNumberGenerator> pRandomNumberGenerator, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClock(std::move(pClock))
    , m_pRandomNumberGenerator(std::move(pRandomNumberGenerator))
    , m_pPreventAutoCloseFilter(new TPreventAutoCloseEventFilter(this))
    , m_premiumMessages(game::createPremiumMessages(false))
    , m_collator(characterNameCollator())
    , m_lastCheckSeconds(nowSeconds())
{
    m_autoCloseTimer.setSingleShot(true);
    m_autoCloseTimer.setInterval(AUTO_CLOSE_MILLISECONDS);
    m_serverSaveTimer.setInterval(SERVER_SAVE_CHECK_MILLISECONDS);
    connect(&m_autoCloseTimer, &QTimer::timeout, this, &TCharacterSelectionController::onAutocloseTimer);
    connect(&m_serverSaveTimer, &QTimer::timeout, this, &TCharacterSelectionController::checkServerSave);
    connect(m_pPreventAutoCloseFilter, &TPreventAutoCloseEventFilter::preventAutoClose, this,
            &TCharacterSelectionController::onPreventAutoclose);
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::characterSelectionControllerOptionsChanged, this,
                &TCharacterSelectionController::onOptionsChanged);
    Q_EMIT showOutfitsChanged();
    rebuildCharacterList();
    Q_EMIT sortingChanged();
}

TCharacterSelectionController::~TCharacterSelectionController()
{
    // The filter sits on the application, not on the dialog, so a controller that goes while shown
    // takes it off itself.
    if (m_shown)
        QCoreApplication::instance()->removeEventFilter(m_pPreventAutoCloseFilter);
}

void TCharacterSelectionController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TCharacterSelectionController::showCharacterSelection()
{
    // What the player chose in the last showing is not carried into this one: it starts at the
    // character played last.
    if (!m_shown) {
        // The name is cleared first, so that chosenIndex() falls back on the last played
        // character, whose row holdChoice() then makes the chosen one.
        m_chosenName.clear();
        holdChoice();
        Q_EMIT chosenIndexChanged();
    }
    rebuildPremiumFeatures();
    createDialogItem();
    showDialog();
    // start() on a running timer begins the full interval again, so a second call while shown
    // extends the time.
    m_autoCloseTimer.start();
    m_serverSaveTimer.start();
    // m_shown still has its old value here, so a repeated call leaves the installed filter alone;
    // setting it earlier would skip the installation.
    if (!m_shown)
        QCoreApplication::instance()->installEventFilter(m_pPreventAutoCloseFilter);
    m_shown = true;
}

void TCharacterSelectionController::hideCharacterSelection()
{
    if (!m_shown)
        return;
    // Cleared first: a nested call from closeDialog() then returns at once, and
    // onPreventAutoclose() no longer starts the timer.
    m_shown = false;
    QCoreApplication::instance()->removeEventFilter(m_pPreventAutoCloseFilter);
    closeDialog();
    m_autoCloseTimer.stop();
    m_serverSaveTimer.stop();
}

QString TCharacterSelectionController::accountPremiumStatus() const
{
    return accountPremiumStatusText(m_accountStatus, m_premiumKind, m_premiumDays);
}

uint TCharacterSelectionController::sortColumn() const
{
    if (!m_pClientOptions)
        return DEFAULT_SORT_COLUMN;
    return uint(m_pClientOptions->getIntOption(EClientOption::CharacterSelectionSortColumn));
}

Qt::SortOrder TCharacterSelectionController::sortOrder() const
{
    const bool ascending = m_pClientOptions
        && m_pClientOptions->getBoolOption(EClientOption::CharacterSelectionSortAscendingOrder);
    return ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

bool TCharacterSelectionController::showGetPremiumButton() const
{
    // Kind 0 shows the button whatever the days; kind 1 shows it at 13 days and drops it at 14;
    // other kinds show none.
    return m_premiumKind == 0 || (m_premiumKind == 1 && m_premiumDays < PREMIUM_DAYS_SHOWN_AS_ENOUGH);
}

bool TCharacterSelectionController::showHiddenCharacters() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::CharacterSelectionShowHidden);
}

bool TCharacterSelectionController::showOutfits() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(EClientOption::CharacterSelectionShowOutfits);
}

bool TCharacterSelectionController::clientSettingSmoothFiltering() const
{
    return m_pClientOptions && m_pClientOptions->getIntOption(EClientOption::AntialiasingMode) == ANTIALIASING_SMOOTH;
}

void TCharacterSelectionController::setLastSelectedCharacterName(const QString& name)
{
    if (name == m_lastSelectedName)
        return;
    m_lastSelectedName = name;
    Q_EMIT characterListChanged();
    Q_EMIT chosenIndexChanged();
}

void TCharacterSelectionController::selectCharacterByName(const QString& name)
{
    // Hidden characters are not in the list but may still be the one to log in.
    confirmEntries({findEntry(name)});
    // Nothing pending means that the name is empty or unknown or its world is not listed; the
    // player then picks by hand.
    if (m_pendingLogins.empty())
        showCharacterSelection();
}

int TCharacterSelectionController::lastSelectedIndex() const
{
    // The cast holds because m_characterList is filled from buildCharacterRows(), which makes rows
    // of this type.
    const auto found = std::find_if(m_characterList.cbegin(), m_characterList.cend(), [this](const QObject* pRow) {
        return static_cast<const TCharacterInformationModelData*>(pRow)->characterName() == m_lastSelectedName;
    });
    return found == m_characterList.cend() ? 0 : int(found - m_characterList.cbegin());
}

int TCharacterSelectionController::chosenIndex() const
{
    if (m_characterList.isEmpty())
        return -1;
    const auto found = std::find_if(m_characterList.cbegin(), m_characterList.cend(), [this](const QObject* pRow) {
        return static_cast<const TCharacterInformationModelData*>(pRow)->characterName() == m_chosenName;
    });
    // Tries the chosen name, then the last played, then row 0. With rows A, B, C, last played B
    // and a chosen D that is gone, the result is 1.
    return found == m_characterList.cend() ? lastSelectedIndex() : int(found - m_characterList.cbegin());
}

void TCharacterSelectionController::holdChoice()
{
    // The row shown as chosen becomes the chosen character, so that it stays chosen when the rows
    // move, even before the player clicked any.
    const int index = chosenIndex();
    // An empty list keeps the old name, so that the choice is found again when the characters
    // return.
    if (index >= 0)
        m_chosenName = static_cast<const TCharacterInformationModelData*>(m_characterList.at(index))->characterName();
}

void TCharacterSelectionController::chooseIndex(int Index)
{
    if (Index < 0 || Index >= m_characterList.size())
        return;
    m_chosenName = static_cast<const TCharacterInformationModelData*>(m_characterList.at(Index))->characterName();
    Q_EMIT chosenIndexChanged();
}

void TCharacterSelectionController::clearTutorialFlag(const QString& name)
{
    // Both copies are cleared: a pending login was built from its entry earlier and does not
    // follow it. The rows are not rebuilt.
    for (auto& entry : m_characterEntries) {
        if (entry.name == name)
            entry.tutorial = false;
    }
    for (auto& login : m_pendingLogins) {
        if (login.characterName == name)
            login.tutorial = false;
    }
}

void TCharacterSelectionController::setAccountPremiumStatus(int premiumKind, quint16 premiumDays)
{
    if (premiumKind == m_premiumKind && premiumDays == m_premiumDays)
        return;
    m_premiumKind = premiumKind;
    m_premiumDays = premiumDays;
    Q_EMIT accountPremiumStatusChanged();
}

void TCharacterSelectionController::setCharacterList(const authentication::TCharacterList& characters,
                                                     const authentication::TWorldList& worlds,
                                                     const authentication::TPlaySessionData& sessionData)
{
    const std::vector<authentication::TCharacterListEntry> entries(characters.cbegin(), characters.cend());
    const TTournamentStanding standing{sessionData.tournamentTicketPurchaseState, sessionData.tournamentCyclePhase};
    // An equal answer ends here, so the rows stay as they are; a changed world alone, with the
    // same characters, still rebuilds them.
    if (entries == m_characterEntries && worlds == m_worlds
        && standing.ticketPurchaseState == m_tournamentStanding.ticketPurchaseState
        && standing.phase == m_tournamentStanding.phase)
        return;
    m_characterEntries = entries;
    m_worlds = worlds;
    m_tournamentStanding = standing;
    rebuildCharacterList();
}

void TCharacterSelectionController::setAccountStatus(int accountStatus)
{
    if (accountStatus == m_accountStatus)
        return;
    m_accountStatus = accountStatus;
    // The status line and the premium button read it: a frozen or suspended account shows so.
    Q_EMIT accountPremiumStatusChanged();
}

void TCharacterSelectionController::onCancelClicked()
{
    // Hides first, so that receivers of abort() find the dialog closed; abort() goes out even when
    // nothing was shown.
    hideCharacterSelection();
    Q_EMIT abort();
}

void TCharacterSelectionController::onCharacterSelectionConfirmed(QList<int> SelectedCharacters)
{
    std::vector<const authentication::TCharacterListEntry*> entries;
    for (const int index : SelectedCharacters) {
        // An index out of range is skipped. The others are turned into names, because the rows are
        // sorted and filtered and do not line up with m_characterEntries.
        if (index < 0 || index >= m_characterList.size())
            continue;
        const auto* pRow = static_cast<const TCharacterInformationModelData*>(m_characterList.at(index));
        entries.push_back(findEntry(pRow->characterName()));
    }
    confirmEntries(entries);
}

void TCharacterSelectionController::confirmEntries(
    const std::vector<const authentication::TCharacterListEntry*>& entries)
{
    // Each confirmation replaces the earlier pending logins, even when none of the new ones is
    // valid.
    m_pendingLogins.clear();
    for (const auto* pEntry : entries) {
        if (pEntry == nullptr || pEntry->name.isEmpty())
            continue;
        // Such a character has a row all the same, shown with the unknown world entry, so it can
        // be confirmed and has to be caught here.
        if (findWorld(pEntry->worldId) == nullptr) {
            qWarning().noquote() << "The character" << pEntry->name << "is on world" << pEntry->worldId
                                 << "that the login answer does not list; it cannot log in";
            continue;
        }
        m_pendingLogins.push_back(authentication::makeCharacterLoginData(*pEntry, m_worlds));
    }
    // Of several confirmed characters the first one is requested; the others wait in
    // m_pendingLogins.
    if (!m_pendingLogins.empty())
        Q_EMIT requestCharacterLogin(m_pendingLogins.front());
}

void TCharacterSelectionController::onGetPremiumClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenGetPremiumUrl>(0));
}

void TCharacterSelectionController::onMorePremiumFeaturesClicked()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(GAME_ACTION_MORE_PREMIUM_FEATURES));
}

void TCharacterSelectionController::onControllerFinished()
{
    destroyDialogItem();
}

void TCharacterSelectionController::setShowHiddenCharacters(bool Show)
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(EClientOption::CharacterSelectionShowHidden, Show);
}

void TCharacterSelectionController::setShowOutfits(bool Show)
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(EClientOption::CharacterSelectionShowOutfits, Show);
}

void TCharacterSelectionController::onOptionsChanged()
{
    Q_EMIT showOutfitsChanged();
    Q_EMIT showHiddenCharactersChanged();
    // Pins, hidden characters and the sort order are all read while building, so a changed option
    // means new rows. sortingChanged() follows once they stand in the new order.
    rebuildCharacterList();
    Q_EMIT sortingChanged();
}

void TCharacterSelectionController::setSortOrder(uint Column, Qt::SortOrder SordOrder)
{
    if (!m_pClientOptions)
        return;
    // Nothing is sorted here: the new order takes effect in the rebuild that onOptionsChanged()
    // does.
    m_pClientOptions->setIntOption(EClientOption::CharacterSelectionSortColumn, int(Column));
    m_pClientOptions->setBoolOption(EClientOption::CharacterSelectionSortAscendingOrder,
                                    SordOrder == Qt::AscendingOrder);
}

void TCharacterSelectionController::onPinnedChanged(QString CharName, bool IsPinned)
{
    if (!m_pClientOptions)
        return;
    const auto* pEntry = findEntry(CharName);
    if (pEntry == nullptr)
        return;
    std::set<QByteArray> pinned = m_pClientOptions->getPinnedCharacters();
    // The stored set holds digests instead of names; pinning twice or unpinning what is not pinned
    // leaves it as it was.
    if (IsPinned)
        pinned.insert(pinnedCharacterDigest(pEntry->name));
    else
        pinned.erase(pinnedCharacterDigest(pEntry->name));
    m_pClientOptions->setPinnedCharacters(pinned);
}

int TCharacterSelectionController::getCharacterIndexForSearchString(QString SearchString)
{
    // The first match in the shown order wins, anywhere in the name and in either case: "kn" finds
    // "Knight". An empty search matches the first row; -1 stands for no match.
    for (int index = 0; index < m_characterList.size(); ++index) {
        const auto* pRow = static_cast<const TCharacterInformationModelData*>(m_characterList.at(index));
        if (pRow->characterName().contains(SearchString, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

void TCharacterSelectionController::onAutocloseTimer()
{
    onCancelClicked();
}

void TCharacterSelectionController::onPreventAutoclose()
{
    // The signal restarts the full interval; once hidden, it must not start a timer whose end
    // would emit abort().
    if (m_shown)
        m_autoCloseTimer.start();
}

void TCharacterSelectionController::checkServerSave()
{
    const qint64 now = nowSeconds();
    const QDateTime lastReset = uihelpers::lastDailyResetTime(QDateTime::fromSecsSinceEpoch(now, Qt::UTC));
    // Compares with the last check, so that a reset counts once: with a last check at 1000, a
    // reset at 1030 and now 1060, the states are set back; the next check compares 1030 with 1060
    // and changes nothing.
    if (lastReset.toSecsSinceEpoch() > m_lastCheckSeconds) {
        for (auto& entry : m_characterEntries) {
            if (entry.dailyRewardState == TCharacterInformationModelData::DailyRewardStateCollected)
                entry.dailyRewardState = TCharacterInformationModelData::DailyRewardStateNotCollected;
        }
        rebuildCharacterList();
    }
    m_lastCheckSeconds = now;
}

void TCharacterSelectionController::rebuildCharacterList()
{
    // A timer slot and option signals lead here: nothing the building throws may escape into
    // the event loop. The signal goes out after the boundary, so that a receiver's fault stays
    // its own instead of being logged as this list's.
    QList<QObject*> rows;
    try {
        rows = buildCharacterRows();
    } catch (const std::exception& error) {
        qCritical() << "Rebuilding the character list failed:" << error.what();
        // The old rows and the choice stay in use, and no signal goes out.
        return;
    }
    const QList<QObject*> previous = std::exchange(m_characterList, rows);
    // Comes after the exchange, as it reads the new rows, and before the signals, so that the view
    // finds the choice settled. If the chosen character lost its row, the last played one or row 0
    // takes its place for good.
    holdChoice();
    Q_EMIT characterListChanged();
    Q_EMIT chosenIndexChanged();
    // The view lets go of the old rows only after the signal.
    for (QObject* pRow : previous)
        pRow->deleteLater();
}

QList<QObject*> TCharacterSelectionController::buildCharacterRows()
{
    // Owned here until every row is made, so that a throw leaves no half-built list behind.
    std::vector<std::unique_ptr<TCharacterInformationModelData>> rows;
    // Without options there is no switch to bring hidden characters back, so they are listed;
    // showHiddenCharacters() alone would answer false.
    const bool listHidden = !m_pClientOptions || showHiddenCharacters();
    const auto unknownWorld = unknownWorldEntry();
    for (const auto& entry : m_characterEntries) {
        if (entry.isHidden && !listHidden)
            continue;
        const auto* pWorld = findWorld(entry.worldId);
        rows.push_back(std::make_unique<TCharacterInformationModelData>(
            characterRowValues(entry, pWorld ? *pWorld : unknownWorld, m_tournamentStanding, isPinned(entry.name))));
    }
    const TCharacterRowOrder order(m_collator, int(sortColumn()), sortOrder());
    // Stable, so characters that the order holds equal keep the order of m_characterEntries.
    std::stable_sort(rows.begin(), rows.end(),
                     [&order](const auto& pLeft, const auto& pRight) { return order(*pLeft, *pRight); });
    QList<QObject*> list;
    list.reserve(int(rows.size()));
    for (auto& pRow : rows) {
        // From here the Qt parent owns the row; release() comes after, so that it has an owner
        // throughout.
        pRow->setParent(this);
        list.append(pRow.release());
    }
    return list;
}

void TCharacterSelectionController::rebuildPremiumFeatures()
{
    m_premiumFeatures.clear();
    Q_EMIT premiumFeaturesChanged();
    if (m_premiumMessages.size() >= std::size_t(SHOWN_PREMIUM_FEATURES) && m_pRandomNumberGenerator) {
        std::vector<quint8> preferred;
        for (const quint8 id : PREFERRED_PREMIUM_FEATURES) {
            if (m_premiumMessages.count(id) != 0)
                preferred.push_back(id);
        }
        std::vector<quint8> all;
        for (const auto& [id, pMessage] : m_premiumMessages)
            all.push_back(id);
        const auto take = [&](std::vector<quint8>& from) {
            // The id leaves both lists, so that no feature shows twice: drawing 3 from preferred
            // {0, 3} with all {0, 1, 3} leaves {0} and {0, 1}.
            const quint8 id = takeRandomCandidate(from, *m_pRandomNumberGenerator);
            preferred.erase(std::remove(preferred.begin(), preferred.end(), id), preferred.end());
            all.erase(std::remove(all.begin(), all.end(), id), all.end());
            // The list borrows the message: m_premiumMessages keeps the owning pointer and must
            // not drop it while it is listed.
            m_premiumFeatures.append(m_premiumMessages.at(id).get());
        };
        // One pick comes from the preferred ids that have a message, the others from whatever is
        // left, preferred ones included.
        if (!preferred.empty())
            take(preferred);
        while (m_premiumFeatures.size() < SHOWN_PREMIUM_FEATURES && !all.empty())
            take(all);
    }
    Q_EMIT premiumFeaturesChanged();
}

const authentication::TCharacterListEntry* TCharacterSelectionController::findEntry(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = std::find_if(m_characterEntries.cbegin(), m_characterEntries.cend(),
                                    [&name](const auto& entry) { return entry.name == name; });
    // Points into m_characterEntries, so it holds until setCharacterList() replaces them; of equal
    // names the first is found.
    return found == m_characterEntries.cend() ? nullptr : &*found;
}

const authentication::TWorldListEntry* TCharacterSelectionController::findWorld(qint32 worldId) const
{
    const auto found = m_worlds.find(worldId);
    return found == m_worlds.cend() ? nullptr : &found->second;
}

bool TCharacterSelectionController::isPinned(const QString& name) const
{
    return m_pClientOptions && m_pClientOptions->getPinnedCharacters().count(pinnedCharacterDigest(name)) != 0;
}

qint64 TCharacterSelectionController::nowSeconds() const
{
    // Milliseconds are cut to whole seconds, 1999 giving 1; without a clock the system time is
    // used.
    return m_pClock ? m_pClock->currentTimestampMilliseconds() / 1000 : QDateTime::currentSecsSinceEpoch();
}

}  // namespace marok::gamewindow
