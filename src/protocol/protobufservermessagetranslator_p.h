#pragma once

// Shared by the files of TProtobufServerMessageTranslator and its generated dispatch table;
// not part of the protocol component's interface.

#include "appearances/appearancekindtable.h"
#include "shared/io/bytecursor.h"

#include <QtGlobal>

#include <array>

namespace marok::worldmap {
class TWorldMapCoordinate;
}

namespace marok::protobuf::protocol {
class Coordinate;
class GameserverMessage;
}  // namespace marok::protobuf::protocol

namespace marok::protocol {

class TProtobufServerMessageTranslator;

namespace detail {

// Reads the body of one opcode into the envelope, whose type is already set.
using TServerMessageReader = void (*)(TProtobufServerMessageTranslator&, marok::protobuf::protocol::GameserverMessage&);
using TServerMessageReaders = std::array<TServerMessageReader, 256>;

// The reader of every opcode that has one, null elsewhere. Generated from the schema by
// src/protocol/codegen/generate_server_message_readers.py.
const TServerMessageReaders& serverMessageReaders();

// In place of an x coordinate: a creature id follows instead of a position.
constexpr quint16 CREATURE_ID_FOLLOWS = 0xFFFF;

// Type ids that stand for a creature in an object list: 97 a new creature, 98 a known one,
// 99 only a known one's new direction.
constexpr quint16 NEW_CREATURE_MARKER = 97;
constexpr quint16 CREATURE_DIRECTION_MARKER = 99;

constexpr bool isCreatureMarker(quint16 typeId)
{
    return typeId >= NEW_CREATURE_MARKER && typeId <= CREATURE_DIRECTION_MARKER;
}

// The creature type after which a summon's master id follows.
constexpr quint32 PLAYER_SUMMON_CREATURE_TYPE = 3;

// A type id, followed by the tier for an upgradeable type, into an AppearanceTypeUpgradeable.
// Inline, so that the readers of long lists do not pay a call per object.
template <typename TAppearanceTypeUpgradeable>
inline void readTypeAndTier(marok::shared::TByteCursor& cursor, const marok::appearances::TAppearanceKindTable& kinds,
                            TAppearanceTypeUpgradeable& type)
{
    const quint16 typeId = cursor.readUInt16();
    type.set_type_id(typeId);
    if (kinds.kindOf(typeId) == marok::appearances::EAppearanceTypeKind::Upgradeable)
        type.set_tier(cursor.readUInt8());
}

// What the objects of a market browse page are made for, by its browse type: a page whose
// offers carry a character name cannot reuse the offers of one whose offers are placed
// outside the arena's ownership, which may be given numbers alone.
unsigned marketBrowseShape(quint8 browseType);
// Clears a kept market browse envelope except for its offers, which stay in their lists as
// they were, for parseMarketBrowse to overwrite in place: clearing ten thousand offers first
// and filling them after costs a second pass over all of them. Only for the translator's own
// parseMarketBrowse, which expects offers it finds in the lists to be such.
void prepareMarketBrowseForOverwrite(marok::protobuf::protocol::GameserverMessage& envelope);

// A world coordinate as the schema stores it.
void setCoordinate(marok::protobuf::protocol::Coordinate& coordinate,
                   const marok::worldmap::TWorldMapCoordinate& value);

}  // namespace detail

}  // namespace marok::protocol
