/*
 * Turns game actions about containers, equipment, the depot search, the stash and tutorial markers
 * into protocol messages or container storage updates. handleGameAction picks a handler by type
 * id; most handlers check the action, fill a message and emit it through a signal. Moves and
 * stowing of container content may first publish a confirmation dialog action instead, which
 * carries the original action, and send nothing until that action is handled again with its
 * confirmed flag set. Tutorial markers never leave the client here: they go straight to the
 * container storage.
 */
#include "container/containergameactionhandler.h"

#include "appearances/appearancesmanager.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/objectappearanceinstancetypeid.h"
#include "appearances/specialappearances.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/container.h"
#include "container/containerstorage.h"
#include "container/inventorycontainer.h"
#include "container/objectappearanceinstanceinfostorage.h"
#include "gameactions/objectactions.h"
#include "gameactions/stashactions.h"
#include "gameactions/tutorialactions.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_stash_loot.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "protocol/protocolenumconversions.h"

#include <QString>

#include <algorithm>
#include <stdexcept>

namespace marok::container {

namespace {

namespace protocol = marok::protobuf::protocol;
using marok::appearances::TAppearanceType;
using marok::appearances::TObjectAppearanceInstanceTypeID;
using marok::gameactions::IGameActionContext;

// Moving a container onto the supply stash stows its whole content, which is what the player is
// asked about.
bool carriesStowMark(const TAppearanceType& type)
{
    return type.m_container;
}

// Gate for the three stow handlers: a missing location or one of another kind, such as a container
// without a slot, makes them drop the action without a message.
bool isStashLocation(const std::shared_ptr<IGameActionContext>& pLocation)
{
    if (!pLocation)
        return false;
    switch (pLocation->getType()) {
    case IGameActionContext::Inventory:
    case IGameActionContext::ContainerWithSlot:
    case IGameActionContext::DepotSearchDepotItem:
    case IGameActionContext::DepotSearchInboxItem:
        return true;
    default:
        return false;
    }
}

// Starts from the type id stored in the action itself and refines it when the action also carries
// an object context. The context's type id then takes precedence, and its more specific class
// decides whether the extra value is a liquid or a tier.
TObjectAppearanceInstanceTypeID equipIdentity(const marok::gameactions::TGameActionTryToEquip& action)
{
    TObjectAppearanceInstanceTypeID identity;
    identity.typeId = action.getObjectTypeId();
    // A dynamic_cast of a null pointer gives null, so an action without an object takes the early
    // return with just its type id.
    const auto* pObject = dynamic_cast<const marok::gameactions::TObjectApperanceTypeGameActionContext*>(
        action.getObject().get());
    if (!pObject)
        return identity;
    identity.typeId = pObject->getAppearanceTypeId();
    if (const auto* pLiquid = dynamic_cast<const marok::gameactions::TLiquidObjectApperanceTypeGameActionContext*>(
            pObject)) {
        identity.kind = TObjectAppearanceInstanceTypeID::Liquid;
        identity.liquidType = pLiquid->getExtra();
    } else if (const auto* pUpgradeable =
                   dynamic_cast<const marok::gameactions::TUpgradeableObjectApperanceTypeGameActionContext*>(pObject)) {
        identity.kind = TObjectAppearanceInstanceTypeID::Upgradeable;
        identity.tier = pUpgradeable->getExtra();
    }
    return identity;
}

// The identity of the other form: it keeps the liquid or the tier where that form has one.
TObjectAppearanceInstanceTypeID alternativeIdentity(const TObjectAppearanceInstanceTypeID& requested,
                                                    const TAppearanceType& alternativeType)
{
    // The kind follows the alternative type, not the requested one. If the requested item has tier
    // 2 and the alternative type has an upgrade classification, tier 2 is carried over; without
    // one the tier is left out and the kind keeps its default.
    TObjectAppearanceInstanceTypeID alternative;
    alternative.typeId = alternativeType.m_id;
    if (alternativeType.m_liquidContainer || alternativeType.m_liquidPool) {
        alternative.kind = TObjectAppearanceInstanceTypeID::Liquid;
        alternative.liquidType = requested.liquidType;
    } else if (alternativeType.m_upgradeClassification) {
        alternative.kind = TObjectAppearanceInstanceTypeID::Upgradeable;
        alternative.tier = requested.tier;
    }
    return alternative;
}

// Types without an upgrade classification are looked up with no tier at all rather than with tier
// 0.
std::optional<quint8> tierToMatch(const TAppearanceType& type, const TObjectAppearanceInstanceTypeID& identity)
{
    if (type.m_upgradeClassification)
        return identity.tier;
    return std::nullopt;
}

// An absent tier leaves the message field unset instead of writing 0. The type id is narrowed to
// 16 bits, so only values up to 65535 arrive unchanged.
void setUpgradeableType(protocol::AppearanceTypeUpgradeable& objectType, quint32 typeId, std::optional<quint8> tier)
{
    objectType.set_type_id(static_cast<quint16>(typeId));
    if (tier)
        objectType.set_tier(*tier);
}

// Lets handlers work without an injected helper. The result is a reference: the default lives
// until the program ends, but an injected helper lives only as long as some shared pointer holds
// it, so do not store the reference.
const marok::protocol::TGameActionContextHelper& contextHelperOr(
    const std::shared_ptr<marok::protocol::TGameActionContextHelper>& pHelper)
{
    static const marok::protocol::TGameActionContextHelper DEFAULT_HELPER;
    return pHelper ? *pHelper : DEFAULT_HELPER;
}

template <typename TAction>
std::shared_ptr<TAction> actionAs(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    return std::dynamic_pointer_cast<TAction>(pGameAction);
}

}  // namespace

// Handlers that need the container storage, the appearances or the client options test them for
// null before use, and contextHelperOr covers a missing context helper.
TContainerGameActionHandler::TContainerGameActionHandler(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionHandler::~TContainerGameActionHandler() = default;

// Type ids that are not listed are ignored, so this can be fed with actions meant for other
// handlers.
void TContainerGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    using namespace marok::gameactions;
    if (!pGameAction)
        return;
    // A simple action may carry an id of this table without being its class; it is not ours.
    switch (pGameAction->getType()) {
    // The cast inside each such case guards against a matching id on another class: it then gives
    // null and the action is dropped.
    case TGameActionTryToEquip::TYPE_ID:
        if (auto pAction = actionAs<TGameActionTryToEquip>(pGameAction))
            handleTryToEquipGameAction(pAction);
        break;
    case TGameActionOpenParentContainer::TYPE_ID:
        if (auto pAction = actionAs<TGameActionOpenParentContainer>(pGameAction))
            handleOpenParentContainerGameAction(pAction);
        break;
    // The two depot search notices carry no data that is needed here, so neither is cast to a
    // class.
    case REQUEST_DEPOT_SEARCH_TYPE_ID:
        handleRequestDepotSearchGameAction();
        break;
    case DEPOT_SEARCH_CLOSED_TYPE_ID:
        handleDepotSearchClosedGameAction();
        break;
    case TGameActionRequestSearchTypeInDepot::TYPE_ID:
        if (auto pAction = actionAs<TGameActionRequestSearchTypeInDepot>(pGameAction))
            handleRequestSearchTypeInDepotGameAction(pAction);
        break;
    case TGameActionMoveObject::TYPE_ID:
        if (auto pAction = actionAs<TGameActionMoveObject>(pGameAction))
            handleMoveObjectGameAction(pAction);
        break;
    case TGameActionAddGUITutorialMarker::TYPE_ID:
        if (auto pAction = actionAs<TGameActionAddGUITutorialMarker>(pGameAction))
            handleAddGUITutorialMarkerGameAction(pAction);
        break;
    case TGameActionRemoveAllTutorialMarkers::TYPE_ID:
        // The cast result is passed on without a test because the handler does not read the
        // action; the type id alone is enough.
        handleRemoveAllTutorialMarkersGameAction(actionAs<TGameActionRemoveAllTutorialMarkers>(pGameAction));
        break;
    case TGameActionStashStowType::TYPE_ID:
        if (auto pAction = actionAs<TGameActionStashStowType>(pGameAction))
            handleStashStowTypeGameAction(pAction);
        break;
    case TGameActionStashStowContainerContent::TYPE_ID:
        if (auto pAction = actionAs<TGameActionStashStowContainerContent>(pGameAction))
            handleStowContainerContentGameAction(pAction);
        break;
    case TGameActionStashStowStack::TYPE_ID:
        if (auto pAction = actionAs<TGameActionStashStowStack>(pGameAction))
            handleStashStowStackGameAction(pAction);
        break;
    case TGameActionStashRetrieve::TYPE_ID:
        if (auto pAction = actionAs<TGameActionStashRetrieve>(pGameAction))
            handleStashRetrieveGameAction(pAction);
        break;
    case TGameActionDepotSearchRetrieve::TYPE_ID:
        if (auto pAction = actionAs<TGameActionDepotSearchRetrieve>(pGameAction))
            handleDepotSearchRetrieveGameAction(pAction);
        break;
    default:
        break;
    }
}

// Equips the requested object type, or in smart mode possibly its expiry counterpart, provided the
// player carries the form that was chosen. Without the info storage nothing can be counted, so
// nothing is sent.
void TContainerGameActionHandler::handleTryToEquipGameAction(
    std::shared_ptr<marok::gameactions::TGameActionTryToEquip> pGameAction)
{
    if (!pGameAction || !m_pObjectAppearanceInstanceInfoStorage)
        return;
    const TObjectAppearanceInstanceInfoStorage& carried = *m_pObjectAppearanceInstanceInfoStorage;
    const TObjectAppearanceInstanceTypeID requested = equipIdentity(*pGameAction);
    TObjectAppearanceInstanceTypeID chosen = requested;
    // Smart mode needs both the appearances and the container storage; if either is missing, the
    // requested form is used as it is.
    if (pGameAction->isSmartMode() && m_pAppearancesManager && m_pContainerStorage) {
        const TAppearanceType& requestedType = m_pAppearancesManager->getAppearanceType(
            marok::appearances::APPEARANCE_CATEGORY_OBJECTS, requested.typeId);
        // Only types with a counterpart offer a choice; for the others the requested form stands.
        if (requestedType.m_expiryCounterpartID) {
            const TAppearanceType& alternativeType = m_pAppearancesManager->getAppearanceType(
                marok::appearances::APPEARANCE_CATEGORY_OBJECTS, *requestedType.m_expiryCounterpartID);
            const TObjectAppearanceInstanceTypeID alternative = alternativeIdentity(requested, alternativeType);
            const auto pInventory = m_pContainerStorage->getInventory();
            // The order sets the priority. A requested form that is already equipped wins, then an
            // equipped counterpart, and only if neither is equipped do the carried counts matter.
            // With 0 of the requested form and 3 of the counterpart, the counterpart is chosen;
            // with 1 and 3, the requested form stays.
            if (pInventory->hasEquipped({requested.typeId, tierToMatch(requestedType, requested)}))
                chosen = requested;
            else if (pInventory->hasEquipped({alternative.typeId, tierToMatch(alternativeType, alternative)}))
                chosen = alternative;
            else if (carried.getInventoryCount(requested) == 0 && carried.getInventoryCount(alternative) != 0)
                chosen = alternative;
        }
    }
    // Tested on the chosen form, after smart mode had its say, so a counterpart can still be
    // equipped when none of the requested form is left.
    if (carried.getInventoryCount(chosen) == 0)
        return;

    protocol::GameclientMessageEquipObject message;
    protocol::ObjectIdentifier* pObject = message.mutable_object();
    pObject->set_type_id(chosen.typeId);
    // One data field serves both kinds: it holds the liquid type or the tier depending on the
    // kind, and 0 for plain objects.
    if (chosen.kind == TObjectAppearanceInstanceTypeID::Liquid)
        pObject->set_data(chosen.liquidType);
    else if (chosen.kind == TObjectAppearanceInstanceTypeID::Upgradeable)
        pObject->set_data(chosen.tier);
    else
        pObject->set_data(0);
    Q_EMIT sendEquipObject(message);
}

void TContainerGameActionHandler::handleOpenParentContainerGameAction(
    std::shared_ptr<marok::gameactions::TGameActionOpenParentContainer> pGameAction)
{
    if (!pGameAction)
        return;
    protocol::GameclientMessageOpenParentContainer message;
    // The position is derived from the action's context by the shared helper, which the move and
    // stow messages use as well.
    contextHelperOr(m_pGameActionContextHelper)
        .fillObjectPosition(pGameAction->getContext(), *message.mutable_position());
    Q_EMIT sendOpenParentContainer(message);
}

void TContainerGameActionHandler::handleRequestDepotSearchGameAction()
{
    Q_EMIT sendOpenDepotSearch(protocol::GameclientMessageOpenDepotSearch());
}

void TContainerGameActionHandler::handleDepotSearchClosedGameAction()
{
    Q_EMIT sendCloseDepotSearch(protocol::GameclientMessageCloseDepotSearch());
}

void TContainerGameActionHandler::handleRequestSearchTypeInDepotGameAction(
    std::shared_ptr<marok::gameactions::TGameActionRequestSearchTypeInDepot> pGameAction)
{
    if (!pGameAction)
        return;
    protocol::GameclientMessageDepotSearchType message;
    setUpgradeableType(*message.mutable_object_type(), pGameAction->getObjectTypeId(), pGameAction->getTier());
    Q_EMIT sendDepotSearchType(message);
}

// Without client options nobody can have asked for the question, so the answer is no and stowing
// proceeds directly.
bool TContainerGameActionHandler::isAskingBeforeStowing() const
{
    return m_pClientOptions
        && m_pClientOptions->getBoolOption(marok::config::EClientOption::StashAskBeforeStowContainerContent);
}

// Answers whether the move would drop a container onto the supply stash. It resolves the
// destination slot to the object lying there, compares its type with the supply stash, and then
// looks up the type of the moved object. Every step that cannot be resolved answers false, so the
// move is sent without a question.
bool TContainerGameActionHandler::isMoveOntoSupplyStash(const marok::gameactions::TGameActionMoveObject& action) const
{
    try {
        const auto* pSlot = dynamic_cast<const marok::gameactions::TLocationContainerWithSlotGameActionContext*>(
            action.getExtra().get());
        const quint16 supplyStashId = marok::appearances::getSpecialMeaningAppearanceTypeIDs().m_supplyStashID;
        // A supply stash id of 0 means that none is known; without this test an object of type 0
        // could match.
        if (!pSlot || !m_pContainerStorage || !m_pAppearancesManager || supplyStashId == 0)
            return false;
        const auto pContainer = m_pContainerStorage->getContainer(pSlot->containerId());
        if (!pContainer)
            return false;
        // The slot may lie outside the page held, in which case getObjectAt returns null and the
        // move counts as an ordinary one.
        const auto pSlotObject = pContainer->getObjectAt(pSlot->slot());
        if (!pSlotObject || pSlotObject->getAppearanceType().m_id != supplyStashId)
            return false;
        const auto* pMoved = dynamic_cast<const marok::gameactions::TObjectApperanceTypeGameActionContext*>(
            action.getTarget().get());
        if (!pMoved)
            return false;
        return carriesStowMark(m_pAppearancesManager->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                        pMoved->getAppearanceTypeId()));
    } catch (const std::exception&) {
        // A type the appearances do not know cannot be the stash; the move goes ahead unasked.
        return false;
    }
}

// Sends a move into a container slot or an inventory slot; other destinations are ignored here.
// Whether the player is asked is decided first, so an unconfirmed stash move leaves no message
// behind.
void TContainerGameActionHandler::handleMoveObjectGameAction(
    std::shared_ptr<marok::gameactions::TGameActionMoveObject> pGameAction)
{
    if (!pGameAction || !pGameAction->getExtra())
        return;
    const int destinationType = pGameAction->getExtra()->getType();
    if (destinationType != IGameActionContext::ContainerWithSlot && destinationType != IGameActionContext::Inventory)
        return;
    // The tests short-circuit, so the lookup of the destination object runs only for unconfirmed
    // moves into a container slot while the option is on. A confirmed action skips the question,
    // which keeps the dialog from appearing again.
    if (!pGameAction->isStashConfirmed() && destinationType == IGameActionContext::ContainerWithSlot
        && isAskingBeforeStowing() && isMoveOntoSupplyStash(*pGameAction)) {
        // The dialog action holds the same action object, not a copy, so a confirmed flag set on
        // it is seen when the move is handled again.
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionShowConfirmMoveObjectToStashDialog>(
            std::shared_ptr<marok::gameactions::IGameAction>(pGameAction)));
        return;
    }
    // Set for every move that gets this far, even when no question was needed.
    pGameAction->setStashConfirmed(true);

    const marok::protocol::TGameActionContextHelper& helper = contextHelperOr(m_pGameActionContextHelper);
    protocol::GameclientMessageMoveObject message;
    // The count travels in one byte; a larger stack moves as many as that byte holds.
    message.set_amount(static_cast<quint32>(std::clamp(pGameAction->getCount(), 0, 255)));
    helper.fillObjectPosition(pGameAction->getExtra(), *message.mutable_to_position());
    helper.fillObjectPosition(pGameAction->getSource(), *message.mutable_from_position());
    helper.fillObjectIdentifier(pGameAction->getTarget(), *message.mutable_object());

    const protocol::ObjectPosition& from = message.from_position();
    const protocol::ObjectPosition& to = message.to_position();
    // Compares like with like by destination kind. Container positions are compared in serialized
    // form, so all their fields must match; inventory positions are compared by slot number. A
    // source of another kind, such as an inventory slot for a container destination, never counts
    // as the same place.
    const bool isSamePlace = destinationType == IGameActionContext::ContainerWithSlot ? from.has_container()
            && to.has_container() && from.container().SerializeAsString() == to.container().SerializeAsString()
                                                                                      : from.has_inventory()
            && to.has_inventory() && from.inventory().inventory_position() == to.inventory().inventory_position();
    // Dropping an object where it already lies sends nothing.
    if (!isSamePlace)
        Q_EMIT sendMoveObject(message);
}

void TContainerGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<marok::gameactions::TGameActionAddGUITutorialMarker> pGameAction)
{
    if (!pGameAction || !m_pContainerStorage)
        return;
    const quint32 markerId = pGameAction->getMarkerId();
    // A missing location gives a null pointer here; both casts below then fail and no marker is
    // set.
    const IGameActionContext* pLocation = pGameAction->getLocation().get();
    if (const auto* pInventory = dynamic_cast<const marok::gameactions::TLocationInventoryGameActionContext*>(
            pLocation)) {
        m_pContainerStorage->setInventoryTutorialMarker(markerId, pInventory->slot());
    } else if (const auto* pSlot = dynamic_cast<const marok::gameactions::TLocationContainerWithSlotGameActionContext*>(
                   pLocation)) {
        // The slot is signed here but unsigned in the storage: -1 would turn into 4294967295 and
        // mark a slot that does not exist.
        if (pSlot->slot() >= 0)
            m_pContainerStorage->setContainerTutorialMarker(markerId, pSlot->containerId(),
                                                            static_cast<quint32>(pSlot->slot()));
    }
}

void TContainerGameActionHandler::handleRemoveAllTutorialMarkersGameAction(
    std::shared_ptr<marok::gameactions::TGameActionRemoveAllTutorialMarkers> pGameAction)
{
    Q_UNUSED(pGameAction);
    if (m_pContainerStorage)
        m_pContainerStorage->removeAllTutorialMarkers();
}

// Common end of the three stow handlers, which check the location beforehand. The action is passed
// as an int and cast back to the protocol enum without a test, so callers must hand in a
// STASH_ACTION value.
void TContainerGameActionHandler::sendStowAction(int stashAction, const std::shared_ptr<IGameActionContext>& pLocation,
                                                 const std::shared_ptr<IGameActionContext>& pObject,
                                                 std::optional<quint8> count)
{
    const marok::protocol::TGameActionContextHelper& helper = contextHelperOr(m_pGameActionContextHelper);
    protocol::GameclientMessageStashAction message;
    message.set_action(static_cast<protocol::STASH_ACTION>(stashAction));
    helper.fillObjectPosition(pLocation, *message.mutable_position());
    helper.fillObjectIdentifier(pObject, *message.mutable_object());
    // Only stowing a stack has a count; for the other two actions the amount stays unset.
    if (count)
        message.set_amount(*count);
    Q_EMIT sendStashAction(message);
}

// Stows without asking, even when the confirmation option is on; only container content and moves
// onto the supply stash are confirmed.
void TContainerGameActionHandler::handleStashStowTypeGameAction(
    std::shared_ptr<marok::gameactions::TGameActionStashStowType> pGameAction)
{
    if (!pGameAction || !isStashLocation(pGameAction->getLocation()))
        return;
    sendStowAction(protocol::STASH_ACTION_STOWALLOFTYPE, pGameAction->getLocation(), pGameAction->getObject(),
                   std::nullopt);
}

void TContainerGameActionHandler::handleStowContainerContentGameAction(
    std::shared_ptr<marok::gameactions::TGameActionStashStowContainerContent> pGameAction)
{
    if (!pGameAction || !isStashLocation(pGameAction->getLocation()))
        return;
    // Works like the confirmation in handleMoveObjectGameAction: the dialog gets this same action,
    // and once it is confirmed it passes on to the message.
    if (!pGameAction->isConfirmed() && isAskingBeforeStowing()) {
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionShowConfirmMoveObjectToStashDialog>(
            std::shared_ptr<marok::gameactions::IGameAction>(pGameAction)));
        return;
    }
    pGameAction->setConfirmed(true);
    sendStowAction(protocol::STASH_ACTION_STOWCONTAINERCONTENT, pGameAction->getLocation(), pGameAction->getObject(),
                   std::nullopt);
}

void TContainerGameActionHandler::handleStashStowStackGameAction(
    std::shared_ptr<marok::gameactions::TGameActionStashStowStack> pGameAction)
{
    if (!pGameAction || !isStashLocation(pGameAction->getLocation()))
        return;
    sendStowAction(protocol::STASH_ACTION_STOW, pGameAction->getLocation(), pGameAction->getObject(),
                   pGameAction->getCount());
}

// Needs no location check, unlike stowing, because the object is named by its type and the source
// tells where it is taken from.
void TContainerGameActionHandler::handleStashRetrieveGameAction(
    std::shared_ptr<marok::gameactions::TGameActionStashRetrieve> pGameAction)
{
    if (!pGameAction)
        return;
    const quint32 source = pGameAction->getSource();
    // The source is cast straight to the protocol enum further down, so a value the enum does not
    // define is refused first. This is an exception rather than a silent return, so the caller
    // must be ready for it.
    if (!protocol::STASH_RETRIEVE_SOURCE_IsValid(static_cast<int>(source)))
        throw std::runtime_error(QString("EStashRetrieveSource %1 couldn't be converted").arg(source).toStdString());
    protocol::GameclientMessageStashAction message;
    message.set_action(protocol::STASH_ACTION_RETRIEVE);
    message.mutable_object()->set_type_id(static_cast<quint16>(pGameAction->getObjectTypeId()));
    message.set_amount(pGameAction->getCount());
    message.set_retrieve_source(static_cast<protocol::STASH_RETRIEVE_SOURCE>(source));
    Q_EMIT sendStashAction(message);
}

void TContainerGameActionHandler::handleDepotSearchRetrieveGameAction(
    std::shared_ptr<marok::gameactions::TGameActionDepotSearchRetrieve> pGameAction)
{
    if (!pGameAction)
        return;
    // Unlike the stash source, this one goes through a conversion table, since the action's own
    // enum is not taken to have the protocol's numbers.
    const int source = marok::protocol::depotSearchRetrieveSourceConversion.toProtocol(pGameAction->getSource());
    protocol::GameclientMessageDepotSearchRetrieve message;
    // The tier is optional, so a retrieval without one leaves that field unset, just as in the
    // type search.
    setUpgradeableType(*message.mutable_object_type(), pGameAction->getObjectTypeId(), pGameAction->getOptionalTier());
    message.set_source(static_cast<protocol::DEPOT_SEARCH_RETRIEVE_SOURCE>(source));
    Q_EMIT sendDepotSearchRetrieve(message);
}

}  // namespace marok::container
