// The map asset schema reads what the client relies on: field numbers, packed and unpacked
// sub-area ids alike, enumeration values outside their list as not set, unknown fields kept,
// and absent coordinates as (0, 0, 0).

#include "main/checkoutpaths.h"
#include "map/map.pb.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

namespace map = marok::protobuf::map;

// A fixture file the build encodes, below the build tree.
QByteArray readBuiltFile(const char* relative)
{
    QFile file(marok::test::buildPath(QString::fromUtf8(relative)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return file.readAll();
}

// The fixture's two encoded parts, one after the other: the second merges into the first.
map::Map fixtureMap()
{
    const QByteArray bytes = readBuiltFile("tests/protobuf/mapschema/mapfixture.bin")
        + readBuiltFile("tests/protobuf/mapschema/mapfixtureextras.bin");
    map::Map message;
    EXPECT_TRUE(message.ParseFromArray(bytes.constData(), bytes.size()));
    return message;
}

std::map<std::string, map::Area> areasByName(const map::Map& message)
{
    std::map<std::string, map::Area> result;
    for (const map::Area& area : message.areas())
        result[area.name()] = area;
    return result;
}

std::vector<quint32> subareaIds(const map::Area& area)
{
    return {area.subarea_ids().begin(), area.subarea_ids().end()};
}

TEST(MapSchema, FixtureReadsWithTheGeneratedClasses)
{
    const map::Map message = fixtureMap();
    ASSERT_EQ(message.areas_size(), 7);
    const auto areas = areasByName(message);

    const map::Area& harbour = areas.at("Harbour");
    EXPECT_EQ(harbour.area_id(), 1u);
    EXPECT_EQ(harbour.area_type(), map::AREA_TYPE_AREA);
    EXPECT_EQ(harbour.label_coordinate().x(), 100u);
    EXPECT_EQ(harbour.label_coordinate().y(), 200u);
    EXPECT_EQ(harbour.label_coordinate().z(), 7u);
    EXPECT_TRUE(harbour.reject_donations());
    EXPECT_EQ(harbour.alias(), "Port");

    // Packed (the extras) and unpacked (the main part) repeated ids read alike.
    EXPECT_EQ(subareaIds(areas.at("Packed")), subareaIds(harbour));
    EXPECT_EQ(subareaIds(harbour), (std::vector<quint32>{11, 12}));

    // Absent and (0, 0, 0) labels read the same; only the presence flag tells them apart.
    for (const char* name : {"Docks", "Market"}) {
        const map::Area& area = areas.at(name);
        EXPECT_EQ(area.label_coordinate().x() + area.label_coordinate().y() + area.label_coordinate().z(), 0u) << name;
    }
    EXPECT_FALSE(areas.at("Docks").has_label_coordinate());
    EXPECT_TRUE(areas.at("Market").has_label_coordinate());

    // An absent type, AREA_TYPE_NONE and a value outside the enumeration all read as NONE; the
    // outside value is not set and kept as an unknown field.
    EXPECT_FALSE(areas.at("Typeless").has_area_type());
    EXPECT_EQ(areas.at("Nothing").area_type(), map::AREA_TYPE_NONE);
    const map::Area& strange = areas.at("Strange");
    EXPECT_FALSE(strange.has_area_type());
    EXPECT_EQ(strange.area_type(), map::AREA_TYPE_NONE);
    ASSERT_EQ(strange.GetReflection()->GetUnknownFields(strange).field_count(), 1);
    EXPECT_EQ(strange.GetReflection()->GetUnknownFields(strange).field(0).number(), 3);
    EXPECT_EQ(strange.GetReflection()->GetUnknownFields(strange).field(0).varint(), 5u);

    ASSERT_EQ(message.npcs_size(), 2);
    EXPECT_EQ(message.npcs(0).subarea_id(), 11u);
    EXPECT_EQ(message.npcs(0).tile_coordinate().x(), 101u);
    EXPECT_FALSE(message.npcs(1).has_tile_coordinate());
    EXPECT_EQ(message.npcs(1).tile_coordinate().x() + message.npcs(1).tile_coordinate().y()
                  + message.npcs(1).tile_coordinate().z(),
              0u);

    ASSERT_EQ(message.resource_files_size(), 4);
    EXPECT_EQ(message.resource_files(0).file_type(), map::MAP_FILE_TYPE_SUBAREA);
    EXPECT_TRUE(message.resource_files(0).has_file_type());
    EXPECT_EQ(message.resource_files(0).area_id(), 11u);
    EXPECT_DOUBLE_EQ(message.resource_files(0).scale_factor(), 0.5);
    EXPECT_EQ(message.resource_files(1).file_type(), map::MAP_FILE_TYPE_SATELLITE);
    EXPECT_EQ(message.resource_files(2).file_type(), map::MAP_FILE_TYPE_MINIMAP);
    EXPECT_FALSE(message.resource_files(3).has_file_type());
    EXPECT_EQ(message.resource_files(3).file_name(), "unknown-kind.png");

    EXPECT_EQ(message.top_left_tile_coordinate().z(), 7u);
    EXPECT_EQ(message.bottom_right_tile_coordinate().x(), 2048u);

    // The field of a newer schema stays with the message.
    const auto& unknown = message.GetReflection()->GetUnknownFields(message);
    ASSERT_EQ(unknown.field_count(), 1);
    EXPECT_EQ(unknown.field(0).number(), 99);
    EXPECT_EQ(unknown.field(0).length_delimited(), "kept");
    EXPECT_NE(message.SerializeAsString().find("kept"), std::string::npos);
}

TEST(MapSchema, FieldNumbersAndWireTypesMatchTheAsset)
{
    // Written by hand from the field numbers: tag = number << 3 | wire type.
    const unsigned char bytes[] = {
        0x0a, 0x1a,                                            // 1 areas, 26 bytes
        0x08, 0x01,                                            //   1 area_id 1
        0x12, 0x01, 'A',                                       //   2 name "A"
        0x18, 0x02,                                            //   3 area_type SUBAREA
        0x20, 0x07,                                            //   4 subarea_ids 7, unpacked
        0x22, 0x02, 0x08, 0x09,                                //   4 subarea_ids 8 9, packed
        0x2a, 0x06, 0x08, 0x01, 0x10, 0x02, 0x18, 0x03,        //   5 label (1, 2, 3)
        0x30, 0x01,                                            //   6 reject_donations
        0x3a, 0x01, 'B',                                       //   7 alias "B"
        0x12, 0x09,                                            // 2 npcs, 9 bytes
        0x0a, 0x01, 'N',                                       //   1 name "N"
        0x12, 0x02, 0x08, 0x04,                                //   2 tile (4, 0, 0)
        0x18, 0x0c,                                            //   3 subarea_id 12
        0x1a, 0x16,                                            // 3 resource_files, 22 bytes
        0x08, 0x01,                                            //   1 file_type SATELLITE
        0x12, 0x02, 0x18, 0x07,                                //   2 top_left (0, 0, 7)
        0x1a, 0x01, 'f',                                       //   3 file_name "f"
        0x20, 0x64,                                            //   4 fields_width 100
        0x28, 0x4b,                                            //   5 fields_height 75
        0x39, 0,    0,    0,    0,    0,    0,    0xe0, 0x3f,  //   7 scale_factor 0.5, 64-bit
        0x22, 0x02, 0x10, 0x05,                                // 4 top_left_tile (0, 5, 0)
        0x2a, 0x02, 0x08, 0x06,                                // 5 bottom_right_tile (6, 0, 0)
    };
    map::Map message;
    ASSERT_TRUE(message.ParseFromArray(bytes, sizeof(bytes)));
    ASSERT_EQ(message.areas_size(), 1);
    const map::Area& area = message.areas(0);
    EXPECT_EQ(area.area_id(), 1u);
    EXPECT_EQ(area.name(), "A");
    EXPECT_EQ(area.area_type(), map::AREA_TYPE_SUBAREA);
    EXPECT_EQ(subareaIds(area), (std::vector<quint32>{7, 8, 9}));
    EXPECT_EQ(area.label_coordinate().y(), 2u);
    EXPECT_TRUE(area.reject_donations());
    EXPECT_EQ(area.alias(), "B");
    ASSERT_EQ(message.npcs_size(), 1);
    EXPECT_EQ(message.npcs(0).name(), "N");
    EXPECT_EQ(message.npcs(0).tile_coordinate().x(), 4u);
    EXPECT_EQ(message.npcs(0).subarea_id(), 12u);
    ASSERT_EQ(message.resource_files_size(), 1);
    const map::MapFile& file = message.resource_files(0);
    EXPECT_EQ(file.file_type(), map::MAP_FILE_TYPE_SATELLITE);
    EXPECT_EQ(file.top_left_coordinate().z(), 7u);
    EXPECT_EQ(file.file_name(), "f");
    EXPECT_EQ(file.fields_width(), 100u);
    EXPECT_EQ(file.fields_height(), 75u);
    EXPECT_DOUBLE_EQ(file.scale_factor(), 0.5);
    EXPECT_EQ(message.top_left_tile_coordinate().y(), 5u);
    EXPECT_EQ(message.bottom_right_tile_coordinate().x(), 6u);
    EXPECT_EQ(message.GetReflection()->GetUnknownFields(message).field_count(), 0);
}

TEST(MapSchema, ADamagedAssetYieldsWhatWasReadBeforeTheDamage)
{
    QByteArray bytes = readBuiltFile("tests/protobuf/mapschema/mapfixture.bin");
    bytes.chop(3);
    map::Map message;
    EXPECT_FALSE(message.ParseFromArray(bytes.constData(), bytes.size()));
    EXPECT_GE(message.areas_size(), 1);
}

}  // namespace
