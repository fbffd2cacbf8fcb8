// The cyclopedia's character information: an error ends the body; otherwise the data type
// names the one block that follows.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace characterinfo_test {

using TCharacterInfoCase = marok::test::TServerMessageCase;

// Checks how the character information message is read, data type by data type, from hand-written
// bytes. A case pairs the bytes with a function that looks at the resulting fields, and both
// parameterized tests run over the whole list at the end. Apart from the error case, bodies start
// with block(), which writes what the data types have in common; the longer ones have builders of
// their own. Both tests pass the same appearance type sets, because the type ids below decide
// which bytes follow an object.
constexpr unsigned TIERED_TYPE = 3100;
constexpr unsigned STACKED_TYPE = 3031;

marok::appearances::TAppearanceTypeSets characterInfoSets()
{
    marok::appearances::TAppearanceTypeSets sets;
    // A type in this set has a tier byte in the item lists: items() sends 3100, tier 2 and then
    // the amount. Without the entry the tier would be taken for the first byte of the amount, and
    // everything behind it would shift by one.
    sets.upgradeable = {TIERED_TYPE};
    // A cumulative type has a count byte when it is sent as an object, as the helmet in
    // inspection() is. In the item lists it has none, since the amount is a field of its own
    // there.
    sets.cumulative = {STACKED_TYPE};
    return sets;
}

class ServerCharacterInfo : public marok::test::TServerMessageTest
{
};

TEST_P(ServerCharacterInfo, IsReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam(), characterInfoSets());
}

TEST_P(ServerCharacterInfo, LosesOnlyItsPacketWhenCut)
{
    // The sets must match those of the test above, as the same bytes are only well formed for a
    // reader that knows the two types.
    expectEveryCutToLoseOnlyItsPacket(GetParam(), characterInfoSets());
}

// Hands out a reference into m, or protobuf's default instance if the message has no such
// extension. Checks that a field is unset would hold for that instance too, so they say most next
// to a check of a value that was sent.
const GameserverMessageCyclopediaCharacterInfo& characterInfo(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageCyclopediaCharacterInfo::extension);
}

TWireBytes block(unsigned dataType)
{
    // The last byte is the error, and 0 lets the block of the data type follow directly. Callers
    // append that block; for type 12 these three bytes are already the whole message.
    return TWireBytes().u8(218).u8(dataType).u8(0);
}

TWireBytes generalStatistics()
{
    TWireBytes bytes = block(1);
    // The experience needs all 64 bits, as its upper half is 1 and its lower half 2. 0xFFFFFFFF is
    // the tournament factor, which is read as signed and gives -1. The 9 is the remaining boost
    // time, with its flag behind it.
    bytes.u64(0x0000000100000002ULL).u16(300).u8(45).u16(150).u32(0xFFFFFFFF).u16(6).u16(7).u16(8).u16(9).u8(1);
    // Widths change within this run: the soul points are one byte, speed is a pair of u16 and
    // capacity a pair of u32. In both pairs the level comes before the base level.
    bytes.u32(11).u32(12).u32(13).u32(14).u8(17).u16(18).u16(19).u16(20).u16(210).u16(211).u32(150).u32(151).u32(16);
    // One skill of type 6 with four u16 values. The last is the progress in hundredths of a
    // percent, so 1250 is expected back as 12.5.
    bytes.u8(1).u8(6).u16(1).u16(2).u16(3).u16(1250);
    // One magic boost for element 2. It is a signed u16: 0xFFFE stands for -2.
    bytes.u8(1).u8(2).u16(0xFFFE);
    return bytes;
}

TWireBytes combatStatistics()
{
    TWireBytes bytes = block(2);
    // Six pairs of level and extra level, 11 with 111 up to 16 with 116. The critical hit chance
    // is the first pair and the mana leech amount the last, so checking 11 and 116 covers both
    // ends of the run.
    for (unsigned skill = 11; skill <= 16; ++skill)
        bytes.u16(skill).u16(skill + 100);
    // Three pairs of value and base value, again in hundredths: onslaught starts with 100, which
    // is 1.0, and momentum ends with 600, which is 6.0.
    bytes.u16(100).u16(200).u16(300).u16(400).u16(500).u16(600);
    // Nine plain u16 values in a row, from cleave at 21 to damage reflection at 29. They are not
    // scaled, unlike the six before them.
    for (unsigned value = 21; value <= 29; ++value)
        bytes.u16(value);
    // The mitigation at the end is a decimal number sent as a u32 with an offset of 2147483647.
    // Here 55 above the offset comes back as 5.5. The u suffixes matter, since the sum does not
    // fit into a signed int.
    bytes.u8(1).u8(2).u16(3).u8(4).u8(5).u8(6).u16(7).u16(8).u8(1).u32(2147483647u + 55u);
    // One reduction for element 3. Its percentage is a signed byte, so 0xFB is -5.
    bytes.u8(1).u8(3).u8(0xFB);
    bytes.u8(1).u16(0x0707).u16(600);
    return bytes;
}

TWireBytes items()
{
    TWireBytes bytes = block(6);
    // Two inventory entries of different length: the upgradeable type takes seven bytes with its
    // tier, the plain one six.
    bytes.u16(2).u16(TIERED_TYPE).u8(2).u32(1).u16(STACKED_TYPE).u32(100);
    // The remaining lists follow in fixed order, each with its own u16 count, and an empty one is
    // still sent as 0. The third of these counts belongs to the depot with its five pieces, the
    // last one to the inbox.
    bytes.u16(0).u16(0).u16(1).u16(STACKED_TYPE).u32(5).u16(0);
    return bytes;
}

TWireBytes storePurchases()
{
    TWireBytes bytes = block(8);
    // Two boost times, one blessing with count 2, then single bytes: 5 is the number of collection
    // tokens, the 1 behind it the charm expansion and the 2 the number of hirelings.
    bytes.u32(3600).u32(1800).u8(1).text("Fire").u8(2).u8(3).u8(4).u8(5).u8(1).u8(2);
    // The 2 here is the length of the job list and not the hireling count, which was sent just
    // before. Job 9 is there to be dropped. One hireling outfit and one house item with count 3
    // follow.
    bytes.u8(2).u8(1).u8(9).u8(1).text("Banker").u8(1).u16(1).u16(0x0808).text("Bed").u8(3);
    return bytes;
}

TWireBytes inspection()
{
    TWireBytes bytes = block(9);
    // One object in position 1. The 1 after the type id is its count byte, which is there only
    // because the type is cumulative; then come one imbuement icon and one key and value pair,
    // each behind its own count.
    bytes.u8(1).u8(1).text("Helmet").u16(STACKED_TYPE).u8(1).u8(1).u16(0x0A0A).u8(1).text("Armor").text("5");
    // The character itself comes after the objects and is not part of their count. It has a name,
    // an outfit with colours and addons, and its own list of pairs.
    bytes.text("Ann").u16(128).u32(0).u8(0).u8(1).text("Level").text("80");
    return bytes;
}

// Each case runs in both tests above. The data types 0 to 12 all occur, so a type added to the
// reader needs a case here as well.
INSTANTIATE_TEST_SUITE_P(
    Blocks, ServerCharacterInfo,
    ::testing::Values(
        TCharacterInfoCase{"AnErrorEndsTheBody", TWireBytes().u8(218).u8(0).u8(1),
                           [](const GameserverMessage& m) {
                               EXPECT_EQ(characterInfo(m).data_type(), 0);
                               EXPECT_EQ(characterInfo(m).error(), 1);
                               // Data type 0 would normally bring the base information. With a
                               // non-zero error the body ends after three bytes, opcode included,
                               // and the block stays unset.
                               EXPECT_FALSE(characterInfo(m).has_base_information());
                           }},
        TCharacterInfoCase{"TheSkillWheelTypeHasNoBlock", block(12),
                           [](const GameserverMessage& m) { EXPECT_EQ(characterInfo(m).data_type(), 12); }},
        TCharacterInfoCase{
            "BaseInformation",
            block(0).text("Ann").text("Knight").u16(80).u16(128).u32(0x04030201).u8(1).u8(1).u8(0).text("Hero"),
            [](const GameserverMessage& m) {
                const auto& base = characterInfo(m).base_information();
                EXPECT_EQ(base.name(), "Ann");
                EXPECT_EQ(base.vocation(), "Knight");
                EXPECT_EQ(base.level(), 80u);
                // The four colours were written as one u32, 0x04030201, a byte for each. The torso
                // is the second lowest byte, hence 2.
                EXPECT_EQ(base.outfit().colors().torso(), 2u);
                EXPECT_TRUE(base.is_tournament_character());
                // The two flags were sent with opposite values, so that reading them in the wrong
                // order fails.
                EXPECT_FALSE(base.is_own_character());
                EXPECT_EQ(base.title(), "Hero");
            }},
        TCharacterInfoCase{"GeneralStatistics", generalStatistics(),
                           [](const GameserverMessage& m) {
                               const auto& general = characterInfo(m).general_statistics();
                               EXPECT_EQ(general.experience(), 0x0000000100000002ULL);
                               EXPECT_EQ(general.level(), 300u);
                               EXPECT_EQ(general.level_percent(), 45u);
                               EXPECT_EQ(general.tournament_xp_factor(), -1);
                               EXPECT_EQ(general.xp_boost_remaining_seconds(), 9u);
                               EXPECT_TRUE(general.xp_boost_flag());
                               EXPECT_EQ(general.max_mana(), 14u);
                               EXPECT_EQ(general.soul_points(), 17u);
                               EXPECT_EQ(general.offline_training_minutes(), 20u);
                               EXPECT_EQ(general.speed().level(), 210u);
                               EXPECT_EQ(general.speed().base_level(), 211u);
                               EXPECT_EQ(general.capacity().level(), 150u);
                               EXPECT_EQ(general.capacity().base_level(), 151u);
                               EXPECT_EQ(general.free_capacity(), 16u);
                               ASSERT_EQ(general.character_info_skills_size(), 1);
                               EXPECT_EQ(general.character_info_skills(0).skill_type(), 6);
                               EXPECT_FLOAT_EQ(general.character_info_skills(0).skill().progress_percent(), 12.5f);
                               EXPECT_EQ(general.magic_skill_boosts(0).boost(), -2);
                           }},
        TCharacterInfoCase{"CombatStatistics", combatStatistics(),
                           [](const GameserverMessage& m) {
                               const auto& combat = characterInfo(m).combat_statistics();
                               EXPECT_EQ(combat.critical_hit_chance().level(), 11u);
                               EXPECT_EQ(combat.mana_leech_amount().extra_level(), 116u);
                               EXPECT_FLOAT_EQ(combat.onslaught().value(), 1.0f);
                               EXPECT_FLOAT_EQ(combat.momentum().base_value(), 6.0f);
                               EXPECT_EQ(combat.cleave_percent(), 21u);
                               EXPECT_EQ(combat.damage_reflection(), 29u);
                               EXPECT_EQ(combat.current_blessings(), 1u);
                               EXPECT_EQ(combat.attack_value(), 3u);
                               EXPECT_EQ(combat.attack_damage_type(), 4);
                               EXPECT_EQ(combat.special_attack_damage_type(), 6);
                               EXPECT_EQ(combat.defense_value(), 8u);
                               EXPECT_DOUBLE_EQ(combat.mitigation_percent(), 5.5);
                               EXPECT_EQ(combat.equipment_damage_reductions(0).reduction_percent(), -5);
                               EXPECT_EQ(combat.concoction_information(0).seconds_remaining(), 600u);
                           }},
        TCharacterInfoCase{"Deaths", block(3).u16(1).u16(3).u16(1).u32(0x60000000).text("Slain by a dragon"),
                           [](const GameserverMessage& m) {
                               // Deaths and kills are paged: the current page and the number of
                               // pages come before the count of entries. The page numbers belong
                               // to the message itself and not to a list.
                               EXPECT_EQ(characterInfo(m).current_page(), 1u);
                               EXPECT_EQ(characterInfo(m).number_of_pages(), 3u);
                               EXPECT_EQ(characterInfo(m).deaths(0).description(), "Slain by a dragon");
                           }},
        TCharacterInfoCase{"Kills", block(4).u16(2).u16(2).u16(1).u32(0x60000001).text("Bo").u8(3),
                           [](const GameserverMessage& m) {
                               EXPECT_EQ(characterInfo(m).kills(0).time(), 0x60000001u);
                               EXPECT_EQ(characterInfo(m).kills(0).status(), 3);
                           }},
        TCharacterInfoCase{"AchievementsSecretAndPlain",
                           block(5)
                               .u16(120)
                               .u16(9)
                               .u16(2)
                               .u16(1)
                               .u32(5)
                               .u8(0)
                               .u16(2)
                               .u32(6)
                               .u8(1)
                               .text("Hidden")
                               .text("Found it")
                               .u8(3),
                           [](const GameserverMessage& m) {
                               const auto& achievements = characterInfo(m).achievements();
                               EXPECT_EQ(achievements.achievement_points(), 120u);
                               // The first achievement was sent with flag 0 and ends there. Only
                               // flag 1 is followed by a name, a description and a grade, so a
                               // consumer has to expect entries without a name.
                               EXPECT_FALSE(achievements.achievement_data(0).has_name());
                               EXPECT_EQ(achievements.achievement_data(1).name(), "Hidden");
                               EXPECT_EQ(achievements.achievement_data(1).grade(), 3u);
                           }},
        TCharacterInfoCase{"ItemsWithATieredAndAPlainType", items(),
                           [](const GameserverMessage& m) {
                               const auto& list = characterInfo(m).item_list();
                               ASSERT_EQ(list.inventory_items_size(), 2);
                               EXPECT_EQ(list.inventory_items(0).tier(), 2u);
                               EXPECT_EQ(list.inventory_items(0).amount(), 1u);
                               // A type outside the upgradeable set leaves the tier unset, which
                               // is different from tier 0.
                               EXPECT_FALSE(list.inventory_items(1).has_tier());
                               EXPECT_EQ(list.inventory_items(1).amount(), 100u);
                               EXPECT_EQ(list.depot_items(0).amount(), 5u);
                               EXPECT_EQ(list.inbox_items_size(), 0);
                           }},
        TCharacterInfoCase{"OutfitsAndMountsWithTheirColours",
                           block(7)
                               .u16(1)
                               .u16(130)
                               .text("Mage")
                               .u8(3)
                               .u8(1)
                               .u32(9)
                               .u8(1)
                               .u8(2)
                               .u8(3)
                               .u8(4)
                               .u16(1)
                               .u16(368)
                               .text("Horse")
                               .u8(2)
                               .u32(8)
                               .u8(5)
                               .u8(6)
                               .u8(7)
                               .u8(8)
                               .u16(1)
                               .u16(500)
                               .text("Ghost")
                               .u8(0)
                               .u32(0),
                           [](const GameserverMessage& m) {
                               const auto& looks = characterInfo(m).outfits_mounts_summon_skins();
                               EXPECT_EQ(looks.outfits(0).addons(), 3u);
                               EXPECT_EQ(looks.outfits(0).source(), 1);
                               EXPECT_EQ(looks.outfits(0).store_offer_id(), 9u);
                               // The colours are sent once behind the list of outfits and not with
                               // each outfit. The same holds for the mounts.
                               EXPECT_EQ(looks.outfit_colors().detail(), 4u);
                               // A mount entry has no addons byte: after the name come the source
                               // and the store offer id. An outfit has the addons in between.
                               EXPECT_FALSE(looks.mounts(0).has_addons());
                               EXPECT_EQ(looks.mount_colors().head(), 5u);
                               EXPECT_EQ(looks.summon_skins(0).name(), "Ghost");
                           }},
        TCharacterInfoCase{"NoOutfitsAndNoMountsHaveNoColours", block(7).u16(0).u16(0).u16(0),
                           [](const GameserverMessage& m) {
                               const auto& looks = characterInfo(m).outfits_mounts_summon_skins();
                               // An empty list is not followed by colours, so three zero counts
                               // are the whole block. Reading four colour bytes here regardless
                               // would run into the next count.
                               EXPECT_FALSE(looks.has_outfit_colors());
                               EXPECT_FALSE(looks.has_mount_colors());
                           }},
        TCharacterInfoCase{"StorePurchases", storePurchases(),
                           [](const GameserverMessage& m) {
                               const auto& store = characterInfo(m).store_purchases();
                               EXPECT_EQ(store.store_xp_boost_seconds(), 3600u);
                               EXPECT_EQ(store.character_info_store_blessing_details(0).count(), 2u);
                               EXPECT_EQ(store.collection_tokens(), 5u);
                               EXPECT_TRUE(store.has_charm_expansion());
                               EXPECT_EQ(store.hireling_count(), 2u);
                               // Both job bytes are consumed, but only the known one is added, so
                               // the list may be shorter than its count on the wire.
                               ASSERT_EQ(store.hireling_jobs_size(), 1) << "job 9 is outside its enumeration";
                               EXPECT_EQ(store.hireling_jobs(0), 1);
                               EXPECT_EQ(store.character_info_hireling_outfit_details(0).name(), "Banker");
                               EXPECT_EQ(store.character_info_house_item_details(0).type_id(), 0x0808u);
                               EXPECT_EQ(store.character_info_house_item_details(0).count(), 3u);
                           }},
        TCharacterInfoCase{"InspectionOfObjectsAndTheCharacter", inspection(),
                           [](const GameserverMessage& m) {
                               // One object was announced, and the second entry is the character,
                               // appended behind it. Code that goes through this list meets the
                               // character as its last element.
                               ASSERT_EQ(characterInfo(m).inspect_object_informations_size(), 2);
                               const auto& helmet = characterInfo(m).inspect_object_informations(0);
                               EXPECT_EQ(helmet.inventory_position(), INVENTORY_POSITION_HEAD);
                               EXPECT_EQ(helmet.object().GetExtension(CumulativeObject::cumulative_object).count(), 1u);
                               EXPECT_EQ(helmet.imbuement_icon_ids(0), 0x0A0Au);
                               EXPECT_EQ(helmet.key_value_pairs(0).value(), "5");
                               const auto& character = characterInfo(m).inspect_object_informations(1);
                               EXPECT_EQ(character.name(), "Ann");
                               EXPECT_EQ(character.outfit().outfit_id(), 128u);
                               EXPECT_EQ(character.key_value_pairs(0).key(), "Level");
                           }},
        TCharacterInfoCase{"HiddenAccountInfosAreOneByte", block(10).u8(0),
                           [](const GameserverMessage& m) {
                               // The first byte says whether anything may be shown. With 0 the
                               // block is over and the other fields stay unset; with 1 the online
                               // and premium flags, the loyalty title and the badges follow.
                               EXPECT_FALSE(characterInfo(m).account_infos().can_show_account_infos());
                               EXPECT_FALSE(characterInfo(m).account_infos().has_loyalty_title());
                           }},
        TCharacterInfoCase{"AccountInfos", block(10).u8(1).u8(1).u8(0).text("Veteran").u8(1).u32(77).text("Founder"),
                           [](const GameserverMessage& m) {
                               const auto& account = characterInfo(m).account_infos();
                               EXPECT_TRUE(account.is_online());
                               EXPECT_FALSE(account.is_premium());
                               EXPECT_EQ(account.loyalty_title(), "Veteran");
                               EXPECT_EQ(account.account_badges(0).badge_id(), 77u);
                           }},
        TCharacterInfoCase{"Titles", block(11).u8(4).u8(1).u8(4).text("Slayer").text("Many kills").u8(1).u8(0),
                           [](const GameserverMessage& m) {
                               const auto& titles = characterInfo(m).titles();
                               EXPECT_EQ(titles.current_title_id(), 4u);
                               EXPECT_EQ(titles.character_titles(0).description(), "Many kills");
                               // The two flags at the end of a title differ for the same reason as
                               // those of the base information: permanent is sent first as 1,
                               // unlocked second as 0.
                               EXPECT_TRUE(titles.character_titles(0).is_permanent());
                               EXPECT_FALSE(titles.character_titles(0).is_unlocked());
                           }}),
    marok::test::TCaseNameMember());

}  // namespace characterinfo_test
