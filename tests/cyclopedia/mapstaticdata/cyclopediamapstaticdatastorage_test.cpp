// The cyclopedia map's static data: the map asset's loading rules on the schema's fixture, the
// indexes built from it, the queries and lookups, the sub-area masks, the minimap and house
// markers, and damaged assets.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/housesstorage.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "map/map.pb.h"
#include "minimap/minimapmarkerstorage.h"
#include "sprites/assetspritesheetidentifier.h"
#include "sprites/sprite.h"
#include "sprites/spritegameactions.h"

#include <QFile>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The asset loader declares it for its queued connections; this test spies on the signal alone.
Q_DECLARE_METATYPE(marok::assets::TAsset)

namespace {

namespace map = marok::protobuf::map;
using marok::assets::TAsset;
using marok::cyclopedia::EMinimapTileType;
using marok::cyclopedia::THouseInformation;
using marok::cyclopedia::THousesStorage;
using marok::cyclopedia::TStaticHouseMapArea;
using TStorage = marok::cyclopedia::TCyclopediaMapStaticDataStorage;
using marok::worldmap::TGenericWorldMapAreaData;
using marok::worldmap::TWorldMapArea;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;
using marok::worldmap::TWorldMapExtent;
namespace wm = marok::worldmap;

// A fixture file the build encodes, below the build tree.
QByteArray readBuiltFile(const char* relative)
{
    // A failed open is only reported, and the function goes on to return what readAll gives, so a
    // missing fixture shows up first as this failure and then as failures in the calling test.
    QFile file(marok::test::buildPath(QString::fromUtf8(relative)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return file.readAll();
}

// The fixture's two encoded parts, one after the other: the second merges into the first.
QByteArray fixtureBytes()
{
    // Joining works because protobuf merges concatenated messages when parsing: repeated entries
    // such as areas and files are appended, and a singular scalar set in both parts takes the
    // later value.
    return readBuiltFile("tests/cyclopedia/mapstaticdata/mapfixture.bin")
        + readBuiltFile("tests/cyclopedia/mapstaticdata/mapfixtureextras.bin");
}

// The fixture in message form, for tests that add or change entries and then serialise the result
// again with bytesOf.
map::Map fixtureMap()
{
    const QByteArray bytes = fixtureBytes();
    map::Map message;
    EXPECT_TRUE(message.ParseFromArray(bytes.constData(), bytes.size()));
    return message;
}

QByteArray bytesOf(const map::Map& message)
{
    // The encoded bytes may contain zeros, so the size is passed along with the pointer; building
    // the array from the pointer alone would stop at the first zero.
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), int(bytes.size()));
}

// The parameters are unsigned 32-bit values so that tests can also write coordinates far outside
// the world, such as 0xffffffff.
void setCoordinate(marok::protobuf::shared::Coordinate* pCoordinate, quint32 x, quint32 y, quint32 z)
{
    pCoordinate->set_x(x);
    pCoordinate->set_y(y);
    pCoordinate->set_z(z);
}

// The message owns the returned entry; callers use the pointer to add what only some areas have,
// such as sub-area ids.
map::Area* addArea(map::Map& message, quint32 id, const char* name, map::AREA_TYPE type)
{
    map::Area* pArea = message.add_areas();
    pArea->set_area_id(id);
    pArea->set_name(name);
    pArea->set_area_type(type);
    return pArea;
}

// Appends an image entry without an area id. For a mask the caller sets that id on the returned
// entry, which stays owned by the message.
map::MapFile* addFile(map::Map& message, map::MAP_FILE_TYPE type, const char* fileName, quint32 x, quint32 y, quint32 z,
                      quint32 width, quint32 height, double scale)
{
    map::MapFile* pFile = message.add_resource_files();
    pFile->set_file_type(type);
    pFile->set_file_name(fileName);
    // Taking the mutable sub-message marks the coordinate as present, even when x, y and z are all
    // 0.
    setCoordinate(pFile->mutable_top_left_coordinate(), x, y, z);
    pFile->set_fields_width(width);
    pFile->set_fields_height(height);
    pFile->set_scale_factor(scale);
    return pFile;
}

// The region of a single field: an area built from a coordinate alone has the extent 1, 1, 1.
TWorldMapCuboid field(int x, int y, int z)
{
    return TWorldMapArea(TWorldMapCoordinate(x, y, z));
}

// A region that is one floor thick, with its first corner at x, y, z. A width and height of 0
// narrow a query to a single point.
TWorldMapCuboid box(int x, int y, int z, int width, int height)
{
    return TWorldMapArea(TWorldMapCoordinate(x, y, z), TWorldMapExtent(width, height, 1));
}

// The whole world on one floor.
TWorldMapCuboid wholeFloor(int z)
{
    // Spans -100 up to 69900 on both axes, so it includes the highest coordinate 65535 and leaves
    // a margin on both sides.
    return box(-100, -100, z, 70000, 70000);
}

// Gives the form the expected strings below use, first corner plus extent: "[96,192,7 +
// 100,75,1]".
std::string describe(const TWorldMapCuboid& area)
{
    std::ostringstream text;
    text << area;
    return text.str();
}

// Every field of a record, so that two descriptions differ when the records do.
struct TDescription : boost::static_visitor<std::string>
{
    std::string operator()(const wm::TNPCMarkerWorldMapAreaData& d) const
    {
        return "npc " + d.name.toStdString() + " " + std::to_string(d.areaId) + " " + std::to_string(d.subAreaId);
    }
    // The label coordinate is wrapped in an area so that the same text form serves for both; it
    // therefore reads as a region of extent 1,1,1.
    std::string operator()(const wm::TSubAreaWorldMapAreaData& d) const
    {
        return "subarea " + std::to_string(d.subAreaId) + " " + d.name.toStdString() + " "
            + describe(TWorldMapArea(d.labelCoordinate)) + " " + describe(d.bounds) + " " + d.maskFileName.toStdString()
            + " " + std::to_string(d.maskSize.width()) + "x" + std::to_string(d.maskSize.height());
    }
    std::string operator()(const wm::TMapTileMapAreaData& d) const
    {
        return "tile " + d.fileName.toStdString() + " " + std::to_string(d.scaleFactor) + " "
            + std::to_string(d.imageSize.width()) + "x" + std::to_string(d.imageSize.height());
    }
    std::string operator()(const wm::TMinimapTileMapAreaData& d) const
    {
        return "minimaptile " + describe(TWorldMapArea(d.tileCoordinate)) + " " + std::to_string(d.scaleFactor);
    }
    std::string operator()(const wm::TMinimapMarkerWorldMapAreaData& d) const
    {
        return "marker " + std::to_string(d.icon) + " " + d.description.toStdString();
    }
    std::string operator()(const wm::TAreaWorldMapAreaData& d) const
    {
        return "area " + std::to_string(d.areaId) + " " + d.name.toStdString() + " "
            + describe(TWorldMapArea(d.labelCoordinate));
    }
    std::string operator()(const wm::THouseMarkerWorldMapAreaData& d) const
    {
        return "house " + std::to_string(d.houseId) + " " + std::to_string(d.status);
    }
    // boost::apply_visitor needs a call that compiles for each alternative of the variant. This
    // template takes the ones without an overload above; for the others the exact non-template
    // overload is preferred.
    template <typename T>
    std::string operator()(const T&) const
    {
        return "other";
    }
};

std::vector<std::string> describe(const std::vector<TGenericWorldMapAreaData>& records)
{
    std::vector<std::string> texts;
    for (const auto& record : records)
        texts.push_back(describe(record.area) + " " + boost::apply_visitor(TDescription(), record.data));
    // Sorting makes the comparison independent of the order in which a query returns its records.
    // Duplicates stay, so a record indexed twice still shows. Tests about order use kinds instead.
    std::sort(texts.begin(), texts.end());
    return texts;
}

// What the storage answers over the whole world, as text.
std::vector<std::string> snapshot(const TStorage& storage)
{
    std::vector<std::string> lines;
    // The prefix names the query a line came from, so the same record returned by two different
    // queries gives two different lines.
    const auto append = [&lines](const std::string& prefix, const std::vector<std::string>& texts) {
        for (const auto& text : texts)
            lines.push_back(prefix + text);
    };
    // These three queries look at one floor at a time, so the sixteen floors 0 to 15 are asked one
    // by one.
    for (int z = 0; z < 16; ++z) {
        append("point ", describe(storage.queryPointMarkers(wholeFloor(z))));
        append("sub ", describe(storage.querySubAreas(wholeFloor(z))));
        append("label ", describe(storage.queryAreaLabels(wholeFloor(z))));
    }
    for (const auto type : {EMinimapTileType::Satellite, EMinimapTileType::Minimap, EMinimapTileType::LocalMinimap}) {
        // The tile query takes a floor count, so one call that starts at floor 0 and spans 16
        // floors replaces the loop used above.
        append("tiles ", describe(storage.queryMapTiles(type, wholeFloor(0), 16)));
        for (const float scale : storage.getMapTileScaleFactors(type))
            lines.push_back("scale " + std::to_string(int(type)) + " " + std::to_string(scale));
    }
    for (const auto id : storage.getAreaIds()) {
        // The id comes from getAreaIds, so a record is expected to exist and the optional is
        // dereferenced without a check.
        const auto record = *storage.getAreaRecord(id);
        lines.push_back("arearecord " + std::to_string(id) + " " + record.name.toStdString() + " "
                        + describe(record.bounds) + " " + describe(TWorldMapArea(record.labelCoordinate)) + " "
                        + std::to_string(record.rejectDonations));
    }
    lines.push_back("bounds " + describe(storage.getMapBounds()));
    return lines;
}

// Keeps the order of the query's answer, unlike describe, which sorts; the test on the order of
// point markers depends on this.
std::vector<int> kinds(const std::vector<TGenericWorldMapAreaData>& records)
{
    std::vector<int> result;
    for (const auto& record : records)
        result.push_back(record.kind());
    return result;
}

// Given a pointer, boost::get returns null for another alternative instead of throwing, so records
// of other kinds are skipped and the rest keep their order.
template <typename T>
std::vector<T> recordsOfKind(const std::vector<TGenericWorldMapAreaData>& records)
{
    std::vector<T> result;
    for (const auto& record : records)
        if (const T* pData = boost::get<T>(&record.data))
            result.push_back(*pData);
    return result;
}

// The requests of newAssetDataToLoad as "file type valid reportError prioritized".
std::vector<std::string> assetRequests(const QSignalSpy& spy)
{
    std::vector<std::string> requests;
    for (const auto& arguments : spy) {
        // Argument 0 of the recorded signal is the asset and argument 1 the priority flag. The
        // booleans print as 0 or 1, so "subarea-11.png 8 1 1 0" is a valid asset of type 8 that
        // reports load errors and is not prioritized.
        const auto asset = arguments.at(0).value<TAsset>();
        requests.push_back(asset.m_Filename.toStdString() + " " + std::to_string(asset.m_Type) + " "
                           + std::to_string(asset.m_Valid) + " " + std::to_string(asset.m_ReportLoadError) + " "
                           + std::to_string(arguments.at(1).toBool()));
    }
    return requests;
}

class CyclopediaMapStaticDataTest : public ::testing::Test
{
protected:
    // The spy can record an argument of this type only once the meta-type system knows it, so the
    // registration runs before the test body creates a spy.
    void SetUp() override { qRegisterMetaType<TAsset>(); }
};

TEST_F(CyclopediaMapStaticDataTest, TheFixtureGivesItsAreasSubAreasAndNpcs)
{
    TStorage storage;
    storage.setMapAssetData(fixtureBytes());

    // Only the two entries of type area are areas, and the sub-areas only those of their type.
    EXPECT_EQ(storage.getAreaIds(), (std::vector<std::uint16_t>{1, 5}));
    const auto harbour = storage.getAreaRecord(1);
    ASSERT_TRUE(harbour.has_value());
    EXPECT_EQ(harbour->name, "Harbour");
    EXPECT_EQ(harbour->alias, "Port");
    EXPECT_TRUE(harbour->rejectDonations);
    // The harbour keeps both ids in its own list although area 5 ends up as the parent of both;
    // the list and the parent lookup are separate answers.
    EXPECT_EQ(harbour->subAreaIds, (std::set<std::uint16_t>{11, 12}));
    EXPECT_FALSE(storage.getAreaRecord(5)->rejectDonations);
    EXPECT_EQ(storage.getSubAreaName(11), "Docks");
    EXPECT_EQ(storage.getSubAreaName(12), "Market");
    // These ids occur in the fixture with other types, so they must appear neither among the areas
    // nor among the sub-areas.
    for (const std::uint16_t skipped : {2, 3, 4}) {
        EXPECT_FALSE(storage.getAreaRecord(skipped).has_value()) << skipped;
        EXPECT_FALSE(storage.getSubAreaRecord(skipped).has_value()) << skipped;
    }

    // Both areas list both sub-areas: the last area in id order is the parent.
    EXPECT_EQ(storage.getSubAreaParentAreaId(11), 5);
    EXPECT_EQ(storage.getSubAreaParentAreaId(12), 5);

    // NPCs take their area through their sub-area; one without a known sub-area keeps 0.
    const auto npcs = recordsOfKind<wm::TNPCMarkerWorldMapAreaData>(storage.queryPointMarkers(field(101, 201, 7)));
    // This has to be a fatal check, because the lines after it index the first element.
    ASSERT_EQ(npcs.size(), 1u);
    EXPECT_EQ(npcs[0].name, "Ferryman");
    EXPECT_EQ(npcs[0].areaId, 5);
    EXPECT_EQ(npcs[0].subAreaId, 11);
    const auto nowhere = recordsOfKind<wm::TNPCMarkerWorldMapAreaData>(storage.queryPointMarkers(field(0, 0, 0)));
    ASSERT_EQ(nowhere.size(), 1u);
    EXPECT_EQ(nowhere[0].areaId, 0);

    // The map is one floor thick on the top-left corner's floor, whatever the other corner's z.
    EXPECT_EQ(storage.getMapBounds().first, TWorldMapCoordinate(32, 64, 7));
    // The end is exclusive. The bottom-right corner's x and y are used as they are, giving 2048 -
    // 32 = 2016 and 1024 - 64 = 960 fields, while z is the top-left floor plus one, 7 + 1 = 8.
    EXPECT_EQ(storage.getMapBounds().end, TWorldMapCoordinate(2048, 1024, 8));
    EXPECT_EQ(storage.getMapBounds().extent, TWorldMapExtent(2016, 960, 1));
}

TEST_F(CyclopediaMapStaticDataTest, LookupsOfUnknownIdsGiveTheirDefaults)
{
    TStorage storage;
    storage.setMapAssetData(fixtureBytes());
    EXPECT_EQ(storage.getAreaName(99), QString());
    EXPECT_EQ(storage.getSubAreaName(99), QString());
    EXPECT_TRUE(storage.getSubAreaIdsOfArea(99).empty());
    // Here 0 stands for "no parent", the same value an NPC without a known sub-area has as its
    // area id.
    EXPECT_EQ(storage.getSubAreaParentAreaId(99), 0);
    EXPECT_FALSE(storage.getAreaRecord(99).has_value());
    EXPECT_FALSE(storage.getSubAreaRecord(99).has_value());
    EXPECT_FALSE(storage.isCoordinateInSubArea(99, TWorldMapCoordinate(100, 200, 7)));
    // A tile type for which nothing is indexed must give an empty answer in both the scale lookup
    // and the tile query.
    EXPECT_TRUE(storage.getMapTileScaleFactors(EMinimapTileType(7)).empty());
    EXPECT_TRUE(storage.queryMapTiles(EMinimapTileType(7), wholeFloor(7), 1).empty());
}

TEST_F(CyclopediaMapStaticDataTest, TheFirstRecordOfAnIdWinsAndIdsKeepTheirLow16Bits)
{
    map::Map message = fixtureMap();
    // The fixture already uses ids 1 and 11. The additions come later in the message, so they lose
    // to the entries that are there.
    addArea(message, 1, "Second harbour", map::AREA_TYPE_AREA);
    addArea(message, 11, "Second docks", map::AREA_TYPE_SUBAREA);
    // 0x10000 + 40 is 65576, whose low 16 bits are 40, and 0x20000 + 11 is 131083, which becomes
    // 11. The reference to the sub-area must be cut in the same way as the id, or the two would
    // not meet.
    addArea(message, 0x10000 + 40, "Wrapped", map::AREA_TYPE_AREA)->add_subarea_ids(0x20000 + 11);
    TStorage storage;
    storage.setMapAssetData(bytesOf(message));

    EXPECT_EQ(storage.getAreaName(1), "Harbour");
    EXPECT_EQ(storage.getSubAreaName(11), "Docks");
    EXPECT_EQ(storage.getAreaName(40), "Wrapped");
    EXPECT_EQ(storage.getSubAreaIdsOfArea(40), (std::set<std::uint16_t>{11}));
    // The areas that list sub-area 11 are now 1, 5 and 40. The last one in id order becomes the
    // parent, and the comparison uses the shortened id.
    EXPECT_EQ(storage.getSubAreaParentAreaId(11), 40);
}

TEST_F(CyclopediaMapStaticDataTest, AnAbsentLabelAndTheZeroLabelMeanTheSame)
{
    map::Map absent = fixtureMap();
    map::Map zero = fixtureMap();
    // Both messages start as copies of the same fixture, so index i names the same entry in each.
    // One copy gets an explicit zero label for the docks, the other loses the market's label.
    for (int i = 0; i < zero.areas_size(); ++i) {
        map::Area* pArea = zero.mutable_areas(i);
        if (pArea->name() == "Docks")
            setCoordinate(pArea->mutable_label_coordinate(), 0, 0, 0);
        if (pArea->name() == "Market")
            absent.mutable_areas(i)->clear_label_coordinate();
    }
    TStorage withAbsent;
    withAbsent.setMapAssetData(bytesOf(absent));
    TStorage withZero;
    withZero.setMapAssetData(bytesOf(zero));
    // The snapshots hold the label coordinates of areas and sub-areas and the regions they are
    // indexed under, so treating the two spellings differently anywhere would show here.
    EXPECT_EQ(snapshot(withAbsent), snapshot(withZero));
    // The label then stands at the centre of the mask's region.
    EXPECT_EQ(withZero.getSubAreaRecord(11)->labelCoordinate, TWorldMapCoordinate(146, 229, 7));
}

TEST_F(CyclopediaMapStaticDataTest, EveryNamedImageIsRequestedAsAnImageAsset)
{
    map::Map message = fixtureMap();
    // A mask of a sub-area that does not exist, and an image without a name.
    addFile(message, map::MAP_FILE_TYPE_SUBAREA, "subarea-99.png", 0, 0, 7, 10, 10, 1)->set_area_id(99);
    // With no file name there is nothing to request, and the entry must not become a tile either:
    // the satellite query at the end still finds one image.
    addFile(message, map::MAP_FILE_TYPE_SATELLITE, "", 0, 0, 7, 10, 10, 1);
    TStorage storage;
    // The spy has to exist before the load, because the requests are emitted while setMapAssetData
    // runs.
    QSignalSpy requests(&storage, &TStorage::newAssetDataToLoad);
    storage.setMapAssetData(bytesOf(message));

    // Masks report load errors, map images do not; the image of unknown kind is skipped.
    EXPECT_EQ(assetRequests(requests),
              (std::vector<std::string>{"subarea-11.png 8 1 1 0", "satellite-0-0-7.png 8 1 0 0",
                                        "minimap-256-0-7.png 8 1 0 0"}));
    const auto docks = storage.getSubAreaRecord(11);
    EXPECT_EQ(docks->maskFileName, "subarea-11.png");
    EXPECT_EQ(docks->bounds, box(96, 192, 7, 100, 75));
    EXPECT_EQ(docks->maskSize, QSize(100, 75));
    // A mask only fills in a sub-area that is already declared; it does not create one, and the
    // list above shows that its image is not requested.
    EXPECT_FALSE(storage.getSubAreaRecord(99).has_value());
    EXPECT_EQ(storage.queryMapTiles(EMinimapTileType::Satellite, wholeFloor(7), 1).size(), 1u);
}

TEST_F(CyclopediaMapStaticDataTest, TilesCarryTheirScaleFactorsAndTruncatedImageSizes)
{
    map::Map message = fixtureMap();
    // The image size is the size in fields times the scale factor with the fraction dropped: 100 *
    // 0.5 = 50 and 75 * 0.5 = 37.5, which becomes 37. The fixture's tile gives 512 * 0.25 = 128.
    addFile(message, map::MAP_FILE_TYPE_SATELLITE, "satellite-half.png", 1000, 1000, 7, 100, 75, 0.5);
    TStorage storage;
    storage.setMapAssetData(bytesOf(message));

    // The factors are powers of two and therefore exact as floats, so plain equality is enough
    // here.
    EXPECT_EQ(storage.getMapTileScaleFactors(EMinimapTileType::Satellite), (std::set<float>{0.25f, 0.5f}));
    EXPECT_EQ(storage.getMapTileScaleFactors(EMinimapTileType::Minimap), (std::set<float>{1.0f}));
    EXPECT_EQ(storage.getMapTileScaleFactors(EMinimapTileType::LocalMinimap), (std::set<float>{0.03125f}));
    EXPECT_EQ(describe(storage.queryMapTiles(EMinimapTileType::Satellite, wholeFloor(7), 1)),
              (std::vector<std::string>{"[0,0,7 + 512,512,1] tile satellite-0-0-7.png 0.250000 128x128",
                                        "[1000,1000,7 + 100,75,1] tile satellite-half.png 0.500000 50x37"}));
}

TEST_F(CyclopediaMapStaticDataTest, AreaBoundsAreTheUnionOfTheSubAreasOnTheirSmallestFloor)
{
    map::Map message;
    addArea(message, 20, "Valley", map::AREA_TYPE_AREA);
    // The valley was added first, so it is entry 0. It names its sub-areas before they appear in
    // the message, so the loader cannot rely on having seen them already.
    message.mutable_areas(0)->add_subarea_ids(21);
    message.mutable_areas(0)->add_subarea_ids(22);
    message.mutable_areas(0)->add_subarea_ids(23);  // no such sub-area
    addArea(message, 21, "Lower", map::AREA_TYPE_SUBAREA);
    addArea(message, 22, "Upper", map::AREA_TYPE_SUBAREA);
    // The lower region covers x 100 to 110 and y 100 to 110 on floor 8, the upper one x 120 to 125
    // and y 90 to 120 on floor 6, with exclusive ends.
    addFile(message, map::MAP_FILE_TYPE_SUBAREA, "lower.png", 100, 100, 8, 10, 10, 1)->set_area_id(21);
    addFile(message, map::MAP_FILE_TYPE_SUBAREA, "upper.png", 120, 90, 6, 5, 30, 1)->set_area_id(22);
    // An area without a label and without sub-areas.
    addArea(message, 30, "Empty", map::AREA_TYPE_AREA);
    TStorage storage;
    storage.setMapAssetData(bytesOf(message));

    const auto valley = *storage.getAreaRecord(20);
    // The union runs over x 100 to 125 and y 90 to 120, so it is 25 by 30. It is one floor thick
    // on floor 6, the smaller of the two, and does not reach down to floor 8.
    EXPECT_EQ(valley.bounds, box(100, 90, 6, 25, 30));
    // The centre is rounded down: 100 + 25 / 2 = 112 and 90 + 30 / 2 = 105.
    EXPECT_EQ(valley.labelCoordinate, TWorldMapCoordinate(112, 105, 6));
    const auto labels = describe(storage.queryAreaLabels(field(112, 105, 6)));
    // The expected text begins with the region of the index entry, here the single label field, so
    // an entry for the whole 25 by 30 region would not be counted.
    EXPECT_EQ(std::count(labels.begin(), labels.end(), "[112,105,6 + 1,1,1] area 20 Valley [112,105,6 + 1,1,1]"), 1);

    // The empty area sits at (0, 0, 0) with both of its entries.
    EXPECT_EQ(storage.getAreaRecord(30)->labelCoordinate, TWorldMapCoordinate(0, 0, 0));
    const auto atOrigin = recordsOfKind<wm::TAreaWorldMapAreaData>(storage.queryAreaLabels(field(0, 0, 0)));
    // An area has one entry for its label and one for its bounds. With nothing to derive them
    // from, both lie at the origin and the query returns the area twice.
    EXPECT_EQ(std::count_if(atOrigin.begin(), atOrigin.end(), [](const auto& area) { return area.areaId == 30; }), 2);
}

TEST_F(CyclopediaMapStaticDataTest, AnAreaWithItsOwnLabelIsFoundThroughItsLabelOnly)
{
    TStorage storage;
    storage.setMapAssetData(fixtureBytes());

    // The harbour's label lies inside the docks' region; over that region it is found once.
    const auto overDocks = recordsOfKind<wm::TAreaWorldMapAreaData>(storage.queryAreaLabels(box(96, 192, 7, 100, 75)));
    // Only the label entry can match here. If the bounds were built from the docks as well, the
    // harbour would be found a second time.
    EXPECT_EQ(std::count_if(overDocks.begin(), overDocks.end(), [](const auto& area) { return area.areaId == 1; }), 1);
    // The harbour lists sub-areas 11 and 12, yet its bounds stay the default region: the union is
    // formed only for an area without a label of its own.
    EXPECT_EQ(storage.getAreaRecord(1)->bounds, TWorldMapCuboid(TWorldMapArea()));
    // Its empty bounds entry lies at the origin of floor 0.
    const auto atOrigin = recordsOfKind<wm::TAreaWorldMapAreaData>(storage.queryAreaLabels(field(0, 0, 0)));
    EXPECT_EQ(std::count_if(atOrigin.begin(), atOrigin.end(), [](const auto& area) { return area.areaId == 1; }), 1);
    // A sub-area without a mask has its label at (0, 0, 0) too.
    EXPECT_EQ(storage.getSubAreaRecord(12)->labelCoordinate, TWorldMapCoordinate(0, 0, 0));
}

TEST_F(CyclopediaMapStaticDataTest, TheLocalMinimapGridCoversTheBoundsInWholeTilesOnSixteenFloors)
{
    map::Map message;
    setCoordinate(message.mutable_top_left_tile_coordinate(), 31000, 30500, 7);
    setCoordinate(message.mutable_bottom_right_tile_coordinate(), 33700, 33000, 15);
    TStorage storage;
    storage.setMapAssetData(bytesOf(message));

    const auto tiles = recordsOfKind<wm::TMinimapTileMapAreaData>(
        storage.queryMapTiles(EMinimapTileType::LocalMinimap, wholeFloor(0), 16));
    // The tiles are 256 fields wide and start at multiples of 256. x 31000 to 33700 touches
    // columns 121 to 131, which is 11, and y 30500 to 33000 touches rows 119 to 128, which is 10.
    // 11 * 10 * 16 floors = 1760.
    ASSERT_EQ(tiles.size(), 1760u);
    std::set<int> xs, ys, zs;
    for (const auto& tile : tiles) {
        xs.insert(tile.tileCoordinate.x);
        ys.insert(tile.tileCoordinate.y);
        zs.insert(tile.tileCoordinate.z);
        EXPECT_EQ(tile.imageSize, QSize(256, 256));
        EXPECT_EQ(tile.scaleFactor, 0.03125f);
    }
    // The first corner is rounded down to a tile start: 31000 / 256 gives 121, and 121 * 256 =
    // 30976. The last column is 131 * 256 = 33536, which still contains part of the bounds.
    EXPECT_EQ(*xs.begin(), 30976);
    EXPECT_EQ(*xs.rbegin(), 33536);
    EXPECT_EQ(*ys.begin(), 30464);
    EXPECT_EQ(*ys.rbegin(), 32768);
    // The grid has all sixteen floors although the map bounds themselves are one floor thick.
    EXPECT_EQ(zs.size(), 16u);
    EXPECT_EQ(storage.queryMapTiles(EMinimapTileType::LocalMinimap, wholeFloor(3), 1).size(), 110u);
}

TEST_F(CyclopediaMapStaticDataTest, CoordinatesBeyondTheWorldAreLimitedToIt)
{
    map::Map message;
    setCoordinate(message.mutable_top_left_tile_coordinate(), 65000, 65000, 99);
    // As signed 32-bit numbers these two values would be negative, so they must be limited before
    // they are converted; otherwise they would end up at the low edge of the world instead of at
    // 65535.
    setCoordinate(message.mutable_bottom_right_tile_coordinate(), 0xffffffffu, 0x80000000u, 7);
    TStorage storage;
    storage.setMapAssetData(bytesOf(message));

    EXPECT_EQ(storage.getMapBounds().first, TWorldMapCoordinate(65000, 65000, 15));
    // Floor 99 is limited to 15, and the exclusive end then lies at 16.
    EXPECT_EQ(storage.getMapBounds().end, TWorldMapCoordinate(65535, 65535, 16));
    // Columns and rows 64768, 65024 and 65280 on 16 floors.
    EXPECT_EQ(storage.queryMapTiles(EMinimapTileType::LocalMinimap, wholeFloor(0), 16).size(), 144u);
}

// Bounds over the whole range a coordinate can name would make a million grid tiles to build on
// every load: the grid stops at 32 tiles across from the bounds' first corner, with a warning.
TEST_F(CyclopediaMapStaticDataTest, BoundsOverTheWholeWorldBuildABoundedLocalMinimapGrid)
{
    map::Map message;
    setCoordinate(message.mutable_top_left_tile_coordinate(), 0, 0, 0);
    setCoordinate(message.mutable_bottom_right_tile_coordinate(), 65535, 65535, 15);
    TStorage storage;
    // The capture must be in place before the load, which is when the warning is written.
    marok::test::TMessageCapture capture;
    storage.setMapAssetData(bytesOf(message));

    // Without the limit this would be 256 columns * 256 rows * 16 floors = 1048576 tiles. 32 tiles
    // of 256 fields are the 8192 fields that the warning names, and all 16 floors are kept.
    EXPECT_EQ(storage.queryMapTiles(EMinimapTileType::LocalMinimap, wholeFloor(0), 16).size(), 32u * 32u * 16u);
    // Both axes are too wide here, but the load gives a single warning for them.
    EXPECT_EQ(capture.warnings().filter(QStringLiteral("wider than 8192 fields")).size(), 1);
}

TEST_F(CyclopediaMapStaticDataTest, QueriesLookAtOneFloorExceptTheTileQueryWithItsFloorCount)
{
    TStorage storage;
    storage.setMapAssetData(fixtureBytes());

    // The label in this text is derived from the mask's region: 96 + 100 / 2 = 146 and 192 + 75 /
    // 2 = 229, rounded down.
    EXPECT_EQ(describe(storage.querySubAreas(field(150, 220, 7))),
              (std::vector<std::string>{"[96,192,7 + 100,75,1] subarea 11 Docks [146,229,7 + 1,1,1] "
                                        "[96,192,7 + 100,75,1] subarea-11.png 100x75"}));
    EXPECT_TRUE(storage.querySubAreas(field(150, 220, 6)).empty());
    // The satellite image lies on floor 7: a query from floor 6 finds it with two floors only.
    EXPECT_TRUE(storage.queryMapTiles(EMinimapTileType::Satellite, box(0, 0, 6, 10, 10), 1).empty());
    // The box is one floor thick in both calls; the floor count in the last argument decides how
    // far down the query reaches, here floors 6 and 7.
    EXPECT_EQ(storage.queryMapTiles(EMinimapTileType::Satellite, box(0, 0, 6, 10, 10), 2).size(), 1u);
}

// Stands in for the real house list. It gives no notice when m_list changes, so the tests fill the
// list before they pass the object to setHouseData.
class TFakeHouses : public THousesStorage
{
public:
    TFakeHouses()
        : THousesStorage(nullptr)
    {
    }
    const std::vector<THouseInformation>& getHouses() const override { return m_list; }
    std::vector<THouseInformation> m_list;
};

// The status goes in as the list marker, and the storage hands it back as the status of the
// house's map marker.
THouseInformation house(quint32 id, const TWorldMapCoordinate& entrance, int status)
{
    marok::cyclopedia::TStaticHouseData staticData;
    staticData.m_id = id;
    staticData.m_entrance = entrance;
    THouseInformation information(staticData);
    information.setListMarker(status);
    return information;
}

TEST_F(CyclopediaMapStaticDataTest, PointMarkersComeAsNpcsThenMinimapMarkersThenHouses)
{
    const auto pMarkers = std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    TStorage storage(pMarkers);
    storage.setStaticHouseMapAreaLookup([](quint32 houseId) {
        return TStaticHouseMapArea{houseId, box(95, 195, 7, 10, 10), {}};
    });
    storage.setMapAssetData(fixtureBytes());
    // The marker is set after the asset was loaded, on the storage shared with the map data, so it
    // reaches the index through the change notification.
    pMarkers->setMarker({TWorldMapCoordinate(101, 201, 7), 3, QStringLiteral("Ferry"), {}});
    const auto pHouses = std::make_shared<TFakeHouses>();
    pHouses->m_list = {house(7, TWorldMapCoordinate(101, 201, 7), 1)};
    storage.setHouseData(pHouses);

    // The NPC, the minimap marker and the house entrance share one field. Kind 0 is the NPC, 4 the
    // minimap marker and 10 the house, in the order the query returns them.
    EXPECT_EQ(kinds(storage.queryPointMarkers(field(101, 201, 7))), (std::vector<int>{0, 4, 10}));
}

TEST_F(CyclopediaMapStaticDataTest, HousesGetOneMarkerPerFloorAtTheShiftedEntrance)
{
    TStorage storage;
    // The second area starts at floor -5 and claims about two thousand million floors. The marker
    // loop has to be cut to floors 0 to 15, or building the index would practically not end.
    storage.setStaticHouseMapAreaLookup([](quint32 houseId) {
        // Floors 5 to 7 for house 7; an area from a damaged asset for house 8.
        return houseId == 7 ? TStaticHouseMapArea{houseId, TWorldMapArea({190, 290, 5}, {20, 20, 3}), {}}
                            : TStaticHouseMapArea{houseId, TWorldMapArea({0, 0, -5}, {1, 1, 0x7fffff00}), {}};
    });
    const auto pHouses = std::make_shared<TFakeHouses>();
    pHouses->m_list = {house(7, TWorldMapCoordinate(200, 300, 7), 1), house(8, TWorldMapCoordinate(10, 10, 7), 2)};
    storage.setHouseData(pHouses);

    // The entrance is on floor 7. For each floor above it the marker moves by one field in x and
    // y, so floor 5 gives 200 + 2 = 202 and 300 + 2 = 302.
    for (const auto& [floor, x, y] :
         std::vector<std::tuple<int, int, int>>{{5, 202, 302}, {6, 201, 301}, {7, 200, 300}}) {
        // A query without width or height still finds a marker at its point, which pins down the
        // shifted position.
        const auto houses = recordsOfKind<wm::THouseMarkerWorldMapAreaData>(
            storage.queryPointMarkers(box(x, y, floor, 0, 0)));
        ASSERT_EQ(houses.size(), 1u) << floor;
        EXPECT_EQ(houses[0].houseId, 7u);
        EXPECT_EQ(houses[0].status, 1u);
    }
    // Continuing the shift would put a marker at 203, 303 on floor 4, but the house's area begins
    // at floor 5.
    EXPECT_TRUE(storage.queryPointMarkers(box(203, 303, 4, 0, 0)).empty());
    // The damaged area gives a marker on each of the world's floors and no more.
    std::size_t eighth = 0;
    for (int z = 0; z < 16; ++z)
        eighth += recordsOfKind<wm::THouseMarkerWorldMapAreaData>(storage.queryPointMarkers(wholeFloor(z))).size();
    // House 7 adds its three floors to the count and house 8 the sixteen floors of the world.
    EXPECT_EQ(eighth, 3u + 16u);

    // Passing null removes the house markers. No asset and no minimap markers were given to this
    // storage, so nothing else is left to find.
    storage.setHouseData(nullptr);
    EXPECT_TRUE(storage.queryPointMarkers(wholeFloor(7)).empty());
}

TEST_F(CyclopediaMapStaticDataTest, MarkerChangesRebuildTheMarkerIndex)
{
    const auto pMarkers = std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    TStorage storage(pMarkers);
    QSignalSpy changed(&storage, &TStorage::minimapMarkersChanged);

    pMarkers->setMarker({TWorldMapCoordinate(500, 600, 7), 12, QStringLiteral("Camp"), {}});
    // The signal has arrived by the time setMarker returns, so the query that follows already sees
    // the rebuilt index. No map asset is needed for this.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(describe(storage.queryPointMarkers(field(500, 600, 7))),
              (std::vector<std::string>{"[500,600,7 + 1,1,1] marker 12 Camp"}));

    pMarkers->removeMarker(TWorldMapCoordinate(500, 600, 7));
    // The spy counts over the whole test, so 2 means one further signal for the removal.
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(storage.queryPointMarkers(field(500, 600, 7)).empty());
}

// Turns the published actions into "file scale" texts, so that a test can compare count, order and
// content at once.
std::vector<std::string> maskRequests(const QSignalSpy& spy)
{
    std::vector<std::string> requests;
    for (const auto& arguments : spy) {
        const auto pAction = arguments.at(0).value<std::shared_ptr<marok::gameactions::IGameAction>>();
        // The cast gives null for another kind of action and for a null pointer, and the
        // identifier is read only if it succeeded. Such an action becomes a readable mismatch in
        // the comparison instead of a crash.
        const auto* pResolve = dynamic_cast<const marok::gameactions::TGameActionResolveSprite*>(pAction.get());
        const auto* pIdentifier = pResolve
            ? dynamic_cast<const marok::sprites::TAssetSpritesheetIdentifier*>(pResolve->getSpriteIdentifier())
            : nullptr;
        requests.push_back(pIdentifier ? pIdentifier->getSpritesheetID().toStdString() + " "
                                   + std::to_string(pIdentifier->getScale())
                                       : "unexpected action");
    }
    return requests;
}

// The name becomes part of the generated test's name, for which googletest accepts letters, digits
// and underscores but no spaces.
struct TMaskOrderCase
{
    std::string name;
    bool windowFirst;
};

class MaskRequestOrderTest
    : public CyclopediaMapStaticDataTest
    , public ::testing::WithParamInterface<TMaskOrderCase>
{
};

TEST_P(MaskRequestOrderTest, MasksAreRequestedOncePerLoadWhenWindowAndAssetAreThere)
{
    TStorage storage;
    QSignalSpy published(&storage, &TStorage::publishGameAction);
    if (GetParam().windowFirst) {
        storage.onGameClientMainWindowInitialized();
        // Neither condition alone may publish a request. The other branch checks the same with the
        // asset arriving first.
        EXPECT_EQ(published.count(), 0);
        storage.setMapAssetData(fixtureBytes());
    } else {
        storage.setMapAssetData(fixtureBytes());
        EXPECT_EQ(published.count(), 0);
        storage.onGameClientMainWindowInitialized();
    }
    // The fixture has one sub-area with a mask, so one request is expected. The scale is 1/32,
    // printed with six decimals.
    const std::vector<std::string> once{"subarea-11.png 0.031250"};
    EXPECT_EQ(maskRequests(published), once);

    // A repeated window notification must not request the mask again, because the current load has
    // already asked for it.
    storage.onGameClientMainWindowInitialized();
    EXPECT_EQ(maskRequests(published), once);

    // A new load asks again. The spy still holds the first request, so two equal entries are
    // expected.
    storage.setMapAssetData(fixtureBytes());
    EXPECT_EQ(maskRequests(published), (std::vector<std::string>{once[0], once[0]}));
}

INSTANTIATE_TEST_SUITE_P(Order, MaskRequestOrderTest,
                         ::testing::Values(TMaskOrderCase{"WindowThenAsset", true},
                                           TMaskOrderCase{"AssetThenWindow", false}),
                         marok::test::TCaseNameMember());

// Builds the answer to a mask request. File name and scale 0.03125 match the identifier the
// storage publishes, so the answer can be assigned to its sub-area.
std::shared_ptr<marok::gameactions::IGameAction> resolved(const QString& fileName, const QImage& image)
{
    return std::make_shared<marok::gameactions::TGameActionSpriteResolved>(
        std::make_unique<marok::sprites::TAssetSpritesheetIdentifier>(fileName, 0.03125f),
        std::make_shared<marok::sprites::TSingleSprite>(image));
}

// The docks' mask: 100 x 75, transparent but for an opaque block at (10..19, 20..29).
QImage docksMask()
{
    QImage image(100, 75, QImage::Format_ARGB32);
    // A newly created QImage has undefined pixels, so it must be filled before the block is drawn;
    // the tests rely on the rest being transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(QRect(10, 20, 10, 10), Qt::red);
    return image;
}

struct TInSubAreaCase
{
    std::string name;
    TWorldMapCoordinate coordinate;
    bool inside;
};

class InSubAreaTest
    : public CyclopediaMapStaticDataTest
    , public ::testing::WithParamInterface<TInSubAreaCase>
{
};

TEST_P(InSubAreaTest, TheMaskDecidesWithinTheBounds)
{
    TStorage storage;
    storage.setMapAssetData(fixtureBytes());
    QSignalSpy handled(&storage, &TStorage::gameActionHandled);
    // The asset has to be loaded first: the file name of the resolved sprite is matched against
    // the masks the asset names.
    storage.handleGameAction(resolved(QStringLiteral("subarea-11.png"), docksMask()));
    EXPECT_EQ(handled.count(), 1);

    EXPECT_EQ(storage.isCoordinateInSubArea(11, GetParam().coordinate), GetParam().inside);
}

// The pixel is the coordinate minus the region's first corner (96, 192). (106, 212) is pixel (10,
// 20), the block's first, and (115, 221) is (19, 29), its last. 116 gives column 20, just outside
// the block. 196 gives column 100 and 267 gives row 75, one past the mask's last column 99 and
// last row 74.
INSTANTIATE_TEST_SUITE_P(Docks, InSubAreaTest,
                         ::testing::Values(TInSubAreaCase{"OpaqueCorner", {106, 212, 7}, true},
                                           TInSubAreaCase{"OpaqueFarCorner", {115, 221, 7}, true},
                                           TInSubAreaCase{"TransparentNextToIt", {116, 212, 7}, false},
                                           TInSubAreaCase{"OtherFloor", {106, 212, 6}, false},
                                           TInSubAreaCase{"BeforeTheBounds", {95, 212, 7}, false},
                                           // The end passes the bounds test and falls outside the mask's rectangle.
                                           TInSubAreaCase{"EndColumn", {196, 212, 7}, false},
                                           TInSubAreaCase{"EndRow", {106, 267, 7}, false},
                                           TInSubAreaCase{"FirstField", {96, 192, 7}, false}),
                         marok::test::TCaseNameMember());

TEST_F(CyclopediaMapStaticDataTest, OnlyResolvedMasksOfKnownFilesAreUsed)
{
    TStorage storage;
    storage.setMapAssetData(fixtureBytes());
    const TWorldMapCoordinate opaque(106, 212, 7);

    // Another file name, another identifier, another action: nothing changes.
    storage.handleGameAction(resolved(QStringLiteral("satellite-0-0-7.png"), docksMask()));
    // This is the request for a sprite, not its result, and it carries the scale 1 instead of
    // 1/32.
    storage.handleGameAction(std::make_shared<marok::gameactions::TGameActionResolveSprite>(
        std::make_unique<marok::sprites::TAssetSpritesheetIdentifier>(QStringLiteral("subarea-11.png"), 1.0f)));
    // A null action must be ignored, not dereferenced.
    storage.handleGameAction(nullptr);
    EXPECT_FALSE(storage.isCoordinateInSubArea(11, opaque));
    // A sub-area without a mask answers false everywhere.
    EXPECT_FALSE(storage.isCoordinateInSubArea(12, TWorldMapCoordinate(0, 0, 0)));

    // The same coordinate now answers true, which shows that the earlier false came from the
    // missing mask and not from the choice of the field.
    storage.handleGameAction(resolved(QStringLiteral("subarea-11.png"), docksMask()));
    EXPECT_TRUE(storage.isCoordinateInSubArea(11, opaque));
}

TEST_F(CyclopediaMapStaticDataTest, LoadingTwiceAnswersAsLoadingOnce)
{
    TStorage once;
    once.setMapAssetData(fixtureBytes());
    TStorage twice;
    // The second load must replace the first. If it added to it, the indexes would hold entries
    // twice, and since snapshots keep duplicates the comparison would fail.
    twice.setMapAssetData(fixtureBytes());
    twice.setMapAssetData(fixtureBytes());
    EXPECT_EQ(snapshot(twice), snapshot(once));
    EXPECT_FALSE(snapshot(once).empty());
}

// A damaged asset: bytes the schema rejects leave the storage as new, with a warning; bytes it
// still reads give a whole storage, the same as loading them again. Returns whether the bytes
// were rejected.
bool expectEmptyOrComplete(const QByteArray& bytes, const std::vector<std::string>& emptySnapshot,
                           const std::string& what)
{
    // The fixture is loaded first so that there is old content to get rid of; a rejected load must
    // clear it, not leave it standing.
    TStorage storage;
    storage.setMapAssetData(fixtureBytes());
    // Created after the first load, so that only warnings from the damaged bytes are counted.
    marok::test::TMessageCapture capture;
    storage.setMapAssetData(bytes);
    // The schema's own parser decides which outcome is expected, so no list of valid and invalid
    // damage has to be kept.
    map::Map oracle;
    if (!oracle.ParseFromArray(bytes.constData(), bytes.size())) {
        const QStringList warnings = capture.warnings();
        EXPECT_EQ(warnings.size(), 1) << what;
        // The emptiness test comes first because indexing an empty list would be an error, and the
        // check above does not stop the function.
        EXPECT_TRUE(!warnings.isEmpty() && warnings[0].contains(QString::number(bytes.size()) + " bytes")) << what;
        EXPECT_EQ(snapshot(storage), emptySnapshot) << what;
        return true;
    }
    EXPECT_TRUE(capture.warnings().isEmpty()) << what;
    // A storage that never held the fixture. Equal snapshots show that nothing from the earlier
    // load is left in the reused one.
    TStorage again;
    again.setMapAssetData(bytes);
    EXPECT_EQ(snapshot(storage), snapshot(again)) << what;
    return false;
}

TEST_F(CyclopediaMapStaticDataTest, DamagedAssetsLeaveAnEmptyOrACompleteStorage)
{
    const QByteArray bytes = fixtureBytes();
    const auto emptySnapshot = snapshot(TStorage());
    int rejected = 0;
    int read = 0;
    // Cuts the asset at every tenth byte, starting with no bytes at all. A cut between two
    // complete entries can still parse, so truncation does not always mean rejection.
    for (int length = 0; length < bytes.size(); length += 10) {
        const bool wasRejected = expectEmptyOrComplete(bytes.left(length), emptySnapshot,
                                                       "truncated to " + std::to_string(length));
        (wasRejected ? rejected : read)++;
    }

    // The fixed seed gives the same damage on each run with the same standard library, so a
    // failure can be repeated. The message passed along names the position that was changed.
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> value(0, 255);
    for (int i = 0; i < 300; ++i) {
        // Each round damages one byte of a fresh copy, so changes do not add up. The drawn value
        // can equal the old one, in which case the asset is simply intact.
        QByteArray damaged = bytes;
        const int at = position(random);
        damaged[at] = char(value(random));
        const bool wasRejected = expectEmptyOrComplete(damaged, emptySnapshot,
                                                       "byte " + std::to_string(at) + " changed");
        (wasRejected ? rejected : read)++;
    }
    // Both outcomes occur, so both branches were checked.
    EXPECT_GT(rejected, 0);
    EXPECT_GT(read, 0);
}

}  // namespace
