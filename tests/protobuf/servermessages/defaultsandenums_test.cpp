/*
 * Feeds wire bytes to server message bodies, and fills bodies by hand, to pin what happens at the
 * edges of their schema: absent fields, enum values outside the declared set, negative numbers,
 * cleared fields and unassigned field numbers. Parse rows run from bytes through a check back to
 * bytes; build rows run from setters to bytes and then through a second parse. The expected
 * outputs rest on one order: known fields are written first by field number, and the bytes kept as
 * unknown follow. An unknown value that arrives ahead of a known field therefore comes back behind
 * it. The tests share no state.
 */
#include "bodycases.h"

#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creature_updates.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_forge.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_store_purchase.pb.h"
#include "protobuf/protocol/gameserver_teamfinder_skillgrid.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::buildRow;
using marok::test::expectBuildRow;
using marok::test::expectParseRow;
using marok::test::parseRow;
using marok::test::TBuildRow;
using marok::test::TParseRow;

// Bodies whose enum has no value 0 or whose default is negative read that default while
// the field is absent, and an absent field writes nothing; an out-of-range value on the
// wire leaves the field absent and is written back from the unknown fields.
TEST(ProtobufServerBodies, DefaultsThatAreNotZero)
{
    // A tag byte holds the field number times eight plus the wire type, so 08 is field 1 as a
    // varint and 28 is field 5. Where the unknown value is a row's only content, input and output
    // are equal, because no known field is there to be written ahead of it.
    const TParseRow rows[] = {
        parseRow<GameserverMessageScreenshotEvent>("screenshot event absent", "", "",
                                                   [](const auto& body) {
                                                       // The getter returns the same value for an absent
                                                       // field and for one that holds the default, so only
                                                       // the has_ call proves absence.
                                                       EXPECT_FALSE(body.has_event());
                                                       EXPECT_EQ(body.event(), SCREENSHOT_EVENT_ACHIEVEMENT);
                                                   }),
        parseRow<GameserverMessageScreenshotEvent>("screenshot event 0", "08 00", "08 00",
                                                   [](const auto& body) {
                                                       // The enum has no member 0, so the parser moves 08
                                                       // 00 to the unknown fields instead of setting the
                                                       // event. The parse still succeeds, and the getters
                                                       // answer just as for the empty body.
                                                       EXPECT_FALSE(body.has_event());
                                                       EXPECT_EQ(body.event(), SCREENSHOT_EVENT_ACHIEVEMENT);
                                                   }),
        parseRow<GameserverMessageBlessings>("blessing completion absent", "", "",
                                             [](const auto& body) {
                                                 EXPECT_FALSE(body.has_completion());
                                                 EXPECT_EQ(body.completion(), BLESSING_COMPLETION_NO_BLESSINGS);
                                             }),
        parseRow<GameserverMessageBlessings>("blessing completion 0", "10 00", "10 00",
                                             [](const auto& body) {
                                                 // Tag 10 is field 2. The getter falls back to the
                                                 // declared default and not to the 0 that was on the
                                                 // wire.
                                                 EXPECT_FALSE(body.has_completion());
                                                 EXPECT_EQ(body.completion(), BLESSING_COMPLETION_NO_BLESSINGS);
                                             }),
        parseRow<GameserverMessageSetTactics>("attack mode 0", "08 00", "08 00",
                                              [](const auto& body) {
                                                  EXPECT_FALSE(body.has_attack_mode());
                                                  EXPECT_EQ(body.attack_mode(), ATTACK_MODE_OFFENSIVE);
                                              }),
        parseRow<GameserverMessageSetTactics>("attack mode 4 before chase", "08 04 10 01", "10 01 08 04",
                                              [](const auto& body) {
                                                  // Mode 4 is not accepted, yet the chase flag behind
                                                  // it is still read, so an unknown value does not
                                                  // stop the parse. On writing, 10 01 comes first as a
                                                  // known field and 08 04 follows from the unknown
                                                  // bytes.
                                                  EXPECT_FALSE(body.has_attack_mode());
                                                  EXPECT_EQ(body.attack_mode(), ATTACK_MODE_OFFENSIVE);
                                                  EXPECT_TRUE(body.chase_opponents());
                                              }),
        parseRow<GameserverMessageMarketBrowse>("browse type 0", "08 00", "08 00",
                                                [](const auto& body) {
                                                    EXPECT_FALSE(body.has_browse_type());
                                                    EXPECT_EQ(body.browse_type(), EXPIRED_OFFER);
                                                }),
        parseRow<GameserverMessageHighscores>("highscore filters absent", "", "",
                                              [](const auto& body) {
                                                  EXPECT_FALSE(body.has_world_protection_filter());
                                                  EXPECT_EQ(body.world_protection_filter(),
                                                            HIGHSCORES_WORLD_PROTECTION_ANY);
                                                  // Pins the number behind the name. If the constant
                                                  // were renumbered, the comparison above would still
                                                  // pass while the bytes on the wire changed.
                                                  EXPECT_EQ(static_cast<int>(body.world_protection_filter()), -1);
                                                  EXPECT_FALSE(body.has_selected_vocation());
                                                  EXPECT_EQ(body.selected_vocation(), VOCATION_FILTER_ANY);
                                              }),
        parseRow<GameserverMessageHighscores>("vocation filter 5", "38 05", "38 05",
                                              [](const auto& body) {
                                                  // Code that reads the getter without asking
                                                  // has_selected_vocation sees the any filter here,
                                                  // not the 5 that was sent.
                                                  EXPECT_FALSE(body.has_selected_vocation());
                                                  EXPECT_EQ(body.selected_vocation(), VOCATION_FILTER_ANY);
                                              }),
        parseRow<GameserverMessageHighscores>(
            "protection filter 3", "28 03", "28 03",
            [](const auto& body) { EXPECT_FALSE(body.has_world_protection_filter()); }),
        parseRow<GameserverMessageHighscores>(
            "protection filter -1 given", "28 FF FF FF FF FF FF FF FF FF 01", "28 FF FF FF FF FF FF FF FF FF 01",
            [](const auto& body) {
                // Here -1 is a declared value that came over the wire, so the field is present
                // although the getter returns the same as for an absent one. Presence is what
                // makes the eleven bytes, tag and value, come back as a known field.
                EXPECT_TRUE(body.has_world_protection_filter());
                EXPECT_EQ(body.world_protection_filter(), HIGHSCORES_WORLD_PROTECTION_ANY);
            }),
    };
    // A failed parse ends only its own row, because ASSERT_TRUE returns from expectParseRow and
    // not from the test. The later rows still run, and the trace names the row that failed.
    for (const TParseRow& row : rows)
        expectParseRow(row);
}

// A negative int32, int64 or enum value is sign-extended to 64 bits and then split into groups of
// seven, which takes ten bytes: -1 becomes nine times FF and a final 01. Changing such a field to
// a zigzag or unsigned 32-bit type would give other bytes and fail these rows.
TEST(ProtobufServerBodies, NegativeValuesAreWrittenAsTenByteVarints)
{
    const TBuildRow rows[] = {
        buildRow<GameserverMessageHighscores>(
            "protection filter", [](auto& body) { body.set_world_protection_filter(HIGHSCORES_WORLD_PROTECTION_ANY); },
            "28 FF FF FF FF FF FF FF FF FF 01"),
        buildRow<GameserverMessageHighscores>(
            "vocation filter", [](auto& body) { body.set_selected_vocation(VOCATION_FILTER_ANY); },
            "38 FF FF FF FF FF FF FF FF FF 01"),
        buildRow<GameserverMessageHighscores>(
            "selected index", [](auto& body) { body.set_selected_index(-1); }, "68 FF FF FF FF FF FF FF FF FF 01"),
        buildRow<GameserverMessageResourceBalance>(
            "skill points",
            [](auto& body) {
                // The type is 80, written as 08 50, and the points go to field 3 under tag 18.
                // Field 2, the balance, was not set and leaves no bytes between them.
                body.set_resource_type(RESOURCE_UNSPENT_SKILL_POINTS);
                body.set_points(-1);
            },
            "08 50 18 FF FF FF FF FF FF FF FF FF 01"),
        buildRow<GameserverMessageXpChanged>(
            "experience",
            [](auto& body) {
                // The low seven bits of -5 are 7B; with the continuation bit they give FB,
                // followed by eight FF and 01. The second value does not fit in 32 bits and takes
                // five bytes: 80 E4 97 D0 12 is 0 + 100 * 2^7 + 23 * 2^14 + 80 * 2^21 + 18 * 2^28.
                body.set_base_experience_points(-5);
                body.set_actual_experience_points(5000000000);
            },
            "08 FB FF FF FF FF FF FF FF FF 01 10 80 E4 97 D0 12"),
    };
    for (const TBuildRow& row : rows)
        expectBuildRow(row);
}

// Clearing a field or the whole body brings back the declared default, not zero.
TEST(ProtobufServerBodies, ClearingRestoresDeclaredDefaults)
{
    // The event is first moved away from its default; on a fresh body the last check would pass
    // even if Clear did nothing.
    GameserverMessageScreenshotEvent screenshot;
    screenshot.set_event(SCREENSHOT_EVENT_SKILL_UP);
    screenshot.Clear();
    EXPECT_EQ(screenshot.event(), SCREENSHOT_EVENT_ACHIEVEMENT);

    // The same rule through the accessor of a single field, which resets the value and its
    // presence and leaves the rest of the body alone.
    GameserverMessageMarketBrowse browse;
    browse.set_browse_type(SINGLE_OBJECT);
    browse.clear_browse_type();
    EXPECT_EQ(browse.browse_type(), EXPIRED_OFFER);

    GameserverMessageHighscores highscores;
    highscores.set_selected_vocation(VOCATION_FILTER_DRUID);
    highscores.set_world_protection_filter(HIGHSCORES_WORLD_PROTECTION_PROTECTED);
    highscores.Clear();
    EXPECT_EQ(highscores.selected_vocation(), VOCATION_FILTER_ANY);
    EXPECT_EQ(highscores.world_protection_filter(), HIGHSCORES_WORLD_PROTECTION_ANY);
    // Clear drops presence along with the values, so the restored -1 defaults are not written. Had
    // both fields stayed present, the body would hold 22 bytes, a tag and a ten-byte varint for
    // each.
    EXPECT_TRUE(highscores.SerializeAsString().empty());
}

// An enum value the schema does not know leaves its field absent; the tag and value are
// written back after the known fields.
TEST(ProtobufServerBodies, UnknownEnumValuesStayAmongUnknownFields)
{
    // Rows with a known field behind the unknown value show the reordering; in the others the
    // unknown value is last or alone, so the bytes come back as they were.
    const TParseRow rows[] = {
        parseRow<GameserverMessageSetInventory>("inventory position 14", "08 0E 12 00", "12 00 08 0E",
                                                [](const auto& body) {
                                                    // Position 0E is 14 and is not accepted, while 12 00
                                                    // is field 2 with length 0: an empty object that
                                                    // still counts as present.
                                                    EXPECT_FALSE(body.has_inventory_position());
                                                    EXPECT_TRUE(body.has_object());
                                                }),
        parseRow<GameserverMessageCreatureType>("creature type 7", "08 05 10 07", "08 05 10 07",
                                                [](const auto& body) {
                                                    // The id is the lower field number, so writing it
                                                    // first and the unknown type after it repeats the
                                                    // input order.
                                                    EXPECT_EQ(body.creature_id(), 5u);
                                                    EXPECT_FALSE(body.has_creature_type());
                                                }),
        parseRow<GameserverMessagePartyHuntAnalyser>("loot price type 2", "18 02", "18 02",
                                                     [](const auto& body) {
                                                         EXPECT_FALSE(body.has_loot_price_type());
                                                         EXPECT_EQ(body.loot_price_type(),
                                                                   PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
                                                     }),
        parseRow<GameserverMessageSkillGrid>("vocation 5", "08 01 18 05", "08 01 18 05",
                                             [](const auto& body) { EXPECT_FALSE(body.has_vocation()); }),
        parseRow<GameserverMessageExaltationResult>("fusion bonus 9", "28 09", "28 09",
                                                    [](const auto& body) { EXPECT_FALSE(body.has_fusion_bonus()); }),
        parseRow<GameserverMessageShowMessageDialog>("dialog type 4", "08 04 12 01 61", "12 01 61 08 04",
                                                     [](const auto& body) {
                                                         // The text 12 01 61 is field 2, one byte long,
                                                         // holding "a". It moves ahead of 08 04 because only
                                                         // the text is a known field.
                                                         EXPECT_FALSE(body.has_dialog_type());
                                                         EXPECT_EQ(body.message(), "a");
                                                     }),
        parseRow<GameserverMessageResourceBalance>("resource type 3", "08 03 10 05", "10 05 08 03",
                                                   [](const auto& body) {
                                                       // The balance stays readable when its type is not
                                                       // known, so a reader has to ask has_resource_type
                                                       // before it uses the amount; the type getter would
                                                       // return its default.
                                                       EXPECT_FALSE(body.has_resource_type());
                                                       EXPECT_EQ(body.balance(), 5u);
                                                   }),
        parseRow<GameserverMessagePreyData>("auto extend type 3", "50 03", "50 03",
                                            [](const auto& body) {
                                                // Tag 50 is field 10, still a one-byte tag, since
                                                // these reach up to field 15.
                                                EXPECT_FALSE(body.has_auto_extend_type());
                                                EXPECT_EQ(body.auto_extend_type(), PREY_NOT_EXTENDING);
                                            }),
        parseRow<GameserverMessageStoreSuccess>("success type 2", "08 02", "08 02",
                                                [](const auto& body) { EXPECT_FALSE(body.has_success_type()); }),
        parseRow<GameserverMessageStoreError>(
            "error type 5", "08 05", "08 05",
            [](const auto& body) { EXPECT_EQ(body.error_type(), STORE_ERROR_PURCHASE_FAILED); }),
    };
    for (const TParseRow& row : rows)
        expectParseRow(row);
}

// Numbers a body leaves unused are unknown fields like any other and survive a round trip.
TEST(ProtobufServerBodies, UnusedFieldNumbersAreKept)
{
    const TParseRow rows[] = {
        parseRow<GameserverMessageBossSlots>("boss slots fields 1 and 2", "08 01 10 02 18 05", "18 05 08 01 10 02",
                                             [](const auto& body) {
                                                 // Only field 3, tag 18, belongs to this body. The
                                                 // unknown fields are held as raw bytes, so the size
                                                 // counts bytes and not fields: 08 01 10 02 makes 4.
                                                 EXPECT_EQ(body.current_boss_points(), 5u);
                                                 EXPECT_EQ(body.unknown_fields().size(), 4u);
                                             }),
        parseRow<GameserverMessageRequestPurchaseData>("purchase data field 5", "08 01 28 07 3A 01 41",
                                                       "08 01 3A 01 41 28 07",
                                                       [](const auto& body) {
                                                           // Field 5 sits between two known ones in the input
                                                           // and is written last. The text under tag 3A, field
                                                           // 7, is still read after the parser has stepped over
                                                           // 28 07.
                                                           EXPECT_EQ(body.offer_id(), 1u);
                                                           EXPECT_EQ(body.confirmation_text(), "A");
                                                       }),
    };
    for (const TParseRow& row : rows)
        expectParseRow(row);
}
