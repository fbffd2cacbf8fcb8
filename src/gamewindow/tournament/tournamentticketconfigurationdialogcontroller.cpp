/*
 * Opens the ticket configuration dialog from two sources: a game action, answered from the
 * session's tournament storage, and a store signal that brings its data along. Both reset the
 * members, fill them and only then open the dialog, because the item takes its values while it is
 * made. Accepting translates the chosen vocation index through m_vocationTable and sends a store
 * purchase or a ticket action, depending on m_configurationType. Closing destroys the item and
 * returns the members to their defaults.
 */
#include "gamewindow/tournament/tournamentticketconfigurationdialogcontroller.h"

#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "store/storeprotocolmessagehandler.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentprotocolmessagehandler.h"
#include "uihelpers/texts.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(tournamentTicketLog, "marok.gamewindow.tournament.ticket")

// On this action the store closes its message dialog before the configuration shows.
constexpr int CLOSE_STORE_MESSAGE_DIALOG_ACTION = 224;

// A set holds no duplicates, so each name has exactly one index in the result. The order is that
// of QString's operator<, which is case-sensitive.
QStringList tournamentSortedNames(const std::set<QString>& names)
{
    QStringList list;
    for (const QString& name : names)
        list << name;
    std::sort(list.begin(), list.end());
    return list;
}

// Falls back to 0, so the first entry is preselected when the value is not in the list. In {A, B},
// B gives 1, while A and an unlisted C both give 0; a result of 0 is therefore no proof of a
// match.
uint tournamentIndexIn(const QStringList& list, const QString& value)
{
    const int index = list.indexOf(value);
    return index < 0 ? 0u : static_cast<uint>(index);
}

}  // namespace

const QUrl TTournamentTicketConfigurationDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/TournamentTicketConfigurationDialog.qml"));

TTournamentTicketConfigurationDialogController::TTournamentTicketConfigurationDialogController(QQmlEngine* pEngine,
                                                                                               QQuickItem* pParentItem,
                                                                                               QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TTournamentTicketConfigurationDialogController::~TTournamentTicketConfigurationDialogController()
{
    // Disconnected first so that no store request can open the dialog again during teardown. The
    // item goes while the members its properties read still exist.
    m_sessionConnections.disconnectAll();
    destroyDialogItem();
}

void TTournamentTicketConfigurationDialogController::connectToGameSession(
    const std::shared_ptr<marok::game::IGameSession>& pGameSession)
{
    // Runs before the session is replaced, so no dialog filled from the old session can send its
    // answer to the new one. dialogClosed is emitted even when no dialog was open.
    closeDialog();
    m_sessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    if (const auto pStore = m_pGameSession->getStoreProtocolMessageHandler())
        m_sessionConnections.addConnection(connect(
            pStore.get(), &marok::store::TStoreProtocolMessageHandler::requestTournamentTicketConfigurationDialog, this,
            &TTournamentTicketConfigurationDialogController::onRequestRestrictedTournamentTicketConfigurationDialog));
}

// Returns the dialog data to the defaults of the member declarations. The session and the dialog
// item are left alone.
void TTournamentTicketConfigurationDialogController::reset()
{
    m_serverTournamentType = ServerTypeUnknown;
    m_configurationType = Reconfigure;
    m_characterName.clear();
    m_regions.clear();
    m_vocations.clear();
    m_startingLocations.clear();
    m_initialRegionId = 0;
    m_initialVocationId = 0;
    m_initialStartingLocationId = 0;
    m_isLateRegistrationTicket = false;
    m_offerId = 0;
    m_vocationTable.clear();
}

// Keeps m_vocations in the same order as m_vocationTable, because the view answers with an index
// and not with an id. If id 7 is named B and id 9 is named A, the table becomes (A, 9), (B, 7) and
// index 0 means vocation 9.
void TTournamentTicketConfigurationDialogController::fillVocationsAndLocations(
    const marok::tournament::TTournamentInfoTicketConfigurationData& config)
{
    m_vocationTable.clear();
    for (const quint8 vocation : config.Vocations)
        m_vocationTable.emplace_back(marok::uihelpers::vocationName(vocation, false), vocation);
    std::sort(m_vocationTable.begin(), m_vocationTable.end());
    m_vocations.clear();
    for (const auto& entry : m_vocationTable)
        m_vocations << entry.first;
    m_startingLocations = tournamentSortedNames(config.StartingLocations);
}

void TTournamentTicketConfigurationDialogController::handleGameAction(
    std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // Other kinds of action arrive here too; the cast gives null for them, and for a null action
    // as well.
    const auto* pOpen = dynamic_cast<const gameactions::TGameActionOpenTournamentTicketConfigurationDialog*>(
        pGameAction.get());
    if (pOpen == nullptr || !m_pGameSession)
        return;
    const auto pStorage = m_pGameSession->getTournamentInformationStorage();
    if (!pStorage)
        return;
    const quint32 serverType = pOpen->getServerType();
    const bool configure = pOpen->isConfigure();
    const quint32 vouchers = pStorage->getTicketVoucherBalance();
    const auto ticketConfig = pStorage->getTicketConfigurationData();
    const auto phase = pStorage->getPhaseData();
    // Only the two server types have a ticket; others are ignored.
    if (serverType != ServerTypeRegular && serverType != ServerTypeRestrictedStore)
        return;
    // Without a voucher, a restricted-store ticket cannot be obtained through this action; its
    // purchase starts with the store's request instead. A regular ticket with 0 vouchers goes on
    // as a purchase.
    if (serverType == ServerTypeRestrictedStore && !configure && vouchers == 0)
        return;
    if (!ticketConfig || !phase)
        return;
    const auto character = serverType == ServerTypeRegular ? pStorage->getRegularCharacter()
                                                           : pStorage->getRestrictedStoreCharacter();
    if (!character)
        return;

    // Every check lies above this line, so a refused request leaves the current members untouched.
    reset();
    m_serverTournamentType = static_cast<int>(serverType);
    if (serverType == ServerTypeRegular) {
        m_configurationType = BuyRegular;
        m_regions = tournamentSortedNames(ticketConfig->RegularRegions);
    } else {
        m_configurationType = BuyRestrictedStore;
        m_regions = tournamentSortedNames(ticketConfig->RestrictedRegions);
    }
    m_characterName = character->Name;
    fillVocationsAndLocations(*ticketConfig);
    m_isLateRegistrationTicket = phase->CurrentPhase == marok::tournament::ETournamentPhase::Running;
    // Configuring takes precedence over vouchers: with configure set and 3 vouchers the type is
    // Reconfigure. Without configure, 2 vouchers give RedeemVoucher for either server type, and a
    // regular request with 0 vouchers stays BuyRegular.
    if (configure) {
        m_configurationType = Reconfigure;
        m_initialRegionId = tournamentIndexIn(m_regions, ticketConfig->CurrentRegion);
        // The lookup works by name, so the name must be made with the same arguments as in
        // fillVocationsAndLocations(), and the lists must be filled already.
        m_initialVocationId = tournamentIndexIn(m_vocations,
                                                marok::uihelpers::vocationName(ticketConfig->CurrentVocation, false));
        m_initialStartingLocationId = tournamentIndexIn(m_startingLocations, ticketConfig->CurrentStartingLocation);
    } else if (vouchers > 0) {
        m_configurationType = RedeemVoucher;
    }
    openDialog();
}

void TTournamentTicketConfigurationDialogController::onRequestRestrictedTournamentTicketConfigurationDialog(
    marok::store::TOfferID OfferID, QString CharacterName,
    marok::tournament::TTournamentInfoTicketConfigurationData TicketConfig, bool IsLateRegistration)
{
    reset();
    m_serverTournamentType = ServerTypeRestrictedStore;
    m_configurationType = BuyRestrictedStore;
    m_characterName = CharacterName;
    m_regions = tournamentSortedNames(TicketConfig.RestrictedRegions);
    fillVocationsAndLocations(TicketConfig);
    m_isLateRegistrationTicket = IsLateRegistration;
    // This is the one path that sets an offer id; acceptConfigClicked() hands it back to the store
    // with the purchase.
    m_offerId = OfferID;
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(CLOSE_STORE_MESSAGE_DIALOG_ACTION));
    openDialog();
}

void TTournamentTicketConfigurationDialogController::openDialog()
{
    // The item reads the members once when it is made: an open one keeps what it read.
    try {
        createDialogItem();
    } catch (const std::exception& error) {
        // A view that fails to load is logged and not shown; the exception goes no further than
        // this method.
        qCWarning(tournamentTicketLog) << "The ticket configuration could not load its view:" << error.what();
        return;
    }
    // The qualified name is needed: showDialog() is overridden here to call openDialog(), so a
    // plain call would recurse without end.
    TDialogControllerBase::showDialog();
}

void TTournamentTicketConfigurationDialogController::showDialog()
{
    openDialog();
}

void TTournamentTicketConfigurationDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TTournamentTicketConfigurationDialogController::closeDialog()
{
    // The item goes before the members are cleared, so the view never reads emptied values.
    // Listeners to dialogClosed still find the old ones.
    destroyDialogItem();
    Q_EMIT dialogClosed();
    reset();
}

void TTournamentTicketConfigurationDialogController::closeButtonClicked()
{
    closeDialog();
}

void TTournamentTicketConfigurationDialogController::acceptConfigClicked(QString RegionName, int VocationNameIndex,
                                                                         QString StartingLocationName)
{
    // With 4 vocations, indexes 0 to 3 pass while -1 and 4 are refused; an empty table refuses
    // every index.
    if (VocationNameIndex < 0 || VocationNameIndex >= static_cast<int>(m_vocationTable.size())) {
        qCWarning(tournamentTicketLog) << "The vocation index" << VocationNameIndex << "is outside the"
                                       << m_vocationTable.size() << "vocations offered; nothing is sent";
        return;
    }
    const quint8 vocation = m_vocationTable[static_cast<std::size_t>(VocationNameIndex)].second;
    // A store purchase needs the offer id and goes through the store's handler. The dialog closes
    // even if sending throws or no handler is available.
    if (m_configurationType == BuyRestrictedStore) {
        if (const auto pStore = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr) {
            try {
                pStore->buyTournamentTicket(m_offerId, RegionName, vocation, StartingLocationName);
            } catch (const std::exception& error) {
                qCWarning(tournamentTicketLog) << "The ticket purchase was not sent:" << error.what();
            }
        }
        closeDialog();
        return;
    }
    using marok::tournament::ETournamentTicketAction;
    // Configure stays in force for the Reconfigure type. Only a voucher needs the server type as
    // well, since redeeming has a separate action for each: type 1 gives RedeemVoucherRegular,
    // type 2 RedeemVoucherRestrictedStore.
    ETournamentTicketAction action = ETournamentTicketAction::Configure;
    if (m_configurationType == BuyRegular)
        action = ETournamentTicketAction::BuyRegular;
    else if (m_configurationType == RedeemVoucher)
        action = m_serverTournamentType == ServerTypeRegular ? ETournamentTicketAction::RedeemVoucherRegular
                                                             : ETournamentTicketAction::RedeemVoucherRestrictedStore;
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getTournamentProtocolMessageHandler()) {
            try {
                pHandler->sendTicketAction(action, RegionName, vocation, StartingLocationName);
            } catch (const std::exception& error) {
                qCWarning(tournamentTicketLog) << "The ticket action was not sent:" << error.what();
            }
        }
    }
    closeDialog();
}

}  // namespace marok::gamewindow
