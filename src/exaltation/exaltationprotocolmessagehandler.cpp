/*
 * Translates between the forge and the server in both directions. Requests are built as protobuf
 * messages and leave through signals, without touching the storage. Incoming messages take one of
 * two paths: balances, base data, groups and history are written to the storage, while closing,
 * results and errors are published as game actions for the user interface. A dialog refresh does
 * both, storing first and publishing afterwards. Numbers are narrowed from the protocol's fields
 * to the smaller types the client keeps.
 */
#include "exaltation/exaltationprotocolmessagehandler.h"

#include "exaltation/exaltationstorage.h"
#include "gameactions/dialogactions.h"
#include "gameactions/messageactions.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_resource_type.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protocol/protocolenumconversions.h"

#include <QString>

#include <utility>
#include <vector>

namespace marok::exaltation {

namespace protocol = marok::protobuf::protocol;

namespace {

// The history page size the forge dialog shows.
constexpr quint8 EXALTATION_HISTORY_ENTRIES_PER_PAGE = 9;
// The receivers of the published actions tell them apart by these numbers, so a change here has to
// be made on their side too.
constexpr int EXALTATION_CLOSE_DIALOG_ACTION = 290;
constexpr int EXALTATION_DIALOG_REFRESHED_ACTION = 291;
constexpr int EXALTATION_ERROR_DIALOG_ACTION = 299;

// Keeps 16 bits of the type, 8 bits of the tier and the count as an int. Fusion objects and
// transfer sources pass through here; transfer targets arrive as another message type without a
// tier and are converted where they are read.
TExaltationObject exaltationObjectFrom(const protocol::UpgradeableAppearanceTypeAndCount& entry)
{
    return TExaltationObject{static_cast<quint16>(entry.object().type_id()), static_cast<quint8>(entry.object().tier()),
                             static_cast<int>(entry.count())};
}

// Works for whatever protobuf list holds such entries and keeps their order. An empty list gives
// an empty vector.
template <typename Entries>
std::vector<TExaltationObject> exaltationObjectsFrom(const Entries& entries)
{
    std::vector<TExaltationObject> objects;
    objects.reserve(static_cast<std::size_t>(entries.size()));
    for (const auto& entry : entries)
        objects.push_back(exaltationObjectFrom(entry));
    return objects;
}

// Returns finished text, which is then stored with the history entry, so the caption is settled
// when the message arrives and not when it is shown. It takes the plain number, so an action value
// without a case still gets a caption.
QString exaltationHistoryCaption(quint32 actionType)
{
    switch (actionType) {
    case protocol::EXALTATION_ACTION_FUSE:
        return qtTrId("exaltation_forge_fusion_tab_caption");
    case protocol::EXALTATION_ACTION_TRANSFER:
        return qtTrId("exaltation_forge_transfer_tab_caption");
    case protocol::EXALTATION_ACTION_CREATE_SLIVERS:
        return qtTrId("exaltation_forge_conversion_tab_caption");
    default:
        return qtTrId("dummy_unknown");
    }
}

}  // namespace

TExaltationProtocolMessageHandler::TExaltationProtocolMessageHandler(
    std::shared_ptr<TExaltationStorage> pExaltationStorage, QObject* pParent)
    : QObject(pParent)
    , m_pExaltationStorage(std::move(pExaltationStorage))
{
}

TExaltationProtocolMessageHandler::~TExaltationProtocolMessageHandler() = default;

void TExaltationProtocolMessageHandler::createSlivers()
{
    sendSimpleExaltationAction(protocol::EXALTATION_ACTION_CREATE_SLIVERS);
}

void TExaltationProtocolMessageHandler::createCore()
{
    sendSimpleExaltationAction(protocol::EXALTATION_ACTION_CREATE_CORE);
}

void TExaltationProtocolMessageHandler::increaseDustLimit()
{
    sendSimpleExaltationAction(protocol::EXALTATION_ACTION_INCREASE_DUST_LIMIT);
}

void TExaltationProtocolMessageHandler::fuse(quint16 typeId, quint8 tier, quint16 resourceTypeId,
                                             bool increaseSuccessChance, bool improveTierLoss)
{
    protocol::GameclientMessageExaltationAction message;
    message.set_action(protocol::EXALTATION_ACTION_FUSE);
    message.set_object_type_id(typeId);
    message.set_tier(tier);
    // The same field has two meanings: for a fusion it is the object used up as the resource, for
    // a transfer it is the object that receives the tier. The action value tells which one
    // applies.
    message.set_second_object_type_id(resourceTypeId);
    message.set_success_chance_increased(increaseSuccessChance);
    message.set_tier_loss_improved(improveTierLoss);
    Q_EMIT sendExaltationAction(message);
}

void TExaltationProtocolMessageHandler::transfer(quint16 sourceTypeId, quint8 sourceTier, quint16 targetTypeId)
{
    protocol::GameclientMessageExaltationAction message;
    message.set_action(protocol::EXALTATION_ACTION_TRANSFER);
    message.set_object_type_id(sourceTypeId);
    // The tier of the source object. The target's tier is not sent, and the two options for chance
    // and tier loss belong to fusions and stay unset.
    message.set_tier(sourceTier);
    message.set_second_object_type_id(targetTypeId);
    Q_EMIT sendExaltationAction(message);
}

void TExaltationProtocolMessageHandler::openHistory(quint16 page)
{
    protocol::GameclientMessageOpenExaltationHistory message;
    message.set_page(page);
    // The page number has a meaning only together with the page size, so both go out in each
    // request. The answer comes back through handleExaltationHistoryMessage.
    message.set_entries_per_page(EXALTATION_HISTORY_ENTRIES_PER_PAGE);
    Q_EMIT sendOpenExaltationHistory(message);
}

// For the actions that need no object: all fields but the action stay unset. The number is cast
// without a check, so callers must pass a value of ExaltationAction, as createSlivers, createCore
// and increaseDustLimit do.
void TExaltationProtocolMessageHandler::sendSimpleExaltationAction(int action)
{
    protocol::GameclientMessageExaltationAction message;
    message.set_action(static_cast<protocol::ExaltationAction>(action));
    Q_EMIT sendExaltationAction(message);
}

void TExaltationProtocolMessageHandler::handleResourceBalanceMessage(
    const protocol::GameserverMessageResourceBalance& Message)
{
    // The forge shows its balances in the widths it keeps them in, whatever the server sends.
    switch (Message.resource_type()) {
    case protocol::RESOURCE_EXALTED_DUST:
        // Dust is kept in 8 bits, so its range is 0 to 255, while slivers and cores reach 65535. A
        // larger balance keeps its low bits only: a dust balance of 300 would be stored as 44.
        m_pExaltationStorage->setExaltedDust(static_cast<quint8>(Message.balance()));
        break;
    case protocol::RESOURCE_EXALTED_SLIVERS:
        m_pExaltationStorage->setExaltedSlivers(static_cast<quint16>(Message.balance()));
        break;
    case protocol::RESOURCE_EXALTED_CORES:
        m_pExaltationStorage->setExaltedCores(static_cast<quint16>(Message.balance()));
        break;
    // The message reports other resources as well; those leave the forge's storage unchanged.
    default:
        break;
    }
}

void TExaltationProtocolMessageHandler::handleExaltationBaseDataMessage(
    const protocol::GameserverMessageExaltationBaseData& Message)
{
    std::vector<TExaltationGoldCost> goldCosts;
    // The costs are collected in the order the server sends them, each carrying its own tier and
    // classification, so a cost is identified by those two values and not by its place in the
    // list.
    goldCosts.reserve(static_cast<std::size_t>(Message.gold_costs_size()));
    for (const protocol::ExaltationActionGoldCost& cost : Message.gold_costs())
        goldCosts.push_back(TExaltationGoldCost{cost.gold_cost(), static_cast<quint8>(cost.tier()),
                                                static_cast<quint8>(cost.classification())});
    const auto low8 = [](quint32 value) { return static_cast<quint8>(value); };
    // Ten values of the same type stand in a row, so the compiler cannot notice two that are
    // swapped. Their order has to follow the parameters of setBaseData exactly.
    m_pExaltationStorage->setBaseData(
        low8(Message.dust_per_sliver()), low8(Message.slivers_per_conversion()), low8(Message.slivers_per_core()),
        low8(Message.dust_limit_increase_offset()), low8(Message.max_dust_limit()), low8(Message.fusion_dust_cost()),
        low8(Message.transfer_dust_cost()), low8(Message.fusion_success_chance_percent()),
        low8(Message.fusion_success_chance_bonus_percent()), low8(Message.improved_tier_loss_percent()), goldCosts);
    // Set apart from the base data because it can change during play: a dialog refresh brings a
    // new limit without repeating the other values.
    m_pExaltationStorage->setCurrentDustLimit(low8(Message.current_dust_limit()));
}

void TExaltationProtocolMessageHandler::handleCloseExaltationDialogMessage(
    const protocol::GameserverMessageCloseExaltationDialog&)
{
    // Only asks for the dialog to be closed and leaves the storage as it is.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(EXALTATION_CLOSE_DIALOG_ACTION));
}

void TExaltationProtocolMessageHandler::handleExaltationDialogRefreshMessage(
    const protocol::GameserverMessageExaltationDialogRefresh& Message)
{
    // Both lists are built completely and then handed over as a whole, so the message describes
    // the full state and not a change to it. A message without groups passes on empty lists.
    TExaltationStorage::TFusionGroups fusionGroups;
    fusionGroups.reserve(static_cast<std::size_t>(Message.fusion_groups_size()));
    for (const protocol::ExaltationFusionGroup& group : Message.fusion_groups())
        fusionGroups.push_back(exaltationObjectsFrom(group.objects()));
    m_pExaltationStorage->setFusionGroups(std::move(fusionGroups));

    TExaltationStorage::TTransferGroups transferGroups;
    transferGroups.reserve(static_cast<std::size_t>(Message.transfer_groups_size()));
    for (const protocol::ExaltationTransferGroup& group : Message.transfer_groups()) {
        TTransferGroup transferGroup;
        // Each transfer group pairs the objects that can give their tier with those that can
        // receive it, so the two lists must stay together in one group.
        transferGroup.sources = exaltationObjectsFrom(group.sources());
        // A target receives a tier, so it never has one yet.
        for (const protocol::AppearanceTypeAndCount& target : group.targets())
            transferGroup.targets.push_back(
                TExaltationObject{static_cast<quint16>(target.type_id()), 0, static_cast<int>(target.count())});
        transferGroups.push_back(std::move(transferGroup));
    }
    m_pExaltationStorage->setTransferGroups(std::move(transferGroups));
    m_pExaltationStorage->setCurrentDustLimit(static_cast<quint8>(Message.current_dust_limit()));
    // Published last. A directly connected slot runs inside this call, so it has to find the new
    // groups and the dust limit already in the storage.
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionSimple>(EXALTATION_DIALOG_REFRESHED_ACTION));
}

void TExaltationProtocolMessageHandler::handleExaltationHistoryMessage(
    const protocol::GameserverMessageExaltationHistory& Message)
{
    TExaltationStorage::THistoryEntries entries;
    entries.reserve(static_cast<std::size_t>(Message.entries_size()));
    // Keeps the server's order. Each entry holds its own copies of the texts and does not depend
    // on the message after this method returns.
    for (const protocol::HistoryEntry& entry : Message.entries())
        entries.push_back(TExaltationStorage::THistoryEntry{
            static_cast<qint64>(entry.timestamp()), exaltationHistoryCaption(entry.action()),
            QString::fromStdString(entry.details()), entry.highlighted()});
    // The page and the page count stored here are what the next and previous page actions later
    // check against, so they are set together with the entries they describe.
    m_pExaltationStorage->setHistory(static_cast<quint16>(Message.current_page()),
                                     static_cast<quint16>(Message.page_count()), std::move(entries));
}

void TExaltationProtocolMessageHandler::handleExaltationResultMessage(
    const protocol::GameserverMessageExaltationResult& Message)
{
    TExaltationResultInfo result;
    // The dialog knows just two kinds of result: a fusion, or anything else, which counts as a
    // transfer.
    result.isFusion = Message.action() == protocol::EXALTATION_ACTION_FUSE;
    result.wasSuccessful = Message.success();
    result.inputObjectTypeId = static_cast<quint16>(Message.input_object().type_id());
    result.inputObjectUpgradeTier = static_cast<quint8>(Message.input_object().tier());
    result.resultObjectTypeId = static_cast<quint16>(Message.result_object().type_id());
    result.resultObjectUpgradeTier = static_cast<quint8>(Message.result_object().tier());
    // The protocol's bonus values and the client's are separate enums, so the value goes through
    // the conversion table instead of a cast.
    result.fusionBonus = marok::protocol::fusionBonusConversion.toClient(Message.fusion_bonus());
    result.coreCount = static_cast<quint16>(Message.core_count());
    // Protobuf returns a default object when the field is absent, so a result without a bonus
    // object gives type 0 and tier 0 here.
    result.bonusObjectTypeId = static_cast<quint16>(Message.bonus_object().type_id());
    result.bonusObjectUpgradeTier = static_cast<quint8>(Message.bonus_object().tier());
    // The whole result travels inside the action. Nothing of it is written to the storage, so a
    // receiver has to take it from there.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionShowExaltationResultDialog>(result));
}

void TExaltationProtocolMessageHandler::handleShowMessageDialogMessage(
    const protocol::GameserverMessageShowMessageDialog& Message)
{
    // The server uses this message for dialogs of several kinds. Only the forge's errors are taken
    // up here; the others are left without any action.
    if (Message.dialog_type() != protocol::MESSAGE_EXALTATION_ERROR)
        return;
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionShowMessageDialog>(
        EXALTATION_ERROR_DIALOG_ACTION, QString::fromStdString(Message.message())));
}

}  // namespace marok::exaltation
