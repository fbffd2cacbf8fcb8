/*
 * Pins the exact bytes of server message bodies where the encoding leaves room for mistakes:
 * packed lists, oneofs, present zero values, wide numbers, long tags and nested entries. Most
 * cases are table rows run by the shared parse and build helpers; a few tests build a body or its
 * expected bytes themselves. The last test uses expectSameFields to show that pairs of body types
 * with the same fields differ only by the extension they occupy in the envelope. Comparisons are
 * made on hex text, so a mismatch can be read byte by byte. The tests share no state.
 */
#include "bodycases.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_daily_reward.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_movement_floors.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_store_purchase.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"
#include "protobuf/protocol/gameserver_trade.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace marok::protobuf::protocol;
using marok::test::buildRow;
using marok::test::expectBuildRow;
using marok::test::expectParseRow;
using marok::test::parseRow;
using marok::test::TBuildRow;
using marok::test::toHex;
using marok::test::TParseRow;
using marok::test::wireBytes;

namespace {

// Bodies declared with the fields of another body: the same content gives the same body
// bytes, each parses the other's bytes without unknown fields, and only the envelope's
// extension number tells them apart.
template <typename TFirst, typename TSecond, typename TFill>
void expectSameFields(const TFill& fill)
{
    // Both bodies live inside their envelopes, so one fill serves the comparison of the bare
    // bodies and that of the envelopes. The references below stay valid only as long as these two
    // objects do.
    GameserverMessage firstEnvelope;
    GameserverMessage secondEnvelope;
    TFirst& first = *firstEnvelope.MutableExtension(TFirst::extension);
    TSecond& second = *secondEnvelope.MutableExtension(TSecond::extension);
    // The same callable is applied to two unrelated types, so it has to be a generic one, such as
    // a lambda taking auto&, and may use only setters that both bodies have.
    fill(first);
    fill(second);
    const std::string bytes = first.SerializeAsString();
    // Two empty bodies would compare equal for any pair of types, so a fill that writes nothing
    // must fail here.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(toHex(second.SerializeAsString()), toHex(bytes));

    TSecond parsed;
    // Equal bytes alone would not show that the second type declares these fields, so its parser
    // has to accept them and leave nothing over as unknown.
    ASSERT_TRUE(parsed.ParseFromString(bytes));
    EXPECT_TRUE(parsed.unknown_fields().empty());
    EXPECT_NE(TFirst::extension.number(), TSecond::extension.number());
    // The bodies are equal, so any difference must come from the extension tag around them. The
    // partial form skips the check for required fields, so the envelopes need nothing but their
    // extension.
    EXPECT_NE(firstEnvelope.SerializePartialAsString(), secondEnvelope.SerializePartialAsString());
}

// Copies a repeated field into a vector of int, so that enum lists and number lists compare with
// the same literal and print readably on failure. It suits values that fit an int; larger unsigned
// ones would change in the conversion.
template <typename TList>
std::vector<int> values(const TList& list)
{
    return std::vector<int>(list.begin(), list.end());
}

}  // namespace

// Repeated scalars accept packed input (also mixed with unpacked pieces) and are written
// unpacked, one tag per value; unknown enum values of a packed list go to the unknown fields.
TEST(ProtobufServerBodies, PackedInputIsWrittenBackUnpacked)
{
    // A packed list has wire type 2: tag 2A is field 5 with a length and the values behind it,
    // while 28 is the same field with one value. The parser takes both forms, so a sender may use
    // either, but the written bytes grow by one tag per value.
    const TParseRow rows[] = {
        parseRow<GameserverMessageSkillGrid>("tile points", "2A 03 01 02 03", "28 01 28 02 28 03",
                                             [](const auto& body) {
                                                 EXPECT_EQ(values(body.tile_points()), (std::vector<int>{1, 2, 3}));
                                             }),
        parseRow<GameserverMessageBlessings>(
            "blessings with a non-bit value", "0A 03 01 03 40", "08 01 08 40 08 03",
            [](const auto& body) {
                // Value 3 is no member of the enum and leaves the list, while 1 and 64 (hex 40)
                // keep their order. It is written last as 08 03, with a tag of its own although it
                // came from a packed run.
                EXPECT_EQ(values(body.blessings()), (std::vector<int>{BLESSING_ADVENTURER, BLESSING_EMBRACE_OF_MAROK}));
            }),
        parseRow<GameserverMessagePlayerState>(
            "states with bit 27", "0A 03 00 1B 1A", "08 00 08 1A 08 1B",
            [](const auto& body) {
                // The input holds 0, 27 and 26. Only 27, hex 1B, is unknown, so it drops behind 26
                // in the output.
                EXPECT_EQ(values(body.states()),
                          (std::vector<int>{PLAYER_STATE_POISONED, PLAYER_STATE_MANA_SHIELD_LIMITED_CAPACITY}));
            }),
        parseRow<GameserverMessageHighscores>("world types", "22 03 00 04 05", "20 00 20 04 20 05",
                                              [](const auto& body) {
                                                  // Value 5 is unknown too, but it already stands
                                                  // last, so the order does not change; only the
                                                  // shorter list shows that it was not accepted.
                                                  EXPECT_EQ(values(body.world_types()), (std::vector<int>{0, 4}));
                                              }),
        parseRow<GameserverMessagePremiumTrigger>(
            "premium features", "0A 02 28 29", "08 28 08 29",
            [](const auto& body) { EXPECT_EQ(values(body.features()), (std::vector<int>{PREMIUM_SKILL_WHEEL})); }),
        parseRow<GameserverMessagePreyData>("race ids packed then unpacked", "5A 03 64 C8 01 58 AC 02",
                                            "58 64 58 C8 01 58 AC 02",
                                            [](const auto& body) {
                                                // The run 5A 03 holds 100 and 200, the latter as C8
                                                // 01, and 58 AC 02 appends 300, which is 44 + 2 *
                                                // 128. The second piece extends the list and does
                                                // not replace it.
                                                EXPECT_EQ(values(body.race_ids()), (std::vector<int>{100, 200, 300}));
                                            }),
        parseRow<GameserverMessagePlayerDataBasic>(
            "known spells", "2A 04 01 FF FF 03", "28 01 28 FF FF 03",
            [](const auto& body) {
                // The length 04 counts bytes, not values: 01 takes one and FF FF 03, which is
                // 65535, takes three.
                EXPECT_EQ(values(body.known_spell_ids()), (std::vector<int>{1, 65535}));
            }),
        parseRow<GameserverMessageMonsterCyclopediaBonusEffects>("unlocked races", "22 02 05 06", "20 05 20 06"),
        parseRow<GameserverMessageCyclopediaStaticHouseData>("secondary houses", "4A 02 07 08", "48 07 48 08"),
    };
    for (const TParseRow& row : rows)
        expectParseRow(row);
}

// Builds its expected bytes in a loop instead of a literal: 36 values give 72 bytes, a tag and a
// value for each tile. Writing the list packed would give one tag, a length and 36 values and
// would fail here.
TEST(ProtobufServerBodies, SkillGridWritesEachOfItsTilesWithItsOwnTag)
{
    GameserverMessageSkillGrid grid;
    std::string expected;
    for (int tile = 0; tile < 36; ++tile) {
        grid.add_tile_points(tile);
        // One char is enough for a value because the tiles stay below 128, where a varint is a
        // single byte equal to the number. A larger value would need a real varint encoder here.
        expected += "28 " + toHex(std::string(1, static_cast<char>(tile))) + " ";
    }
    EXPECT_EQ(toHex(grid.SerializeAsString()), toHex(wireBytes(expected.c_str())));
}

// Of several members of the sound oneof, the one parsed or set last is kept.
TEST(ProtobufServerBodies, SoundOneofKeepsTheLastMember)
{
    // Tags 10, 18 and 20 are three members of the same oneof, while 08, the trigger type, lies
    // outside it and is not affected by a change of member.
    const TParseRow parsed[] = {
        parseRow<GameserverMessageSoundTrigger>("ambience then music", "08 01 10 05 18 07", "08 01 18 07",
                                                [](const auto& body) {
                                                    // Music came after ambience on the wire, so 10 05 is
                                                    // dropped rather than kept as unknown, and the
                                                    // output has no trace of it.
                                                    EXPECT_EQ(body.sound_case(),
                                                              GameserverMessageSoundTrigger::kMusicTemplateId);
                                                    EXPECT_EQ(body.music_template_id(), 7u);
                                                    // Reading a member that is not the active one gives
                                                    // its default and does not switch the oneof.
                                                    EXPECT_EQ(body.ambience_stream_id(), 0u);
                                                }),
        parseRow<GameserverMessageSoundTrigger>("music, sound, ambience", "18 07 20 09 10 05", "10 05",
                                                [](const auto& body) {
                                                    // The input order decides, not the field number:
                                                    // ambience has the lowest number of the three but
                                                    // came last, so it wins.
                                                    EXPECT_EQ(body.sound_case(),
                                                              GameserverMessageSoundTrigger::kAmbienceStreamId);
                                                    EXPECT_EQ(body.ambience_stream_id(), 5u);
                                                }),
    };
    for (const TParseRow& row : parsed)
        expectParseRow(row);

    expectBuildRow(buildRow<GameserverMessageSoundTrigger>(
        "set music then ambience",
        [](auto& body) {
            // This type has the value 0 and is still written, as 08 00. The music id set next is
            // discarded when the ambience id is set, so only 10 03 follows.
            body.set_trigger_type(SOUND_TRIGGER_TYPE_AMBIENCE_STREAM);
            body.set_music_template_id(5);
            body.set_ambience_stream_id(3);
        },
        "08 00 10 03"));
}

// A present field is written even when it holds zero, false or the empty string.
TEST(ProtobufServerBodies, PresentZeroValuesAreWritten)
{
    // These fields track presence apart from their value, so calling a setter is enough to have
    // the field written. With presence left out, most of these bodies would be empty and a reader
    // could not tell "zero" from "not sent".
    const TBuildRow rows[] = {
        buildRow<GameserverMessageStash>(
            "stash without entries", [](auto& body) { body.set_remaining_depot_stash_slots(0); }, "10 00"),
        buildRow<GameserverMessageSpecialContainersAvailable>(
            "both containers unavailable",
            [](auto& body) {
                body.set_stash_available(false);
                body.set_market_available(false);
            },
            "08 00 10 00"),
        buildRow<GameserverMessageTalk>(
            "talk not recently traded",
            [](auto& body) {
                // The flag is field 8, tag 40; setting it to false has to cost two bytes, 40 00,
                // and not vanish.
                body.set_statement_id(1);
                body.set_recently_traded(false);
            },
            "08 01 40 00"),
        buildRow<GameserverMessageCreditBalance>(
            "invalid balance", [](auto& body) { body.set_balance_valid(false); }, "08 00"),
        buildRow<GameserverMessageUpdatingShopBalance>(
            "balance settled", [](auto& body) { body.set_updating(false); }, "08 00"),
        buildRow<GameserverMessageStoreError>(
            "empty store text", [](auto& body) { body.set_message(""); }, "12 00"),
        buildRow<GameserverMessageBosstiaryHighlight>(
            "boss race 0", [](auto& body) { body.set_boss_race_id(0); }, "08 00"),
        buildRow<GameserverMessageExaltationHistory>(
            "no history pages", [](auto& body) { body.set_page_count(0); }, "10 00"),
        buildRow<GameserverMessagePreyHuntingTaskData>(
            "small hunt",
            [](auto& body) {
                // The running state is 4, in field 2, and the hunt size is field 5, so false
                // appears as 28 00.
                body.set_state(PREY_HUNTING_TASK_STATE_RUNNING);
                body.set_big_hunt_amount_selected(false);
            },
            "10 04 28 00"),
    };
    for (const TBuildRow& row : rows)
        expectBuildRow(row);
}

// Wide values, doubles and the two-byte tags of the field numbers from 16.
TEST(ProtobufServerBodies, WideValuesAndLongTags)
{
    // Varints carry seven bits per byte, so 2^33 needs four bytes 80 and then 20, because 33 is 4
    // * 7 + 5. The unsigned 32-bit prices and times stop at five bytes; the top bit of 2^31 is not
    // taken for a sign.
    const TBuildRow rows[] = {
        buildRow<GameserverMessageResourceBalance>(
            "bank gold above 32 bits",
            [](auto& body) {
                // The shift is done on a 64-bit one, since a plain int would overflow. 40 is 5 * 7
                // + 5, hence five bytes 80 and a last one of 20.
                body.set_resource_type(RESOURCE_BANK_GOLD_BALANCE);
                body.set_balance(uint64_t{1} << 40);
            },
            "08 00 10 80 80 80 80 80 20"),
        buildRow<GameserverMessagePlayerDataCurrent>(
            "experience above 32 bits", [](auto& body) { body.set_experience(uint64_t{1} << 33); },
            "20 80 80 80 80 20"),
        buildRow<GameserverMessagePreyPrices>(
            "largest list reroll price", [](auto& body) { body.set_list_reroll_price(0xFFFFFFFFu); },
            "08 FF FF FF FF 0F"),
        buildRow<GameserverMessageOpenRewardWall>(
            "unlock time from 2^31", [](auto& body) { body.set_next_reward_unlock_time(0x80000000u); },
            "10 80 80 80 80 08"),
        buildRow<GameserverMessageMessage>(
            "negative damage",
            [](auto& body) {
                // The mode is 24, hex 18, which happens to equal the tag byte of field 3 right
                // behind it: 08 18 is the mode, and the second 18 starts the value.
                body.set_mode(CHATMESSAGE_MODE_DAMAGE_RECEIVED);
                body.set_value(-5);
            },
            "08 18 18 FB FF FF FF FF FF FF FF FF 01"),
        buildRow<GameserverMessageMonsterCyclopediaRace>(
            "mitigation", [](auto& body) { body.set_mitigation(1.5); }, "91 01 00 00 00 00 00 00 F8 3F"),
        buildRow<GameserverMessagePlayerSkills>(
            "onslaught", [](auto& body) { body.mutable_onslaught(); }, "82 01 00"),
        buildRow<GameserverMessageCyclopediaCharacterInfo>(
            "character info error",
            [](auto& body) {
                // Field 16 is the first whose tag needs two bytes: 16 * 8 is 128, written 80 01.
                // In the same way 91 01 above is field 18 as a 64-bit value, and 82 01 00 is field
                // 16 as an empty message that is present merely because its mutable accessor was
                // called.
                body.set_error(CHARACTERINFO_ERROR_NO_PERMISSIONS_FOR_INSPECT);
                body.set_number_of_pages(2);
            },
            "10 03 80 01 02"),
    };
    for (const TBuildRow& row : rows)
        expectBuildRow(row);
}

TEST(ProtobufServerBodies, ListEntriesKeepTheirOrder)
{
    expectBuildRow(buildRow<GameserverMessageStash>(
        "three stash entries",
        [](auto& body) {
            // The third count is the largest 32-bit value and takes five bytes, so that entry has
            // length 08 while the other two have 04. A length copied from a neighbour would break
            // the parse.
            const uint32_t entries[][2] = {{1, 2}, {3, 4}, {5, 0xFFFFFFFFu}};
            for (const auto& entry : entries) {
                AppearanceTypeAndCount* item = body.add_items();
                item->set_type_id(entry[0]);
                item->set_count(entry[1]);
            }
        },
        "0A 04 08 01 10 02 0A 04 08 03 10 04 0A 08 08 05 10 FF FF FF FF 0F"));

    // Two runs of field 7 with another field between them form one list.
    expectParseRow(parseRow<GameserverMessageCyclopediaMapData>(
        "split sub-area runs", "3A 00 42 00 3A 00", "3A 00 3A 00 42 00", [](const auto& body) {
            // The parser appends both empty entries to one list, and writing groups them by field
            // number, so the second 3A 00 moves ahead of 42 00. Entries of length 0 still count.
            EXPECT_EQ(body.cyclopedia_map_data_sub_area_monsters_size(), 2);
            EXPECT_TRUE(body.has_cyclopedia_monster_knowledge());
        }));
}

// A creature update carries only the fields that change besides the two ids.
TEST(ProtobufServerBodies, CreatureUpdatesCarryOnlyTheirFields)
{
    // The outer 0A wraps the creature with its length, and the two ids are 08 07 and 10 07. Health
    // is 38 32, field 7 with value 50, while B8 01 is the two-byte tag of field 23.
    const TParseRow rows[] = {
        parseRow<GameserverMessageCreatureHealth>("health", "0A 06 08 07 10 07 38 32", "0A 06 08 07 10 07 38 32",
                                                  [](const auto& body) {
                                                      const CreatureData& creature = body.creature();
                                                      EXPECT_EQ(creature.replaced_creature_id(), 7u);
                                                      EXPECT_EQ(creature.health_percent(), 50u);
                                                      // Absence matters here: a reader that took the
                                                      // getter's empty name or default outfit as sent
                                                      // would overwrite what it already holds.
                                                      EXPECT_FALSE(creature.has_name());
                                                      EXPECT_FALSE(creature.has_outfit());
                                                  }),
        parseRow<GameserverMessageCreatureUpdate>("empty icon list", "0A 07 08 07 10 07 B8 01 01",
                                                  "0A 07 08 07 10 07 B8 01 01",
                                                  [](const auto& body) {
                                                      // An empty repeated field writes no bytes, so this
                                                      // flag is what lets a reader tell "the list is now
                                                      // empty" from "the list was not sent".
                                                      EXPECT_TRUE(body.creature().other_icons_included());
                                                      EXPECT_EQ(body.creature().other_icons_size(), 0);
                                                  }),
        parseRow<GameserverMessageCreatureData>("no creature", "", "",
                                                [](const auto& body) {
                                                    EXPECT_FALSE(body.has_creature());
                                                    // Reading an absent submessage returns the shared
                                                    // default instance and creates nothing, so the body
                                                    // stays empty when it is written back.
                                                    EXPECT_EQ(&body.creature(), &CreatureData::default_instance());
                                                }),
    };
    for (const TParseRow& row : rows)
        expectParseRow(row);
}

TEST(ProtobufServerBodies, BodiesWithAnotherBodysFieldsEncodeAlike)
{
    // The slot 300 does not fit a one-byte varint and the object is a nested message, so the
    // comparison covers more than single-byte fields.
    const auto container = [](auto& body) {
        body.set_container_id(3);
        body.set_slot_index(300);
        body.mutable_object()->set_type_id(2853);
    };
    expectSameFields<GameserverMessageCreateInContainer, GameserverMessageChangeInContainer>(container);
    expectSameFields<GameserverMessageCreateInContainer, GameserverMessageDeleteInContainer>(container);

    expectSameFields<GameserverMessageOwnOffer, GameserverMessageCounterOffer>([](auto& body) {
        body.set_player_name("Trader");
        body.add_objects()->set_type_id(3031);
    });
    expectSameFields<GameserverMessageOpenChannel, GameserverMessageOpenOwnChannel>([](auto& body) {
        body.set_channel_id(10);
        body.set_name("Private");
        body.mutable_participants();
    });
    // An empty area is enough to pass the check for non-empty bytes, since a submessage that is
    // present writes its tag and a zero length.
    expectSameFields<GameserverMessageTopFloor, GameserverMessageBottomFloor>([](auto& body) { body.mutable_area(); });
}
