/*
 * Connects the imbuing dialog and the imbuement tracker with the server. Player actions become
 * protobuf messages that leave through send signals, and nothing is stored for them. A dialog
 * refresh is converted into plain records, put into the imbuing storage and then announced, while
 * durations go to their own storage, which announces the change itself. Result, close and death
 * messages store nothing and are passed on as requests to the user interface.
 */
#include "imbuing/imbuingprotocolmessagehandler.h"

#include "appearances/appearanceinstancefactory.h"
#include "imbuing/imbuementdurationsstorage.h"
#include "imbuing/imbuingstorage.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameclient_prey_rewards_forge.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/shared_imbuing.pb.h"
#include "protobuf/protocol/shared_spell_imbuement_updates.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/clock/clockservice.h"

#include <set>

namespace marok::imbuing {

namespace imbuingprotocolmessagehandler {

using namespace marok::protobuf::protocol;

// Serves both the imbuements already in an item's slots and those on offer, so a change here
// affects both lists of the dialog.
TImbuementData convertImbuement(const ImbuementData& data)
{
    TImbuementData imbuement;
    imbuement.id = data.imbuement_id();
    imbuement.name = QString::fromStdString(data.name());
    imbuement.description = QString::fromStdString(data.description());
    imbuement.groupName = QString::fromStdString(data.category());
    imbuement.iconId = data.icon_id();
    imbuement.durationSeconds = data.duration();
    for (const ImbuementAstralSource& source : data.imbuement_astral_sources())
        imbuement.astralSources.push_back(TAstralSource{quint16(source.object().type_id()), source.object().count(),
                                                        QString::fromStdString(source.name())});
    imbuement.goldCost = data.gold_cost();
    imbuement.protectionGoldCost = data.protection_gold_cost();
    // The protocol sends whole percent, the record holds a fraction: 75 becomes 0.75.
    imbuement.successRate = double(data.success_rate()) / 100.0;
    imbuement.premiumOnly = data.premium_only();
    return imbuement;
}

TImbuementDurationEntry convertDurationEntry(const ImbuementInfo& info)
{
    // An unused slot still yields an entry, with occupied false, and whatever else the message
    // says about it is ignored.
    if (!info.slot_used())
        return TImbuementDurationEntry{};
    // The values are matched to the record's fields by position, so reordering the fields means
    // reordering them here. Widening to 64 bits before the multiplication keeps long durations
    // intact: 5000000 seconds give 5000000000 milliseconds, more than 32 bits can hold.
    return TImbuementDurationEntry{true, QString::fromStdString(info.name()), info.icon_id(),
                                   quint64(info.remaining_seconds()) * 1000, info.is_running()};
}

// The result kinds of the imbuing dialog; the other kinds belong to other dialogs.
bool isImbuingResult(int dialogType)
{
    // Built once, on the first call. A new kind of imbuing result has to be added here, or its
    // message is dropped without a sign.
    static const std::set<int> results{MESSAGE_IMBUMENT_SUCCESS,        MESSAGE_IMBUEMENT_ERROR,
                                       MESSAGE_IMBUEMENT_CHANCE_FAILED, MESSAGE_IMBUEMENT_STATION_GONE,
                                       MESSAGE_CLEARING_SUCCESS,        MESSAGE_CLEARING_ERROR};
    return results.count(dialogType) != 0;
}

}  // namespace imbuingprotocolmessagehandler

namespace iph = imbuingprotocolmessagehandler;
using namespace marok::protobuf::protocol;

// Both storages must be set, as the handlers use them without a check. The factory and the clock
// may be null; handleImbuementDurationsMessage copes with that.
TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler(
    std::shared_ptr<TImbuingStorage> pImbuingStorage,
    std::shared_ptr<TImbuementDurationsStorage> pImbuementDurationsStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pImbuingStorage(std::move(pImbuingStorage))
    , m_pImbuementDurationsStorage(std::move(pImbuementDurationsStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TImbuingProtocolMessageHandler::~TImbuingProtocolMessageHandler() = default;

// The outcome is not known on return. The imbuing storage changes only when a refresh message
// arrives, and a result text comes through handleShowMessageDialogMessage.
void TImbuingProtocolMessageHandler::applyImbuement(unsigned char Slot, unsigned ImbuementID, bool UseProtectionCharm)
{
    GameclientMessageApplyImbuement message;
    message.set_slot(Slot);
    message.set_imbuement_id(ImbuementID);
    message.set_use_protection_charm(UseProtectionCharm);
    Q_EMIT sendApplyImbuement(message);
}

void TImbuingProtocolMessageHandler::applyClearingCharm(unsigned char Slot)
{
    GameclientMessageApplyClearingCharm message;
    message.set_slot(Slot);
    Q_EMIT sendApplyClearingCharm(message);
}

// Only tells the server. requestCloseImbuingDialog is not emitted here, so the caller has to take
// care of its own window.
void TImbuingProtocolMessageHandler::closeImbuingDialog()
{
    Q_EMIT sendCloseImbuingDialog(GameclientMessageCloseImbuingDialog());
}

void TImbuingProtocolMessageHandler::trackImbuements(bool Track)
{
    GameclientMessageTrackImbuements message;
    message.set_enabled(Track);
    Q_EMIT sendTrackImbuementsMessage(message);
}

void TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage(
    const GameserverMessageImbuingDialogRefresh& Message)
{
    std::vector<TImbuingSlot> itemSlots;
    for (const ImbuementSlotData& slot : Message.imbuement_slots()) {
        const bool empty = !slot.has_imbuement();
        // Remaining time and clearing price are copied for an empty slot as well, so isEmpty is
        // what tells whether the slot holds an imbuement.
        itemSlots.push_back(TImbuingSlot{empty ? TImbuementData{} : iph::convertImbuement(slot.imbuement()),
                                         slot.remaining_time(), slot.clear_price(), empty});
    }
    std::vector<TImbuementData> applicable;
    for (const ImbuementData& imbuement : Message.imbuements())
        applicable.push_back(iph::convertImbuement(imbuement));
    std::vector<TAstralSource> stock;
    // The stock message carries no names; the object type id is what links an entry to the
    // ingredients of an imbuement.
    for (const AppearanceTypeAndCount& source : Message.astral_sources())
        stock.push_back(TAstralSource{quint16(source.type_id()), source.count(), QString()});
    // An unset tier reads as the field's default value, so its presence is passed along to tell no
    // tier from a tier with that value.
    m_pImbuingStorage->setImbuingData(quint16(Message.object_type_id()),
                                      TImbuingTier{Message.has_tier(), quint8(Message.tier())}, std::move(itemSlots),
                                      std::move(applicable), std::move(stock));
    // Emitted after the storage is filled, because a directly connected dialog may read it at
    // once.
    Q_EMIT requestShowOrRefreshImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleShowMessageDialogMessage(const GameserverMessageShowMessageDialog& Message)
{
    if (iph::isImbuingResult(int(Message.dialog_type())))
        Q_EMIT requestShowResultDialog(QString::fromStdString(Message.message()));
}

void TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage(const GameserverMessageCloseImbuingDialog&)
{
    Q_EMIT requestCloseImbuingDialog();
}

// Death closes the dialog just as the server's close message does. Nothing here tracks whether a
// dialog is open, so receivers must accept the request without one.
void TImbuingProtocolMessageHandler::handleDeadMessage(const GameserverMessageDead&)
{
    Q_EMIT requestCloseImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleImbuementDurationsMessage(const GameserverMessageImbuementDurations& Message)
{
    // Read once, so that items of one message share the same timestamp; without a clock it is 0.
    const qint64 now = m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;
    // The message is taken as the complete state: an item it does not mention disappears from the
    // tracker's list, and an empty message clears it.
    std::vector<TImbuedObjectInformation> objects;
    for (const ImbueableItemInfo& info : Message.imbueable_items()) {
        TImbuedObjectInformation object;
        object.inventorySlot = marok::protocol::convertInventorySlot(int(info.inventory_position()));
        // Without a factory pItem stays null while the durations are still listed, so readers must
        // check it. The coordinate is a default one, as the item sits in an inventory slot and not
        // on the map.
        if (m_pAppearanceInstanceFactory)
            object.pItem = m_pAppearanceInstanceFactory->createFromProtocol(
                info.object(), marok::worldmap::TWorldMapCoordinate(), now);
        // Unused slots are added too, so the entries keep the number and order of the slots in the
        // message.
        for (const ImbuementInfo& entry : info.imbuements())
            object.imbuements.push_back(iph::convertDurationEntry(entry));
        objects.push_back(std::move(object));
    }
    m_pImbuementDurationsStorage->setImbuedObjects(std::move(objects));
}

}  // namespace marok::imbuing
