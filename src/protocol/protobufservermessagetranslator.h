#pragma once

#include "appearances/appearancetypesets.h"
#include "protobuf/protocolmessagepointers.h"
#include "worldmap/worldmapcoordinate.h"

#include <memory>

namespace marok::shared {
class TIODeviceReader;
}

namespace marok::worldmap {
class TWorldMapCuboid;
}

namespace marok::protobuf::protocol {
class AppearanceInstance;
class CreatureData;
class GameserverMessageBottomRow;
class GameserverMessageFieldData;
class GameserverMessageFullMap;
class GameserverMessageLeftColumn;
class GameserverMessageLoginAdvice;
class GameserverMessageTransactionDetails;
class GameserverMessageMarketStatistics;
class GameserverMessageQuestLog;
class GameserverMessageQuestLine;
class GameserverMessageTrackQuestflags;
class GameserverMessageStash;
class GameserverMessageDepotSearchResult;
class GameserverMessageDepotSearchDetailList;
class GameserverMessageUpdateLootContainers;
class GameserverMessageObjectInfo;
class GameserverMessagePlayerInventory;
class AppearanceTypeUpgradeable;
class BossSlotData;
class MarketOfferID;
class StoreOpenParameters;
class StoreVisualisation;
class GameclientMessageTalk;
class GameserverMessageBestiaryTracker;
class GameserverMessageBossTracking;
class GameserverMessageImpactTracking;
class GameserverMessageItemWasted;
class GameserverMessageItemLooted;
class GameserverMessageKillTracking;
class GameserverMessageBosstiaryHighlight;
class GameserverMessageNPCOffer;
class GameserverMessagePlayerGoods;
class GameserverMessageOwnOffer;
class GameserverMessageCounterOffer;
class GameserverMessageBuddyData;
class GameserverMessageBuddyStatusChange;
class GameserverMessageBuddyGroupData;
class GameserverMessageTextForReport;
class GameserverMessageSoundTrigger;
class GameserverMessageRestingAreaState;
class GameserverMessageHirelingNameChange;
class GameserverMessageStoreError;
class GameserverMessageShowMessageDialog;
class GameserverMessageStoreSuccess;
class GameserverMessageChannelEvent;
class GameserverMessageShowModalDialog;
class GameserverMessageMessage;
class GameserverMessageChannels;
class GameserverMessageOpenChannel;
class GameserverMessageOpenOwnChannel;
class GameserverMessagePrivateChannel;
class GameserverMessageEditGuildMessage;
class GameserverMessageCloseChannel;
class GameserverMessageEditText;
class GameserverMessageEditList;
class GameserverMessageShowGameNews;
class ChatChannelParticipants;
class GameserverMessageContainer;
class GameserverMessageCloseContainer;
class GameserverMessageCreateInContainer;
class GameserverMessageChangeInContainer;
class GameserverMessageDeleteInContainer;
class GameserverMessageSetInventory;
class GameserverMessageDeleteInventory;
class GameserverMessageInspectionList;
class InspectObjectInformation;
class GameserverMessageBlessings;
class GameserverMessagePlayerState;
class GameserverMessagePremiumTrigger;
class GameserverMessagePlayerDataBasic;
class GameserverMessagePlayerDataCurrent;
class GameserverMessageSpellDelay;
class GameserverMessageSpellGroupDelay;
class GameserverMessageMultiUseDelay;
class GameserverMessageSwitchPreset;
class GameserverMessageSetTactics;
class GameserverMessageXpChanged;
class GameserverMessageUnjustifiedPoints;
class GameserverMessagePvpSituations;
class GameserverMessageCreatureData;
class GameserverMessageInspectionState;
class GameserverMessageCreatureUpdate;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureLight;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureParty;
class GameserverMessageCreatureUnpass;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureType;
class GameserverMessageClearTarget;
class GameserverMessageCreateOnMap;
class GameserverMessageChangeOnMap;
class GameserverMessageDeleteOnMap;
class GameserverMessageGraphicalEffects;
class GameserverMessageRemoveGraphicalEffect;
class GameserverMessageTopFloor;
class GameserverMessageBottomFloor;
class GameserverMessageLoginWait;
class GameserverMessageLoginChallenge;
class GameserverMessageLoginSuccess;
class GameserverMessageSessionDumpStart;
class GameserverMessageReadyForSecondaryConnection;
class GameserverMessageSessionEndInformation;
class GameserverMessageDead;
class GameserverMessageStoreButtonIndicators;
class GameserverMessageSpecialContainersAvailable;
class GameserverMessageScreenshotEvent;
class GameserverMessageSnapBack;
class GameserverMessageWait;
class GameserverMessageTutorialHint;
class GameserverMessageMarokTime;
class GameserverMessageAmbientLight;
class GameserverMessageTalk;
class GameserverMessageLoginError;
class GameserverMessageMoveCreature;
class GameserverMessageRightColumn;
class GameserverMessageTopRow;
class MapArea;
class MapField;
class MapFields;
class ObjectIdentifier;
class Outfit;
class OutfitColor;
}  // namespace marok::protobuf::protocol

namespace marok::protocol {

class TProtocolReader;

// Reads one server message at a time from the incoming message buffer into its envelope:
// the opcode byte, then the body into the envelope's extension of that number. Opcodes that
// name no message, and messages whose body this client cannot read, yield the unknown-message
// extension and consume only the opcode byte; deciding whether that is an error is the
// caller's. Between messages it keeps the current map position, which the map messages set
// and move and which decides the fields that a map area covers.
//
// A body that ends early or breaks the map-area rules throws std::runtime_error; the bytes
// read so far stay consumed. Enumeration values outside their range are left unset (logged).
class TProtobufServerMessageTranslator
{
public:
    TProtobufServerMessageTranslator(const marok::appearances::TAppearanceTypeSets& appearanceTypeSets,
                                     std::shared_ptr<TProtocolReader> pProtocolReader);
    virtual ~TProtobufServerMessageTranslator();

    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator&) = delete;
    TProtobufServerMessageTranslator& operator=(const TProtobufServerMessageTranslator&) = delete;

    // Never returns an empty pointer: an envelope, or an exception.
    virtual marok::protobuf::TGameserverMessagePointer translate();
    // A message stored in serialised protobuf form, byteCount bytes long.
    virtual marok::protobuf::TGameserverMessagePointer parseSerializedGameserverMessage(int byteCount);
    // A client message recorded in its wire form (playback); talk is read back, every other
    // client message yields the client unknown-message extension.
    virtual marok::protobuf::TGameclientMessagePointer translateGameclientMessage();
    virtual marok::protobuf::TGameclientMessagePointer parseSerializedGameclientMessage(int byteCount);

    virtual marok::worldmap::TWorldMapCoordinate currentPosition() const;
    // True when translate reads the body of this opcode (bodiless messages included).
    static bool hasReader(quint8 opcode);

    // Map data.
    virtual void parseFullMap(marok::protobuf::protocol::GameserverMessageFullMap& message);
    virtual void parseLeftColumn(marok::protobuf::protocol::GameserverMessageLeftColumn& message);
    virtual void parseRightColumn(marok::protobuf::protocol::GameserverMessageRightColumn& message);
    virtual void parseTopRow(marok::protobuf::protocol::GameserverMessageTopRow& message);
    virtual void parseBottomRow(marok::protobuf::protocol::GameserverMessageBottomRow& message);
    virtual void parseFieldData(marok::protobuf::protocol::GameserverMessageFieldData& message);

    // Changes on the map, floor changes and effects.
    virtual void parseCreateOnMap(marok::protobuf::protocol::GameserverMessageCreateOnMap& message);
    virtual void parseChangeOnMap(marok::protobuf::protocol::GameserverMessageChangeOnMap& message);
    virtual void parseDeleteOnMap(marok::protobuf::protocol::GameserverMessageDeleteOnMap& message);
    virtual void parseGraphicalEffects(marok::protobuf::protocol::GameserverMessageGraphicalEffects& message);
    virtual void parseRemoveGraphicalEffect(marok::protobuf::protocol::GameserverMessageRemoveGraphicalEffect& message);
    virtual void parseTopFloor(marok::protobuf::protocol::GameserverMessageTopFloor& message);
    virtual void parseBottomFloor(marok::protobuf::protocol::GameserverMessageBottomFloor& message);

    // Creatures.
    virtual void parseCreatureData(marok::protobuf::protocol::GameserverMessageCreatureData& message);
    virtual void parseInspectionState(marok::protobuf::protocol::GameserverMessageInspectionState& message);
    virtual void parseCreatureUpdate(marok::protobuf::protocol::GameserverMessageCreatureUpdate& message);
    virtual void parseCreatureHealth(marok::protobuf::protocol::GameserverMessageCreatureHealth& message);
    virtual void parseCreatureLight(marok::protobuf::protocol::GameserverMessageCreatureLight& message);
    virtual void parseCreatureOutfit(marok::protobuf::protocol::GameserverMessageCreatureOutfit& message);
    virtual void parseCreatureSpeed(marok::protobuf::protocol::GameserverMessageCreatureSpeed& message);
    virtual void parseCreatureSkull(marok::protobuf::protocol::GameserverMessageCreatureSkull& message);
    virtual void parseCreatureParty(marok::protobuf::protocol::GameserverMessageCreatureParty& message);
    virtual void parseCreatureUnpass(marok::protobuf::protocol::GameserverMessageCreatureUnpass& message);
    virtual void parseCreatureMarks(marok::protobuf::protocol::GameserverMessageCreatureMarks& message);
    virtual void parseCreatureType(marok::protobuf::protocol::GameserverMessageCreatureType& message);
    virtual void parseClearTarget(marok::protobuf::protocol::GameserverMessageClearTarget& message);

    // The player's own character.
    virtual void parseBlessings(marok::protobuf::protocol::GameserverMessageBlessings& message);
    virtual void parsePlayerState(marok::protobuf::protocol::GameserverMessagePlayerState& message);
    virtual void parsePremiumTrigger(marok::protobuf::protocol::GameserverMessagePremiumTrigger& message);
    virtual void parsePlayerDataBasic(marok::protobuf::protocol::GameserverMessagePlayerDataBasic& message);
    virtual void parsePlayerDataCurrent(marok::protobuf::protocol::GameserverMessagePlayerDataCurrent& message);
    virtual void parseSpellDelay(marok::protobuf::protocol::GameserverMessageSpellDelay& message);
    virtual void parseSpellGroupDelay(marok::protobuf::protocol::GameserverMessageSpellGroupDelay& message);
    virtual void parseMultiUseDelay(marok::protobuf::protocol::GameserverMessageMultiUseDelay& message);
    virtual void parseSwitchPreset(marok::protobuf::protocol::GameserverMessageSwitchPreset& message);
    virtual void parseSetTactics(marok::protobuf::protocol::GameserverMessageSetTactics& message);
    virtual void parseXpChanged(marok::protobuf::protocol::GameserverMessageXpChanged& message);
    virtual void parseUnjustifiedPoints(marok::protobuf::protocol::GameserverMessageUnjustifiedPoints& message);
    virtual void parsePvpSituations(marok::protobuf::protocol::GameserverMessagePvpSituations& message);

    // Containers, inventory and inspection.
    virtual void parseContainer(marok::protobuf::protocol::GameserverMessageContainer& message);
    virtual void parseCloseContainer(marok::protobuf::protocol::GameserverMessageCloseContainer& message);
    virtual void parseCreateInContainer(marok::protobuf::protocol::GameserverMessageCreateInContainer& message);
    virtual void parseChangeInContainer(marok::protobuf::protocol::GameserverMessageChangeInContainer& message);
    virtual void parseDeleteInContainer(marok::protobuf::protocol::GameserverMessageDeleteInContainer& message);
    virtual void parseSetInventory(marok::protobuf::protocol::GameserverMessageSetInventory& message);
    virtual void parseDeleteInventory(marok::protobuf::protocol::GameserverMessageDeleteInventory& message);
    virtual void parseInspectionList(marok::protobuf::protocol::GameserverMessageInspectionList& message);

    // Chat, channels and texts.
    virtual void parseMessage(marok::protobuf::protocol::GameserverMessageMessage& message);
    virtual void parseChannels(marok::protobuf::protocol::GameserverMessageChannels& message);
    virtual void parseOpenChannel(marok::protobuf::protocol::GameserverMessageOpenChannel& message);
    virtual void parseOpenOwnChannel(marok::protobuf::protocol::GameserverMessageOpenOwnChannel& message);
    virtual void parsePrivateChannel(marok::protobuf::protocol::GameserverMessagePrivateChannel& message);
    virtual void parseEditGuildMessage(marok::protobuf::protocol::GameserverMessageEditGuildMessage& message);
    virtual void parseCloseChannel(marok::protobuf::protocol::GameserverMessageCloseChannel& message);
    virtual void parseEditText(marok::protobuf::protocol::GameserverMessageEditText& message);
    virtual void parseEditList(marok::protobuf::protocol::GameserverMessageEditList& message);
    virtual void parseShowGameNews(marok::protobuf::protocol::GameserverMessageShowGameNews& message);
    virtual void readChannelParticipants(marok::protobuf::protocol::ChatChannelParticipants& participants);

    // Buddy list, dialogs, sounds and notices.
    virtual void parseBuddyData(marok::protobuf::protocol::GameserverMessageBuddyData& message);
    virtual void parseBuddyStatusChange(marok::protobuf::protocol::GameserverMessageBuddyStatusChange& message);
    virtual void parseBuddyGroupData(marok::protobuf::protocol::GameserverMessageBuddyGroupData& message);
    virtual void parseTextForReport(marok::protobuf::protocol::GameserverMessageTextForReport& message);
    virtual void parseSoundTrigger(marok::protobuf::protocol::GameserverMessageSoundTrigger& message);
    virtual void parseRestingAreaState(marok::protobuf::protocol::GameserverMessageRestingAreaState& message);
    virtual void parseHirelingNameChange(marok::protobuf::protocol::GameserverMessageHirelingNameChange& message);
    virtual void parseStoreError(marok::protobuf::protocol::GameserverMessageStoreError& message);
    virtual void parseShowMessageDialog(marok::protobuf::protocol::GameserverMessageShowMessageDialog& message);
    virtual void parseStoreSuccess(marok::protobuf::protocol::GameserverMessageStoreSuccess& message);
    virtual void parseChannelEvent(marok::protobuf::protocol::GameserverMessageChannelEvent& message);
    virtual void parseShowModalDialog(marok::protobuf::protocol::GameserverMessageShowModalDialog& message);

    // NPC trade and player trade.
    virtual void parseNPCOffer(marok::protobuf::protocol::GameserverMessageNPCOffer& message);
    virtual void parsePlayerGoods(marok::protobuf::protocol::GameserverMessagePlayerGoods& message);
    virtual void parseOwnOffer(marok::protobuf::protocol::GameserverMessageOwnOffer& message);
    virtual void parseCounterOffer(marok::protobuf::protocol::GameserverMessageCounterOffer& message);
    virtual void parseTransactionDetails(marok::protobuf::protocol::GameserverMessageTransactionDetails& message);
    virtual void parseMarketStatistics(marok::protobuf::protocol::GameserverMessageMarketStatistics& message);

    // Trackers and analysers.
    virtual void parseBestiaryTracker(marok::protobuf::protocol::GameserverMessageBestiaryTracker& message);
    virtual void parseBossTracking(marok::protobuf::protocol::GameserverMessageBossTracking& message);
    virtual void parseImpactTracking(marok::protobuf::protocol::GameserverMessageImpactTracking& message);
    virtual void parseItemWasted(marok::protobuf::protocol::GameserverMessageItemWasted& message);
    virtual void parseItemLooted(marok::protobuf::protocol::GameserverMessageItemLooted& message);
    virtual void parseKillTracking(marok::protobuf::protocol::GameserverMessageKillTracking& message);
    virtual void parseBosstiaryHighlight(marok::protobuf::protocol::GameserverMessageBosstiaryHighlight& message);

    // Client messages read back from a recording.
    virtual void parseClientTalk(marok::protobuf::protocol::GameclientMessageTalk& message);

    // Items, depot search, stash and loot containers.
    virtual void parseStash(marok::protobuf::protocol::GameserverMessageStash& message);
    virtual void parseDepotSearchResult(marok::protobuf::protocol::GameserverMessageDepotSearchResult& message);
    virtual void parseDepotSearchDetailList(marok::protobuf::protocol::GameserverMessageDepotSearchDetailList& message);
    virtual void parseUpdateLootContainers(marok::protobuf::protocol::GameserverMessageUpdateLootContainers& message);
    virtual void parseObjectInfo(marok::protobuf::protocol::GameserverMessageObjectInfo& message);
    virtual void parsePlayerInventory(marok::protobuf::protocol::GameserverMessagePlayerInventory& message);

    // Quest log.
    virtual void parseQuestLog(marok::protobuf::protocol::GameserverMessageQuestLog& message);
    virtual void parseQuestLine(marok::protobuf::protocol::GameserverMessageQuestLine& message);
    virtual void parseTrackQuestflags(marok::protobuf::protocol::GameserverMessageTrackQuestflags& message);

    // Other bodies.
    virtual void parseLoginError(marok::protobuf::protocol::GameserverMessageLoginError& message);
    virtual void parseLoginAdvice(marok::protobuf::protocol::GameserverMessageLoginAdvice& message);
    virtual void parseMoveCreature(marok::protobuf::protocol::GameserverMessageMoveCreature& message);
    virtual void parseLoginWait(marok::protobuf::protocol::GameserverMessageLoginWait& message);
    virtual void parseLoginChallenge(marok::protobuf::protocol::GameserverMessageLoginChallenge& message);
    virtual void parseLoginSuccess(marok::protobuf::protocol::GameserverMessageLoginSuccess& message);
    virtual void parseSessionDumpStart(marok::protobuf::protocol::GameserverMessageSessionDumpStart& message);
    virtual void parseReadyForSecondaryConnection(marok::protobuf::protocol::GameserverMessageReadyForSecondaryConnection& message);
    virtual void parseSessionEndInformation(marok::protobuf::protocol::GameserverMessageSessionEndInformation& message);
    virtual void parseDead(marok::protobuf::protocol::GameserverMessageDead& message);
    virtual void parseStoreButtonIndicators(marok::protobuf::protocol::GameserverMessageStoreButtonIndicators& message);
    virtual void parseSpecialContainersAvailable(marok::protobuf::protocol::GameserverMessageSpecialContainersAvailable& message);
    virtual void parseScreenshotEvent(marok::protobuf::protocol::GameserverMessageScreenshotEvent& message);
    virtual void parseSnapBack(marok::protobuf::protocol::GameserverMessageSnapBack& message);
    virtual void parseWait(marok::protobuf::protocol::GameserverMessageWait& message);
    virtual void parseTutorialHint(marok::protobuf::protocol::GameserverMessageTutorialHint& message);
    virtual void parseMarokTime(marok::protobuf::protocol::GameserverMessageMarokTime& message);
    virtual void parseAmbientLight(marok::protobuf::protocol::GameserverMessageAmbientLight& message);
    virtual void parseTalk(marok::protobuf::protocol::GameserverMessageTalk& message);

    // Shared structures.
    virtual void readMapField(marok::protobuf::protocol::MapField& field);
    // The fields of a box, y fastest, then x, then the floors: the deepest first at or above
    // ground level, the topmost first below it. Each field's coordinate is shifted towards
    // lower x and y by its distance below the box's top floor.
    virtual marok::protobuf::protocol::MapFields& readMapArea(marok::protobuf::protocol::MapArea& area,
                                                              const marok::worldmap::TWorldMapCuboid& cuboid);
    // typeId 0 means: read the id from the wire.
    virtual void readAppearanceInstance(marok::protobuf::protocol::AppearanceInstance& instance, quint16 typeId);
    virtual void readObjectIdentifier(marok::protobuf::protocol::ObjectIdentifier& identifier);
    virtual void readObjectData(marok::protobuf::protocol::AppearanceInstance& instance);
    virtual void readCreatureData(marok::protobuf::protocol::CreatureData& creature, quint16 marker);
    virtual void readOutfit(marok::protobuf::protocol::Outfit& outfit, bool withColors, bool withAddons,
                            bool withObjectFallback);
    virtual bool readOutfitColor(marok::protobuf::protocol::OutfitColor& colors);
    // A type id, followed by the tier for an upgradeable type.
    virtual void readAppearanceTypeUpgradeable(marok::protobuf::protocol::AppearanceTypeUpgradeable& type);
    // The open type byte decides which member follows, also when it names no known type.
    virtual void readStoreOpenParameters(marok::protobuf::protocol::StoreOpenParameters& parameters);
    virtual void readStoreVisualisation(marok::protobuf::protocol::StoreVisualisation& visualisation);
    virtual void readBossSlotData(marok::protobuf::protocol::BossSlotData& slot);
    virtual void readMarketOfferId(marok::protobuf::protocol::MarketOfferID& offerId);

private:
    // Container id, slot and the object in it; an empty id ends the body where it may.
    template <typename Message>
    void readContainerSlotChange(Message& message, bool emptyIdEndsBody);
    template <typename Message>
    void readTradeOffer(Message& message);
    // Id, name and participants of a channel the player has joined or opened.
    template <typename Message>
    void readOpenedChannel(Message& message);
    void readKeyValuePairs(marok::protobuf::protocol::InspectObjectInformation& entry);
    void readOtherIcons(marok::protobuf::protocol::CreatureData& creature);
    // The creature id that starts most creature updates, into both id fields.
    marok::protobuf::protocol::CreatureData& readUpdatedCreature(marok::protobuf::protocol::CreatureData& creature);
    using TSliceOf = marok::worldmap::TWorldMapCuboid (*)(const marok::worldmap::TWorldMapCoordinate&);
    void moveAndReadArea(marok::protobuf::protocol::MapArea& area, const marok::worldmap::TWorldMapExtent& move,
                         TSliceOf sliceOf);

    std::shared_ptr<TProtocolReader> m_pProtocolReader;
    std::shared_ptr<marok::shared::TIODeviceReader> m_pReader;
    marok::worldmap::TWorldMapCoordinate m_currentPosition{10, 8, 7};
    marok::appearances::TAppearanceTypeSets m_appearanceTypeSets;
};

}  // namespace marok::protocol
