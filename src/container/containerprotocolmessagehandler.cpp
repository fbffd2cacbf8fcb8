/*
 * Turns server messages about inventory, containers, stash and depot search into storage updates,
 * and turns requests to close, go up, page or look up objects into client messages emitted as
 * signals. Incoming objects pass through createObject and incoming identifiers through makeTypeID,
 * so the storages see model types instead of protocol types. Where a signal asks for a window to
 * be opened or refreshed, it follows the storage writes, because the receiver may read the
 * storages at once. The storages have to be set, while createObject can work without a factory or
 * a clock.
 */
#include "container/containerprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/depotsearchdetailliststorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "container/objectcountstorage.h"
#include "container/stashstorage.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_depot_search.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/clock/clockservice.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace marok::container {

namespace protocol = marok::protobuf::protocol;
using marok::appearances::TObjectAppearanceInstanceTypeID;

namespace {

// Server numbers wider than the model's fields are clamped instead of wrapping.
qint32 toInt32(quint32 value)
{
    // 4294967295 becomes 2147483647, where a plain cast would give -1.
    return static_cast<qint32>(std::min<quint32>(value, std::numeric_limits<qint32>::max()));
}

TObjectCountStorage::TObjectCounts countsOfTypes(
    const google::protobuf::RepeatedPtrField<protocol::AppearanceTypeAndCount>& entries)
{
    TObjectCountStorage::TObjectCounts counts;
    // Each entry is stored under tier 0, the key that a lookup by type alone uses. Entries are
    // assigned and not added up: if a type appears twice with 3 and 5, the result is 5.
    for (const auto& entry : entries)
        counts[TObjectCountKey{static_cast<quint16>(entry.type_id()), 0}] = entry.count();
    return counts;
}

}  // namespace

// Hands out a reference that new appearance instances are built from, so the fallback has to
// outlive the call. A plain local would leave them with a dangling type.
const marok::appearances::TAppearanceType& TContainerProtocolMessageHandler::objectType(quint16 TypeID) const
{
    if (m_pAppearanceInstanceFactory)
        return m_pAppearanceInstanceFactory->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, TypeID);
    // A session built without assets still keeps its containers; the objects read as empty types.
    static const marok::appearances::TAppearanceType EMPTY_TYPE;
    return EMPTY_TYPE;
}

TContainerProtocolMessageHandler::TContainerProtocolMessageHandler(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<TObjectCountStorage> pObjectCountStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pObjectCountStorage(std::move(pObjectCountStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TContainerProtocolMessageHandler::~TContainerProtocolMessageHandler() = default;

// Never returns null, which leaves null free for the callers to mean an empty slot. Without a
// factory, or when its result is missing or not an object appearance, the fallback is a plain
// pattern object that keeps the type id and loses details such as count and tier.
std::shared_ptr<marok::appearances::TObjectAppearanceInstance> TContainerProtocolMessageHandler::createObject(
    const protocol::AppearanceInstance& Instance) const
{
    // The factory makes the kind the server describes (a stack, a tiered or a charged object),
    // so slots can show counts, tiers and expiry.
    if (m_pAppearanceInstanceFactory) {
        // Without a clock the factory is given time 0. The default coordinate is passed because
        // the message places these objects in a slot or list, not on the map.
        const qint64 now = m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;
        auto pObject = std::dynamic_pointer_cast<marok::appearances::TObjectAppearanceInstance>(
            m_pAppearanceInstanceFactory->createFromProtocol(Instance, marok::worldmap::TWorldMapCoordinate(), now));
        if (pObject)
            return pObject;
    }
    return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
        objectType(static_cast<quint16>(Instance.type_id())), marok::worldmap::TWorldMapCoordinate(),
        marok::appearances::TAnimationInfo{});
}

// Reads the identifier's extra byte according to the type's own flags. A value of 3 means liquid
// type 3 for a liquid container or pool and tier 3 for an upgradeable type, and is dropped for the
// rest. requestGetObjectsInfo writes the byte by the same rule, so both directions have to change
// together.
TObjectAppearanceInstanceTypeID TContainerProtocolMessageHandler::makeTypeID(
    const protocol::ObjectIdentifier& Identifier) const
{
    TObjectAppearanceInstanceTypeID identity;
    identity.typeId = static_cast<quint16>(Identifier.type_id());
    const auto extra = static_cast<quint8>(Identifier.data());
    const auto& type = m_pAppearanceInstanceFactory->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                       identity.typeId);
    // The liquid test comes first, so a type with both properties counts as a liquid.
    if (type.m_liquidContainer || type.m_liquidPool) {
        identity.kind = TObjectAppearanceInstanceTypeID::Liquid;
        identity.liquidType = extra;
    } else if (type.m_upgradeClassification) {
        identity.kind = TObjectAppearanceInstanceTypeID::Upgradeable;
        identity.tier = extra;
    }
    return identity;
}

void TContainerProtocolMessageHandler::handleSetInventoryMessage(const protocol::GameserverMessageSetInventory& Message)
{
    const int position = marok::protocol::convertInventorySlot(Message.inventory_position());
    // A message without an object empties the slot.
    m_pContainerStorage->getInventory()->setObject(position,
                                                   Message.has_object() ? createObject(Message.object()) : nullptr);
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(
    const protocol::GameserverMessageDeleteInventory& Message)
{
    // Uses the same slot conversion as the set message, so both address the same position.
    const int position = marok::protocol::convertInventorySlot(Message.inventory_position());
    m_pContainerStorage->getInventory()->setObject(position, nullptr);
}

void TContainerProtocolMessageHandler::handlePlayerInventoryMessage(
    const protocol::GameserverMessagePlayerInventory& Message)
{
    // The old counts go first, since a type that this message does not list would otherwise keep
    // the count of an earlier one.
    m_pObjectAppearanceInstanceInfoStorage->resetInventoryCounts();
    for (const auto& entry : Message.object_counts())
        m_pObjectAppearanceInstanceInfoStorage->setInventoryCount(makeTypeID(entry.object()), toInt32(entry.count()));
}

void TContainerProtocolMessageHandler::handleContainerMessage(const protocol::GameserverMessageContainer& Message)
{
    auto pContainerObject = createObject(Message.container_object());
    std::vector<TContainer::TObjectPtr> objects;
    objects.reserve(static_cast<std::size_t>(Message.objects_size()));
    // Objects are added in message order, which gives them their places relative to the first
    // object index.
    for (const auto& object : Message.objects())
        objects.push_back(createObject(object));
    TContainer::TFlags flags;
    flags.hasParent = Message.has_parent();
    flags.hasDepotSearch = Message.is_depot_search_available();
    flags.isUpdatable = Message.is_updatable();
    flags.isPaginated = Message.is_paginated();
    // The object total is passed beside the list and not taken from its size, so the two may
    // differ, as when a page starts at an index above 0. The container object and the list are
    // moved in and must not be used afterwards.
    m_pContainerStorage->addContainer(std::make_shared<TContainer>(
        static_cast<TContainerID>(Message.container_id()), std::move(pContainerObject),
        QString::fromStdString(Message.name()), toInt32(Message.number_of_slots()), flags,
        toInt32(Message.number_of_objects()), toInt32(Message.first_object_index()), std::move(objects)));
}

void TContainerProtocolMessageHandler::handleCloseContainerMessage(
    const protocol::GameserverMessageCloseContainer& Message)
{
    m_pContainerStorage->removeContainer(static_cast<TContainerID>(Message.container_id()));
}

void TContainerProtocolMessageHandler::handleChangeInContainerMessage(
    const protocol::GameserverMessageChangeInContainer& Message)
{
    // A message without an object passes null on. Clamping keeps a huge slot index positive, where
    // a plain cast could make it negative.
    m_pContainerStorage->setObject(static_cast<TContainerID>(Message.container_id()), toInt32(Message.slot_index()),
                                   Message.has_object() ? createObject(Message.object()) : nullptr);
}

void TContainerProtocolMessageHandler::handleDeleteInContainerMessage(
    const protocol::GameserverMessageDeleteInContainer& Message)
{
    // A delete message can carry an object as well. It goes to the storage in the same call as the
    // index, so the storage handles both as one change.
    m_pContainerStorage->deleteObject(static_cast<TContainerID>(Message.container_id()), toInt32(Message.slot_index()),
                                      Message.has_object() ? createObject(Message.object()) : nullptr);
}

void TContainerProtocolMessageHandler::handleCreateInContainerMessage(
    const protocol::GameserverMessageCreateInContainer& Message)
{
    m_pContainerStorage->insertObject(static_cast<TContainerID>(Message.container_id()), toInt32(Message.slot_index()),
                                      Message.has_object() ? createObject(Message.object()) : nullptr);
}

void TContainerProtocolMessageHandler::handleObjectInfoMessage(const protocol::GameserverMessageObjectInfo& Message)
{
    // Names are added without a reset, unlike the inventory counts, so those from earlier messages
    // stay. A repeated identity is simply set again.
    for (const auto& entry : Message.object_names())
        m_pObjectAppearanceInstanceInfoStorage->setName(makeTypeID(entry.object()),
                                                        QString::fromStdString(entry.name()));
}

void TContainerProtocolMessageHandler::handleStashMessage(const protocol::GameserverMessageStash& Message)
{
    m_pStashStorage->setObjectCounts(countsOfTypes(Message.items()));
    // 16 bits on the wire, all of them set for a stash without limit: the low 16 bits are the
    // count, which a clamp to the signed maximum would turn from "no limit" into a number.
    const auto remainingSlots = static_cast<quint16>(Message.remaining_depot_stash_slots() & 0xFFFFu);
    // The cast to a signed 16-bit number turns 0xFFFF into -1, so a stash without limit shows up
    // as a negative value, while 40 stays 40.
    m_pStashStorage->setRemainingDepotStashSlots(static_cast<qint16>(remainingSlots));
    // Comes after both writes, so a dialog that refreshes at once reads the new counts together
    // with the new limit.
    Q_EMIT requestShowOrRefreshStashDialog();
}

void TContainerProtocolMessageHandler::handleShowMessageDialogMessage(
    const protocol::GameserverMessageShowMessageDialog& Message)
{
    // Only the retrieve error concerns the stash dialog. Other dialog types end here without a
    // signal.
    if (Message.dialog_type() != protocol::MESSAGE_RETRIEVE_ERROR)
        return;
    Q_EMIT requestShowStashMessageDialog(QString::fromStdString(Message.message()));
}

void TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage(
    const protocol::GameserverMessageSpecialContainersAvailable& Message)
{
    // Losing the stash empties its storage before the dialog is asked to close. While the stash
    // stays available its counts are left alone, so this message can repeat without harm to them.
    if (!Message.stash_available()) {
        m_pStashStorage->clear();
        Q_EMIT requestCloseStashDialog();
    }
    m_pContainerStorage->setStashAvailable(Message.stash_available() ? 1 : 0);
    // The market's availability is kept as the second special container, the flag that the action
    // provider tests before offering market browse.
    m_pContainerStorage->setSecondSpecialContainerAvailable(Message.market_available() ? 1 : 0);
}

void TContainerProtocolMessageHandler::handleDepotSearchResultMessage(
    const protocol::GameserverMessageDepotSearchResult& Message)
{
    TObjectCountStorage::TObjectCounts counts;
    for (const auto& entry : Message.object_counts()) {
        // The tier is part of the key, so type 500 with tier 0 and with tier 2 are two entries. A
        // missing tier is stored as 0 and shares its key with an explicit 0, where the later entry
        // wins.
        const TObjectCountKey key{static_cast<quint16>(entry.object().type_id()),
                                  static_cast<quint8>(entry.object().has_tier() ? entry.object().tier() : 0)};
        counts[key] = entry.count();
    }
    m_pObjectCountStorage->setObjectCounts(counts);
    // The details belong to a type chosen from an earlier result, so they are dropped before the
    // widget is asked to show the new counts.
    m_pDepotSearchDetailListStorage->clear();
    Q_EMIT requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage(
    const protocol::GameserverMessageDepotSearchDetailList& Message)
{
    std::vector<TContainer::TObjectPtr> depotObjects;
    for (const auto& object : Message.depot_objects())
        depotObjects.push_back(createObject(object));
    std::vector<TContainer::TObjectPtr> inboxObjects;
    for (const auto& object : Message.inbox_objects())
        inboxObjects.push_back(createObject(object));
    // Here a missing tier stays apart from tier 0, unlike in the result message, because the
    // optional is packed with its presence.
    std::optional<quint8> tier;
    if (Message.object_type().has_tier())
        tier = static_cast<quint8>(Message.object_type().tier());
    // The depot and inbox counts come from the message and not from the list sizes, so a list may
    // hold fewer objects than its count says.
    m_pDepotSearchDetailListStorage->setDetails(
        static_cast<quint16>(Message.object_type().type_id()), packOptionalTier(tier), depotObjects,
        Message.depot_count(), inboxObjects, Message.inbox_count(), countsOfTypes(Message.stash_objects()));
    // The same signal as for a new result, so its receiver must cope with being asked while the
    // widget is already open.
    Q_EMIT requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleCloseDepotSearchMessage(const protocol::GameserverMessageCloseDepotSearch&)
{
    // Leaves the storages as they are: the counts and details stay until the next result or detail
    // list replaces them.
    Q_EMIT requestCloseDepotSearchWidget();
}

// Only asks the server. The container stays in the storage until handleCloseContainerMessage
// removes it, so a request that goes unanswered changes nothing here.
void TContainerProtocolMessageHandler::requestCloseContainer(TContainerID ContainerID)
{
    protocol::GameclientMessageCloseContainer message;
    message.set_container_id(ContainerID);
    Q_EMIT sendCloseContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestUpContainer(TContainerID ContainerID)
{
    protocol::GameclientMessageUpContainer message;
    message.set_container_id(ContainerID);
    Q_EMIT sendUpContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestNextPageForContainer(TContainerID ContainerID)
{
    // The storage works out the target index but is not changed here, so the current page stays in
    // place after the request.
    sendSeekInContainer(ContainerID, m_pContainerStorage->getNextPageFirstIndex(ContainerID));
}

void TContainerProtocolMessageHandler::requestPreviousPageForContainer(TContainerID ContainerID)
{
    sendSeekInContainer(ContainerID, m_pContainerStorage->getPreviousPageFirstIndex(ContainerID));
}

// A first index of -20 is sent as 0. Converted directly, it would reach the server as 4294967276.
void TContainerProtocolMessageHandler::sendSeekInContainer(TContainerID ContainerID, qint32 FirstIndex)
{
    protocol::GameclientMessageSeekInContainer message;
    message.set_container_id(ContainerID);
    // A container without pages answers a negative previous index; the field is unsigned.
    message.set_first_index(static_cast<quint32>(std::max(FirstIndex, 0)));
    Q_EMIT sendSeekInContainerMessage(message);
}

// Packs all identities into one message, in the order given. An empty list still sends a message,
// one without objects.
void TContainerProtocolMessageHandler::requestGetObjectsInfo(
    const TObjectAppearanceInstanceTypeIDs& ObjectInstanceTypes)
{
    marok::protobuf::protocol::GameclientMessageGetObjectInfo message;
    for (const marok::appearances::TObjectAppearanceInstanceTypeID& identity : ObjectInstanceTypes) {
        // The message owns the added entry, so the pointer must not be deleted and is of use only
        // while the message exists.
        marok::protobuf::protocol::ObjectIdentifier* pObject = message.add_objects();
        pObject->set_type_id(identity.typeId);
        // The server tells liquids and tiers apart by the extra byte; every other kind sends 0.
        switch (identity.kind) {
        case marok::appearances::TObjectAppearanceInstanceTypeID::Liquid:
            pObject->set_data(identity.liquidType);
            break;
        case marok::appearances::TObjectAppearanceInstanceTypeID::Upgradeable:
            pObject->set_data(identity.tier);
            break;
        default:
            pObject->set_data(0);
            break;
        }
    }
    Q_EMIT sendGetObjectInfoMessage(message);
}

void TContainerProtocolMessageHandler::requestGetObjectInfo(
    const marok::appearances::TObjectAppearanceInstanceTypeID& ObjectInstanceType)
{
    // Wraps the single identity in a list, so the rule for the extra byte is kept in one place.
    requestGetObjectsInfo(TObjectAppearanceInstanceTypeIDs{ObjectInstanceType});
}

}  // namespace marok::container
