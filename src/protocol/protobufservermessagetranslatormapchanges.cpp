// Bodies of the messages that change single things on the map, the floor changes and the
// graphical, missile and sound effects.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagetranslator_p.h"
#include "shared/geometry/worldmapcuboid.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using detail::CREATURE_ID_FOLLOWS;
using detail::setCoordinate;
using marok::worldmap::TWorldMapCoordinate;

namespace {

// Row length used by parseGraphicalEffects to turn a running field count into a column and a row.
constexpr qint32 EffectAreaWidth = 18;

// Wire tags of the effect stream. A tag decides how many bytes follow it, so the numbers and the
// reads in parseGraphicalEffects have to stay in step.
enum EEffectKind : quint8 {
    EndOfEffects = 0,
    Advance = 1,
    Delay = 2,
    Graphical = 3,
    MissileFromHere = 4,
    MissileToHere = 5,
    Sound = 6,
    SoundWithKind = 7,
};

}  // namespace

void TProtobufServerMessageTranslator::parseCreateOnMap(GameserverMessageCreateOnMap& message)
{
    setCoordinate(*message.mutable_position(), readCoordinate());
    message.set_stack_position(m_cursor.readUInt8());
    readAppearanceInstance(*message.mutable_object(), 0);
}

void TProtobufServerMessageTranslator::parseChangeOnMap(GameserverMessageChangeOnMap& message)
{
    // The first 16 bits are either the marker CREATURE_ID_FOLLOWS or already the x coordinate. In
    // the second case x is handed to readCoordinate, because the cursor has moved past it and
    // can't supply it again.
    const quint16 x = m_cursor.readUInt16();
    if (x == CREATURE_ID_FOLLOWS) {
        const quint32 creatureId = m_cursor.readUInt32();
        AppearanceInstance* pObject = message.mutable_object();
        readAppearanceInstance(*pObject, 0);
        // The id is set after the instance has been read, so the one from the message head is what
        // remains in the creature data. Position and stack position stay unset on this path.
        pObject->MutableExtension(CreatureData::creature_data)->set_creature_id(creatureId);
        return;
    }
    setCoordinate(*message.mutable_position(), readCoordinate(x));
    message.set_stack_position(m_cursor.readUInt8());
    readAppearanceInstance(*message.mutable_object(), 0);
}

void TProtobufServerMessageTranslator::parseDeleteOnMap(GameserverMessageDeleteOnMap& message)
{
    // The same marker test as in parseChangeOnMap. The message ends up with either a creature id
    // or an object position, not both.
    const quint16 x = m_cursor.readUInt16();
    if (x == CREATURE_ID_FOLLOWS) {
        message.set_creature_id(m_cursor.readUInt32());
        return;
    }
    WorldmapObjectPosition* pPosition = message.mutable_object_position();
    setCoordinate(*pPosition->mutable_coordinate(), readCoordinate(x));
    pPosition->set_stack_position(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseGraphicalEffects(GameserverMessageGraphicalEffects& message)
{
    const TWorldMapCoordinate start = readCoordinate();
    TWorldMapCoordinate position = start;
    qint64 advanced = 0;
    quint32 pendingDelay = 0;
    // The stream has no length in front and runs until the end tag. That case must return, as a
    // break would leave just the switch and read another tag.
    for (;;) {
        const quint8 kind = m_cursor.readUInt8();
        switch (kind) {
        case EndOfEffects:
            return;
        case Advance:
            // Steps add up and are measured from start, not from the last position. A total of 40
            // gives column 40 % 18 = 4 and row 40 / 18 = 2, so the position is start plus (4, 2).
            // Longer distances take several steps: 255 and 45 make 300, which is (12, 16).
            advanced += m_cursor.readUInt8();
            position = TWorldMapCoordinate(
                start
                + marok::worldmap::TWorldMapExtent(static_cast<qint32>(advanced % EffectAreaWidth),
                                                   static_cast<qint32>(advanced / EffectAreaWidth), 0));
            break;
        case Delay:
            // A new delay replaces the pending one: 100 followed by 50 leaves 50. The next
            // graphical effect takes it and resets it to zero, a missile resets it without storing
            // it, and a sound leaves it pending.
            pendingDelay = m_cursor.readUInt16();
            break;
        case Graphical: {
            AppearanceInstance* pEffect = message.add_effects();
            pEffect->set_type_id(m_cursor.readUInt8());
            auto* pGraphical = pEffect->MutableExtension(GraphicalEffectAppearanceInstance::graphical_effect);
            setCoordinate(*pGraphical->mutable_coordinate(), position);
            pGraphical->set_delay(pendingDelay);
            pendingDelay = 0;
            break;
        }
        case MissileFromHere:
        case MissileToHere: {
            AppearanceInstance* pEffect = message.add_effects();
            pEffect->set_type_id(m_cursor.readUInt8());
            // The offsets are signed and read into locals first, because C++ doesn't fix the order
            // in which function arguments are evaluated and dx has to come off the wire before dy.
            const qint32 dx = m_cursor.readInt8();
            const qint32 dy = m_cursor.readInt8();
            const TWorldMapCoordinate other = TWorldMapCoordinate(position
                                                                  + marok::worldmap::TWorldMapExtent(dx, dy, 0));
            auto* pMissile = pEffect->MutableExtension(MissileEffectAppearanceInstance::missile_effect);
            // The current position is one end of the flight and the tag says which. With offsets
            // (-3, 2), MissileFromHere flies from position to position plus (-3, 2), and
            // MissileToHere flies the opposite way.
            setCoordinate(*pMissile->mutable_start_coordinate(), kind == MissileFromHere ? position : other);
            setCoordinate(*pMissile->mutable_end_coordinate(), kind == MissileFromHere ? other : position);
            pendingDelay = 0;
            break;
        }
        case Sound:
        case SoundWithKind: {
            // Only SoundWithKind carries a kind byte, and it comes before the source. A plain
            // sound uses kind 0 without reading anything for it.
            const quint8 soundKind = kind == SoundWithKind ? m_cursor.readUInt8() : 0;
            const quint8 source = m_cursor.readUInt8();
            auto* pSound = message.add_effects()->MutableExtension(SoundEffectAppearanceInstance::sound_effect);
            setCoordinate(*pSound->mutable_coordinate(), position);
            pSound->set_sound_effect_id(m_cursor.readUInt16());
            setCheckedEnum(*pSound, &SoundEffectAppearanceInstance::set_kind, &SoundEffectKind_IsValid, soundKind,
                           "SoundEffectAppearanceInstance.kind");
            setCheckedEnum(*pSound, &SoundEffectAppearanceInstance::set_source, &SoundSource_IsValid, source,
                           "SoundEffectAppearanceInstance.source");
            break;
        }
        default:
            // Kinds this client does not know carry no data of their own.
            break;
        }
    }
}

void TProtobufServerMessageTranslator::parseRemoveGraphicalEffect(GameserverMessageRemoveGraphicalEffect& message)
{
    AppearanceInstance* pEffect = message.mutable_effect();
    auto* pGraphical = pEffect->MutableExtension(GraphicalEffectAppearanceInstance::graphical_effect);
    // The coordinate comes before the type id on the wire, so it is read first although it belongs
    // to the nested extension.
    setCoordinate(*pGraphical->mutable_coordinate(), readCoordinate());
    pEffect->set_type_id(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseTopFloor(GameserverMessageTopFloor& message)
{
    // The view shifts by one field in x and y along with the floor, and the cuboid function names
    // the area to be read. parseBottomFloor uses the opposite shift, so one step each way adds up
    // to zero.
    moveAndReadArea(*message.mutable_area(), {1, 1, -1}, &marok::worldmap::getTopFloorCuboid);
}

void TProtobufServerMessageTranslator::parseBottomFloor(GameserverMessageBottomFloor& message)
{
    moveAndReadArea(*message.mutable_area(), {-1, -1, 1}, &marok::worldmap::getBottomFloorCuboid);
}

}  // namespace marok::protocol
