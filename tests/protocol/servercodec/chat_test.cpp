// Chat, channel and text-editing messages.
#include "servercodecfixture.h"
#include "serverpipeline.h"
#include "wirebytes.h"

#include "main/casenames.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"

#include <gtest/gtest.h>

using namespace marok::protobuf::protocol;
using marok::test::TServerPipeline;
using marok::test::TWireBytes;

namespace {

using TChatCase = marok::test::TServerMessageCase;

// Decodes server messages about chat and text and checks that reading stops exactly at the next
// opcode. Most of the variation lies in opcode 180, whose second byte is a mode that decides which
// items precede the text. The client direction is covered further down by tests that drive the
// pipeline directly.
class ServerChatMessages : public marok::test::TServerMessageTest
{
};

// No type sets are passed, so none of these cases may contain an object whose layout depends on
// its type's properties.
TEST_P(ServerChatMessages, AreReadUpToTheNextOpcode)
{
    expectReadUpToTheNextOpcode(GetParam());
}

// Accessor for the opcode 180 cases. An unset extension yields protobuf's default instance, whose
// has_ methods are all false.
const GameserverMessageMessage& text(const GameserverMessage& m)
{
    return m.GetExtension(GameserverMessageMessage::extension);
}

// For opcode 180, mode 23 sends a position, two value and colour pairs and the text. Mode 25 sends
// a position and one pair, mode 35 a two-byte channel id, and mode 19 nothing but the text.
INSTANTIATE_TEST_SUITE_P(
    Messages, ServerChatMessages,
    ::testing::Values(
        TChatCase{"DamageWithTwoSignedValues",
                  TWireBytes().u8(180).u8(23).coordinate(1, 2, 7).u32(0xFFFFFFFF).u8(180).u32(12).u8(5).text("hit"),
                  [](const GameserverMessage& m) {
                      // The value is a signed 32-bit number, so 0xFFFFFFFF reads as -1.
                      EXPECT_EQ(text(m).value(), -1);
                      // This colour has the same number as the message's opcode. Inside the
                      // message it is plain data and must not be taken for the beginning of
                      // another one.
                      EXPECT_EQ(text(m).color(), 180u);
                      EXPECT_EQ(text(m).second_value(), 12);
                      // The text comes out right only if the second pair, 12 with colour 5, was
                      // consumed before it.
                      EXPECT_EQ(text(m).text(), "hit");
                  }},
        TChatCase{"HealWithOneValue", TWireBytes().u8(180).u8(25).coordinate(1, 2, 7).u32(30).u8(9).text("+30"),
                  [](const GameserverMessage& m) {
                      EXPECT_EQ(text(m).value(), 30);
                      // Mode 25 has a single pair. Reading a second one would eat into the text.
                      EXPECT_FALSE(text(m).has_second_value());
                  }},
        TChatCase{"PartyMessageInItsChannel", TWireBytes().u8(180).u8(35).u16(9).text("go"),
                  [](const GameserverMessage& m) { EXPECT_EQ(text(m).channel_id(), 9u); }},
        TChatCase{"PlainStatusMessage", TWireBytes().u8(180).u8(19).text("You are dead."),
                  [](const GameserverMessage& m) { EXPECT_FALSE(text(m).has_position()); }},
        TChatCase{"OpenChannelWithoutParticipants", TWireBytes().u8(172).u16(4).text("Trade").u16(0).u16(0),
                  [](const GameserverMessage& m) {
                      const auto& open = m.GetExtension(GameserverMessageOpenChannel::extension);
                      // Both counts are 0, yet the participants submessage is created, so an empty
                      // list can be told from one that was never read.
                      EXPECT_TRUE(open.has_participants());
                      EXPECT_EQ(open.participants().participants_size(), 0);
                  }},
        TChatCase{"OwnChannelWithParticipants",
                  TWireBytes().u8(178).u16(10).text("Mine").u16(1).text("Bo").u16(2).text("Cy").text("Di"),
                  [](const GameserverMessage& m) {
                      const auto& open = m.GetExtension(GameserverMessageOpenOwnChannel::extension);
                      EXPECT_EQ(open.participants().participants(0), "Bo");
                      // Two lists follow the channel name, each with its own two-byte count: Bo in
                      // the first, Cy and Di in the second. They end up in separate fields of the
                      // same submessage.
                      EXPECT_EQ(open.participants().further_names_size(), 2);
                  }},
        TChatCase{"Channels", TWireBytes().u8(171).u8(2).u16(1).text("A").u16(2).text("B"),
                  [](const GameserverMessage& m) {
                      // The channel count is one byte while each channel id is two. The second
                      // entry is inspected because it depends on the first having been read at its
                      // full length.
                      EXPECT_EQ(m.GetExtension(GameserverMessageChannels::extension).channels(1).name(), "B");
                  }},
        TChatCase{"EditTextReadsItsFlagBeforeTheThirdText",
                  TWireBytes().u8(150).u32(5).u16(2821).u16(512).text("body").text("Ann").u8(1).text("2026-12-13"),
                  [](const GameserverMessage& m) {
                      const auto& edit = m.GetExtension(GameserverMessageEditText::extension);
                      EXPECT_EQ(edit.object().type_id(), 2821u);
                      EXPECT_EQ(edit.author(), "Ann");
                      // The flag byte lies between the author and the date. If the date were read
                      // first, this byte would be taken as its beginning.
                      EXPECT_TRUE(edit.recently_traded());
                      EXPECT_EQ(edit.date(), "2026-12-13");
                  }}),
    marok::test::TCaseNameMember());

}  // namespace

namespace {

// One recorded client message with the values expected from it. Modes without a receiver or a
// channel use an empty string and 0, which is what protobuf returns for unset fields, so one test
// body can compare all modes.
struct TRecordedTalk
{
    const char* name;
    QByteArray bytes;
    const char* receiver;
    unsigned channel;
    const char* text;
};
// Makes GoogleTest show the case by its name when it prints the parameter. Without a printer it
// would dump the struct's raw bytes.
MAROK_PRINT_CASE_AS(TRecordedTalk, testCase.name)

class RecordedClientTalk : public ::testing::TestWithParam<TRecordedTalk>
{
};

// Checks that the mode byte decides what stands between it and the text, using a fresh pipeline
// for each case.
TEST_P(RecordedClientTalk, IsReadBackWithTheItemsOfItsMode)
{
    TServerPipeline pipeline;
    pipeline.append(GetParam().bytes);
    // The direction is chosen by the method called. 150 is the talk opcode here, while in the
    // server cases above it introduces a text to edit.
    const auto pMessage = pipeline.pTranslator->translateGameclientMessage();
    EXPECT_EQ(pMessage->type(), 150);
    const auto& talk = pMessage->GetExtension(marok::protobuf::protocol::GameclientMessageTalk::extension);
    EXPECT_EQ(talk.receiver(), GetParam().receiver);
    EXPECT_EQ(talk.channel_id(), GetParam().channel);
    EXPECT_EQ(talk.text(), GetParam().text);
    // Nothing may remain, which proves that the mode's extra items were consumed as well as the
    // text.
    EXPECT_EQ(pipeline.unreadBytes(), 0);
}

// Mode 1 is followed by the text alone, mode 5 by the receiver and then the text, and mode 7 by a
// two-byte channel id and then the text.
INSTANTIATE_TEST_SUITE_P(
    Modes, RecordedClientTalk,
    ::testing::Values(TRecordedTalk{"Say", TWireBytes().u8(150).u8(1).text("hi"), "", 0, "hi"},
                      TRecordedTalk{"Private", TWireBytes().u8(150).u8(5).text("Bo").text("psst"), "Bo", 0, "psst"},
                      TRecordedTalk{"Channel", TWireBytes().u8(150).u8(7).u16(5).text("wts"), "", 5, "wts"}),
    marok::test::TCaseNameMember());

// An opcode that has no reader still yields a message, and its number is kept in the unknown
// extension.
TEST(RecordedClientMessages, WithoutReaderAreKeptAsUnknown)
{
    TServerPipeline pipeline;
    pipeline.append(TWireBytes().u8(100).u8(1));
    const auto pMessage = pipeline.pTranslator->translateGameclientMessage();
    EXPECT_EQ(pMessage->type(), 100);
    EXPECT_EQ(pMessage->GetExtension(marok::protobuf::protocol::GameclientMessageUnknown::extension).opcode(), 100u);
    // Only the opcode was consumed. The length of an unknown payload cannot be derived, so its one
    // byte stays unread.
    EXPECT_EQ(pipeline.unreadBytes(), 1);
}

}  // namespace
