/*
 * Translates between the exiva options in the storage and the protobuf messages exchanged with the
 * server. Outgoing, the settings and whitelist changes are packed into one message and emitted as
 * a signal, and the storage stays untouched. Incoming, an options update is written to the
 * storage, whose own signals then report what changed, while a suppressed message becomes a
 * published game action.
 */
#include "exivaoptions/exivaoptionsprotocolmessagehandler.h"

#include "exivaoptions/exivaoptionsstorage.h"
#include "gameactions/gameaction.h"
#include "gameactions/optionsactions.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"

#include <google/protobuf/repeated_field.h>

#include <string>

namespace marok::exivaoptions {

namespace {

constexpr int EXIVA_SUPPRESSED_ACTION = 263;

// Appends to the field in list order, keeping duplicates and converting each name to UTF-8.
void addExivaNames(google::protobuf::RepeatedPtrField<std::string>& field, const std::vector<QString>& names)
{
    for (const QString& name : names)
        *field.Add() = name.toStdString();
}

// Collapses repeats, since the storage works on sets: the field A, B, A yields the set {A, B}.
std::set<QString> exivaNameSet(const google::protobuf::RepeatedPtrField<std::string>& field)
{
    std::set<QString> names;
    for (const std::string& name : field)
        names.insert(QString::fromStdString(name));
    return names;
}

}  // namespace

TExivaOptionsProtocolMessageHandler::TExivaOptionsProtocolMessageHandler(
    std::shared_ptr<TExivaOptionsStorage> pExivaOptionsStorage, QObject* pParent)
    : QObject(pParent)
    , m_pExivaOptionsStorage(std::move(pExivaOptionsStorage))
{
}

TExivaOptionsProtocolMessageHandler::~TExivaOptionsProtocolMessageHandler() = default;

void TExivaOptionsProtocolMessageHandler::setExivaOptions(const TExivaOptionsSettings& settings,
                                                          const TExivaWhitelistChanges& changes)
{
    marok::protobuf::protocol::GameclientMessageUpdateExivaOptions message;
    // The reference points into message, so filling options fills the message that is emitted
    // below.
    marok::protobuf::protocol::ExivaOptionsUpdate& options = *message.mutable_options();
    options.set_allow_everyone(settings.allowEveryone);
    options.set_allow_guild(settings.allowGuild);
    options.set_allow_party(settings.allowParty);
    options.set_allow_vips(settings.allowVIPs);
    options.set_allow_character_whitelist(settings.allowCharacterWhitelist);
    options.set_allow_guild_whitelist(settings.allowGuildWhitelist);
    addExivaNames(*options.mutable_character_whitelist_added(), changes.addedCharacters);
    addExivaNames(*options.mutable_character_whitelist_removed(), changes.removedCharacters);
    addExivaNames(*options.mutable_guild_whitelist_added(), changes.addedGuilds);
    addExivaNames(*options.mutable_guild_whitelist_removed(), changes.removedGuilds);
    // The message is a local variable, so a directly connected receiver must use or copy it before
    // returning.
    Q_EMIT sendSetExivaOptions(message);
}

void TExivaOptionsProtocolMessageHandler::handleExivaSuppressedMessage(
    const marok::protobuf::protocol::GameserverMessageExivaSuppressed&)
{
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(EXIVA_SUPPRESSED_ACTION));
}

void TExivaOptionsProtocolMessageHandler::handleUpdateExivaOptionsMessage(
    const marok::protobuf::protocol::GameserverMessageUpdateExivaOptions& Message)
{
    // The whitelists arrive as changes, not as full lists: a name in neither the added nor the
    // removed list keeps its present state.
    const marok::protobuf::protocol::ExivaOptionsUpdate& options = Message.options();
    // Each storage call may signal at once, so a slot on allowEveryoneChanged still reads the old
    // groups and whitelists.
    m_pExivaOptionsStorage->setAllowEveryone(options.allow_everyone());
    m_pExivaOptionsStorage->setAllowedGroups(options.allow_guild(), options.allow_party(), options.allow_vips(),
                                             options.allow_character_whitelist(), options.allow_guild_whitelist());
    // Additions first: a name the same message adds and removes ends up absent.
    m_pExivaOptionsStorage->addToCharacterWhitelist(exivaNameSet(options.character_whitelist_added()));
    // With {A} stored and B both added and removed, the list grows to {A, B} and shrinks back to
    // {A}, signalling twice.
    m_pExivaOptionsStorage->removeFromCharacterWhitelist(exivaNameSet(options.character_whitelist_removed()));
    m_pExivaOptionsStorage->addToGuildWhitelist(exivaNameSet(options.guild_whitelist_added()));
    m_pExivaOptionsStorage->removeFromGuildWhitelist(exivaNameSet(options.guild_whitelist_removed()));
}

}  // namespace marok::exivaoptions
