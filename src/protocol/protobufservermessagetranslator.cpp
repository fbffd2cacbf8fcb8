#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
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
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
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
#include "protobuf/protocol/world_coordinates.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "protocol/arenaenvelope.h"
#include "protocol/protobufservermessagetranslator_p.h"
#include "shared/geometry/worldmapcuboid.h"

#include <QBuffer>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace detail {

void setCoordinate(Coordinate& coordinate, const marok::worldmap::TWorldMapCoordinate& value)
{
    coordinate.set_x(static_cast<quint32>(value.x));
    coordinate.set_y(static_cast<quint32>(value.y));
    coordinate.set_z(static_cast<quint32>(value.z));
}

}  // namespace detail

using detail::setCoordinate;

namespace {

// Clear() lets go of a map area's fields, which lie in a oneof, and an arena keeps what is let
// go of until it is freed: they are taken out before and put back as they are, so that the next
// area of the kind is read over the fields, objects and kind data of the one before (readMapArea
// overwrites them in place).
template <typename Body>
void prepareMapAreaForOverwrite(GameserverMessage& envelope)
{
    MapFields* pFields = nullptr;
    if (envelope.HasExtension(Body::extension)) {
        MapFieldData* pData = envelope.MutableExtension(Body::extension)->mutable_area()->mutable_field_data();
        if (pData->has_fields())
            pFields = pData->unsafe_arena_release_fields();
    }
    envelope.Clear();
    if (!pFields)
        return;
    envelope.MutableExtension(Body::extension)
        ->mutable_area()
        ->mutable_field_data()
        ->unsafe_arena_set_allocated_fields(pFields);
}

struct TMapAreaKind
{
    int opcode;
    TArenaMessageRecycler<GameserverMessage>::TPrepare prepare;
};

// Each kind has an envelope of its own: a step's slice must not take the full map's.
constexpr TMapAreaKind MAP_AREA_KINDS[] = {
    {GameserverMessageFullMap::kExtensionFieldNumber, &prepareMapAreaForOverwrite<GameserverMessageFullMap>},
    {GameserverMessageTopRow::kExtensionFieldNumber, &prepareMapAreaForOverwrite<GameserverMessageTopRow>},
    {GameserverMessageRightColumn::kExtensionFieldNumber, &prepareMapAreaForOverwrite<GameserverMessageRightColumn>},
    {GameserverMessageBottomRow::kExtensionFieldNumber, &prepareMapAreaForOverwrite<GameserverMessageBottomRow>},
    {GameserverMessageLeftColumn::kExtensionFieldNumber, &prepareMapAreaForOverwrite<GameserverMessageLeftColumn>},
    {GameserverMessageTopFloor::kExtensionFieldNumber, &prepareMapAreaForOverwrite<GameserverMessageTopFloor>},
    {GameserverMessageBottomFloor::kExtensionFieldNumber, &prepareMapAreaForOverwrite<GameserverMessageBottomFloor>},
};

}  // namespace

// Pages of hundreds or thousands of elements, and map areas, are read into the envelope of the
// message of their kind before once it has been dropped; every other message gets a new one, made
// on the reset arena of the last small message dropped when there is one. A kept page holds its
// arena's blocks while the translator lives (a market page of 10,000 offers about 1.4 MiB, a store
// page of 500 offers about 320 KiB, a full map of three objects a field about 1 MiB); one past the
// limit is freed when it is dropped. A full map or a step's slice is so read without building its
// thousands of fields and objects anew.
class TProtobufServerMessageTranslator::TPageEnvelopes
{
public:
    TPageEnvelopes()
    {
        m_mapAreas.reserve(std::size(MAP_AREA_KINDS));
        for (std::size_t kind = 0; kind < std::size(MAP_AREA_KINDS); ++kind)
            m_mapAreas.emplace_back(KEPT_PAGE_BYTES_LIMIT);
    }

    std::shared_ptr<GameserverMessage> make(quint8 opcode, const TProtobufServerMessageTranslator& translator)
    {
        for (std::size_t kind = 0; kind < std::size(MAP_AREA_KINDS); ++kind) {
            if (MAP_AREA_KINDS[kind].opcode != opcode)
                continue;
            // A derived reader may not put the fields where the kept ones are put back.
            if (translator.readsWithOwnReaders())
                return m_mapAreas[kind].make(0, MAP_AREA_KINDS[kind].prepare);
            return m_mapAreas[kind].make();
        }
        switch (opcode) {
        case GameserverMessageMarketEnter::kExtensionFieldNumber:
            return m_marketEnter.make();
        case GameserverMessageMarketBrowse::kExtensionFieldNumber: {
            const marok::shared::TByteCursor& body = translator.m_cursor;
            // An empty body yields a broken message; its shape does not matter.
            const unsigned shape = body.hasBytesAvailable(1) ? detail::marketBrowseShape(body.peekUInt8()) : 0;
            if (translator.readsWithOwnReaders())
                return m_marketBrowse.make(shape, &detail::prepareMarketBrowseForOverwrite);
            return m_marketBrowse.make(shape);
        }
        case GameserverMessageStoreOffers::kExtensionFieldNumber:
            return m_storeOffers.make();
        default:
            return m_smallMessages.make();
        }
    }

private:
    static constexpr std::size_t KEPT_PAGE_BYTES_LIMIT = 4 * 1024 * 1024;

    std::vector<TArenaMessageRecycler<GameserverMessage>> m_mapAreas;
    TArenaMessageRecycler<GameserverMessage> m_marketEnter{KEPT_PAGE_BYTES_LIMIT};
    TArenaMessageRecycler<GameserverMessage> m_marketBrowse{KEPT_PAGE_BYTES_LIMIT};
    TArenaMessageRecycler<GameserverMessage> m_storeOffers{KEPT_PAGE_BYTES_LIMIT};
    TArenaMessagePool<GameserverMessage> m_smallMessages;
};

TProtobufServerMessageTranslator::TReadScope::TReadScope(TProtobufServerMessageTranslator& translator)
    : m_pTranslator(translator.m_scopeOpen ? nullptr : &translator)
{
    if (!m_pTranslator)
        return;
    const QByteArray& bytes = translator.m_pMessageBuffer->data();
    translator.m_cursor.reset(bytes.constData(), bytes.size(), translator.m_pMessageBuffer->pos());
    translator.m_scopeOpen = true;
}

TProtobufServerMessageTranslator::TReadScope::~TReadScope()
{
    if (!m_pTranslator)
        return;
    m_pTranslator->m_pMessageBuffer->seek(m_pTranslator->m_cursor.pos());
    m_pTranslator->m_cursor = {};
    m_pTranslator->m_scopeOpen = false;
}

TProtobufServerMessageTranslator::TProtobufServerMessageTranslator(
    const marok::appearances::TAppearanceTypeSets& appearanceTypeSets, QBuffer& messageBuffer)
    : m_pMessageBuffer(&messageBuffer)
    , m_appearanceKinds(appearanceTypeSets)
    , m_pPageEnvelopes(std::make_unique<TPageEnvelopes>())
{
}

TProtobufServerMessageTranslator::~TProtobufServerMessageTranslator() = default;

bool TProtobufServerMessageTranslator::hasReader(quint8 opcode)
{
    return detail::serverMessageReaders()[opcode] != nullptr;
}

marok::protobuf::TGameserverMessagePointer TProtobufServerMessageTranslator::translate()
{
    const TReadScope scope(*this);
    resetEnumerationGuard();
    const quint8 opcode = m_cursor.readUInt8();
    auto pEnvelope = m_pPageEnvelopes->make(opcode, *this);
    const detail::TServerMessageReader reader = detail::serverMessageReaders()[opcode];
    if (reader) {
        pEnvelope->set_type(static_cast<GAMESERVER_MESSAGE_TYPE>(opcode));
        reader(*this, *pEnvelope);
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
    const TReadScope scope(*this);
    const QByteArray bytes = m_cursor.readBytes(byteCount);
    auto pEnvelope = makeArenaMessage<GameserverMessage>();
    pEnvelope->ParsePartialFromArray(bytes.constData(), bytes.size());
    return pEnvelope;
}

marok::protobuf::TGameclientMessagePointer TProtobufServerMessageTranslator::translateGameclientMessage()
{
    const TReadScope scope(*this);
    const quint8 opcode = m_cursor.readUInt8();
    auto pEnvelope = makeArenaMessage<GameclientMessage>();
    pEnvelope->set_type(GAMECLIENT_MESSAGE_TYPE_IsValid(opcode) ? static_cast<GAMECLIENT_MESSAGE_TYPE>(opcode)
                                                                : static_cast<GAMECLIENT_MESSAGE_TYPE>(0));
    switch (opcode) {
    case GameclientMessageTalk::kExtensionFieldNumber:
        parseClientTalk(*pEnvelope->MutableExtension(GameclientMessageTalk::extension));
        break;
    case GameclientMessageMarketBrowse::kExtensionFieldNumber:
        parseClientMarketBrowse(*pEnvelope->MutableExtension(GameclientMessageMarketBrowse::extension));
        break;
    case GameclientMessageMarketCreate::kExtensionFieldNumber:
        parseClientMarketCreate(*pEnvelope->MutableExtension(GameclientMessageMarketCreate::extension));
        break;
    case GameclientMessageMarketCancel::kExtensionFieldNumber:
        parseClientMarketCancel(*pEnvelope->MutableExtension(GameclientMessageMarketCancel::extension));
        break;
    case GameclientMessageMarketAccept::kExtensionFieldNumber:
        parseClientMarketAccept(*pEnvelope->MutableExtension(GameclientMessageMarketAccept::extension));
        break;
    default:
        pEnvelope->MutableExtension(GameclientMessageUnknown::extension)->set_opcode(opcode);
        break;
    }
    return pEnvelope;
}

marok::protobuf::TGameclientMessagePointer TProtobufServerMessageTranslator::parseSerializedGameclientMessage(
    int byteCount)
{
    const TReadScope scope(*this);
    const QByteArray bytes = m_cursor.readBytes(byteCount);
    auto pEnvelope = makeArenaMessage<GameclientMessage>();
    pEnvelope->ParsePartialFromArray(bytes.constData(), bytes.size());
    return pEnvelope;
}

bool TProtobufServerMessageTranslator::readsWithOwnReaders() const
{
    return typeid(*this) == typeid(TProtobufServerMessageTranslator);
}

marok::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::readCoordinate(quint16 knownX)
{
    return readCoordinateFrom(m_cursor, knownX);
}

void TProtobufServerMessageTranslator::ensureCountFits(quint64 count, quint64 smallestElementBytes) const
{
    // Counts are at most 32 bits and elements a few dozen bytes, so the product cannot wrap;
    // anything beyond the reader's range is short by definition.
    const quint64 needed = count * smallestElementBytes;
    m_cursor.ensureAvailable(static_cast<uint>(std::min<quint64>(needed, std::numeric_limits<uint>::max())));
}

marok::worldmap::TWorldMapCoordinate TProtobufServerMessageTranslator::currentPosition() const
{
    return m_currentPosition;
}

void TProtobufServerMessageTranslator::resetReadingState()
{
    m_currentPosition = initialPosition();
    resetEnumerationGuard();
}

void TProtobufServerMessageTranslator::parseFullMap(GameserverMessageFullMap& message)
{
    // How many fields the area holds follows from the window around its centre; a centre below
    // the deepest floor gives no window, and the area's end, and with it the next message's
    // start, cannot be found.
    constexpr std::int32_t DEEPEST_FLOOR = 15;
    const marok::worldmap::TWorldMapCoordinate centre = readCoordinate();
    if (centre.z > DEEPEST_FLOOR)
        throw std::runtime_error(QStringLiteral("FullMap centres on no field: (%1, %2, %3)")
                                     .arg(centre.x)
                                     .arg(centre.y)
                                     .arg(centre.z)
                                     .toStdString());
    m_currentPosition = centre;
    setCoordinate(*message.mutable_position(), m_currentPosition);
    readMapArea(*message.mutable_area(), marok::worldmap::getMapWindowCuboid(m_currentPosition));
}

void TProtobufServerMessageTranslator::moveAndReadArea(MapArea& area, const marok::worldmap::TWorldMapExtent& move,
                                                       TSliceOf sliceOf)
{
    // The position moves before the area is read, and stays moved if the area is broken.
    m_currentPosition = marok::worldmap::TWorldMapCoordinate(m_currentPosition + move);
    readMapArea(area, sliceOf(m_currentPosition));
}

void TProtobufServerMessageTranslator::parseLeftColumn(GameserverMessageLeftColumn& message)
{
    moveAndReadArea(*message.mutable_area(), {-1, 0, 0}, &marok::worldmap::getLeftColumnCuboid);
}

void TProtobufServerMessageTranslator::parseRightColumn(GameserverMessageRightColumn& message)
{
    moveAndReadArea(*message.mutable_area(), {1, 0, 0}, &marok::worldmap::getRightColumnCuboid);
}

void TProtobufServerMessageTranslator::parseTopRow(GameserverMessageTopRow& message)
{
    moveAndReadArea(*message.mutable_area(), {0, -1, 0}, &marok::worldmap::getTopRowCuboid);
}

void TProtobufServerMessageTranslator::parseBottomRow(GameserverMessageBottomRow& message)
{
    moveAndReadArea(*message.mutable_area(), {0, 1, 0}, &marok::worldmap::getBottomRowCuboid);
}

void TProtobufServerMessageTranslator::parseFieldData(GameserverMessageFieldData& message)
{
    const marok::worldmap::TWorldMapCoordinate position = readCoordinate();
    setCoordinate(*message.mutable_position(), position);
    readMapArea(*message.mutable_area(), marok::worldmap::TWorldMapCuboid(position));
}

void TProtobufServerMessageTranslator::parseLoginError(GameserverMessageLoginError& message)
{
    message.set_message(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseLoginAdvice(GameserverMessageLoginAdvice& message)
{
    message.set_message(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseMoveCreature(GameserverMessageMoveCreature& message)
{
    const quint16 x = m_cursor.readUInt16();
    if (x == detail::CREATURE_ID_FOLLOWS) {
        message.set_creature_id(m_cursor.readUInt32());
    } else {
        setCoordinate(*message.mutable_from_position(), readCoordinate(x));
        message.set_from_stack_position(m_cursor.readUInt8());
    }
    setCoordinate(*message.mutable_to_position(), readCoordinate());
}

}  // namespace marok::protocol
