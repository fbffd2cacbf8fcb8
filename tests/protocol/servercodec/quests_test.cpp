// Quest log messages.
#include "serverpipeline.h"
#include "wirebytes.h"

#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

// Translates one message that must end exactly where the bytes end.
marok::protobuf::TGameserverMessagePointer translateWhole(TServerPipeline& pipeline, const QByteArray& bytes)
{
    pipeline.append(bytes);
    auto pMessage = pipeline.pTranslator->translate();
    // Decoding too little leaves bytes behind and fails here. The check is not fatal, because
    // fatal gtest checks only compile in functions returning void.
    EXPECT_EQ(pipeline.unreadBytes(), 0);
    return pMessage;
}

TEST(ServerQuests, ASingleTrackedFlagHasNoLineNameAndNoCount)
{
    TServerPipeline pipeline;
    const auto pMessage = translateWhole(pipeline, TWireBytes().u8(208).u8(0).u16(12).text("part").text("do it"));
    const auto& track = pMessage->GetExtension(GameserverMessageTrackQuestflags::extension);
    // The leading byte 0 selects the single-flag form. The two fields of the full list are then
    // left unset, rather than set to false or zero.
    EXPECT_FALSE(track.has_is_full_list());
    EXPECT_FALSE(track.has_additional_trackable_questflags());
    ASSERT_EQ(track.questflags_size(), 1);
    // Only two texts follow the id 12, so the first is the flag's own name and the second its
    // description.
    EXPECT_FALSE(track.questflags(0).has_quest_line_name());
    EXPECT_EQ(track.questflags(0).description(), "do it");
}

TEST(ServerQuests, AFullTrackedListNamesTheLines)
{
    TServerPipeline pipeline;
    const auto pMessage = translateWhole(
        pipeline,
        TWireBytes().u8(208).u8(1).u8(3).u8(2).u16(1).text("A").text("a").text("x").u16(2).text("B").text("b").text(
            "y"));
    const auto& track = pMessage->GetExtension(GameserverMessageTrackQuestflags::extension);
    // The byte 1 selects the full form: the additional count 3, the list count 2, then for each
    // flag a u16 id, line name, flag name and description.
    EXPECT_TRUE(track.is_full_list());
    EXPECT_EQ(track.additional_trackable_questflags(), 3u);
    ASSERT_EQ(track.questflags_size(), 2);
    EXPECT_EQ(track.questflags(1).quest_line_name(), "B");
}

TEST(ServerQuests, LogAndLine)
{
    TServerPipeline pipeline;
    // Both messages go through one pipeline in turn, so the first must be consumed entirely before
    // the second. The log counts its lines with a u16, the line its flags with a u8.
    const auto pLog = translateWhole(pipeline, TWireBytes().u8(240).u16(1).u16(5).text("Rats").u8(1));
    EXPECT_TRUE(pLog->GetExtension(GameserverMessageQuestLog::extension).quest_lines(0).completed());
    const auto pLine = translateWhole(pipeline, TWireBytes().u8(241).u16(5).u8(1).u16(9).text("Kill").text("ten rats"));
    EXPECT_EQ(pLine->GetExtension(GameserverMessageQuestLine::extension).quest_flags(0).description(), "ten rats");
}

}  // namespace
