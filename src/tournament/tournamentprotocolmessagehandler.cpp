/*
 * Translates between the server's tournament messages and the client's storages. A request method
 * fills a protobuf message and emits it as a signal, without waiting for or returning a result.
 * Answers come in later through the handle slots, which convert them, write the storages given at
 * construction and, for the leaderboards, then emit the storage's signal. Nothing here remembers
 * an open request, so an answer is stored by what it contains and not by what was asked.
 */
#include "tournament/tournamentprotocolmessagehandler.h"

#include "gameactions/dialogactions.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protocol/protocolenumconversions.h"
#include "tournament/tournamentinformationreader.h"
#include "tournament/tournamentinformationstorage.h"
#include "tournament/tournamentleaderboardentries.h"
#include "tournament/tournamentleaderboardstorage.h"
#include "tournament/tournamentleaderboardwidgetstorage.h"

#include <stdexcept>

namespace marok::tournament {

namespace pb = marok::protobuf::protocol;

namespace {

constexpr int TOURNAMENT_VOUCHER_RESOURCE_TYPE = 40;
// A mode in the client's numbering, as convertChatmessageMode returns it, not the value in the
// message.
constexpr int TOURNAMENT_DIALOG_CHAT_MODE = 45;
// The leaderboard types told apart here: one fills the page storage, the other the widget storage.
// A message of another type changes no rows and emits nothing.
constexpr int TOURNAMENT_LEADERBOARD_PAGE = 0;
constexpr int TOURNAMENT_LEADERBOARD_WIDGET = 1;

// The switch has no default, so compilers can warn when a new action is left out. A number cast to
// the enum without being one of its values, say 9, falls through to the throw.
pb::TOURNAMENT_TICKET_ACTION tournamentTicketActionToProtocol(ETournamentTicketAction action)
{
    switch (action) {
    case ETournamentTicketAction::BuyRegular:
        return pb::TOURNAMENT_TICKET_ACTION_BUY_REGULAR;
    case ETournamentTicketAction::RedeemVoucherRegular:
        return pb::TOURNAMENT_TICKET_ACTION_REDEEM_VOUCHER_REGULAR;
    case ETournamentTicketAction::RedeemVoucherRestrictedStore:
        return pb::TOURNAMENT_TICKET_ACTION_REDEEM_VOUCHER_RESTRICTED_STORE;
    case ETournamentTicketAction::Configure:
        return pb::TOURNAMENT_TICKET_ACTION_CONFIGURE;
    }
    throw std::runtime_error(
        QStringLiteral("ETournamentTicketAction %1 couldn't be converted").arg(static_cast<int>(action)).toStdString());
}

}  // namespace

TTournamentProtocolMessageHandler::TTournamentProtocolMessageHandler(
    std::shared_ptr<TTournamentInformationStorage> pTournamentInformationStorage,
    std::shared_ptr<TTournamentLeaderboardStorage> pTournamentLeaderboardStorage,
    std::shared_ptr<TTournamentLeaderboardWidgetStorage> pTournamentLeaderboardWidgetStorage, QObject* pParent)
    : QObject(pParent)
    , m_pTournamentInformationStorage(std::move(pTournamentInformationStorage))
    , m_pTournamentLeaderboardStorage(std::move(pTournamentLeaderboardStorage))
    , m_pTournamentLeaderboardWidgetStorage(std::move(pTournamentLeaderboardWidgetStorage))
{
}

TTournamentProtocolMessageHandler::~TTournamentProtocolMessageHandler() = default;

// Takes the update type as an int because the header only forward-declares protobuf classes and
// doesn't know this enum; the cast below turns it back.
void TTournamentProtocolMessageHandler::sendSubscribeToUpdatesOf(bool subscribe, int updateType)
{
    pb::GameclientMessageSubscribeToUpdates message;
    message.set_subscribe(subscribe);
    message.set_update_type(static_cast<pb::TournamentUpdateType>(updateType));
    Q_EMIT sendSubscribeToUpdates(message);
}

void TTournamentProtocolMessageHandler::sendSubscribeToOwnRankUpdates(bool subscribe)
{
    sendSubscribeToUpdatesOf(subscribe, pb::TOURNAMENT_LEADERBOARD_WIDGET_OWNRANK);
}

void TTournamentProtocolMessageHandler::sendSubscribeToTop10Updates(bool subscribe)
{
    sendSubscribeToUpdatesOf(subscribe, pb::TOURNAMENT_LEADERBOARD_WIDGET_TOP10);
}

// Leaves the world name unset, so it can be used before a world is known. Pages count from 1.
void TTournamentProtocolMessageHandler::requestFirstLeaderboardPage()
{
    pb::GameclientMessageTournamentLeaderboard message;
    message.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_REGULAR);
    message.set_page(1);
    message.set_entries_per_page(LEADERBOARD_ENTRIES_PER_PAGE);
    Q_EMIT sendTournamentLeaderboard(message);
}

void TTournamentProtocolMessageHandler::requestLeaderboardPage(const QString& world, qint32 page)
{
    pb::GameclientMessageTournamentLeaderboard message;
    message.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_REGULAR);
    message.set_world_name(world.toStdString());
    // The page must not be negative, as the cast would wrap -1 to 4294967295.
    message.set_page(static_cast<quint32>(page));
    message.set_entries_per_page(LEADERBOARD_ENTRIES_PER_PAGE);
    Q_EMIT sendTournamentLeaderboard(message);
}

// Sets neither page nor world, since the request type leaves it to the server to find both.
void TTournamentProtocolMessageHandler::requestOwnCharacterLeaderboardPage()
{
    pb::GameclientMessageTournamentLeaderboard message;
    message.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_OWNCHARACTER);
    message.set_entries_per_page(LEADERBOARD_ENTRIES_PER_PAGE);
    Q_EMIT sendTournamentLeaderboard(message);
}

// Sets no page, as the position of the name is what is being looked for. An answer with the error
// NameSearchWithoutResult leaves the shown rows in place.
void TTournamentProtocolMessageHandler::searchLeaderboardCharacter(const QString& characterName, const QString& world)
{
    pb::GameclientMessageTournamentLeaderboard message;
    message.set_request_type(pb::TOURNAMENT_LEADERBOARD_REQUEST_NAMESEARCH);
    message.set_world_name(world.toStdString());
    message.set_character_name(characterName.toStdString());
    message.set_entries_per_page(LEADERBOARD_ENTRIES_PER_PAGE);
    Q_EMIT sendTournamentLeaderboard(message);
}

// Region, vocation and starting location are sent with every action, not only with Configure.
void TTournamentProtocolMessageHandler::sendTicketAction(ETournamentTicketAction action, const QString& region,
                                                         quint8 vocation, const QString& startingLocation)
{
    pb::GameclientMessageTournamentTicketAction message;
    // This conversion and the one of the vocation can throw, so both have to stay ahead of the
    // emit.
    message.set_action(tournamentTicketActionToProtocol(action));
    message.set_region_name(region.toStdString());
    // Converts from the client's vocation to the protocol's; the leaderboard rows use the function
    // of the same name in the other direction.
    message.set_vocation(static_cast<pb::VOCATION>(marok::protocol::convertVocation(vocation)));
    message.set_starting_location_name(startingLocation.toStdString());
    Q_EMIT sendTournamentTicketAction(message);
}

void TTournamentProtocolMessageHandler::sendClaimReward(quint8 itemId)
{
    pb::GameclientMessageClaimTournamentReward message;
    message.set_reward_id(itemId);
    Q_EMIT sendClaimTournamentReward(message);
}

void TTournamentProtocolMessageHandler::requestTournamentInformation()
{
    pb::GameclientMessageTournamentInformation message;
    // Asks for all parts at once, yet handleTournamentInformationMessage stores just the parts
    // that the answer carries.
    message.set_information_type(pb::TOURNAMENT_INFORMATION_DATA_EVERYTHING);
    Q_EMIT sendTournamentInformation(message);
}

void TTournamentProtocolMessageHandler::handleTournamentLeaderboardMessage(
    const pb::GameserverMessageTournamentLeaderboard& Message)
{
    const int error = marok::protocol::tournamentLeaderboardConversion.toClient(Message.error());
    // Stored before the check, so that a good answer also clears the error of an earlier one.
    m_pTournamentLeaderboardStorage->setError(error);
    if (error != TTournamentLeaderboardStorage::NoError) {
        Q_EMIT m_pTournamentLeaderboardStorage->tournamentLeaderboardError();
        return;
    }
    if (Message.leaderboard_type() == TOURNAMENT_LEADERBOARD_PAGE) {
        // The rows are built first: a row that does not convert leaves the page as it was.
        auto entries = buildTournamentLeaderboardEntries(Message.entries(),
                                                         QString::fromStdString(Message.rewards_json()));
        std::vector<TTournamentLeaderboardStorage::TWorld> worlds;
        for (const auto& world : Message.worlds())
            worlds.emplace_back(QString::fromStdString(world.world_name()), QString::fromStdString(world.world_info()));
        // Passed as a copy, because the list is still asked for its size below; after a move its
        // content would be unspecified.
        m_pTournamentLeaderboardStorage->setWorlds(worlds);
        // An answer without worlds empties the world list but keeps the last selected world,
        // refresh interval and page numbers. The rows and the selected index are replaced in
        // either case.
        if (!worlds.empty()) {
            m_pTournamentLeaderboardStorage->setSelectedWorld(QString::fromStdString(Message.selected_world()));
            m_pTournamentLeaderboardStorage->setRefreshInterval(Message.remaining_seconds());
            m_pTournamentLeaderboardStorage->setCurrentPage(Message.page());
            m_pTournamentLeaderboardStorage->setTotalPages(Message.page_count());
        }
        m_pTournamentLeaderboardStorage->setEntries(std::move(entries));
        m_pTournamentLeaderboardStorage->setSelectedIndex(Message.selected_index());
        // Comes after the last setter, so that a directly connected view doesn't read a mix of old
        // and new values.
        Q_EMIT m_pTournamentLeaderboardStorage->tournamentLeaderboardUpdated();
    } else if (Message.leaderboard_type() == TOURNAMENT_LEADERBOARD_WIDGET) {
        // No rewards are passed for the widget, so the reward fields of its rows stay 0.
        m_pTournamentLeaderboardWidgetStorage->setEntries(buildTournamentLeaderboardEntries(Message.entries(), {}));
        Q_EMIT m_pTournamentLeaderboardWidgetStorage->tournamentLeaderboardWidgetUpdated();
    }
}

// Each part of the message is optional and stored on its own, and a missing part leaves the stored
// one alone. A message with nothing but phase data, for example, leads to a single call of
// setPhaseData.
void TTournamentProtocolMessageHandler::handleTournamentInformationMessage(
    const pb::GameserverMessageTournamentInformation& Message)
{
    TTournamentInformationStorage& storage = *m_pTournamentInformationStorage;
    if (Message.has_purchase_data()) {
        const TTournamentInfoPurchaseData purchase = readTournamentPurchaseData(Message.purchase_data());
        storage.setPurchaseData(purchase);
        // Published after the purchase data is stored, so whoever handles the action at once finds
        // the new state there. It goes out for each message with purchase data, even when the
        // state is the same as before.
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionTournamentTicketPurchaseStateChanged>(
            static_cast<qint32>(purchase.TicketPurchaseState)));
    }
    if (Message.has_phase_data())
        storage.setPhaseData(readTournamentPhaseData(Message.phase_data()));
    if (Message.has_server_configuration())
        storage.setConfigurationData(readTournamentConfigurationData(Message.server_configuration()));
    if (Message.has_ticket_configuration())
        storage.setTicketConfigurationData(readTournamentTicketConfigurationData(Message.ticket_configuration()));
    // The presence of this part says nothing about the two characters in it, so each is checked
    // again; one that is missing keeps its earlier data.
    if (Message.has_characters()) {
        const auto& characters = Message.characters();
        if (characters.has_regular_character())
            storage.setRegularCharacter(readTournamentCharacterData(characters.regular_character()));
        if (characters.has_restricted_character())
            storage.setRestrictedStoreCharacter(readTournamentCharacterData(characters.restricted_character()));
    }
}

// Picks the texts for the tournament dialog out of the general server messages and leaves the
// others alone.
void TTournamentProtocolMessageHandler::handleMessageMessage(const pb::GameserverMessageMessage& MessageMessage)
{
    if (marok::protocol::convertChatmessageMode(MessageMessage.mode()) == TOURNAMENT_DIALOG_CHAT_MODE)
        Q_EMIT requestShowTournamentMessage(QString::fromStdString(MessageMessage.text()));
}

void TTournamentProtocolMessageHandler::handleResourceBalanceMessage(
    const pb::GameserverMessageResourceBalance& ResourceBalanceMessage)
{
    // Balances of other resources come in the same message and must not overwrite the voucher
    // count.
    if (ResourceBalanceMessage.resource_type() != TOURNAMENT_VOUCHER_RESOURCE_TYPE)
        return;
    // The storage takes 32 bits, so the mask keeps the lower half of the balance; values up to
    // 4294967295 pass unchanged.
    m_pTournamentInformationStorage->setTicketVoucherBalance(
        static_cast<quint32>(ResourceBalanceMessage.balance() & 0xFFFFFFFFu));
}

}  // namespace marok::tournament
