/*
 * Turns the tournament characters held by the game session's storage into card objects for QML and
 * runs the page around them. A storage signal makes the page controller replace its cards with new
 * ones, so a card's data stays as its constructor copied it. Claiming runs from claimItems through
 * a yes/no question to sendClaims, and the ids are checked against the cards both before and after
 * the question. One flag decides whether the cards or the embedded character information shows;
 * connectToGameSession resets the cards, that flag, the phase and the ticket state before it
 * listens to the new session.
 */
#include "gamewindow/tournament/tournamentcharacterpagecontroller.h"

#include "appearances/outfitqmlmodel.h"
#include "creatures/creature.h"
#include "game/igamesession.h"
#include "gameactions/gameaction.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "uihelpers/texts.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(tournamentCharacterPageLog, "marok.gamewindow.tournament.characters")

// The game action that opens the web page for creating a tournament character.
constexpr int OPEN_TOURNAMENT_CHARACTER_WEBSITE = 186;

using marok::tournament::TTournamentCharacterInfoData;

}  // namespace

TItemRewardsModel::TItemRewardsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

// QML delegates bind to these names as strings, so a renamed role breaks the view without a
// compile error.
QHash<int, QByteArray> TItemRewardsModel::roleNames() const
{
    return {{ItemIdRole, "itemid"}, {AppearanceTypeIdRole, "appearancetypeid"}, {AmountRole, "amount"}};
}

// The narrow integer fields are widened to int for QML. An unknown role gives an invalid QVariant,
// the usual answer of a Qt model.
QVariant TItemRewardsModel::entryData(const TItemRewardInfo& row, int role) const
{
    switch (role) {
    case ItemIdRole:
        return static_cast<int>(row.ItemId);
    case AppearanceTypeIdRole:
        return static_cast<int>(row.AppearanceTypeId);
    case AmountRole:
        return static_cast<int>(row.Amount);
    default:
        return {};
    }
}

void TItemRewardsModel::setItems(std::vector<TTournamentCharacterInfoData::TUnclaimedItem> unclaimed,
                                 std::vector<TTournamentCharacterInfoData::TClaimedItem> claimed)
{
    m_unclaimed = std::move(unclaimed);
    m_claimed = std::move(claimed);
    rebuild();
}

void TItemRewardsModel::setMinimumItemCount(int count)
{
    // An equal count returns early, which saves a rebuild and ends the chain when a QML binding
    // writes back the value it has just read.
    if (count == m_minimumItemCount)
        return;
    m_minimumItemCount = count;
    rebuild();
    Q_EMIT minimumItemCountChanged();
}

// Makes the whole row list anew from the two stored lists and the minimum. With 2 unclaimed items,
// 1 claimed item and a minimum of 5 there are 3 real rows and 2 empty ones; with a minimum of 2
// the 3 real rows all stay.
void TItemRewardsModel::rebuild()
{
    std::vector<TItemRewardInfo> rows;
    rows.reserve(m_unclaimed.size() + m_claimed.size());
    // The braces fill ItemId, AppearanceTypeId and Amount in the order the struct declares them,
    // so reordering its fields would mix up the values here.
    for (const auto& item : m_unclaimed)
        rows.push_back({item.RewardId, item.TypeId, 0});
    for (const auto& item : m_claimed)
        rows.push_back({0, item.TypeId, item.Amount});
    // The test for a positive minimum must come first: a negative count cast to size_t would
    // become a huge number and resize would try to allocate it. Here resize only lengthens the
    // list, with all-zero rows.
    if (m_minimumItemCount > 0 && rows.size() < static_cast<std::size_t>(m_minimumItemCount))
        rows.resize(static_cast<std::size_t>(m_minimumItemCount));
    setEntries(rows);
}

TTournamentRewardSummaryQml::TTournamentRewardSummaryQml(uint tournamentCoins, uint marokCoins, uint vouchers,
                                                         QObject* pParent)
    : QObject(pParent)
    , m_tournamentCoins(tournamentCoins)
    , m_marokCoins(marokCoins)
    , m_vouchers(vouchers)
{
}

// Copies the data and fills the three child objects from it. They have the card as their QObject
// parent, so they are deleted with it and need no cleanup in the destructor.
TTournamentCharacterInfoQml::TTournamentCharacterInfoQml(const TTournamentCharacterInfoData& data, bool restricted,
                                                         QObject* pParent)
    : QObject(pParent)
    , m_data(data)
    , m_restricted(restricted)
    , m_pOutfit(new TOutfitQmlModel(this))
    , m_pRewardSummary(
          new TTournamentRewardSummaryQml(data.TournamentCoinsWon, data.MarokCoinsWon, data.VouchersWon, this))
    , m_pItems(new TItemRewardsModel(this))
{
    m_pOutfit->setOutfitID(data.OutfitLookType);
    m_pOutfit->setColors(data.OutfitHead, data.OutfitTorso, data.OutfitLegs, data.OutfitDetail);
    m_pOutfit->setFirstAddOn(data.OutfitAddon1);
    m_pOutfit->setSecondAddOn(data.OutfitAddon2);
    m_pOutfit->setObjectOutfit(false);
    m_pItems->setItems(data.UnclaimedItems, data.ClaimedItems);
}

TTournamentCharacterInfoQml::~TTournamentCharacterInfoQml() = default;

QObject* TTournamentCharacterInfoQml::outfit() const
{
    return m_pOutfit;
}

QObject* TTournamentCharacterInfoQml::totalRewards() const
{
    return m_pRewardSummary;
}

QObject* TTournamentCharacterInfoQml::itemRewardsModel() const
{
    return m_pItems;
}

// Rank 0 stands for no rank yet and has its own text. The date and the rank text go into one
// two-argument arg call, which replaces both markers in a single pass, so a percent sign and digit
// inside the date text are not taken for a marker.
QString TTournamentCharacterInfoQml::highestRank() const
{
    if (m_data.HighestRank == 0)
        return qtTrId("tournament_information_character_no_highest_rank");
    return qtTrId("tournament_information_character_highest_rank")
        .arg(m_data.HighestRank)
        .arg(marok::uihelpers::dateText(m_data.HighestRankDate), m_data.HighestRankText);
}

QString TTournamentCharacterInfoQml::totalPlaytime() const
{
    return marok::uihelpers::durationShortText(m_data.TotalPlaytime);
}

// Searches the copied unclaimed list and not the model rows, where claimed and empty slots carry
// the reward id 0 and would match a search for 0.
bool TTournamentCharacterInfoQml::hasUnclaimedItem(quint8 itemId) const
{
    return std::any_of(m_data.UnclaimedItems.begin(), m_data.UnclaimedItems.end(),
                       [itemId](const auto& item) { return item.RewardId == itemId; });
}

// Hands the options on to the embedded controller and relays its game actions as the page's own,
// so an owner has to connect only to this page.
TTournamentCharacterPageController::TTournamentCharacterPageController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pCharacterInfo(
        std::make_unique<TCharacterInfoDialogController>(pEngine, pParentItem, std::move(pClientOptions)))
    , m_claimConfirmation(pEngine, pParentItem)
{
    m_claimConfirmation.m_CloseDialogOnButtonClick = true;
    m_claimConfirmation.m_UseStyledText = true;
    connect(m_pCharacterInfo.get(), &TCharacterInfoDialogController::publishGameAction, this,
            &TTournamentCharacterPageController::publishGameAction);
    connect(m_pCharacterInfo.get(), &TCharacterInfoDialogController::errorLoadingCharacter, this,
            &TTournamentCharacterPageController::onTournamentCharacterLoadingError);
}

// The base class would drop this object's connections only after the members are destroyed.
// Disconnecting first keeps a late signal from reaching a slot that uses a member already gone.
TTournamentCharacterPageController::~TTournamentCharacterPageController()
{
    m_claimConnections.disconnectAll();
    m_sessionConnections.disconnectAll();
}

// Also serves for leaving a session, with a null pointer. Nothing is read from the new storage
// here: cards, phase and ticket state keep their defaults until the storage signals a change.
void TTournamentCharacterPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_sessionConnections.disconnectAll();
    // The old cards are moved out but kept alive across the signal. QML reads the properties again
    // during it, gets null and lets go of the old objects, which are deleted only afterwards.
    std::unique_ptr<TTournamentCharacterInfoQml> pOldRegular = std::move(m_pRegularCard);
    std::unique_ptr<TTournamentCharacterInfoQml> pOldRestricted = std::move(m_pRestrictedCard);
    Q_EMIT tournamentCharacterChanged();
    pOldRegular.reset();
    pOldRestricted.reset();
    m_showOverview = true;
    Q_EMIT pageDisplayModeChanged();
    // Phase and ticket state go back to the same defaults as in a new controller. The change
    // handlers compare with these values, so a first report equal to the default rightly sends no
    // signal.
    m_currentPhase = marok::tournament::ETournamentPhase::Finished;
    Q_EMIT phaseChanged();
    m_ticketPurchaseState = marok::tournament::ETournamentTicketPurchaseState::NoTicket;
    Q_EMIT ticketPurchaseStateChanged();
    // Passes a copy of the pointer and must stay ahead of the next line, which moves the parameter
    // away and leaves it null.
    m_pCharacterInfo->connectToGameSession(pGameSession);
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pStorage = m_pGameSession->getTournamentInformationStorage()) {
            using S = marok::tournament::TTournamentInformationStorage;
            using P = TTournamentCharacterPageController;
            // Each connection to the storage is kept in the session's manager, so that the next
            // call of this method can cut them all together.
            m_sessionConnections.addConnection(
                connect(pStorage.get(), &S::infoRegularCharactersDataChanged, this, &P::onTournamentCharacterChanged));
            m_sessionConnections.addConnection(connect(pStorage.get(), &S::infoRestrictedStoreCharactersDataChanged,
                                                       this, &P::onTournamentCharacterChanged));
            m_sessionConnections.addConnection(
                connect(pStorage.get(), &S::phaseDataChanged, this, &P::onPhaseDataChanged));
            m_sessionConnections.addConnection(
                connect(pStorage.get(), &S::purchaseDataChanged, this, &P::onPurchaseDataChanged));
        }
    }
    // Comes last because isTournamentWorld reads m_pGameSession; sent earlier, it would make QML
    // read the answer for the previous session.
    Q_EMIT isTournamentWorldChanged();
}

void TTournamentCharacterPageController::setPremiumTimeStorage(
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pCharacterInfo->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

QObject* TTournamentCharacterPageController::characterInfoController() const
{
    return m_pCharacterInfo.get();
}

// Without a session the answer is false, and the world type is not asked for.
bool TTournamentCharacterPageController::isTournamentWorld() const
{
    return m_pGameSession && m_pGameSession->getWorldTournamentType() != marok::game::WorldTournamentTypeNone;
}

// Nothing needs preparing, because the storage's signals update the cards whether or not this tab
// shows.
void TTournamentCharacterPageController::showDialogTab() { }

void TTournamentCharacterPageController::hideDialogTab()
{
    backToOverview();
}

// An error that arrives while the cards already show is ignored, so it causes no needless hide or
// signal.
void TTournamentCharacterPageController::onTournamentCharacterLoadingError()
{
    if (m_showOverview)
        return;
    backToOverview();
}

// The embedded controller is hidden only if it was showing, and this must be tested before the
// flag is set. The signal is sent in either case.
void TTournamentCharacterPageController::backToOverview()
{
    if (!m_showOverview)
        m_pCharacterInfo->hideDialogTab();
    m_showOverview = true;
    Q_EMIT pageDisplayModeChanged();
}

// Builds both cards anew, even if only one character changed. A character that the storage does
// not have leaves its card null, as does a missing session or storage. The old cards live until
// the method returns, so they outlast the signal that makes QML let go of them.
void TTournamentCharacterPageController::onTournamentCharacterChanged()
{
    std::unique_ptr<TTournamentCharacterInfoQml> pOldRegular = std::move(m_pRegularCard);
    std::unique_ptr<TTournamentCharacterInfoQml> pOldRestricted = std::move(m_pRestrictedCard);
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    if (pStorage) {
        if (const auto regular = pStorage->getRegularCharacter())
            m_pRegularCard = std::make_unique<TTournamentCharacterInfoQml>(*regular, false);
        if (const auto restricted = pStorage->getRestrictedStoreCharacter())
            m_pRestrictedCard = std::make_unique<TTournamentCharacterInfoQml>(*restricted, true);
    }
    Q_EMIT tournamentCharacterChanged();
}

// Missing phase data keeps the last known phase, and an unchanged phase sends no signal.
void TTournamentCharacterPageController::onPhaseDataChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    const auto phase = pStorage ? pStorage->getPhaseData() : std::nullopt;
    if (!phase || phase->CurrentPhase == m_currentPhase)
        return;
    m_currentPhase = phase->CurrentPhase;
    Q_EMIT phaseChanged();
}

void TTournamentCharacterPageController::onPurchaseDataChanged()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getTournamentInformationStorage() : nullptr;
    const auto purchase = pStorage ? pStorage->getPurchaseData() : std::nullopt;
    if (!purchase || purchase->TicketPurchaseState == m_ticketPurchaseState)
        return;
    m_ticketPurchaseState = purchase->TicketPurchaseState;
    Q_EMIT ticketPurchaseStateChanged();
}

void TTournamentCharacterPageController::showCharacterInfoForTournamentCharacter(int CharacterID)
{
    // Refuses a negative id before the unsigned cast below, which would turn -1 into 4294967295.
    if (CharacterID < 0) {
        qCWarning(tournamentCharacterPageLog) << "No character information for the character id" << CharacterID;
        return;
    }
    // The flag is cleared before the embedded controller starts to load. If that reports an error
    // at once, onTournamentCharacterLoadingError finds the flag false and returns to the cards;
    // with the flag still true it would ignore the error.
    m_showOverview = false;
    Q_EMIT pageDisplayModeChanged();
    m_pCharacterInfo->setCharacterId(static_cast<quint32>(CharacterID));
    m_pCharacterInfo->showDialogTab(marok::cyclopedia::CharacterInfoPageGeneralStatistics);
}

void TTournamentCharacterPageController::createTournamentCharacter()
{
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(OPEN_TOURNAMENT_CHARACTER_WEBSITE));
}

// Either card is enough, and a null card counts as having no items.
bool TTournamentCharacterPageController::isUnclaimedOnACard(quint8 itemId) const
{
    return (m_pRegularCard && m_pRegularCard->hasUnclaimedItem(itemId))
        || (m_pRestrictedCard && m_pRestrictedCard->hasUnclaimedItem(itemId));
}

// One bad id refuses the whole list. For 3 and 300, with 3 unclaimed, 3 is accepted, 300 lies
// above 255, and the method returns without claiming either. An empty list ends without a
// question.
void TTournamentCharacterPageController::claimItems(QList<int> ItemIDs)
{
    std::vector<quint8> itemIds;
    for (const int id : ItemIDs) {
        // Only the card's own ids: the low byte of another number would claim some other item.
        if (id < 0 || id > 0xFF || !isUnclaimedOnACard(static_cast<quint8>(id))) {
            qCWarning(tournamentCharacterPageLog)
                << "The reward id" << id << "is not an unclaimed item; nothing is claimed";
            return;
        }
        itemIds.push_back(static_cast<quint8>(id));
    }
    if (itemIds.empty())
        return;
    onConfirmClaimReward(itemIds);
}

// Asks the question and leaves the sending to the accept handler, which holds its own copy of the
// ids because this method has long returned when the player answers.
void TTournamentCharacterPageController::onConfirmClaimReward(std::vector<quint8> ItemIDs)
{
    if (!m_pGameSession)
        return;
    // Cuts the handler of an earlier question, so that one click cannot also send the ids of a
    // list asked about before.
    m_claimConnections.disconnectAll();
    m_claimConnections.addConnection(
        connect(&m_claimConfirmation, &TMessageDialogController::acceptClicked, this, [this, ItemIDs](bool) {
            qCDebug(tournamentCharacterPageLog) << "Accept clicked";
            sendClaims(ItemIDs);
            // Done after sending, so a further accept signal does not send the same claims again.
            m_claimConnections.disconnectAll();
        }));
    // The session gives only a weak reference to the player; without a player there is no name for
    // the question, so none is shown.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    if (!pPlayer)
        return;
    try {
        // The name is escaped because the constructor turns on styled text for this dialog, where
        // characters of the name could otherwise be read as formatting.
        m_claimConfirmation.showMessage(
            qtTrId("tournament_information_character_confirm_claim_reward_caption"),
            qtTrId("tournament_information_character_confirm_claim_reward").arg(pPlayer->getName().toHtmlEscaped()),
            createYesNoButtons());
    } catch (const std::exception& error) {
        qCWarning(tournamentCharacterPageLog) << "The claim question could not show:" << error.what();
    }
}

// Looks up the session and handler at the moment of the answer, not of the question. Unlike
// claimItems, it skips an id that is no longer unclaimed and still sends the rest.
void TTournamentCharacterPageController::sendClaims(const std::vector<quint8>& itemIds)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getTournamentProtocolMessageHandler() : nullptr;
    if (!pHandler)
        return;
    // The cards may have changed while the question was open.
    for (const quint8 itemId : itemIds) {
        if (!isUnclaimedOnACard(itemId)) {
            qCWarning(tournamentCharacterPageLog)
                << "The reward id" << itemId << "is no longer unclaimed; it is skipped";
            continue;
        }
        pHandler->sendClaimReward(itemId);
    }
}

}  // namespace marok::gamewindow
