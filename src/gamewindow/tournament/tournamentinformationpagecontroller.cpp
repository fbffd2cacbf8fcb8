/*
 * Feeds the information page from the game session and turns its ticket buttons into game actions.
 * A change signal from the tournament storage runs a slot that reads the record again, and
 * replaceWrapper swaps the snapshot and notifies the view. Balance changes are only passed on, and
 * the remaining phase time is worked out at each call instead of being stored. The methods look up
 * the session's objects anew each time and accept that the session or one of its parts is missing.
 */
#include "gamewindow/tournament/tournamentinformationpagecontroller.h"

#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "gameactions/dialogactions.h"
#include "shared/clock/clockservice.h"
#include "store/storegameactions.h"
#include "store/storestorage.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace {

// The game action that opens the web page for creating a tournament character.
constexpr int OPEN_TOURNAMENT_CHARACTER_WEBSITE_ACTION = 186;
// The store's deep links to the restricted-store ticket, before and after the tournament began.
constexpr int STORE_OFFER_RESTRICTED_TICKET = 13;
constexpr int STORE_OFFER_RESTRICTED_TICKET_LATE_REGISTRATION = 15;

}  // namespace

TTournamentInformationPageController::TTournamentInformationPageController() = default;

TTournamentInformationPageController::~TTournamentInformationPageController()
{
    // Both sources can outlive this page, so their signals are cut while the snapshots still
    // exist. The premium handle needs the explicit call, because a QMetaObject::Connection does
    // not disconnect when it is destroyed.
    m_sessionConnections.disconnectAll();
    QObject::disconnect(m_premiumConnection);
}

void TTournamentInformationPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // The old connections go before the session is swapped. The slots read m_pGameSession, so a
    // late signal from the previous storage would otherwise make them load records from the new
    // session.
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    // Each source is optional, and a missing one just leaves its connections out. Connecting does
    // not fill the snapshots; the slots run when the storage next signals.
    if (const auto pStorage = m_pGameSession->getTournamentInformationStorage()) {
        using S = marok::tournament::TTournamentInformationStorage;
        m_sessionConnections.addConnection(connect(pStorage.get(), &S::purchaseDataChanged, this,
                                                   &TTournamentInformationPageController::onPurchaseDataChanged));
        m_sessionConnections.addConnection(connect(pStorage.get(), &S::phaseDataChanged, this,
                                                   &TTournamentInformationPageController::onPhaseDataChanged));
        m_sessionConnections.addConnection(connect(pStorage.get(), &S::configurationDataChanged, this,
                                                   &TTournamentInformationPageController::onConfigurationDataChanged));
        // Connected signal to signal. Vouchers, player data and store balance come from three
        // objects, and listeners hear of them through the one balanceChanged.
        m_sessionConnections.addConnection(connect(pStorage.get(), &S::ticketVoucherBalanceChanged, this,
                                                   &TTournamentInformationPageController::balanceChanged));
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        m_sessionConnections.addConnection(connect(pPlayerData.get(), &marok::game::TPlayerData::playerDataChanged,
                                                   this, &TTournamentInformationPageController::balanceChanged));
    if (const auto pStore = m_pGameSession->getStoreStorage())
        m_sessionConnections.addConnection(connect(pStore.get(), &marok::store::TStoreStorage::balanceChanged, this,
                                                   &TTournamentInformationPageController::balanceChanged));
    // The balances now belong to another session, so listeners read them once without waiting for
    // a source to change.
    Q_EMIT balanceChanged();
}

void TTournamentInformationPageController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Without this the previous storage would go on triggering premiumStateChanged. On the first
    // call the handle is still empty, and disconnecting it does nothing.
    QObject::disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    if (!m_pPremiumTimeStorage)
        return;
    m_premiumConnection = connect(m_pPremiumTimeStorage.get(), &marok::game::TPremiumTimeStorage::premiumTimeChanged,
                                  this, &TTournamentInformationPageController::premiumStateChanged);
    Q_EMIT premiumStateChanged();
}

int TTournamentInformationPageController::currentPlayerLevel() const
{
    // Without a session or player data the level reads 0.
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getLevel() : 0;
}

bool TTournamentInformationPageController::isPremiumAccount() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

void TTournamentInformationPageController::showDialogTab()
{
    if (!m_pGameSession)
        return;
    // Sent at each showing of the tab, not just the first, so a reopened page asks again.
    if (const auto pHandler = m_pGameSession->getTournamentProtocolMessageHandler())
        pHandler->requestTournamentInformation();
}

// Nothing stops on hiding: the session connections stay, and the snapshots keep following the
// storage while another tab is shown.
void TTournamentInformationPageController::hideDialogTab() { }

template <typename TWrapper, typename TRecord>
void TTournamentInformationPageController::replaceWrapper(std::unique_ptr<TWrapper>& pWrapper,
                                                          const std::optional<TRecord>& record,
                                                          void (TTournamentInformationPageController::*changed)())
{
    // The move leaves pWrapper null, so without a record the getter already returns null when the
    // signal goes out. The old snapshot lives in the local until the function ends.
    std::unique_ptr<TWrapper> pOld = std::move(pWrapper);
    if (record)
        pWrapper = std::make_unique<TWrapper>(*record);
    // Going from no snapshot to no snapshot stays silent; a first record, a replacement and a
    // removal each notify.
    if (pOld || pWrapper)
        Q_EMIT(this->*changed)();
}

void TTournamentInformationPageController::onPhaseDataChanged()
{
    // A missing session or storage counts as no record, so the snapshot is then removed. The two
    // slots below work alike.
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    replaceWrapper(m_pPhaseData, pStorage ? pStorage->getPhaseData() : std::nullopt,
                   &TTournamentInformationPageController::phaseDataChanged);
}

void TTournamentInformationPageController::onConfigurationDataChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    replaceWrapper(m_pConfigurationData, pStorage ? pStorage->getConfigurationData() : std::nullopt,
                   &TTournamentInformationPageController::configurationDataChanged);
}

void TTournamentInformationPageController::onPurchaseDataChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    replaceWrapper(m_pPurchaseData, pStorage ? pStorage->getPurchaseData() : std::nullopt,
                   &TTournamentInformationPageController::purchaseDataChanged);
}

int TTournamentInformationPageController::calculateCurrentRemainingPhaseSeconds() const
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    if (!pStorage)
        return 0;
    const auto phase = pStorage->getPhaseData();
    const auto pClock = pStorage->getClockService();
    if (!phase || !pClock)
        return 0;
    // Server values in 64 bits: a huge remaining time neither wraps nor turns negative.
    const qint64 nowSeconds = pClock->currentTimestampMilliseconds() / 1000;
    // Receipt time plus remaining time is the moment the phase ends. Received at second 1000 with
    // 600 left, a clock of 1200500 ms gives 1200 and so 400 seconds; at second 1700 the sum is
    // -100 and the result 0.
    const qint64 remaining = pStorage->getPhaseReceiptTime() + phase->RemainingPhaseSeconds - nowSeconds;
    // Clamped before the cast, since a larger 64-bit value would not fit the int.
    return static_cast<int>(std::clamp<qint64>(remaining, 0, std::numeric_limits<int>::max()));
}

// A regular ticket goes to the configuration dialog, and so does a restricted one when a voucher
// is there. A restricted ticket without vouchers leads to the store, and other server types do
// nothing.
void TTournamentInformationPageController::buyTicket(int ServerType)
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    // Without a storage the count is 0, which sends a restricted ticket to the store.
    const quint32 vouchers = pStorage ? pStorage->getTicketVoucherBalance() : 0;
    if (ServerType == RegularServer || (ServerType == RestrictedStoreServer && vouchers > 0)) {
        Q_EMIT publishGameAction(
            std::make_shared<gameactions::TGameActionOpenTournamentTicketConfigurationDialog>(quint32(ServerType), 0));
        return;
    }
    if (ServerType != RestrictedStoreServer)
        return;
    // An unknown phase counts as not running. Type 2 with no vouchers thus opens offer 15 while
    // the phase is Running and offer 13 otherwise.
    const auto phase = pStorage ? pStorage->getPhaseData() : std::nullopt;
    const bool running = phase && phase->CurrentPhase == marok::tournament::ETournamentPhase::Running;
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionOpenStore>(store::TStoreOpenParameters::openByOfferType(
            0, running ? STORE_OFFER_RESTRICTED_TICKET_LATE_REGISTRATION : STORE_OFFER_RESTRICTED_TICKET)));
}

void TTournamentInformationPageController::configureTicket(int ServerType)
{
    // A negative number would wrap in the cast to quint32, -1 becoming 4294967295. Other values
    // pass unfiltered, unlike in buyTicket, and the action's last argument is 1 here but 0 there.
    if (ServerType < 0)
        return;
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionOpenTournamentTicketConfigurationDialog>(quint32(ServerType), 1));
}

void TTournamentInformationPageController::createTournamentCharacter()
{
    Q_EMIT publishGameAction(
        std::make_shared<gameactions::TGameActionSimple>(OPEN_TOURNAMENT_CHARACTER_WEBSITE_ACTION));
}

}  // namespace marok::gamewindow
