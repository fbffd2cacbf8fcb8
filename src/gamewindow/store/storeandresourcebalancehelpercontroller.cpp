/*
 * Copies balances from the storages of the current game session and tells QML when they change.
 * Connecting to a session drops the old connections, takes the session's storages, connects their
 * signals and then runs every update slot once, so the values are right before the first signal
 * arrives. From then on each slot compares the storage with the stored copy and emits only on a
 * difference. A storage that the session does not provide has its values set to defaults, except
 * for the store balance, which stays. Store coins are handed out as an object that is replaced as
 * a whole on a change.
 */
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"

#include "exaltation/exaltationstorage.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gamewindow/store/qmlstorebalance.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "shared/text/numbertext.h"
#include "store/storestorage.h"
#include "tournament/tournamentinformationstorage.h"

#include <utility>

namespace marok::gamewindow {

// Starts with a default balance object, so storeBalance is non-null before any session exists.
// onStoreBalanceChanged relies on this, as it dereferences the pointer unchecked.
TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
    , m_pStoreBalance(std::make_unique<store::TQmlStoreBalance>())
{
}

// Disconnects while the members still exist; QObject's own destructor would do so only after they
// are gone. The destructor also has to be defined in this source file, where TQmlStoreBalance is a
// complete type for the unique_ptr.
TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController()
{
    m_connections.disconnectAll();
}

// Both arguments must have exactly the same type, because T is deduced from each. That is why some
// callers cast the storage's value to the member's type.
template <typename T>
bool TStoreAndResourceBalanceHelperController::assignChanged(T& member, T value)
{
    if (member == value)
        return false;
    member = value;
    return true;
}

void TStoreAndResourceBalanceHelperController::connectToGameSession(
    std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // Comes first, so that no signal of the old session reaches a slot while the sources are being
    // exchanged.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Runs for an empty session too, which clears the pointers and lets go of the old session's
    // storages.
    takeSources();
    // Returning here is what keeps the last values on display: the slots below would find no
    // sources and reset most of them.
    if (!m_pGameSession)
        return;
    // Connected before the first update, so a change made from here on is not missed.
    connectSources();
    // Needed because the signals report later changes only. Values equal to those of the previous
    // session emit nothing.
    onGoldBalanceChanged();
    onStoreBalanceChanged();
    onTournamentTicketVouchersChanged();
    onPreyWildcardsChanged();
    onPreyHuntingTaskTokensChanged();
    onExaltedCurrencyBalanceChanged();
}

// Each pointer is replaced on every call, to null if there is no session, so no source of an
// earlier session can remain.
void TStoreAndResourceBalanceHelperController::takeSources()
{
    const auto& pSession = m_pGameSession;
    m_pPlayerData = pSession ? pSession->getPlayerData() : nullptr;
    m_pStoreStorage = pSession ? pSession->getStoreStorage() : nullptr;
    m_pTournamentStorage = pSession ? pSession->getTournamentInformationStorage() : nullptr;
    m_pPreyStorage = pSession ? pSession->getPreyStorage() : nullptr;
    m_pHuntingTaskStorage = pSession ? pSession->getPreyHuntingTaskStorage() : nullptr;
    m_pExaltationStorage = pSession ? pSession->getExaltationStorage() : nullptr;
}

// Skips a missing source. Its slot then runs only from connectToGameSession, where it takes the
// branch for a null pointer. Every connection is handed to m_connections, since one left out would
// survive the change of session.
void TStoreAndResourceBalanceHelperController::connectSources()
{
    using Self = TStoreAndResourceBalanceHelperController;
    if (m_pPlayerData)
        m_connections.addConnection(
            connect(m_pPlayerData.get(), &game::TPlayerData::playerDataChanged, this, &Self::onGoldBalanceChanged));
    // Amount and updating state have separate signals but share one slot, because both are part of
    // the same balance object.
    if (m_pStoreStorage) {
        m_connections.addConnection(
            connect(m_pStoreStorage.get(), &store::TStoreStorage::balanceChanged, this, &Self::onStoreBalanceChanged));
        m_connections.addConnection(connect(m_pStoreStorage.get(), &store::TStoreStorage::balanceUpdatingChanged, this,
                                            &Self::onStoreBalanceChanged));
    }
    if (m_pTournamentStorage)
        m_connections.addConnection(connect(m_pTournamentStorage.get(),
                                            &tournament::TTournamentInformationStorage::ticketVoucherBalanceChanged,
                                            this, &Self::onTournamentTicketVouchersChanged));
    if (m_pPreyStorage)
        m_connections.addConnection(connect(m_pPreyStorage.get(), &prey::TPreyStorage::preyWildcardAmountChanged, this,
                                            &Self::onPreyWildcardsChanged));
    if (m_pHuntingTaskStorage)
        m_connections.addConnection(connect(m_pHuntingTaskStorage.get(),
                                            &prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged, this,
                                            &Self::onPreyHuntingTaskTokensChanged));
    // The dust limit is announced apart from the amounts, yet one slot re-reads all four values
    // whichever signal came.
    if (m_pExaltationStorage) {
        m_connections.addConnection(connect(m_pExaltationStorage.get(),
                                            &exaltation::TExaltationStorage::exaltedCurrencyBalanceChanged, this,
                                            &Self::onExaltedCurrencyBalanceChanged));
        m_connections.addConnection(connect(m_pExaltationStorage.get(),
                                            &exaltation::TExaltationStorage::currentDustLimitChanged, this,
                                            &Self::onExaltedCurrencyBalanceChanged));
    }
}

// Callers should read this again after storeBalanceChanged and not keep the pointer, as the object
// behind it is replaced.
QObject* TStoreAndResourceBalanceHelperController::storeBalance() const
{
    return m_pStoreBalance.get();
}

// The sum is formed on each read from the two stored parts, so it needs no update of its own.
QString TStoreAndResourceBalanceHelperController::totalGoldBalanceString() const
{
    return marok::shared::formatNumberWithThousandSeparators(totalGoldBalance());
}

QString TStoreAndResourceBalanceHelperController::bankGoldBalanceString() const
{
    return marok::shared::formatNumberWithThousandSeparators(m_bankGold);
}

QString TStoreAndResourceBalanceHelperController::inventoryGoldBalanceString() const
{
    return marok::shared::formatNumberWithThousandSeparators(m_inventoryGold);
}

bool TStoreAndResourceBalanceHelperController::canAffordWithTotalGoldBalance(int Price) const
{
    // The test for 0 or below must come before the conversion: -5 as quint64 would be
    // 18446744073709551611 and never affordable. With 1000 in the bank and 250 in the inventory,
    // 1250 is affordable and 1251 is not.
    return Price <= 0 || totalGoldBalance() >= quint64(Price);
}

void TStoreAndResourceBalanceHelperController::onGoldBalanceChanged()
{
    // Reached only when a session is connected that has no player data. The signal goes out
    // without a comparison, even if the amounts were already zero.
    if (!m_pPlayerData) {
        // The guild-bank flag is never taken back: the player data never clears it either.
        m_bankGold = 0;
        m_inventoryGold = 0;
        m_guildBankGold = 0;
        Q_EMIT goldBalanceChanged();
        return;
    }
    const game::TPlayerData& playerData = *m_pPlayerData;
    // Bitwise or: every amount is stored, whichever differed first.
    const bool changed = assignChanged(m_bankGold, playerData.getBankGoldBalance())
        | assignChanged(m_inventoryGold, playerData.getInventoryGoldBalance())
        | assignChanged(m_guildBankGold, playerData.getGuildBankGoldBalance())
        | assignChanged(m_hasGuildBankGoldBalance, playerData.hasGuildBankGoldBalance());
    // One signal serves all gold properties, so a change in several amounts is still announced
    // once.
    if (changed)
        Q_EMIT goldBalanceChanged();
}

void TStoreAndResourceBalanceHelperController::onStoreBalanceChanged()
{
    // Without a store storage the last balance stays, unlike in the other slots, which go back to
    // defaults and emit.
    if (!m_pStoreStorage)
        return;
    const store::TStoreBalance balance = m_pStoreStorage->getBalance();
    // The updating state is not part of the record, so it is compared with the object currently
    // shown.
    const bool updating = m_pStoreStorage->isBalanceUpdating();
    // Reserved coins alone are no change: the record's comparison leaves them out.
    if (balance == m_cachedStoreBalance && updating == m_pStoreBalance->isUpdating())
        return;
    // Stored before the new object is built, since that object is constructed from the cached
    // record.
    m_cachedStoreBalance = balance;
    // QML may still hold the old object until it re-reads the property.
    std::unique_ptr<store::TQmlStoreBalance> pOld = std::exchange(
        m_pStoreBalance, std::make_unique<store::TQmlStoreBalance>(m_cachedStoreBalance, updating));
    // Emitted after the exchange, so whoever reads the property in response already gets the new
    // object.
    Q_EMIT storeBalanceChanged();
    // The release is essential: left in the unique_ptr, the old object would be deleted at the end
    // of this function instead of later from the event loop.
    pOld.release()->deleteLater();
}

void TStoreAndResourceBalanceHelperController::onTournamentTicketVouchersChanged()
{
    if (!m_pTournamentStorage) {
        m_tournamentTicketVouchers = 0;
        Q_EMIT tournamentTicketVouchersChanged();
        return;
    }
    // The cast gives the value the member's type, as assignChanged requires.
    if (assignChanged(m_tournamentTicketVouchers, int(m_pTournamentStorage->getTicketVoucherBalance())))
        Q_EMIT tournamentTicketVouchersChanged();
}

void TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged()
{
    if (!m_pPreyStorage) {
        m_preyWildcards = 0;
        Q_EMIT preyWildcardsChanged();
        return;
    }
    // There is no cast here, so the getter has to return int for the template to compile; the same
    // holds for the hunting-task tokens.
    if (assignChanged(m_preyWildcards, m_pPreyStorage->getPreyWildcardAmount()))
        Q_EMIT preyWildcardsChanged();
}

void TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged()
{
    if (!m_pHuntingTaskStorage) {
        m_preyHuntingTaskTokens = 0;
        Q_EMIT preyHuntingTaskTokensChanged();
        return;
    }
    if (assignChanged(m_preyHuntingTaskTokens, m_pHuntingTaskStorage->getTokenAmount()))
        Q_EMIT preyHuntingTaskTokensChanged();
}

void TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged()
{
    if (!m_pExaltationStorage) {
        m_exaltedDust = 0;
        // The maximum goes back to the starting limit of 100, not to 0, matching the member's
        // initial value.
        m_exaltedDustMaximum = INITIAL_DUST_MAXIMUM;
        m_exaltedSlivers = 0;
        m_exaltedCores = 0;
        Q_EMIT exaltedCurrencyBalanceChanged();
        return;
    }
    const exaltation::TExaltationStorage& storage = *m_pExaltationStorage;
    // As with the gold, the operands are joined by a bitwise or so that all four are stored. With
    // a logical or, a change in dust would leave the maximum, slivers and cores at their old
    // values. The casts match the narrow member types.
    const bool changed = assignChanged(m_exaltedDust, quint8(storage.getExaltedDust()))
        | assignChanged(m_exaltedDustMaximum, quint8(storage.getCurrentDustLimit()))
        | assignChanged(m_exaltedSlivers, quint16(storage.getExaltedSlivers()))
        | assignChanged(m_exaltedCores, quint16(storage.getExaltedCores()));
    if (changed)
        Q_EMIT exaltedCurrencyBalanceChanged();
}

}  // namespace marok::gamewindow
