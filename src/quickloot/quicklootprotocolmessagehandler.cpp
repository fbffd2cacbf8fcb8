/*
 * Translates between the quick-loot classes and the protocol's messages. Outgoing calls each build
 * a message on the stack and hand it over by signal, so this class needs no knowledge of the
 * connection. Incoming container updates are converted and written to the quick-loot storage. The
 * black and white list is sent without a direct request: a loaded configuration and an edit by the
 * player both lead to the same slot, which sends the whole selected list.
 */
#include "quickloot/quicklootprotocolmessagehandler.h"

#include "config/characterconfigurationmanagerbase.h"
#include "gameactions/gameactioncontext.h"
#include "protobuf/protocol/gameclient_stash_loot.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolenumconversions.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "quickloot/quicklootstorage.h"

#include <stdexcept>

namespace marok::quickloot {

using namespace marok::protobuf::protocol;

TQuickLootProtocolMessageHandler::TQuickLootProtocolMessageHandler(
    std::shared_ptr<TQuickLootStorage> pQuickLootStorage,
    std::shared_ptr<marok::config::TCharacterConfigurationManagerBase> pCharacterConfigurationManager,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
    std::shared_ptr<TQuickLootBlackWhitelistStorage> pBlackWhitelistStorage, QObject* pParent)
    : QObject(pParent)
    , m_pQuickLootStorage(std::move(pQuickLootStorage))
    , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    , m_pBlackWhitelistStorage(std::move(pBlackWhitelistStorage))
{
    using TManager = marok::config::TCharacterConfigurationManagerBase;
    // Loading fills the list storage silently, so this signal is what gets a new character's list
    // to the server.
    if (m_pCharacterConfigurationManager)
        connect(m_pCharacterConfigurationManager.get(), &TManager::configurationLoadedForCharacter, this,
                &TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
    // Covers adding, removing, clearing and switching lists, since the storage emits this one
    // signal for all of them. Qt drops both connections when either end is destroyed.
    if (m_pBlackWhitelistStorage)
        connect(m_pBlackWhitelistStorage.get(), &TQuickLootBlackWhitelistStorage::configurationChangedFromUserInput,
                this, &TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged);
}

TQuickLootProtocolMessageHandler::~TQuickLootProtocolMessageHandler() = default;

void TQuickLootProtocolMessageHandler::sendQuickLootRequest(const TContext& pLocation, const TContext& pObject,
                                                            bool allOnCoordinate)
{
    using marok::gameactions::IGameActionContext;
    GameclientMessageQuickLoot message;
    // Without a helper the request still goes out, but with position and object unset. The
    // mutable_ calls mark each field as present even if the helper writes nothing into it.
    if (m_pGameActionContextHelper) {
        m_pGameActionContextHelper->fillObjectPosition(pLocation, *message.mutable_position());
        m_pGameActionContextHelper->fillObjectIdentifier(pObject, *message.mutable_object());
    }
    // Only these two context types count as a map field. A null location gives false, and so does
    // any other type, even when allOnCoordinate is true.
    const bool onMapField = pLocation
        && (pLocation->getType() == IGameActionContext::WorldMapCoordinate
            || pLocation->getType() == IGameActionContext::WorldMapCoordinateWithStackPosition);
    message.set_all_corpses_on_coordinate(onMapField && allOnCoordinate);
    Q_EMIT sendQuickLoot(message);
}

void TQuickLootProtocolMessageHandler::selectLootContainer(int category, const TContext& pLocation,
                                                           const TContext& pObject)
{
    GameclientMessageLootContainer message;
    message.set_action(LOOT_CONTAINER_SELECT);
    // The conversion throws for an unknown category, and as it runs before the emit, no
    // half-filled message leaves.
    message.set_category(static_cast<OBJECT_CATEGORY>(marok::protocol::convertObjectCategoryToProtocol(category)));
    if (m_pGameActionContextHelper) {
        m_pGameActionContextHelper->fillObjectPosition(pLocation, *message.mutable_position());
        m_pGameActionContextHelper->fillObjectIdentifier(pObject, *message.mutable_object());
    }
    Q_EMIT sendLootContainer(message);
}

// Only the action and the category are set; position and object stay absent, as the category alone
// names the container to clear.
void TQuickLootProtocolMessageHandler::clearLootContainer(int category)
{
    GameclientMessageLootContainer message;
    message.set_action(LOOT_CONTAINER_CLEAR);
    message.set_category(static_cast<OBJECT_CATEGORY>(marok::protocol::convertObjectCategoryToProtocol(category)));
    Q_EMIT sendLootContainer(message);
}

void TQuickLootProtocolMessageHandler::openLootContainer(int category)
{
    GameclientMessageLootContainer message;
    message.set_action(LOOT_CONTAINER_OPEN);
    message.set_category(static_cast<OBJECT_CATEGORY>(marok::protocol::convertObjectCategoryToProtocol(category)));
    Q_EMIT sendLootContainer(message);
}

// Concerns no single category, so none is set and nothing here can throw for a bad one.
void TQuickLootProtocolMessageHandler::setLootContainerFallback(bool useMainBackpack)
{
    GameclientMessageLootContainer message;
    message.set_action(LOOT_CONTAINER_FALLBACK);
    message.set_use_main_backpack_as_fallback(useMainBackpack);
    Q_EMIT sendLootContainer(message);
}

void TQuickLootProtocolMessageHandler::sendBlackWhitelist(int listType, const std::vector<quint16>& objectTypeIds)
{
    // The check comes before the cast, so no number outside the protocol's two list types reaches
    // the enum field.
    if (listType != LOOT_LIST_TYPE_BLACKLIST && listType != LOOT_LIST_TYPE_WHITELIST)
        throw std::runtime_error("unhandled enum value");
    GameclientMessageQuickLootBlackWhitelist message;
    message.set_loot_list_type(static_cast<LOOT_LIST_TYPE>(listType));
    // An empty list is sent too, as a message without ids; that is how clearing the list reaches
    // the server.
    for (const quint16 id : objectTypeIds)
        message.add_type_ids(id);
    Q_EMIT sendQuickLootBlackWhitelist(message);
}

void TQuickLootProtocolMessageHandler::handleUpdateLootContainersMessage(
    const GameserverMessageUpdateLootContainers& Message)
{
    // Collected in a local map first, so that a throw halfway through leaves the storage as it
    // was. If a category comes twice, the later container wins.
    TQuickLootStorage::TLootContainers containers;
    for (const LootContainerInfo& info : Message.containers()) {
        // The translator leaves out a category it has no name for; reading the field's default
        // would file that container under armors, so an absent category is refused as 0.
        const int category = info.has_category() ? int(info.category()) : 0;
        containers[marok::protocol::convertObjectCategoryToProtocol(category)] = quint16(info.container_type_id());
    }
    m_pQuickLootStorage->setLootContainers(containers);
    m_pQuickLootStorage->setUseMainBackpackAsFallback(Message.use_main_backpack_as_fallback());
}

void TQuickLootProtocolMessageHandler::onQuickLootBlackWhitelistConfigurationChanged()
{
    // Edits made before the configuration is loaded are not sent on their own; the load signal
    // calls this slot again and sends the list as it stands then.
    if (!m_pCharacterConfigurationManager || !m_pCharacterConfigurationManager->isConfigurationLoaded()
        || !m_pBlackWhitelistStorage)
        return;
    // The storage's set is copied into a vector, in no particular order, because
    // sendBlackWhitelist takes one.
    const auto& selected = m_pBlackWhitelistStorage->getSelectedList();
    // The storage's list type goes into the protocol's enum without conversion, so ELootListType
    // and LOOT_LIST_TYPE must keep the same numbers: 0 for the blacklist, 1 for the whitelist. The
    // complete list is sent each time, not the difference: adding one type to a list of 20 sends
    // 21 ids.
    sendBlackWhitelist(m_pBlackWhitelistStorage->getListType(), std::vector<quint16>(selected.begin(), selected.end()));
}

}  // namespace marok::quickloot
