// The house-preview world: areas with skip counts and creature records, the volume an area of
// several floors needs, every house area of the asset kit drawn by the render provider, a second
// area replacing the first, and bad field data.

#include "game/gameworldvolumestorage.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "config/clientoptions.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "renderer/worldmapcameraviewport.h"
#include "renderer/worldmaprenderprovider.h"
#include "staticdata/staticdata.pb.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"

#include "assetkitfiles.h"
#include "kitappearances.h"
#include "main/fakeclock.h"
#include "main/messagecapture.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace gameworldvolumestorage_test {

using marok::protobuf::protocol::MapFields;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;

// The factory resolves these ids through the kit's appearances, so each has to be an object type
// there.
constexpr quint32 GROUND = 101;
constexpr quint32 PEBBLE = 100;
constexpr quint32 TABLE = 138;

// One entry: its object types (0 stands for a creature record) and skip count.
struct TVolumeEntry
{
    std::vector<quint32> types;
    quint32 skip = 0;
};

// Turns the short notation of the cases into the message loadMapArea() reads. Each entry stands
// for 1 + skip cells: its own, then as many empty ones as it skips.
MapFields mapFields(const std::vector<TVolumeEntry>& entries)
{
    MapFields fields;
    for (const TVolumeEntry& entry : entries) {
        auto* pField = fields.add_fields();
        for (quint32 type : entry.types) {
            auto* pInstance = pField->add_appearance_instances();
            if (type == 0) {
                // A creature record is an instance with a type id like the others; the creature
                // data extension is what sets it apart. It must leave no trace in the stored
                // types.
                pInstance->set_type_id(99);
                auto* pCreature = pInstance->MutableExtension(marok::protobuf::protocol::CreatureData::creature_data);
                pCreature->set_creature_id(0x40000001);
            } else {
                pInstance->set_type_id(type);
            }
        }
        // A skip of 0 leaves the field unset, so the cases also cover entries that do not carry a
        // skip count.
        if (entry.skip > 0)
            pField->set_skip_count(entry.skip);
    }
    return fields;
}

// Object types of every stored field with instances.
std::map<TWorldMapCoordinate, std::vector<quint32>> storedTypes(const marok::worldmap::TWorldMapStorage& storage)
{
    std::map<TWorldMapCoordinate, std::vector<quint32>> types;
    // The end of a cuboid is exclusive, so 16 floors from 0 reach floor 15. Being this wide, the
    // query also finds instances that landed outside the area under test.
    const TWorldMapCuboid everything({0, 0, 0}, {0xFFFF, 0xFFFF, 16});
    for (const auto& [coordinate, pField] : storage.getFieldsInVolume(everything)) {
        // Missing fields and fields without instances are both left out, so an expected map lists
        // just the filled cells. Within a field the types keep their stored order, and a wrong
        // stacking order fails the comparison.
        if (!pField || pField->getAppearanceInstances().empty())
            continue;
        for (const auto& pInstance : pField->getAppearanceInstances())
            types[coordinate].push_back(pInstance->getAppearanceType().m_id);
    }
    return types;
}

class GameWorldVolume : public ::testing::Test
{
protected:
    static std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> factory()
    {
        // Created on first use and then shared by every test of this fixture, so the factory is
        // built only once per process.
        static const auto pFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            marok::test::appearances::sharedKitAppearances());
        return pFactory;
    }

    // Reads the storage the render provider draws from, so what is compared is also what would be
    // shown.
    const marok::worldmap::TWorldMapStorage& storage() const
    {
        return *m_volume.getWorldMapRenderProvider()->getWorldMapStorage();
    }

    // The camera over the whole area on its first floor, then the volume's frame.
    void showArea(const TWorldMapCuboid& area)
    {
        // The floor range includes its last floor, hence end.z - 1. The view is one field larger
        // on each side, which leaves room for objects reaching beyond their own field. An area of
        // 1 by 2 fields at (1003, 998, 7) gives floors 7 to 7, a view of 96 by 128 pixels and the
        // camera at (32096, 31968). The render volume is updated last, once the viewport has its
        // final values.
        const auto pCamera = m_volume.getCameraViewport();
        pCamera->setFloorRange(area.first.z, area.end.z - 1);
        pCamera->setViewSize(area.extent.x * 32 + 64, area.extent.y * 32 + 64);
        pCamera->setCameraPosition((area.first.x + area.extent.x / 2) * 32, (area.first.y + area.extent.y / 2) * 32,
                                   area.first.z);
        m_volume.updateRenderVolume();
    }

    // Members are built in order of declaration: the capture stands before the volume, and the
    // clock must do so because the volume's initializer takes it.
    marok::test::TMessageCapture m_capture;
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(5000);
    marok::game::TGameWorldVolumeStorage m_volume{nullptr, factory(), std::make_shared<marok::config::TClientOptions>(),
                                                  m_pClock};
};

// A case states the return value, the complete warning text (empty when no warning may appear) and
// the cells that are filled afterwards. The cells are checked for failed loads too.
struct TAreaCase
{
    std::string name;
    TWorldMapCuboid area;
    std::vector<TVolumeEntry> entries;
    bool loads;
    QString log;
    // Object types by cell index of the area; the other cells hold nothing.
    std::map<quint32, std::vector<quint32>> cells;
};

// The base fixture already is a Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GameWorldVolumeAreas
    : public GameWorldVolume
    , public ::testing::WithParamInterface<TAreaCase>
{
};

TEST_P(GameWorldVolumeAreas, LoadWhatTheEntriesAndSkipCountsCover)
{
    const TAreaCase& c = GetParam();
    EXPECT_EQ(m_volume.loadMapArea(c.area, mapFields(c.entries)), c.loads);
    const QStringList warnings = m_capture.messages(QtWarningMsg);
    if (c.log.isEmpty())
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    else
        EXPECT_EQ(warnings, QStringList{c.log});

    // Cells become coordinates through the area's own indexing, so the cases need not spell out
    // positions. Fields placed before a mismatch is noticed stay stored, which is why a case can
    // fail to load and still expect cells.
    std::map<TWorldMapCoordinate, std::vector<quint32>> expected;
    for (const auto& [cell, types] : c.cells)
        expected[c.area.coordinateAt(cell)] = types;
    EXPECT_EQ(storedTypes(storage()), expected);
}

// Six cells, indexes 0 to 5; the warnings below quote this number.
const TWorldMapCuboid THREE_BY_TWO({1000, 998, 7}, {3, 2, 1});

// Adding 1 + skip over the entries gives the processed count. The first case covers 2 + 1 + 3 = 6
// cells and fits, the second 2 + 1 + 2 = 5 and does not. With skips of 250 the first two entries
// make 251 + 251 = 502; the second already lies outside the area and stores nothing, and the third
// is not counted, or the warning would say 503. A cell holding only a creature record still uses
// up its place: 5 + 1 = 6.
INSTANTIATE_TEST_SUITE_P(
    Areas, GameWorldVolumeAreas,
    ::testing::Values(
        TAreaCase{"SixFieldsBySkipCountsLoad",
                  THREE_BY_TWO,
                  {{{GROUND}, 1}, {{GROUND, TABLE}, 0}, {{PEBBLE}, 2}},
                  true,
                  QString(),
                  {{0, {GROUND}}, {2, {GROUND, TABLE}}, {3, {PEBBLE}}}},
        TAreaCase{"OneFieldMissingDoesNotFit",
                  THREE_BY_TWO,
                  {{{GROUND}, 1}, {{GROUND}, 0}, {{GROUND}, 1}},
                  false,
                  "Number of processed fields (5) doesn't fit the number of fields in the area to read (6)",
                  {{0, {GROUND}}, {2, {GROUND}}, {3, {GROUND}}}},
        TAreaCase{"ASkipCountOfThreeConsumesFourFields",
                  THREE_BY_TWO,
                  {{{GROUND}, 3}, {{PEBBLE}, 0}, {{TABLE}, 0}},
                  true,
                  QString(),
                  {{0, {GROUND}}, {4, {PEBBLE}}, {5, {TABLE}}}},
        TAreaCase{"CreatureRecordsMakeNoInstance",
                  THREE_BY_TWO,
                  {{{GROUND, 0, TABLE}, 4}, {{0}, 0}},
                  true,
                  QString(),
                  {{0, {GROUND, TABLE}}}},
        TAreaCase{"SkipCountsRunningPastTheAreaStopTheWalk",
                  THREE_BY_TWO,
                  {{{GROUND}, 250}, {{PEBBLE}, 250}, {{TABLE}, 0}},
                  false,
                  "Number of processed fields (502) doesn't fit the number of fields in the area to read (6)",
                  {{0, {GROUND}}}},
        TAreaCase{"AnInvalidAreaLoadsNothing",
                  TWorldMapCuboid({1000, 998, 7}, {3, 0, 1}),
                  {{{GROUND}, 0}},
                  false,
                  QString(),
                  {}},
        TAreaCase{"TwoFloorsLeanWithThePerspective",
                  TWorldMapCuboid({1000, 998, 6}, {2, 1, 2}),
                  {{{GROUND}, 0}, {{GROUND}, 0}, {{PEBBLE}, 0}, {{TABLE}, 0}},
                  true,
                  QString(),
                  {{0, {GROUND}}, {1, {GROUND}}, {2, {PEBBLE}}, {3, {TABLE}}}}),
    [](const ::testing::TestParamInfo<TAreaCase>& info) { return info.param.name; });

TEST_F(GameWorldVolume, AnAreaOverSeveralFloorsReachesAsFarBeyondItsCornersAsItIsDeep)
{
    // z1 = 5 and z2 = 7: two fields further on every side, two floors deep.
    const TWorldMapCuboid area({2000, 1500, 5}, {3, 2, 2});
    // 3 x 2 x 2 = 12 cells, each with an entry of its own.
    std::vector<TVolumeEntry> entries(12, TVolumeEntry{{GROUND}, 0});
    ASSERT_TRUE(m_volume.loadMapArea(area, mapFields(entries)));
    // The corner moves from (2000, 1500) to (1998, 1498), and the extent grows by two on both
    // sides, 3 + 4 = 7 and 2 + 4 = 6. Floors are not widened.
    EXPECT_EQ(storage().getStoredVolume(), TWorldMapCuboid({1998, 1498, 5}, {7, 6, 2}));
}

TEST_F(GameWorldVolume, ASecondAreaReplacesTheFirstCompletely)
{
    // One entry with a skip of 5 covers all six cells.
    ASSERT_TRUE(m_volume.loadMapArea(THREE_BY_TWO, mapFields({{{GROUND}, 5}})));
    // The second area starts at x = 1003, just beyond the first one's last column at 1002. No cell
    // is overwritten, so ground left over from the first load would show up in the comparison.
    const TWorldMapCuboid second({1003, 998, 7}, {1, 2, 1});
    ASSERT_TRUE(m_volume.loadMapArea(second, mapFields({{{PEBBLE}, 0}, {{TABLE}, 0}})));
    EXPECT_EQ(
        storedTypes(storage()),
        (std::map<TWorldMapCoordinate, std::vector<quint32>>{{{1003, 998, 7}, {PEBBLE}}, {{1003, 999, 7}, {TABLE}}}));
    showArea(second);
    // One sprite for each of the two instances.
    EXPECT_EQ(m_volume.getWorldMapRenderProvider()->getSortedSpriteRecords()->size(), 2u);
}

TEST_F(GameWorldVolume, MapFieldBytesThatDoNotParseLoadNothingAndAreLogged)
{
    // A good load comes first, so that the failing one has something to clear away.
    ASSERT_TRUE(m_volume.loadMapArea(THREE_BY_TWO, mapFields({{{GROUND}, 5}})));
    EXPECT_FALSE(m_volume.loadMapArea(THREE_BY_TWO, QByteArray::fromHex("1aff7f")));
    EXPECT_TRUE(storedTypes(storage()).empty());
    const QStringList warnings = m_capture.messages(QtWarningMsg);
    // Exactly one warning in the whole test, which also shows that the first load logged none.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("do not parse"))) << warnings[0].toStdString();
}

// Every house area of the kit's static map data, with its fields as bytes or as a message.
TEST_F(GameWorldVolume, EveryHouseAreaOfTheKitLoadsAndIsDrawnWithNothingElse)
{
    const QString name = marok::test::assetkit::manifest()
                             .value(QStringLiteral("staticMapData"))
                             .toObject()
                             .value(QStringLiteral("catalogName"))
                             .toString();
    const QByteArray bytes = marok::test::assetkit::readKitAsset(QStringLiteral("assets"), name);
    marok::protobuf::staticdata::StaticMapData data;
    ASSERT_TRUE(data.ParseFromArray(bytes.constData(), bytes.size()));
    ASSERT_EQ(data.house_map_areas_size(), 2);

    // The same volume takes the houses one after the other, so each comparison also proves that
    // the previous house is gone.
    for (const auto& house : data.house_map_areas()) {
        SCOPED_TRACE(house.house_id());
        const auto& origin = house.area().origin();
        const auto& size = house.area().extent();
        const TWorldMapCuboid area(TWorldMapCoordinate(origin.x(), origin.y(), origin.z()),
                                   TWorldMapExtent(size.x(), size.y(), size.z()));
        const auto& fieldData = house.area().field_data();
        MapFields fields = fieldData.fields();
        // Parsing replaces the content of the local copy, so the expectation below is built from
        // the same fields the volume is given. The two branches also exercise both overloads of
        // loadMapArea(), bytes and message.
        if (fieldData.has_serialized_fields()) {
            ASSERT_TRUE(fields.ParseFromString(fieldData.serialized_fields()));
            const QByteArray serialized(fieldData.serialized_fields().data(),
                                        int(fieldData.serialized_fields().size()));
            ASSERT_TRUE(m_volume.loadMapArea(area, serialized));
        } else {
            ASSERT_TRUE(m_volume.loadMapArea(area, fields));
        }

        // Walks the entries independently of the loader, by the same counting rule: an entry at
        // cell 0 with a skip of 2 puts the next one at cell 3. Every record is expected as an
        // object, so the kit's houses must not contain creature records.
        std::map<TWorldMapCoordinate, std::vector<quint32>> expected;
        qint64 cell = 0;
        std::size_t instances = 0;
        for (const auto& entry : fields.fields()) {
            for (const auto& record : entry.appearance_instances())
                expected[area.coordinateAt(quint32(cell))].push_back(record.type_id());
            instances += std::size_t(entry.appearance_instances_size());
            cell += 1 + entry.skip_count();
        }
        EXPECT_EQ(storedTypes(storage()), expected);

        showArea(area);
        const auto& records = *m_volume.getWorldMapRenderProvider()->getSortedSpriteRecords();
        // Equality works both ways: an instance that is not drawn and a sprite that belongs to no
        // instance both fail.
        EXPECT_EQ(records.size(), instances);
        for (const auto& record : records) {
            // A field's sprite is drawn at 32 (x + z), 32 (y + z), objects larger than a field
            // reaching one field further up and left.
            const int x = record.m_pixelX / 32 - record.m_floor;
            // A sprite of field (1003, 998) on floor 7 lies at pixel y 32 x 1005 = 32160, and
            // 32160 / 32 - 7 gives 998 again. A larger object on that field starts one field
            // earlier and gives (1002, 997), which only the second test below, with 1 added to
            // both, brings back into the area.
            const int y = record.m_pixelY / 32 - record.m_floor;
            EXPECT_TRUE(area.contains(TWorldMapCoordinate(x, y, record.m_floor))
                        || area.contains(TWorldMapCoordinate(x + 1, y + 1, record.m_floor)))
                << x << "," << y << "," << record.m_floor;
        }
    }
    // Asked after the loop, so a warning from loading or drawing either house fails here.
    EXPECT_TRUE(m_capture.messages(QtWarningMsg).isEmpty());
}

}  // namespace gameworldvolumestorage_test
