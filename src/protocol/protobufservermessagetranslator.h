#pragma once

#include "appearances/appearancekindtable.h"
#include "protobuf/protocolmessagepointers.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagereaders.h"
#include "protocol/protocolreader.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapextent.h"
#include "shared/io/bytecursor.h"

#include <google/protobuf/repeated_field.h>

#include <memory>
#include <string>

class QBuffer;

namespace marok::worldmap {
class TWorldMapCuboid;
}

namespace marok::protobuf::protocol {
class AppearanceInstance;
class CreatureData;
class AppearanceTypeUpgradeable;
class BossSlotData;
class MarketOfferID;
class StoreOpenParameters;
class StoreVisualisation;
class GameclientMessageTalk;
class GameclientMessageMarketAccept;
class GameclientMessageMarketBrowse;
class GameclientMessageMarketCancel;
class GameclientMessageMarketCreate;
class DailyReward;
class DailyRewardHistoryEntry;
class DailyRewardObjectInfo;
class HistoryEntry;
class ImbuementData;
class MarketTransactionStatisticsForOneDay;
class NameAndOutfit;
class StoreOffer;
class StoreOfferQuantityConfiguration;
class AvailableOutfitData;
class CharacterInfoAchievements;
class CharacterInfoBaseInformation;
class CharacterInfoCombatStatistics;
class CharacterInfoGeneralStatistics;
class CharacterInfoItemDetail;
class CharacterInfoOutfitsMountsSummonSkins;
class CharacterInfoStorePurchases;
class FriendAccountSearchResults;
class HouseData;
class PercentSkillInfo;
class ShowOffSocketConfiguration;
class SkillInfo;
class TeamFinderSettings;
class TournamentCharacterData;
class ChatChannelParticipants;
class InspectObjectInformation;
class MapArea;
class MapField;
class MapFields;
class ObjectIdentifier;
class Outfit;
class OutfitColor;
}  // namespace marok::protobuf::protocol

namespace marok::protocol {

// Reads one server message at a time from the incoming message buffer into its envelope:
// the opcode byte, then the body into the envelope's extension of that number. Opcodes that
// name no message, and messages whose body this client cannot read, yield the unknown-message
// extension and consume only the opcode byte; deciding whether that is an error is the
// caller's. Between messages it keeps the current map position, which the map messages set
// and move and which decides the fields that a map area covers.
//
// A body that ends early or breaks the map-area rules throws std::runtime_error; the bytes
// read so far stay consumed. Enumeration values outside their range are left unset (logged).
//
// Each whole-message call reads the buffer's bytes in place from its position on, through a
// bounds-checked cursor, and moves the buffer's position past what it read before it returns
// or throws. The readers of single bodies and structures read only within such a call or a
// TReadScope.
class TProtobufServerMessageTranslator : public TEnumerationGuard
{
public:
    // Points the translator's cursor at the buffer's unread bytes while it lives, and hands the
    // position back to the buffer when it ends, also by an exception: what a broken body read
    // stays consumed. A scope within another one changes nothing.
    class TReadScope
    {
    public:
        explicit TReadScope(TProtobufServerMessageTranslator& translator);
        ~TReadScope();
        TReadScope(const TReadScope&) = delete;
        TReadScope& operator=(const TReadScope&) = delete;

    private:
        TProtobufServerMessageTranslator* m_pTranslator;
    };

    // `messageBuffer` is the caller's, open for reading, and must outlive the translator.
    TProtobufServerMessageTranslator(const marok::appearances::TAppearanceTypeSets& appearanceTypeSets,
                                     QBuffer& messageBuffer);
    virtual ~TProtobufServerMessageTranslator();

    TProtobufServerMessageTranslator(const TProtobufServerMessageTranslator&) = delete;
    TProtobufServerMessageTranslator& operator=(const TProtobufServerMessageTranslator&) = delete;

    // Never returns an empty pointer: an envelope, or an exception. An envelope read with a value
    // outside its enumeration is complete but must not be delivered (valueOutsideEnumeration).
    virtual marok::protobuf::TGameserverMessagePointer translate();
    // A message stored in serialised protobuf form, byteCount bytes long.
    virtual marok::protobuf::TGameserverMessagePointer parseSerializedGameserverMessage(int byteCount);
    // A client message recorded in its wire form (playback); talk and the market requests are
    // read back, every other client message yields the client unknown-message extension.
    virtual marok::protobuf::TGameclientMessagePointer translateGameclientMessage();
    virtual marok::protobuf::TGameclientMessagePointer parseSerializedGameclientMessage(int byteCount);

    virtual marok::worldmap::TWorldMapCoordinate currentPosition() const;
    // Forgets the position the messages read so far have set, as for a new stream.
    void resetReadingState();
    // True when translate reads the body of this opcode (bodiless messages included).
    static bool hasReader(quint8 opcode);

    // One reader per server message of the schema with a body, parse<Name> for
    // GameserverMessage<Name>, generated from the schema with the opcode dispatch table; the
    // messages it leaves out are listed in src/protocol/codegen/generate_server_message_readers.py.
    // Each reader is defined in the translator file of its group.
    MAROK_SERVER_MESSAGE_READERS

    // Client messages read back from a recording.
    virtual void parseClientTalk(marok::protobuf::protocol::GameclientMessageTalk& message);
    virtual void parseClientMarketBrowse(marok::protobuf::protocol::GameclientMessageMarketBrowse& message);
    virtual void parseClientMarketCreate(marok::protobuf::protocol::GameclientMessageMarketCreate& message);
    virtual void parseClientMarketCancel(marok::protobuf::protocol::GameclientMessageMarketCancel& message);
    virtual void parseClientMarketAccept(marok::protobuf::protocol::GameclientMessageMarketAccept& message);

    // The participants list that the channel messages carry.
    virtual void readChannelParticipants(marok::protobuf::protocol::ChatChannelParticipants& participants);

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
    // A name and a full outfit (colours, addons, object fallback).
    virtual void readNameAndOutfit(marok::protobuf::protocol::NameAndOutfit& nameAndOutfit);
    virtual void readStoreOffer(marok::protobuf::protocol::StoreOffer& offer);
    virtual void readStoreOfferQuantityConfiguration(
        marok::protobuf::protocol::StoreOfferQuantityConfiguration& configuration);
    virtual void readMarketDetailStatistics(marok::protobuf::protocol::MarketTransactionStatisticsForOneDay& day);
    virtual void readExaltationHistoryEntry(marok::protobuf::protocol::HistoryEntry& entry);
    // The reward's type byte decides what follows, also when it names no known type.
    virtual void readDailyReward(marok::protobuf::protocol::DailyReward& reward);
    // A picked reward object: type id only, name, weight.
    virtual void readDailyRewardObject(marok::protobuf::protocol::DailyRewardObjectInfo& object);
    // A fixed reward object: type id only, name, 8-bit count.
    virtual void readDailyRewardFixedObject(marok::protobuf::protocol::DailyRewardObjectInfo& object);
    virtual void readDailyRewardHistoryEntry(marok::protobuf::protocol::DailyRewardHistoryEntry& entry);
    virtual void readImbuementData(marok::protobuf::protocol::ImbuementData& imbuement);
    // Level, base and extra level, and the progress in hundredths of a percent.
    virtual void readSkillInfo(marok::protobuf::protocol::SkillInfo& skill);
    // Level and one value for both the base and the extra level; no progress.
    virtual void readSkillInfoWithoutProgress(marok::protobuf::protocol::SkillInfo& skill);
    // Two values in hundredths of a percent.
    virtual void readPercentSkillInfo(marok::protobuf::protocol::PercentSkillInfo& skill);
    // An outfit, mount or other look the player may choose; only outfits carry addons.
    virtual void readAvailableOutfit(marok::protobuf::protocol::AvailableOutfitData& outfit, bool withAddons);
    // The state byte decides what follows, also when it names no known state.
    virtual void readCyclopediaHouseData(marok::protobuf::protocol::HouseData& house);
    virtual void readTeamFinderSettings(marok::protobuf::protocol::TeamFinderSettings& settings);
    virtual void readTournamentCharacterData(marok::protobuf::protocol::TournamentCharacterData& character);

private:
    // True for a translator of this class itself, whose readers of shared structures are its
    // own: long lists may then read those inline.
    bool readsWithOwnReaders() const;
    // Map fields and objects read over those of an area read before, in place.
    void overwriteMapField(marok::protobuf::protocol::MapField& field);
    void overwriteAppearanceInstance(marok::protobuf::protocol::AppearanceInstance& instance, quint16 typeId);
    // readObjectData for an object whose kind is known.
    void readObjectDataOfKind(marok::protobuf::protocol::AppearanceInstance& instance,
                              marok::appearances::EAppearanceTypeKind kind);
    marok::worldmap::TWorldMapCoordinate readCoordinate(quint16 knownX = TProtocolReader::UnknownX);
    // Throws the cursor's short-body error unless `count` elements of at least
    // `smallestElementBytes` each fit in the bytes left: a count from the wire is checked
    // before anything is reserved or looped over for it.
    void ensureCountFits(quint64 count, quint64 smallestElementBytes) const;
    // A 16-bit count and that many strings.
    void readStringList(google::protobuf::RepeatedPtrField<std::string>& strings);
    // `count` 16-bit ids.
    void readIdList16(google::protobuf::RepeatedField<quint32>& ids, quint32 count);
    void readShowOffSocketConfiguration(marok::protobuf::protocol::ShowOffSocketConfiguration& configuration);
    void readFriendAccountSearchResults(marok::protobuf::protocol::FriendAccountSearchResults& results);
    // The data blocks of the character information.
    void readCharacterInfoBaseInformation(marok::protobuf::protocol::CharacterInfoBaseInformation& information);
    void readCharacterInfoGeneralStatistics(marok::protobuf::protocol::CharacterInfoGeneralStatistics& statistics);
    void readCharacterInfoCombatStatistics(marok::protobuf::protocol::CharacterInfoCombatStatistics& statistics);
    void readCharacterInfoAchievements(marok::protobuf::protocol::CharacterInfoAchievements& achievements);
    // A 16-bit count of items: type id, a tier for an upgradeable type, amount.
    void readCharacterInfoItems(
        google::protobuf::RepeatedPtrField<marok::protobuf::protocol::CharacterInfoItemDetail>& items);
    void readCharacterInfoOutfits(marok::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& outfits);
    void readCharacterInfoStorePurchases(marok::protobuf::protocol::CharacterInfoStorePurchases& purchases);
    // Container id, slot and the object in it; an empty id ends the body where it may.
    template <typename Message>
    void readContainerSlotChange(Message& message, bool emptyIdEndsBody);
    template <typename Message>
    void readTradeOffer(Message& message);
    // Id, name and participants of a channel the player has joined or opened.
    template <typename Message>
    void readOpenedChannel(Message& message);
    // A chat message's mode, what that mode adds (read by `readByMode`, which is given the wire
    // value even outside the enumeration) and the text that ends the body.
    template <typename Message, typename Enum, typename ReadByMode>
    void readChatModeAndText(Message& message, void (Message::*setMode)(Enum), const char* fieldName,
                             ReadByMode readByMode);
    void readKeyValuePairs(marok::protobuf::protocol::InspectObjectInformation& entry);
    void readOtherIcons(marok::protobuf::protocol::CreatureData& creature);
    // The creature id that starts most creature updates, into both id fields.
    marok::protobuf::protocol::CreatureData& readUpdatedCreature(marok::protobuf::protocol::CreatureData& creature);
    using TSliceOf = marok::worldmap::TWorldMapCuboid (*)(const marok::worldmap::TWorldMapCoordinate&);
    void moveAndReadArea(marok::protobuf::protocol::MapArea& area, const marok::worldmap::TWorldMapExtent& move,
                         TSliceOf sliceOf);

    QBuffer* m_pMessageBuffer;
    // Over the buffer's bytes while a read scope is open.
    marok::shared::TByteCursor m_cursor;
    bool m_scopeOpen = false;
    // Where the player stands before a message has said so.
    static marok::worldmap::TWorldMapCoordinate initialPosition() { return {10, 8, 7}; }
    marok::worldmap::TWorldMapCoordinate m_currentPosition = initialPosition();
    marok::appearances::TAppearanceKindTable m_appearanceKinds;
    // The envelopes of the large pages, taken back for the next page once dropped.
    class TPageEnvelopes;
    std::unique_ptr<TPageEnvelopes> m_pPageEnvelopes;
};

}  // namespace marok::protocol
