#include "clientmessagesheaders.h"

#include "protobuf/common/wirebytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

using namespace marok::protobuf::protocol;
using marok::test::toHex;
using marok::test::wireBytes;

namespace {

// Parses the bytes as TMessage and reports whether the probed field is present, and
// what the message writes back.
using TParseProbe = std::function<std::pair<bool, std::string>(const std::string&)>;

template <typename TMessage, typename THas>
TParseProbe probe(THas has)
{
    return [has](const std::string& bytes) {
        TMessage message;
        const bool parsed = message.ParseFromString(bytes);
        EXPECT_TRUE(parsed);
        return std::make_pair(has(message), message.SerializeAsString());
    };
}

// Parses the bytes as TMessage and returns what it writes back.
template <typename TMessage>
std::string reserialize(const std::string& bytes)
{
    TMessage message;
    EXPECT_TRUE(message.ParseFromString(bytes));
    return message.SerializeAsString();
}

}  // namespace

// A value outside an enumeration's set is not stored: the field stays unset and the
// value is written back as received, after the known fields.
TEST(ProtobufClientMessageFields, EnumValuesOutsideTheirSetGoToUnknownFields)
{
    struct Case
    {
        const char* name;
        const char* bytes;
        bool stored;
        TParseProbe parse;
    };
    const Case cases[] = {
        {"login client_type 7", "08 07", true,
         probe<GameclientMessageLogin>([](const auto& m) { return m.has_client_type(); })},
        {"login client_type 8", "08 08", false,
         probe<GameclientMessageLogin>([](const auto& m) { return m.has_client_type(); })},
        {"login connection_type 2", "30 02", false,
         probe<GameclientMessageLogin>([](const auto& m) { return m.has_connection_type(); })},
        {"secondary login connection_type 1", "08 01", true,
         probe<GameclientMessageSecondaryLogin>([](const auto& m) { return m.has_connection_type(); })},
        {"talk mode 54", "08 36", true, probe<GameclientMessageTalk>([](const auto& m) { return m.has_mode(); })},
        {"talk mode 55", "08 37", false, probe<GameclientMessageTalk>([](const auto& m) { return m.has_mode(); })},
        {"loot container category 26", "10 1A", false,
         probe<GameclientMessageLootContainer>([](const auto& m) { return m.has_category(); })},
        {"loot container category 0", "10 00", false,
         probe<GameclientMessageLootContainer>([](const auto& m) { return m.has_category(); })},
        {"loot container category 31", "10 1F", true,
         probe<GameclientMessageLootContainer>([](const auto& m) { return m.has_category(); })},
        {"depot retrieve source 0", "10 00", false,
         probe<GameclientMessageDepotSearchRetrieve>([](const auto& m) { return m.has_source(); })},
        {"tactics combat_mode 0", "08 00", false,
         probe<GameclientMessageSetTactics>([](const auto& m) { return m.has_combat_mode(); })},
        {"tactics pvp_mode 4", "20 04", false,
         probe<GameclientMessageSetTactics>([](const auto& m) { return m.has_pvp_mode(); })},
        {"friend action 17", "08 11", false,
         probe<GameclientMessageFriendSystemAction>([](const auto& m) { return m.has_action(); })},
        {"house action 8", "08 08", false,
         probe<GameclientMessageCyclopediaHouseAction>([](const auto& m) { return m.has_action(); })},
        {"market browse_type 0", "08 00", false,
         probe<GameclientMessageMarketBrowse>([](const auto& m) { return m.has_browse_type(); })},
        {"resource_type 3", "08 03", false,
         probe<GameclientMessageRequestResourceBalance>([](const auto& m) { return m.has_resource_type(); })},
        {"resource_type 80", "08 50", true,
         probe<GameclientMessageRequestResourceBalance>([](const auto& m) { return m.has_resource_type(); })},
        {"highscores vocation_filter 5", "18 05", false,
         probe<GameclientMessageHighscores>([](const auto& m) { return m.has_vocation_filter(); })},
        {"character info data_type 13", "10 0D", false,
         probe<GameclientMessageOpenCyclopediaCharacterInfo>([](const auto& m) { return m.has_data_type(); })},
        {"inspect player command 0", "10 00", false,
         probe<GameclientMessageInspectPlayer>([](const auto& m) { return m.has_command(); })},
        {"tournament information 0", "08 00", false,
         probe<GameclientMessageTournamentInformation>([](const auto& m) { return m.has_information_type(); })},
        {"buy store offer sex 0", "28 00", false,
         probe<GameclientMessageBuyStoreOffer>([](const auto& m) { return m.has_hireling_sex(); })},
    };
    for (const Case& c : cases) {
        const std::string bytes = wireBytes(c.bytes);
        const auto [present, written] = c.parse(bytes);
        EXPECT_EQ(present, c.stored) << c.name;
        EXPECT_EQ(toHex(written), toHex(bytes)) << c.name;
    }
}

// Unknown values sort after the known fields when the message is written again.
TEST(ProtobufClientMessageFields, UnknownEnumValueIsWrittenAfterKnownFields)
{
    GameclientMessageTalk talk;
    ASSERT_TRUE(talk.ParseFromString(wireBytes("08 40 22 01 61")));
    EXPECT_FALSE(talk.has_mode());
    EXPECT_EQ(talk.mode(), CHATMESSAGE_MODE_NONE);
    EXPECT_EQ(toHex(talk.SerializeAsString()), toHex(wireBytes("22 01 61 08 40")));
}

// Fields whose default is not 0 read that default before they are set, without
// presence; once set, they are written like any other value.
TEST(ProtobufClientMessageFields, NonZeroDefaultsReadWithoutPresence)
{
    struct Case
    {
        const char* name;
        int value;
        bool present;
        int expected;
    };
    const Case cases[] = {
        {"tactics combat_mode", GameclientMessageSetTactics().combat_mode(),
         GameclientMessageSetTactics().has_combat_mode(), ATTACK_MODE_OFFENSIVE},
        {"depot retrieve source", GameclientMessageDepotSearchRetrieve().source(),
         GameclientMessageDepotSearchRetrieve().has_source(), DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT},
        {"loot container category", GameclientMessageLootContainer().category(),
         GameclientMessageLootContainer().has_category(), CATEGORY_ARMORS},
        {"hireling sex", GameclientMessageBuyStoreOffer().hireling_sex(),
         GameclientMessageBuyStoreOffer().has_hireling_sex(), CREATURE_SEX_MALE},
        {"market browse_type", GameclientMessageMarketBrowse().browse_type(),
         GameclientMessageMarketBrowse().has_browse_type(), EXPIRED_OFFER},
        {"highscores vocation_filter", GameclientMessageHighscores().vocation_filter(),
         GameclientMessageHighscores().has_vocation_filter(), -1},
        {"highscores world_category_filter", GameclientMessageHighscores().world_category_filter(),
         GameclientMessageHighscores().has_world_category_filter(), -1},
        {"tournament information_type", GameclientMessageTournamentInformation().information_type(),
         GameclientMessageTournamentInformation().has_information_type(), 99},
        {"inspect player command", GameclientMessageInspectPlayer().command(),
         GameclientMessageInspectPlayer().has_command(), INSPECT_PLAYER_COMMAND_INVITE_TO_INSPECT},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected) << c.name;
        EXPECT_FALSE(c.present) << c.name;
    }

    // A default is not written while unset; a negative value set explicitly takes the
    // ten-byte varint of its 64-bit sign extension.
    GameclientMessageHighscores highscores;
    EXPECT_EQ(highscores.SerializeAsString(), "");
    highscores.set_vocation_filter(VOCATION_FILTER_ANY);
    highscores.set_world_category_filter(HIGHSCORES_WORLD_PROTECTION_ANY);
    EXPECT_EQ(toHex(highscores.SerializeAsString()),
              toHex(wireBytes("18 FF FF FF FF FF FF FF FF FF 01 30 FF FF FF FF FF FF FF FF FF 01")));

    GameclientMessageTournamentInformation information;
    information.set_information_type(TOURNAMENT_INFORMATION_DATA_EVERYTHING);
    EXPECT_EQ(toHex(information.SerializeAsString()), toHex(wireBytes("08 63")));
}

// Repeated scalars are accepted packed and written unpacked, one tag per element; in a
// packed enumeration list each invalid element goes to the unknown fields on its own.
TEST(ProtobufClientMessageFields, PackedListsAreWrittenBackUnpacked)
{
    struct Case
    {
        const char* name;
        std::string (*reserialize)(const std::string&);
        const char* packed;
        const char* unpacked;
    };
    const Case cases[] = {
        {"go path directions", &reserialize<GameclientMessageGoPath>, "0A 02 01 08", "08 01 08 08"},
        {"go path with invalid directions", &reserialize<GameclientMessageGoPath>, "0A 04 03 00 09 01",
         "08 03 08 01 08 00 08 09"},
        {"loot list type ids", &reserialize<GameclientMessageQuickLootBlackWhitelist>, "12 03 D7 17 01",
         "10 D7 17 10 01"},
        {"skill grid points", &reserialize<GameclientMessageApplySkillGrid>, "0A 03 00 05 0A", "08 00 08 05 08 0A"},
        {"monster race ids", &reserialize<GameclientMessageOpenMonsterCyclopediaMonsters>, "1A 02 02 03",
         "18 02 18 03"},
        {"highscores world types, 5 invalid", &reserialize<GameclientMessageHighscores>, "2A 03 00 04 05",
         "28 00 28 04 28 05"},
        {"tracked quest ids", &reserialize<GameclientMessageTrackQuestflags>, "0A 03 80 01 01", "08 80 01 08 01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toHex(c.reserialize(wireBytes(c.packed))), toHex(wireBytes(c.unpacked))) << c.name;

    // Packed and unpacked runs of the same field append to one list.
    GameclientMessageGoPath path;
    ASSERT_TRUE(path.ParseFromString(wireBytes("08 03 0A 02 05 07")));
    ASSERT_EQ(path.directions_size(), 3);
    EXPECT_EQ(path.directions(0), STEP_DIRECTION_NORTH);
    EXPECT_EQ(path.directions(2), STEP_DIRECTION_SOUTH);
}

// In a oneof the member parsed or set last wins; the case is the number of that member
// and the member that lost reads as its default.
TEST(ProtobufClientMessageFields, OneofMembersReplaceEachOther)
{
    struct Case
    {
        const char* name;
        std::string (*reserialize)(const std::string&);
        const char* input;
        const char* written;
    };
    const Case cases[] = {
        {"store event: offer id, then filter", &reserialize<GameclientMessageStoreEvent>, "10 05 1A 01 61", "1A 01 61"},
        {"store event: filter, then closed value", &reserialize<GameclientMessageStoreEvent>, "1A 01 61 30 02",
         "30 02"},
        {"set outfit: mount data, then hireling", &reserialize<GameclientMessageSetOutfit>, "1A 02 10 05 20 07",
         "20 07"},
        {"buddy group: add, then remove", &reserialize<GameclientMessageBuddyGroup>, "0A 00 1A 02 08 02",
         "1A 02 08 02"},
        {"bug report: typo, then position", &reserialize<GameclientMessageBugReport>, "22 02 0A 00 1A 02 08 01",
         "1A 02 08 01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toHex(c.reserialize(wireBytes(c.input))), toHex(wireBytes(c.written))) << c.name;

    GameclientMessageSetOutfit outfit;
    outfit.mutable_mount_data()->set_mount_id(5);
    outfit.set_hireling_id(7);
    EXPECT_EQ(outfit.additional_data_case(), GameclientMessageSetOutfit::kHirelingId);
    EXPECT_FALSE(outfit.has_mount_data());
    EXPECT_EQ(outfit.mount_data().mount_id(), 0u);

    GameclientMessageBuddyGroup group;
    EXPECT_EQ(group.group_action_case(), GameclientMessageBuddyGroup::GROUP_ACTION_NOT_SET);
    group.mutable_edit()->set_group_id(3);
    EXPECT_EQ(static_cast<int>(group.group_action_case()), 2);
    group.mutable_remove();
    EXPECT_EQ(static_cast<int>(group.group_action_case()), 3);
    EXPECT_EQ(group.edit().group_id(), 0u);

    GameclientMessageStoreEvent event;
    event.set_event_type(STORE_EVENT_TYPE_SORT_USED);
    event.set_sort_order(STORE_SORT_ORDER_NAME);
    event.set_event_text("x");
    EXPECT_EQ(event.event_data_case(), GameclientMessageStoreEvent::kEventText);
    EXPECT_EQ(event.sort_order(), STORE_SORT_ORDER_NO_CHANGE);
}
