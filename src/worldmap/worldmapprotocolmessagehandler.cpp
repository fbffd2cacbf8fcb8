/*
 * Applies the server's map messages to the field storage, the creatures, the minimap and the
 * ambient light. Messages that shift the view move m_centre first, which also moves the stored
 * window, and then readMapArea spreads the sent fields over a box computed from the new centre.
 * Create and change messages go through placedInstance, which resolves the field and makes the
 * instance. Both ways share makeInstance, and a small type lookup and a timestamp that
 * beginMessage renews, so beginMessage has to run before instances are made.
 */
#include "worldmap/worldmapprotocolmessagehandler.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creatureprotocolmessagehandler.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameserver_light_effects.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/colors/colorpalette.h"
#include "shared/crash/crashhandler.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <QLoggingCategory>

#include <optional>
#include <stdexcept>
#include <vector>

namespace marok::worldmap {

namespace {

Q_LOGGING_CATEGORY(lcWorldmapHandler, "marok.worldmap.protocol")

namespace protocol = marok::protobuf::protocol;

// The wire carries x and y in 16 bits and z in 8; the deepest floor is 15.
constexpr quint32 MAXIMUM_FIELD_COORDINATE = 0xFFFF;
constexpr qint32 DEEPEST_FLOOR = 15;
// The value 255 has two uses: in CreateOnMap it asks for placement by priority, and in the
// handlers it is the cap applied before narrowing to quint8. Without the cap a stack position of
// 256 would wrap to 0 and hit the bottom of the stack.
constexpr quint32 ADD_BY_PRIORITY = TWorldMapField::NO_STACK_POSITION;

// Checks signed coordinates, since a step from the edge can give -1; fieldCoordinate does the same
// for unsigned wire values.
bool isOnMap(const TWorldMapCoordinate& coordinate)
{
    return coordinate.x >= 0 && coordinate.x <= qint32(MAXIMUM_FIELD_COORDINATE) && coordinate.y >= 0
        && coordinate.y <= qint32(MAXIMUM_FIELD_COORDINATE) && coordinate.z >= 0 && coordinate.z <= DEEPEST_FLOOR;
}

// Empty when the server's coordinate cannot name a field.
std::optional<TWorldMapCoordinate> fieldCoordinate(const protocol::Coordinate& coordinate)
{
    // The range is tested while the values are still unsigned, so a huge x is refused before the
    // cast could turn it negative.
    if (coordinate.x() > MAXIMUM_FIELD_COORDINATE || coordinate.y() > MAXIMUM_FIELD_COORDINATE
        || coordinate.z() > quint32(DEEPEST_FLOOR))
        return std::nullopt;
    return TWorldMapCoordinate(qint32(coordinate.x()), qint32(coordinate.y()), qint32(coordinate.z()));
}

QString coordinateText(const protocol::Coordinate& coordinate)
{
    return QStringLiteral("(%1, %2, %3)").arg(coordinate.x()).arg(coordinate.y()).arg(coordinate.z());
}

// The field a map message is about; a coordinate that names none is logged with the message.
std::optional<TWorldMapCoordinate> fieldOfMessage(const protocol::Coordinate& coordinate, const char* messageName)
{
    auto position = fieldCoordinate(coordinate);
    if (!position)
        qCWarning(lcWorldmapHandler).noquote()
            << QStringLiteral("%1 names no field: %2").arg(QLatin1String(messageName), coordinateText(coordinate));
    return position;
}

// Empty unless the area holds a field list.
const google::protobuf::RepeatedPtrField<protocol::MapField>* mapFieldsOf(const protocol::MapArea& area)
{
    // With null returned, readMapArea counts no cells, which it accepts only for an empty box.
    if (area.has_field_data() && area.field_data().data_case() == protocol::MapFieldData::kFields)
        return &area.field_data().fields().fields();
    return nullptr;
}

}  // namespace

const QString TWorldmapProtocolMessageHandler::POSITION_REPORT_FIELD = QStringLiteral("Position");
const TWorldMapCoordinate TWorldmapProtocolMessageHandler::INITIAL_CENTRE(10, 8, 7);

// The effect storage, clock and viewport may be null, as may the minimap storage set later; their
// uses are guarded. The world map, ambient light and creature storages, the instance factory and
// the creature message handler are used unchecked and must be given.
TWorldmapProtocolMessageHandler::TWorldmapProtocolMessageHandler(
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage, std::shared_ptr<TAmbientLightStorage> pAmbientLightStorage,
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<marok::effects::TEffectStorage> pEffectStorage,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService, std::shared_ptr<TWorldMapViewport> pWorldMapViewport,
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> pCreatureProtocolMessageHandler,
    QObject* pParent)
    : QObject(pParent)
    , m_pWorldMapStorage(std::move(pWorldMapStorage))
    , m_pAmbientLightStorage(std::move(pAmbientLightStorage))
    , m_pCreatureStorage(std::move(pCreatureStorage))
    , m_pEffectStorage(std::move(pEffectStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
    , m_pWorldMapViewport(std::move(pWorldMapViewport))
    , m_pCreatureProtocolMessageHandler(std::move(pCreatureProtocolMessageHandler))
{
}

TWorldmapProtocolMessageHandler::~TWorldmapProtocolMessageHandler()
{
    // A type met once has had its warning already, so the summary names the repeated ones.
    for (const auto& [typeId, occurrences] : m_unknownObjectTypes.getAllOccurrences())
        if (occurrences > 1)
            qCInfo(lcWorldmapHandler).noquote()
                << QStringLiteral("The unknown object type %1 came %2 times in this session")
                       .arg(typeId)
                       .arg(occurrences);
}

// Raising the counter makes the lookup slots stale without touching them, because a slot counts
// only while its message number equals m_message. When the counter wraps to 0, old numbers could
// match again, so the slots are blanked and counting restarts at 1. The timestamp is dropped so
// that the next use reads the clock anew.
void TWorldmapProtocolMessageHandler::beginMessage()
{
    if (++m_message == 0) {
        m_objectTypeLookups.fill({});
        m_message = 1;
    }
    m_messageTimestamp.reset();
}

qint64 TWorldmapProtocolMessageHandler::messageTimestamp()
{
    // The clock is read at the first request and the value kept until the next beginMessage, so
    // objects made from one map area share one time. Without a clock the time is 0.
    if (!m_messageTimestamp)
        m_messageTimestamp = m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;
    return *m_messageTimestamp;
}

// A cache with one slot per remainder of the type id. Two ids with the same remainder overwrite
// each other, which costs a new lookup but gives no wrong answer, since the id is compared too.
// The returned reference points into the slot, so take what you need from it before looking up
// another type.
const TWorldmapProtocolMessageHandler::TObjectTypeLookup& TWorldmapProtocolMessageHandler::lookUpObjectType(
    quint32 typeId)
{
    TObjectTypeLookup& lookup = m_objectTypeLookups[typeId % OBJECT_TYPE_LOOKUPS];
    if (lookup.message == m_message && lookup.typeId == typeId)
        return lookup;
    lookup.typeId = typeId;
    lookup.message = m_message;
    lookup.known = false;
    lookup.pType = nullptr;
    // An id above 65535 stays unknown with a null type, and the factory is not asked. For a
    // smaller id pType is set even when known is false, so the two must be tested separately.
    if (typeId <= 0xFFFF) {
        const auto id = marok::appearances::TAppearanceType::ID(typeId);
        lookup.known = m_pAppearanceInstanceFactory->hasAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                       id);
        lookup.pType = &m_pAppearanceInstanceFactory->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS,
                                                                        id);
    }
    return lookup;
}

void TWorldmapProtocolMessageHandler::warnOfUnknownObjectType(quint32 typeId)
{
    // Known types stop at the first test, so the counter holds unknown ones alone. Its result
    // decides whether to warn, and its totals feed the destructor's summary.
    if (!lookUpObjectType(typeId).known && m_unknownObjectTypes.countOccurrence(typeId))
        qCWarning(lcWorldmapHandler).noquote()
            << QStringLiteral("The appearances know no object type %1; its objects draw nothing (logged once)")
                   .arg(typeId);
}

void TWorldmapProtocolMessageHandler::setMinimapTileStorage(
    std::shared_ptr<marok::minimap::TMinimapTileStorage> pMinimapTileStorage)
{
    // Until a storage is set here, updateVolumes and notifyMinimap leave the minimap out.
    m_pMinimapTileStorage = std::move(pMinimapTileStorage);
}

// Commits the new centre and moves the volumes before the caller computes its box and reads the
// area. A refused centre changes nothing, and the false result makes the caller skip the area as
// well: from x = 0, a LeftColumn would lead to -1 and is ignored.
bool TWorldmapProtocolMessageHandler::moveCentre(const TWorldMapCoordinate& centre, const char* messageName)
{
    if (!isOnMap(centre)) {
        qCWarning(lcWorldmapHandler).noquote()
            << QStringLiteral("%1: the map centre would move off the map to (%2, %3, %4); message ignored")
                   .arg(QLatin1String(messageName))
                   .arg(centre.x)
                   .arg(centre.y)
                   .arg(centre.z);
        return false;
    }
    m_centre = centre;
    updateVolumes();
    return true;
}

void TWorldmapProtocolMessageHandler::updateVolumes()
{
    const TWorldMapCuboid window = getMapWindowCuboid(m_centre);
    // The field storage gets the new window before the minimap is refreshed, so the refresh
    // already meets the moved window and the new floor.
    m_pWorldMapStorage->setStoredVolume(window);
    if (m_pEffectStorage)
        m_pEffectStorage->setVolume(window);
    if (m_pMinimapTileStorage) {
        m_pMinimapTileStorage->setCurrentFloor(m_centre.z);
        m_pMinimapTileStorage->refreshFieldsMissingFromWorldMap();
    }
    ::shared::TCrashHandler::instance().setReportField(
        POSITION_REPORT_FIELD, QStringLiteral("[%1,%2,%3]").arg(m_centre.x).arg(m_centre.y).arg(m_centre.z));
}

void TWorldmapProtocolMessageHandler::notifyMinimap(const TWorldMapCoordinate& coordinate)
{
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->onWorldMapFieldChanged(coordinate);
}

// Walks a running cell number over the box, y fastest, then x, then floor. In a box 3 wide, 2 high
// and 2 deep, cell 9 gives ex = (9 / 2) % 3 = 1, ey = 9 % 2 = 1 and k = (9 / 6) % 2 = 1. m_centre
// must already be the new centre, because its floor decides the floor order.
void TWorldmapProtocolMessageHandler::readMapArea(const protocol::MapArea& area, const TWorldMapCuboid& cuboid)
{
    beginMessage();
    const qint64 width = cuboid.extent.x;
    const qint64 height = cuboid.extent.y;
    const qint64 depth = cuboid.extent.z;
    // An empty box (a floor change that reveals nothing) has no cell to compute.
    const qint64 cellCount = (width < 1 || height < 1 || depth < 1) ? 0 : width * height * depth;
    // Below floor 7 the floors come in rising z; otherwise they come from the largest z down. With
    // 8 floors starting at z = 0, the first block of cells is then floor 7, as ez = 8 - 1 - 0.
    const bool underground = m_centre.z > 7;
    qint64 cell = 0;
    if (const auto* pMapFields = mapFieldsOf(area)) {
        for (const protocol::MapField& mapField : *pMapFields) {
            // Entries past the box are counted for the error below but never written: the
            // modulo would wrap them onto cells the server did not mean.
            if (cell < cellCount) {
                const qint64 ex = (cell / height) % width;
                const qint64 ey = cell % height;
                const qint64 k = (cell / (width * height)) % depth;
                const qint64 ez = underground ? k : depth - 1 - k;
                TWorldMapCoordinate coordinate(qint32(cuboid.first.x + ex), qint32(cuboid.first.y + ey),
                                               qint32(cuboid.first.z + ez));
                // The box's x and y belong to its first floor, and a floor n deeper lies n fields
                // less in both directions. With the box starting at (100, 200, 8), ex = 1, ey = 1
                // and ez = 1 give (101, 201, 9), shifted to (100, 200, 9).
                coordinate.x += cuboid.first.z - coordinate.z;
                coordinate.y += cuboid.first.z - coordinate.z;
                // Without a field the entry is passed over, but its cells are still counted below,
                // so the following entries keep their places.
                if (const auto pField = m_pWorldMapStorage->getOrReuseField(coordinate)) {
                    // An entry that yields no instance takes the field out of the storage; the
                    // minimap is told in both cases.
                    if (!writeStack(*pField, mapField))
                        m_pWorldMapStorage->setField(coordinate, nullptr);
                    notifyMinimap(coordinate);
                }
            }
            // An entry stands for its own cell and the skip_count cells after it, which this loop
            // does not write. In a box of 3 cells, one entry with a skip count of 2 ends exactly
            // at 3.
            cell += 1 + qint64(mapField.skip_count());
        }
    }
    // Too few cells fail as well as too many. The check comes after the writes, so when it throws,
    // the fields already written and the new centre remain.
    if (cell != cellCount)
        throw std::runtime_error(
            QStringLiteral("Number of processed fields (%1) doesn't fit the number of fields in the area to read (%2)")
                .arg(cell)
                .arg(cellCount)
                .toStdString());
}

// Builds the new stack in the shared member m_stackBuffer, so it must not be entered again while
// it runs, for instance from a receiver of the field's change signal. Returns false when no
// instance came out, and then leaves the field's stack to the caller.
bool TWorldmapProtocolMessageHandler::writeStack(TWorldMapField& field, const protocol::MapField& mapField)
{
    const TWorldMapCoordinate coordinate = field.getCoordinate();
    TWorldMapField::TInstances& instances = m_stackBuffer;
    instances.clear();
    bool creatures = false;
    for (const protocol::AppearanceInstance& protocolInstance : mapField.appearance_instances()) {
        // The position compared is the number of instances accepted so far, not the index in the
        // message: if the first entry is left out, the second is compared with position 0. A kept
        // object bypasses makeInstance, so its type is counted as unknown here instead.
        if (const auto* pKept = findReusableInstance(protocolInstance, field, instances.size())) {
            warnOfUnknownObjectType(protocolInstance.type_id());
            instances.push_back(*pKept);
        } else if (auto pInstance = makeInstance(protocolInstance, coordinate)) {
            creatures = creatures || pInstance->isCreature();
            instances.push_back(std::move(pInstance));
        }
    }
    const bool written = !instances.empty();
    // A stack the message only repeats is left as it is, unannounced; a creature is always set
    // again, since the full map took every creature off the map first.
    if (written && (creatures || instances != field.getAppearanceInstances()))
        field.replaceAppearanceInstances(instances);
    // Clearing the buffer keeps it from holding instances alive after the field has let them go;
    // the result was taken before.
    instances.clear();
    return written;
}

// Returns a pointer into the field's own stack, or null when a new instance is needed. It is valid
// until that stack changes, so the caller copies the shared pointer at once. Creature entries are
// refused here and go through makeInstance, which updates the creature.
const std::shared_ptr<marok::appearances::TAppearanceInstance>* TWorldmapProtocolMessageHandler::findReusableInstance(
    const protocol::AppearanceInstance& protocolInstance, const TWorldMapField& field, std::size_t stackPosition)
{
    const TWorldMapField::TInstances& current = field.getAppearanceInstances();
    if (stackPosition >= current.size() || protocolInstance.HasExtension(protocol::CreatureData::creature_data))
        return nullptr;
    const TWorldMapField::TInstance& pCurrent = current[stackPosition];
    // Types are compared by address, which relies on the factory returning the same type object
    // for the same id. An id without a type is never reused.
    const marok::appearances::TAppearanceType* pType = lookUpObjectType(protocolInstance.type_id()).pType;
    if (!pType || &pCurrent->getAppearanceType() != pType)
        return nullptr;
    // Only an object without state of its own is the same object again; it must be of exactly
    // the class the factory would make of it.
    using marok::appearances::EObjectInstanceClass;
    const EObjectInstanceClass made = marok::appearances::objectInstanceClass(protocolInstance, *pType);
    if (made != EObjectInstanceClass::Pattern && made != EObjectInstanceClass::Hangable)
        return nullptr;
    return marok::appearances::isOfObjectInstanceClass(*pCurrent, made) ? &pCurrent : nullptr;
}

// Makes an object through the factory, or updates a creature and returns the placeholder that the
// creature itself owns. Null means that the entry is to be left out; standard exceptions are
// logged and turned into null too.
std::shared_ptr<marok::appearances::TAppearanceInstance> TWorldmapProtocolMessageHandler::makeInstance(
    const protocol::AppearanceInstance& protocolInstance, const TWorldMapCoordinate& coordinate)
{
    try {
        if (!protocolInstance.HasExtension(protocol::CreatureData::creature_data)) {
            const qint64 now = messageTimestamp();
            warnOfUnknownObjectType(protocolInstance.type_id());
            auto pInstance = m_pAppearanceInstanceFactory->createFromProtocol(protocolInstance, coordinate, now);
            if (!pInstance)
                qCWarning(lcWorldmapHandler).noquote()
                    << QStringLiteral("No object of type %1 for the field (%2, %3, %4); it is left out")
                           .arg(protocolInstance.type_id())
                           .arg(coordinate.x)
                           .arg(coordinate.y)
                           .arg(coordinate.z);
            return pInstance;
        }
        const protocol::CreatureData& data = protocolInstance.GetExtension(protocol::CreatureData::creature_data);
        // The update runs before the lookup, so that a creature new to the client can be found in
        // the storage afterwards.
        m_pCreatureProtocolMessageHandler->updateOrCreateCreatureFromProtobuf(data);
        const auto pCreature = m_pCreatureStorage->getCreature(data.creature_id());
        if (!pCreature)
            return nullptr;
        // The creature gets its position before its placeholder is handed to the caller for the
        // stack.
        pCreature->setPosition(coordinate);
        return pCreature->getPlaceholderInstance();
    } catch (const std::exception& exception) {
        // One bad instance must not cost the rest of the area.
        qCWarning(lcWorldmapHandler).noquote()
            << QStringLiteral("An instance for the field (%1, %2, %3) could not be made and is left out: %4")
                   .arg(coordinate.x)
                   .arg(coordinate.y)
                   .arg(coordinate.z)
                   .arg(QString::fromUtf8(exception.what()));
        return nullptr;
    }
}

// Common first half of CreateOnMap and ChangeOnMap. It starts a new message for the type lookup
// and the timestamp, then resolves the field and makes the instance. An empty result tells the
// handler to stop with the field's stack unchanged.
std::optional<TWorldmapProtocolMessageHandler::TPlacedInstance> TWorldmapProtocolMessageHandler::placedInstance(
    const protocol::Coordinate& position, const protocol::AppearanceInstance& object, const char* messageName)
{
    beginMessage();
    const auto field = fieldOfMessage(position, messageName);
    if (!field)
        return std::nullopt;
    auto pField = m_pWorldMapStorage->getOrCreateField(*field);
    if (!pField)
        return std::nullopt;
    auto pInstance = makeInstance(object, *field);
    if (!pInstance)
        return std::nullopt;
    return TPlacedInstance{*field, std::move(pField), std::move(pInstance)};
}

void TWorldmapProtocolMessageHandler::handleCreateOnMapMessage(const protocol::GameserverMessageCreateOnMap& Message)
{
    const auto placed = placedInstance(Message.position(), Message.object(), "CreateOnMap");
    if (!placed)
        return;
    const quint32 stackPosition = Message.stack_position();
    // Exactly 255 goes by priority, while a larger value is capped to 255 and inserted as a
    // position, which past the end of the stack means appending. An instance pushed out of a full
    // stack is dropped here.
    if (stackPosition == ADD_BY_PRIORITY)
        placed->pField->addAppearanceInstance(placed->pInstance);
    else
        placed->pField->insertAppearanceInstance(placed->pInstance,
                                                 quint8(qMin<quint32>(stackPosition, ADD_BY_PRIORITY)));
    notifyMinimap(placed->position);
}

void TWorldmapProtocolMessageHandler::handleChangeOnMapMessage(const protocol::GameserverMessageChangeOnMap& Message)
{
    // Without a position the message updates a creature's data alone; no field is looked up and
    // the minimap is not told.
    if (!Message.has_position()) {
        if (Message.object().HasExtension(protocol::CreatureData::creature_data))
            m_pCreatureProtocolMessageHandler->updateOrCreateCreatureFromProtobuf(
                Message.object().GetExtension(protocol::CreatureData::creature_data));
        else
            qCWarning(lcWorldmapHandler).noquote() << "ChangeOnMap without a position carries no creature data";
        return;
    }
    const auto placed = placedInstance(Message.position(), Message.object(), "ChangeOnMap");
    if (!placed)
        return;
    // Unlike in CreateOnMap, 255 does not ask for priority here; it is passed on as a position.
    placed->pField->replaceAppearanceInstance(placed->pInstance,
                                              quint8(qMin<quint32>(Message.stack_position(), ADD_BY_PRIORITY)));
    notifyMinimap(placed->position);
}

void TWorldmapProtocolMessageHandler::handleDeleteOnMapMessage(const protocol::GameserverMessageDeleteOnMap& Message)
{
    // A target other than an object position is handled as a creature id, and the creature storage
    // takes it off the map without a field being named.
    if (Message.target_case() != protocol::GameserverMessageDeleteOnMap::kObjectPosition) {
        m_pCreatureStorage->clearCreatureOnMap(Message.creature_id());
        return;
    }
    const protocol::WorldmapObjectPosition& objectPosition = Message.object_position();
    const auto position = fieldOfMessage(objectPosition.coordinate(), "DeleteOnMap");
    if (!position)
        return;
    const auto pField = m_pWorldMapStorage->getOrCreateField(*position);
    if (!pField)
        return;
    // A position past the stack names no instance, so a capped value removes nothing.
    pField->removeAppearanceInstance(quint8(qMin<quint32>(objectPosition.stack_position(), ADD_BY_PRIORITY)));
    notifyMinimap(*position);
}

void TWorldmapProtocolMessageHandler::handleFullMapMessage(const protocol::GameserverMessageFullMap& Message)
{
    const auto position = fieldCoordinate(Message.position());
    if (!position) {
        qCWarning(lcWorldmapHandler).noquote() << QStringLiteral("FullMap centres on no field: %1; message ignored")
                                                      .arg(coordinateText(Message.position()));
        return;
    }
    // Set directly instead of through moveCentre, since fieldCoordinate has already checked the
    // range. The viewport is centred here, while the row, column and floor handlers do not touch
    // it.
    m_centre = *position;
    if (m_pWorldMapViewport)
        m_pWorldMapViewport->setCenterField(m_centre);
    updateVolumes();
    // Must come before the area is read: readMapArea places the creatures the message contains,
    // and clearing afterwards would take them off again.
    m_pCreatureStorage->clearAllCreaturesOnMap();
    readMapArea(Message.area(), getMapWindowCuboid(m_centre));
}

void TWorldmapProtocolMessageHandler::handleLeftColumnMessage(const protocol::GameserverMessageLeftColumn& Message)
{
    // The argument uses the old centre and the box below the new one. From (100, 100, 7) the
    // centre becomes (99, 100, 7), and the column read belongs to the window around 99. The other
    // row and column handlers work the same way.
    if (moveCentre(TWorldMapCoordinate(m_centre.x - 1, m_centre.y, m_centre.z), "LeftColumn"))
        readMapArea(Message.area(), getLeftColumnCuboid(m_centre));
}

void TWorldmapProtocolMessageHandler::handleRightColumnMessage(const protocol::GameserverMessageRightColumn& Message)
{
    if (moveCentre(TWorldMapCoordinate(m_centre.x + 1, m_centre.y, m_centre.z), "RightColumn"))
        readMapArea(Message.area(), getRightColumnCuboid(m_centre));
}

void TWorldmapProtocolMessageHandler::handleTopRowMessage(const protocol::GameserverMessageTopRow& Message)
{
    if (moveCentre(TWorldMapCoordinate(m_centre.x, m_centre.y - 1, m_centre.z), "TopRow"))
        readMapArea(Message.area(), getTopRowCuboid(m_centre));
}

void TWorldmapProtocolMessageHandler::handleBottomRowMessage(const protocol::GameserverMessageBottomRow& Message)
{
    if (moveCentre(TWorldMapCoordinate(m_centre.x, m_centre.y + 1, m_centre.z), "BottomRow"))
        readMapArea(Message.area(), getBottomRowCuboid(m_centre));
}

void TWorldmapProtocolMessageHandler::handleTopFloorMessage(const protocol::GameserverMessageTopFloor& Message)
{
    // Going up a floor adds 1 to x and y, matching the shift between floors in readMapArea: (100,
    // 100, 7) becomes (101, 101, 6).
    if (moveCentre(TWorldMapCoordinate(m_centre.x + 1, m_centre.y + 1, m_centre.z - 1), "TopFloor"))
        readMapArea(Message.area(), getTopFloorCuboid(m_centre));
}

void TWorldmapProtocolMessageHandler::handleBottomFloorMessage(const protocol::GameserverMessageBottomFloor& Message)
{
    // The reverse of TopFloor. Going from floor 7 to 8, m_centre.z is already 8 when the area is
    // read, so its floors are taken in underground order.
    if (moveCentre(TWorldMapCoordinate(m_centre.x - 1, m_centre.y - 1, m_centre.z + 1), "BottomFloor"))
        readMapArea(Message.area(), getBottomFloorCuboid(m_centre));
}

void TWorldmapProtocolMessageHandler::handleFieldDataMessage(const protocol::GameserverMessageFieldData& Message)
{
    const auto position = fieldOfMessage(Message.position(), "FieldData");
    if (!position)
        return;
    // Rewrites the field at the given position; the centre and the stored window stay as they are.
    readMapArea(Message.area(), TWorldMapCuboid(*position));
}

void TWorldmapProtocolMessageHandler::handleAmbientLightMessage(const protocol::GameserverMessageAmbientLight& Message)
{
    // Both values are capped before narrowing; an intensity of 256 would otherwise wrap to 0.
    const quint8 level = quint8(qMin<quint32>(Message.intensity(), 255));
    const quint8 colorCode = quint8(qMin<quint32>(Message.color(), 255));
    m_pAmbientLightStorage->setTargetAmbientLight({level, marok::shared::colorFromEightBitCode(colorCode)});
}

void TWorldmapProtocolMessageHandler::handleMarokTimeMessage(const protocol::GameserverMessageMarokTime& Message)
{
    // In floating point: the integer quotients would always be 0.
    const double timeOfDay = double(Message.hour()) / 24.0 + double(Message.minute()) / 1440.0;
    // The time is passed as a fraction of the day: 6:36 gives 0.25 + 0.025 = 0.275.
    m_pAmbientLightStorage->setTimeOfDay(float(timeOfDay));
}

}  // namespace marok::worldmap
