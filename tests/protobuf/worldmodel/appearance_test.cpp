#include "protobuf/common/wirebytes.h"

#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace marok::protobuf::protocol;
using marok::test::toHex;
using marok::test::wireBytes;

namespace {

template <typename TMessage>
void expectRoundTrip(const TMessage& message, const char* hex)
{
    const std::string expected = wireBytes(hex);
    EXPECT_EQ(toHex(message.SerializeAsString()), toHex(expected));
    TMessage parsed;
    ASSERT_TRUE(parsed.ParseFromString(expected));
    EXPECT_TRUE(parsed.unknown_fields().empty());
    EXPECT_EQ(toHex(parsed.SerializeAsString()), toHex(expected));
}

}  // namespace

TEST(ProtobufAppearanceInstance, ExtensionsEncodeUnderTheirNumbers)
{
    struct Case
    {
        const char* name;
        std::function<AppearanceInstance()> build;
        const char* hex;
    };
    const Case cases[] = {
        {"cumulative",
         [] {
             AppearanceInstance instance;
             instance.set_type_id(2000);
             instance.MutableExtension(CumulativeObject::cumulative_object)->set_count(100);
             return instance;
         },
         "08 D0 0F AA 06 02 10 64"},
        {"liquid",
         [] {
             AppearanceInstance instance;
             instance.MutableExtension(LiquidObject::liquid_object)->set_liquid_type(19);
             return instance;
         },
         "B2 06 02 10 13"},
        {"creature",
         [] {
             AppearanceInstance instance;
             instance.set_type_id(99);
             instance.MutableExtension(CreatureData::creature_data)->set_creature_id(5);
             return instance;
         },
         "08 63 A2 06 02 10 05"},
        {"container with count only",
         [] {
             AppearanceInstance instance;
             ContainerObject* container = instance.MutableExtension(ContainerObject::container_object);
             container->set_has_object_count_flag(true);
             container->set_object_count(65000);
             return instance;
         },
         "D2 06 06 20 01 28 E8 FB 03"},
        {"largest expire time",
         [] {
             AppearanceInstance instance;
             instance.MutableExtension(ExpireObject::expire_object)->set_remaining_seconds(0xFFFFFFFFu);
             return instance;
         },
         "F2 06 06 08 FF FF FF FF 0F"},
        {"sound effect without type id",
         [] {
             AppearanceInstance instance;
             SoundEffectAppearanceInstance* sound = instance.MutableExtension(
                 SoundEffectAppearanceInstance::sound_effect);
             sound->set_sound_effect_id(300);
             sound->set_kind(ADDITIONAL_MISSILE_EFFECT);
             sound->set_source(OTHER_CREATURE);
             return instance;
         },
         "FA 06 07 10 AC 02 18 02 20 03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRoundTrip(c.build(), c.hex);
    }
}

TEST(ProtobufAppearanceInstance, UnplaceableInputIsKeptAndWrittenBack)
{
    struct Case
    {
        const char* name;
        const char* input;
        const char* output;
        std::function<void(const AppearanceInstance&)> check;
    };
    const Case cases[] = {
        {"unused extension number 103", "08 01 BA 06 02 08 01", "08 01 BA 06 02 08 01",
         [](const AppearanceInstance& instance) { EXPECT_EQ(toHex(instance.unknown_fields()), "BA 06 02 08 01"); }},
        {"count in field 1", "AA 06 02 08 05", "AA 06 02 08 05",
         [](const AppearanceInstance& instance) {
             const CumulativeObject& object = instance.GetExtension(CumulativeObject::cumulative_object);
             EXPECT_FALSE(object.has_count());
             EXPECT_EQ(toHex(object.unknown_fields()), "08 05");
         }},
        {"sound kind outside the enumeration", "FA 06 04 18 03 20 01", "FA 06 04 20 01 18 03",
         [](const AppearanceInstance& instance) {
             const SoundEffectAppearanceInstance& sound = instance.GetExtension(
                 SoundEffectAppearanceInstance::sound_effect);
             EXPECT_FALSE(sound.has_kind());
             EXPECT_EQ(sound.kind(), NONE);
             EXPECT_EQ(sound.source(), OWN);
         }},
        {"direction outside the enumeration", "DA 06 02 18 04", "DA 06 02 18 04",
         [](const AppearanceInstance& instance) {
             EXPECT_FALSE(instance.GetExtension(ShowOffSocketObject::show_off_socket_object).has_direction());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppearanceInstance instance;
        ASSERT_TRUE(instance.ParseFromString(wireBytes(c.input)));
        c.check(instance);
        EXPECT_EQ(toHex(instance.SerializeAsString()), toHex(wireBytes(c.output)));
    }
}

TEST(ProtobufCreatureData, AllFieldsInNumberOrderWithTwoByteTagsFromSixteen)
{
    CreatureData creature;
    creature.set_replaced_creature_id(1);
    creature.set_creature_id(2);
    creature.set_creature_type(CREATURE_TYPE_PLAYERSUMMON);
    creature.set_summoner_id(4);
    creature.set_vocation(VOCATION_DRUID);
    creature.set_name("A");
    creature.set_health_percent(100);
    creature.set_direction(CREATURE_DIRECTION_WEST);
    creature.mutable_outfit()->set_outfit_id(128);
    creature.mutable_mount_outfit();
    creature.set_light_intensity(7);
    creature.set_light_color(215);
    creature.set_speed(220);
    creature.set_player_killer_flag(PLAYER_KILLER_FLAG_REVENGE);
    creature.set_party_flag(PARTY_FLAG_OTHER);
    creature.set_guild_flag(GUILD_FLAG_OTHER);
    creature.set_npc_speech_flag(NPC_SPEECH_FLAG_HIRELING);
    creature.set_mark_color(255);
    creature.set_unpassable(true);
    creature.set_inspection_state(2);
    creature.set_mana_percent(50);
    creature.set_in_shared_experience_distance(true);
    creature.set_other_icons_included(true);
    CreatureOtherIcons* icon = creature.add_other_icons();
    icon->set_creature_icon(CREATUREICON_FIENDISH_MONSTER);
    icon->set_count(3);

    expectRoundTrip(creature,
                    "08 01 10 02 18 03 20 04 28 04 32 01 41 38 64 40 03 4A 03 08 80 01 52 00"
                    " 58 07 60 D7 01 68 DC 01 70 06 78 0B 80 01 05 88 01 07 90 01 FF 01"
                    " 98 01 01 A0 01 02 A8 01 32 B0 01 01 B8 01 01 C2 01 04 10 05 18 03");
}

TEST(ProtobufCreatureData, EnumValuesOutsideTheirSetsStayUnknown)
{
    struct Case
    {
        const char* name;
        const char* input;
        std::function<bool(const CreatureData&)> has;
    };
    const Case cases[] = {
        {"party flag 12", "78 0C", [](const CreatureData& c) { return c.has_party_flag(); }},
        {"skull 7", "70 07", [](const CreatureData& c) { return c.has_player_killer_flag(); }},
        {"guild flag 6", "80 01 06", [](const CreatureData& c) { return c.has_guild_flag(); }},
        {"vocation 10", "28 0A", [](const CreatureData& c) { return c.has_vocation(); }},
        {"creature type 4", "18 04", [](const CreatureData& c) { return c.has_creature_type(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreatureData creature;
        ASSERT_TRUE(creature.ParseFromString(wireBytes(c.input)));
        EXPECT_FALSE(c.has(creature));
        EXPECT_EQ(toHex(creature.unknown_fields()), toHex(wireBytes(c.input)));
        EXPECT_EQ(toHex(creature.SerializeAsString()), toHex(wireBytes(c.input)));
    }

    CreatureOtherIcons icon;
    ASSERT_TRUE(icon.ParseFromString(wireBytes("08 17 10 06")));
    EXPECT_FALSE(icon.has_player_icon());
    EXPECT_FALSE(icon.has_creature_icon());
}

TEST(ProtobufOutfit, PresenceTellsEmptyFromZero)
{
    Outfit noOutfit;
    noOutfit.set_outfit_id(0);
    expectRoundTrip(noOutfit, "08 00");
    expectRoundTrip(Outfit(), "");

    Outfit coloured;
    coloured.set_outfit_id(128);
    coloured.mutable_colors()->set_head(0);
    coloured.mutable_colors()->set_torso(0);
    coloured.mutable_colors()->set_legs(0);
    coloured.mutable_colors()->set_detail(1);
    coloured.set_addons(3);
    expectRoundTrip(coloured, "08 80 01 12 08 08 00 10 00 18 00 20 01 18 03");

    Outfit object;
    object.set_object_type_id(3031);
    expectRoundTrip(object, "20 D7 17");
}
