// Buddy list, dialog and sound messages.
#include "servercodecfixture.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TWireBytes;

namespace {

using TDialogCase = marok::test::TServerMessageCase;

class ServerDialogMessages : public marok::test::TServerMessageTest
{
};

TEST_P(ServerDialogMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ServerDialogMessages,
    ::testing::Values(
        TDialogCase{"BuddyStatusChangeOnly", TWireBytes().u8(211).u32(42).u8(1),
                    [](const GameserverMessage& m) {
                        const auto& buddy = m.GetExtension(GameserverMessageBuddyStatusChange::extension).buddy();
                        EXPECT_EQ(buddy.character_id(), 42u);
                        EXPECT_EQ(buddy.status(), 1);
                        EXPECT_FALSE(buddy.has_name());
                    }},
        TDialogCase{"BuddyWithoutGroups", TWireBytes().u8(210).u32(42).text("Ann").text("").u32(3).u8(1).u8(2).u8(0),
                    [](const GameserverMessage& m) {
                        const auto& buddy = m.GetExtension(GameserverMessageBuddyData::extension).buddy();
                        EXPECT_EQ(buddy.name(), "Ann");
                        EXPECT_EQ(buddy.group_ids_size(), 0);
                    }},
        TDialogCase{"NoBuddyGroups", TWireBytes().u8(212).u8(0).u8(5),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(m.GetExtension(GameserverMessageBuddyGroupData::extension).remaining_groups(), 5u);
                    }},
        TDialogCase{"ModalDialogWithoutButtons",
                    TWireBytes().u8(250).u32(7).text("Title").text("Text").u8(0).u8(0).u8(1).u8(2).u8(1),
                    [](const GameserverMessage& m) {
                        const auto& dialog = m.GetExtension(GameserverMessageShowModalDialog::extension);
                        EXPECT_EQ(dialog.buttons_size(), 0);
                        EXPECT_EQ(dialog.enter_button_id(), 2u);
                        EXPECT_TRUE(dialog.keep_open_on_session_end());
                    }},
        TDialogCase{"ModalDialogWithButtonsAndChoices",
                    TWireBytes()
                        .u8(250)
                        .u32(7)
                        .text("T")
                        .text("M")
                        .u8(1)
                        .text("Ok")
                        .u8(1)
                        .u8(2)
                        .text("a")
                        .u8(10)
                        .text("b")
                        .u8(11)
                        .u8(1)
                        .u8(1)
                        .u8(0),
                    [](const GameserverMessage& m) {
                        const auto& dialog = m.GetExtension(GameserverMessageShowModalDialog::extension);
                        EXPECT_EQ(dialog.buttons(0).label(), "Ok");
                        EXPECT_EQ(dialog.choices(1).value(), 11u);
                    }},
        TDialogCase{"SoundTriggerOfAnUnknownKind", TWireBytes().u8(133).u8(3),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(m.GetExtension(GameserverMessageSoundTrigger::extension).sound_case(),
                                  GameserverMessageSoundTrigger::SOUND_NOT_SET);
                    }},
        TDialogCase{"MusicTrigger", TWireBytes().u8(133).u8(1).u16(12),
                    [](const GameserverMessage& m) {
                        EXPECT_EQ(m.GetExtension(GameserverMessageSoundTrigger::extension).music_template_id(), 12u);
                    }}),
    marok::test::TCaseNameMember());

}  // namespace
