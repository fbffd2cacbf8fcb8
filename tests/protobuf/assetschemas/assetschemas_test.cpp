// The generated asset schemas read the kit's assets, which the kit encodes from the field
// numbers alone: values land in the named fields, defaults and presence behave as proto2 says.
#include "appearances/appearances.pb.h"
#include "assetkitfiles.h"
#include "staticdata/staticdata.pb.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <map>

namespace kit = marok::test::assetkit;
namespace appearances = marok::protobuf::appearances;
namespace shared = marok::protobuf::shared;
namespace staticdata = marok::protobuf::staticdata;

namespace {

// Parses two kinds of kit asset with the generated protobuf classes and compares what comes back
// with fixed values and with counts and ids from the kit manifest. The bytes come from
// readKitAsset, go through ParseFromArray and are then read through the generated accessors. The
// appearances test first turns the repeated entries into maps by id, so its checks don't depend on
// the order of entries in the file. The static data test reads by position instead, so it does
// depend on that order.
appearances::Appearances kitAppearances()
{
    const QByteArray bytes = kit::readKitAsset(QStringLiteral("assets"), QStringLiteral("appearances.dat"));
    appearances::Appearances message;
    // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
    // returning void. After a failed parse the caller still gets the message, with whatever was
    // read so far.
    EXPECT_TRUE(message.ParseFromArray(bytes.constData(), bytes.size()));
    return message;
}

// Copies each entry into the map, so the result doesn't depend on the list's lifetime. If an id
// occurs twice, the later entry replaces the earlier one.
std::map<quint32, appearances::Appearance> byId(const google::protobuf::RepeatedPtrField<appearances::Appearance>& list)
{
    std::map<quint32, appearances::Appearance> result;
    for (const auto& entry : list)
        result[entry.id()] = entry;
    return result;
}

}  // namespace

TEST(AssetSchemaTest, AppearancesReadBackWithTheirFlags)
{
    const appearances::Appearances message = kitAppearances();
    // Covers the top level only: unknown fields inside a nested message are kept in that nested
    // message's own set.
    EXPECT_TRUE(message.unknown_fields().empty());
    const auto objects = byId(message.object());
    const QJsonObject special = kit::manifest()
                                    .value(QStringLiteral("appearances"))
                                    .toObject()
                                    .value(QStringLiteral("specialMeaningIds"))
                                    .toObject();
    const auto& ids = message.special_meaning_appearance_ids();
    EXPECT_EQ(ids.gold_coin_id(), static_cast<quint32>(special.value(QStringLiteral("gold_coin_id")).toInt()));
    EXPECT_EQ(ids.standard_reward_chest_id(),
              static_cast<quint32>(special.value(QStringLiteral("standard_reward_chest_id")).toInt()));
    // Ties the id to a real entry, which the comparison with the manifest alone doesn't show.
    EXPECT_TRUE(objects.count(ids.gold_coin_id()));

    // A hook without a direction reads as south; an explicit east hook as east.
    EXPECT_TRUE(objects.at(119).flags().has_hook());
    EXPECT_FALSE(objects.at(119).flags().hook().has_direction());
    EXPECT_EQ(objects.at(119).flags().hook().direction(), shared::HOOK_TYPE_SOUTH);
    EXPECT_EQ(objects.at(120).flags().hook().direction(), shared::HOOK_TYPE_EAST);
    // Present and false still counts as present.
    EXPECT_TRUE(objects.at(161).flags().has_wrap());
    EXPECT_FALSE(objects.at(161).flags().wrap());
    // An object without flags.
    EXPECT_FALSE(objects.at(100).has_flags());

    // Ten-byte negative enum values and absent loop types both read as ping-pong.
    const auto& brazier = objects.at(122).frame_group(0).sprite_info().animation();
    // A negative enum value is sign-extended to 64 bits before varint encoding; at 7 bits per byte
    // that takes ten bytes. The presence check shows the value was stored, as the default alone
    // would give the same loop type.
    EXPECT_TRUE(brazier.has_loop_type());
    EXPECT_EQ(brazier.loop_type(), shared::ANIMATION_LOOP_TYPE_PINGPONG);
    const auto& grass = objects.at(124).frame_group(0).sprite_info();
    EXPECT_FALSE(grass.animation().has_loop_type());
    EXPECT_EQ(grass.animation().loop_type(), shared::ANIMATION_LOOP_TYPE_PINGPONG);
    // Written packed, read like the others.
    EXPECT_EQ(grass.sprite_id_size(), 2);

    const auto& helm = objects.at(130).flags();
    EXPECT_EQ(helm.market().category(), shared::ITEM_CATEGORY_HELMETS_HATS);
    // Fatal, because the next line reads index 1, which is valid only with at least two elements.
    ASSERT_EQ(helm.market().restrict_to_vocation_size(), 2);
    EXPECT_EQ(helm.market().restrict_to_vocation(1), shared::VOCATION_PALADIN);
    ASSERT_EQ(helm.npcsaledata_size(), 2);
    EXPECT_EQ(helm.npcsaledata(0).name(), "Orvel");
    EXPECT_EQ(helm.npcsaledata(1).location(), "Ashford");

    const auto outfits = byId(message.outfit());
    // Refers into the map, so outfits has to be a named variable that outlives these checks.
    const auto& wanderer = outfits.at(201);
    ASSERT_EQ(wanderer.frame_group_size(), 2);
    EXPECT_EQ(wanderer.frame_group(1).fixed_frame_group(), appearances::FIXED_FRAME_GROUP_OUTFIT_MOVING);
    EXPECT_EQ(wanderer.frame_group(0).sprite_info().layers(), 2u);
    EXPECT_TRUE(wanderer.flags().reverse_addons_east());
    EXPECT_TRUE(wanderer.flags().has_reverse_addons_west());
    EXPECT_FALSE(wanderer.flags().reverse_addons_west());
    EXPECT_TRUE(byId(message.effect()).count(13));
}

TEST(AssetSchemaTest, StaticDataReadsBack)
{
    // The result goes straight to the parser, so despite the .lzma name readKitAsset has to return
    // plain message bytes.
    const QByteArray bytes = kit::readKitAsset(QStringLiteral("assets"), QStringLiteral("staticdata.dat.lzma"));
    staticdata::StaticData message;
    ASSERT_TRUE(message.ParseFromArray(bytes.constData(), bytes.size()));
    EXPECT_TRUE(message.unknown_fields().empty());
    const QJsonObject records =
        kit::manifest().value(QStringLiteral("staticData")).toObject().value(QStringLiteral("records")).toObject();
    EXPECT_EQ(message.monsters_size(), records.value(QStringLiteral("monsters")).toInt());
    EXPECT_EQ(message.boss_monsters_size(), records.value(QStringLiteral("boss_monsters")).toInt());
    EXPECT_EQ(message.quests_size(), records.value(QStringLiteral("quests")).toInt());
    // Needs more than 16 bits: cut to 16, 70000 would read as 4464.
    EXPECT_EQ(message.monsters(1).race_id(), 70000u);
    // Likewise more than 8 bits: cut to one byte, 300 would read as 44.
    EXPECT_EQ(message.boss_monsters(0).outfit().colors().torso(), 300u);
    EXPECT_TRUE(message.boss_monsters(0).excluded_from_activities());
    EXPECT_EQ(message.houses(1).entrance().z(), 6u);
    EXPECT_TRUE(message.houses(1).is_guildhall());

    const QByteArray mapBytes = kit::readKitAsset(QStringLiteral("assets"), QStringLiteral("staticmapdata.dat"));
    staticdata::StaticMapData map;
    ASSERT_TRUE(map.ParseFromArray(mapBytes.constData(), mapBytes.size()));
    EXPECT_TRUE(map.unknown_fields().empty());
    ASSERT_EQ(map.house_map_areas_size(), 2);
    const auto& area = map.house_map_areas(0).area();
    EXPECT_EQ(area.extent().x(), 4u);
    // The first area carries its fields as a byte string holding another encoded message, so they
    // need a second parse; the second area, checked last, has them as a nested message.
    ASSERT_TRUE(area.field_data().has_serialized_fields());
    marok::protobuf::protocol::MapFields fields;
    ASSERT_TRUE(fields.ParseFromString(area.field_data().serialized_fields()));
    EXPECT_EQ(fields.fields_size(), 12);
    EXPECT_TRUE(map.house_map_areas(1).area().field_data().has_fields());
}
