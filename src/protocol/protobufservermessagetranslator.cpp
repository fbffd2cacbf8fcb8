#include "protocol/protobufservermessagetranslator.h"

#include "protocol/protocolmessagequeuevocabulary.h"
#include "protocol/protocolreader.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_depot_search.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_npctrade.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_store_purchase.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "shared/iodevicereader.h"
#include "worldmap/worldmapcuboid.h"

#include <array>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

using THandler = void (*)(TProtobufServerMessageTranslator&, GameserverMessage&);
using TDispatchTable = std::array<THandler, 256>;

// Messages whose opcode is their whole content.
constexpr std::array<quint8, 13> BodilessOpcodes = {10, 15, 29, 30, 124, 127, 137, 154, 188, 201, 227, 236, 247};

void addEmptyBody(TProtobufServerMessageTranslator&, GameserverMessage& envelope)
{
    addGameserverMessageBody(envelope, envelope.type());
}

template <typename Body, void (TProtobufServerMessageTranslator::*Parse)(Body&)>
void parseBody(TProtobufServerMessageTranslator& translator, GameserverMessage& envelope)
{
    (translator.*Parse)(*envelope.MutableExtension(Body::extension));
}

template <typename Body, void (TProtobufServerMessageTranslator::*Parse)(Body&)>
void add(TDispatchTable& table)
{
    table[Body::extension.number()] = &parseBody<Body, Parse>;
}

TDispatchTable makeDispatchTable()
{
    using T = TProtobufServerMessageTranslator;
    TDispatchTable table{};
    for (const quint8 opcode : BodilessOpcodes) {
        // Only bodies the schema has: the others stay unknown.
        GameserverMessage probe;
        if (addGameserverMessageBody(probe, opcode))
            table[opcode] = &addEmptyBody;
    }

    add<GameserverMessageFullMap, &T::parseFullMap>(table);
    add<GameserverMessageTopRow, &T::parseTopRow>(table);
    add<GameserverMessageRightColumn, &T::parseRightColumn>(table);
    add<GameserverMessageBottomRow, &T::parseBottomRow>(table);
    add<GameserverMessageLeftColumn, &T::parseLeftColumn>(table);
    add<GameserverMessageFieldData, &T::parseFieldData>(table);
    add<GameserverMessageLoginError, &T::parseLoginError>(table);
    add<GameserverMessageLoginAdvice, &T::parseLoginAdvice>(table);
    add<GameserverMessageMoveCreature, &T::parseMoveCreature>(table);
    add<GameserverMessageTransactionDetails, &T::parseTransactionDetails>(table);
    add<GameserverMessageMarketStatistics, &T::parseMarketStatistics>(table);
    add<GameserverMessageQuestLog, &T::parseQuestLog>(table);
    add<GameserverMessageQuestLine, &T::parseQuestLine>(table);
    add<GameserverMessageTrackQuestflags, &T::parseTrackQuestflags>(table);
    add<GameserverMessageStash, &T::parseStash>(table);
    add<GameserverMessageDepotSearchResult, &T::parseDepotSearchResult>(table);
    add<GameserverMessageDepotSearchDetailList, &T::parseDepotSearchDetailList>(table);
    add<GameserverMessageUpdateLootContainers, &T::parseUpdateLootContainers>(table);
    add<GameserverMessageObjectInfo, &T::parseObjectInfo>(table);
    add<GameserverMessagePlayerInventory, &T::parsePlayerInventory>(table);
    add<GameserverMessageBestiaryTracker, &T::parseBestiaryTracker>(table);
    add<GameserverMessageBossTracking, &T::parseBossTracking>(table);
    add<GameserverMessageImpactTracking, &T::parseImpactTracking>(table);
    add<GameserverMessageItemWasted, &T::parseItemWasted>(table);
    add<GameserverMessageItemLooted, &T::parseItemLooted>(table);
    add<GameserverMessageKillTracking, &T::parseKillTracking>(table);
    add<GameserverMessageBosstiaryHighlight, &T::parseBosstiaryHighlight>(table);
    add<GameserverMessageNPCOffer, &T::parseNPCOffer>(table);
    add<GameserverMessagePlayerGoods, &T::parsePlayerGoods>(table);
    add<GameserverMessageOwnOffer, &T::parseOwnOffer>(table);
    add<GameserverMessageCounterOffer, &T::parseCounterOffer>(table);
    add<GameserverMessageBuddyData, &T::parseBuddyData>(table);
    add<GameserverMessageBuddyStatusChange, &T::parseBuddyStatusChange>(table);
    add<GameserverMessageBuddyGroupData, &T::parseBuddyGroupData>(table);
    add<GameserverMessageTextForReport, &T::parseTextForReport>(table);
    add<GameserverMessageSoundTrigger, &T::parseSoundTrigger>(table);
    add<GameserverMessageRestingAreaState, &T::parseRestingAreaState>(table);
    add<GameserverMessageHirelingNameChange, &T::parseHirelingNameChange>(table);
    add<GameserverMessageStoreError, &T::parseStoreError>(table);
    add<GameserverMessageShowMessageDialog, &T::parseShowMessageDialog>(table);
    add<GameserverMessageStoreSuccess, &T::parseStoreSuccess>(table);
    add<GameserverMessageChannelEvent, &T::parseChannelEvent>(table);
    add<GameserverMessageShowModalDialog, &T::parseShowModalDialog>(table);
    add<GameserverMessageMessage, &T::parseMessage>(table);
    add<GameserverMessageChannels, &T::parseChannels>(table);
    add<GameserverMessageOpenChannel, &T::parseOpenChannel>(table);
    add<GameserverMessageOpenOwnChannel, &T::parseOpenOwnChannel>(table);
    add<GameserverMessagePrivateChannel, &T::parsePrivateChannel>(table);
    add<GameserverMessageEditGuildMessage, &T::parseEditGuildMessage>(table);
    add<GameserverMessageCloseChannel, &T::parseCloseChannel>(table);
    add<GameserverMessageEditText, &T::parseEditText>(table);
    add<GameserverMessageEditList, &T::parseEditList>(table);
    add<GameserverMessageShowGameNews, &T::parseShowGameNews>(table);
    add<GameserverMessageContainer, &T::parseContainer>(table);
    add<GameserverMessageCloseContainer, &T::parseCloseContainer>(table);
    add<GameserverMessageCreateInContainer, &T::parseCreateInContainer>(table);
    add<GameserverMessageChangeInContainer, &T::parseChangeInContainer>(table);
    add<GameserverMessageDeleteInContainer, &T::parseDeleteInContainer>(table);
    add<GameserverMessageSetInventory, &T::parseSetInventory>(table);
    add<GameserverMessageDeleteInventory, &T::parseDeleteInventory>(table);
    add<GameserverMessageInspectionList, &T::parseInspectionList>(table);
    add<GameserverMessageBlessings, &T::parseBlessings>(table);
    add<GameserverMessagePlayerState, &T::parsePlayerState>(table);
    add<GameserverMessagePremiumTrigger, &T::parsePremiumTrigger>(table);
    add<GameserverMessagePlayerDataBasic, &T::parsePlayerDataBasic>(table);
    add<GameserverMessagePlayerDataCurrent, &T::parsePlayerDataCurrent>(table);
    add<GameserverMessageSpellDelay, &T::parseSpellDelay>(table);
    add<GameserverMessageSpellGroupDelay, &T::parseSpellGroupDelay>(table);
    add<GameserverMessageMultiUseDelay, &T::parseMultiUseDelay>(table);
    add<GameserverMessageSwitchPreset, &T::parseSwitchPreset>(table);
    add<GameserverMessageSetTactics, &T::parseSetTactics>(table);
    add<GameserverMessageXpChanged, &T::parseXpChanged>(table);
    add<GameserverMessageUnjustifiedPoints, &T::parseUnjustifiedPoints>(table);
    add<GameserverMessagePvpSituations, &T::parsePvpSituations>(table);
    add<GameserverMessageCreatureData, &T::parseCreatureData>(table);
    add<GameserverMessageInspectionState, &T::parseInspectionState>(table);
    add<GameserverMessageCreatureUpdate, &T::parseCreatureUpdate>(table);
    add<GameserverMessageCreatureHealth, &T::parseCreatureHealth>(table);
    add<GameserverMessageCreatureLight, &T::parseCreatureLight>(table);
    add<GameserverMessageCreatureOutfit, &T::parseCreatureOutfit>(table);
    add<GameserverMessageCreatureSpeed, &T::parseCreatureSpeed>(table);
    add<GameserverMessageCreatureSkull, &T::parseCreatureSkull>(table);
    add<GameserverMessageCreatureParty, &T::parseCreatureParty>(table);
    add<GameserverMessageCreatureUnpass, &T::parseCreatureUnpass>(table);
    add<GameserverMessageCreatureMarks, &T::parseCreatureMarks>(table);
    add<GameserverMessageCreatureType, &T::parseCreatureType>(table);
    add<GameserverMessageClearTarget, &T::parseClearTarget>(table);
    add<GameserverMessageCreateOnMap, &T::parseCreateOnMap>(table);
    add<GameserverMessageChangeOnMap, &T::parseChangeOnMap>(table);
    add<GameserverMessageDeleteOnMap, &T::parseDeleteOnMap>(table);
    add<GameserverMessageGraphicalEffects, &T::parseGraphicalEffects>(table);
    add<GameserverMessageRemoveGraphicalEffect, &T::parseRemoveGraphicalEffect>(table);
    add<GameserverMessageTopFloor, &T::parseTopFloor>(table);
    add<GameserverMessageBottomFloor, &T::parseBottomFloor>(table);
    add<GameserverMessageLoginWait, &T::parseLoginWait>(table);
    add<GameserverMessageLoginChallenge, &T::parseLoginChallenge>(table);
    add<GameserverMessageLoginSuccess, &T::parseLoginSuccess>(table);
    add<GameserverMessageSessionDumpStart, &T::parseSessionDumpStart>(table);
    add<GameserverMessageReadyForSecondaryConnection, &T::parseReadyForSecondaryConnection>(table);
    add<GameserverMessageSessionEndInformation, &T::parseSessionEndInformation>(table);
    add<GameserverMessageDead, &T::parseDead>(table);
    add<GameserverMessageStoreButtonIndicators, &T::parseStoreButtonIndicators>(table);
    add<GameserverMessageSpecialContainersAvailable, &T::parseSpecialContainersAvailable>(table);
    add<GameserverMessageScreenshotEvent, &T::parseScreenshotEvent>(table);
    add<GameserverMessageSnapBack, &T::parseSnapBack>(table);
    add<GameserverMessageWait, &T::parseWait>(table);
    add<GameserverMessageTutorialHint, &T::parseTutorialHint>(table);
    add<GameserverMessageMarokTime, &T::parseMarokTime>(table);
    add<GameserverMessageAmbientLight, &T::parseAmbientLight>(table);
    add<GameserverMessageTalk, &T::parseTalk>(table);
    return table;
}

const TDispatchTable& dispatchTable()
{
    static const TDispatchTable table = makeDispatchTable();
    return table;
}

void setCoordinate(Coordinate& coordinate, const marok::worldmap::TWorldMapCoordinate& value)
{
    coordinate.set_x(static_cast<quint32>(value.x()));
    coordinate.set_y(static_cast<quint32>(value.y()));
    coordinate.set_z(static_cast<quint32>(value.z()));
}

}  // namespace

TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(
    const marok::appearances::TAppearanceTypeSets& appearanceTypeSets,
    std::shared_ptr<TProtocolReader> pProtocolReader)
    : m_pProtocolReader(std::move(pProtocolReader))
    , m_pReader(m_pProtocolReader->getIODeviceReader())
    , m_appearanceTypeSets(appearanceTypeSets)
{
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

bool TProtobufServerMessageTranslator::hasReader(quint8 opcode)
{
    return dispatchTable()[opcode] != nullptr;
}

marok::protobuf::TGameserverMessagePointer TProtobufServerMessageTranslator::translate()
{
    const quint8 opcode = m_pReader->readUInt8();
    auto pEnvelope = std::make_shared<GameserverMessage>();
    const THandler handler = dispatchTable()[opcode];
    if (handler) {
        pEnvelope->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(opcode));
        handler(*this, *pEnvelope);
        return pEnvelope;
    }
    // An opcode the schema knows keeps its type, so that the log and the caller can tell a
    // message without reader from a number that names nothing.
    pEnvelope->set_type(GAMESERVER_MESSAGE_TYPE_IsValid(opcode) ? static_cast<GAMESERVER_MESSAGE_TYPE>(opcode)
                                                                : GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    pEnvelope->MutableExtension(GameserverMessageUnknown::extension)->set_opcode(opcode);
    return pEnvelope;
}

marok::protobuf::TGameserverMessagePointer TProtobufServerMessageTranslator::parseSerializedGameserverMessage(
    int byteCount)
{
    const QByteArray bytes = m_pReader->readBytes(byteCount);
    auto pEnvelope = std::make_shared<GameserverMessage>();
    pEnvelope->ParsePartialFromArray(bytes.constData(), bytes.size());
    return pEnvelope;
}

marok::protobuf::TGameclientMessagePointer TProtobufServerMessageTranslator::translateGameclientMessage()
{
    const quint8 opcode = m_pReader->readUInt8();
    auto pEnvelope = std::make_shared<GameclientMessage>();
    pEnvelope->set_type(GAMECLIENT_MESSAGE_TYPE_IsValid(opcode) ? static_cast<GAMECLIENT_MESSAGE_TYPE>(opcode)
                                                                : static_cast<GAMECLIENT_MESSAGE_TYPE>(0));
    if (opcode == GameclientMessageTalk::kExtensionFieldNumber) {
        parseClientTalk(*pEnvelope->MutableExtension(GameclientMessageTalk::extension));
        return pEnvelope;
    }
    pEnvelope->MutableExtension(GameclientMessageUnknown::extension)->set_opcode(opcode);
    return pEnvelope;
}

marok::protobuf::TGameclientMessagePointer TProtobufServerMessageTranslator::parseSerializedGameclientMessage(
    int byteCount)
{
    const QByteArray bytes = m_pReader->readBytes(byteCount);
    auto pEnvelope = std::make_shared<GameclientMessage>();
    pEnvelope->ParsePartialFromArray(bytes.constData(), bytes.size());
    return pEnvelope;
}

marok::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::currentPosition() const
{
    return m_currentPosition;
}

void TProtobufServerMessageTranslator::parseFullMap(GameserverMessageFullMap& message)
{
    m_currentPosition = m_pProtocolReader->readCoordinate();
    setCoordinate(*message.mutable_position(), m_currentPosition);
    readMapArea(*message.mutable_area(), marok::worldmap::TWorldMapCuboid::fullVolume(m_currentPosition));
}

void TProtobufServerMessageTranslator::moveAndReadArea(MapArea& area, const marok::worldmap::TWorldMapExtent& move,
                                                       TSliceOf sliceOf)
{
    // The position moves before the area is read, and stays moved if the area is broken.
    m_currentPosition = m_currentPosition.offset(move);
    readMapArea(area, sliceOf(m_currentPosition));
}

void TProtobufServerMessageTranslator::parseLeftColumn(GameserverMessageLeftColumn& message)
{
    moveAndReadArea(*message.mutable_area(), {-1, 0, 0}, &marok::worldmap::TWorldMapCuboid::leftColumn);
}

void TProtobufServerMessageTranslator::parseRightColumn(GameserverMessageRightColumn& message)
{
    moveAndReadArea(*message.mutable_area(), {1, 0, 0}, &marok::worldmap::TWorldMapCuboid::rightColumn);
}

void TProtobufServerMessageTranslator::parseTopRow(GameserverMessageTopRow& message)
{
    moveAndReadArea(*message.mutable_area(), {0, -1, 0}, &marok::worldmap::TWorldMapCuboid::topRow);
}

void TProtobufServerMessageTranslator::parseBottomRow(GameserverMessageBottomRow& message)
{
    moveAndReadArea(*message.mutable_area(), {0, 1, 0}, &marok::worldmap::TWorldMapCuboid::bottomRow);
}

void TProtobufServerMessageTranslator::parseFieldData(GameserverMessageFieldData& message)
{
    const marok::worldmap::TWorldMapCoordinate position = m_pProtocolReader->readCoordinate();
    setCoordinate(*message.mutable_position(), position);
    readMapArea(*message.mutable_area(), marok::worldmap::TWorldMapCuboid(position, {1, 1, 1}));
}

void TProtobufServerMessageTranslator::parseLoginError(GameserverMessageLoginError& message)
{
    message.set_message(m_pReader->readString().toStdString());
}

void TProtobufServerMessageTranslator::parseLoginAdvice(GameserverMessageLoginAdvice& message)
{
    message.set_message(m_pReader->readString().toStdString());
}

void TProtobufServerMessageTranslator::parseMoveCreature(GameserverMessageMoveCreature& message)
{
    constexpr quint16 creatureIdFollows = 0xFFFF;
    const quint16 x = m_pReader->readUInt16();
    if (x == creatureIdFollows) {
        message.set_creature_id(m_pReader->readUInt32());
    } else {
        setCoordinate(*message.mutable_from_position(), m_pProtocolReader->readCoordinate(x));
        message.set_from_stack_position(m_pReader->readUInt8());
    }
    setCoordinate(*message.mutable_to_position(), m_pProtocolReader->readCoordinate());
}

}  // namespace marok::protocol
