// The syntax of the chat input line: commands, name prefixes and plain text.
#include "gamewindow/chat/chatinputparser.h"
#include "main/casenames.h"

#include <gtest/gtest.h>

namespace marok::gamewindow {
namespace {

// Runs a table of typed chat lines through parseChatInput and checks the kind, the text and the
// recipient that come back. One TParseCase is one row of the table, and the fixture adds no state,
// so the rows do not depend on each other and a new rule of the syntax needs just a new row.
struct TParseCase
{
    const char* name;
    QString input;
    EChatInputKind kind;
    QString text;
    // Compared with the result's name field. Only a closed *name* or @name@ fills it; "#i Ann"
    // keeps Ann in the text.
    QString recipient;
};

class ChatInputParserTest : public ::testing::TestWithParam<TParseCase>
{
};

TEST_P(ChatInputParserTest, ParsesTheLine)
{
    const TParseCase& line = GetParam();
    const TParsedChatInput parsed = parseChatInput(line.input);
    // Compared as numbers, so that a failure prints both kinds readably.
    EXPECT_EQ(int(parsed.kind), int(line.kind));
    EXPECT_EQ(parsed.text, line.text);
    EXPECT_EQ(parsed.name, line.recipient);
}

// A command is dropped up to the white space: "#hello world" has the unknown letter h, so "world"
// goes out as plain text. Without white space nothing is dropped and "#w" stays whole. A name that
// is empty or never closed also leaves the line untouched, as in "** hi".
INSTANTIATE_TEST_SUITE_P(
    Syntax, ChatInputParserTest,
    ::testing::Values(TParseCase{"PlainTextIsTrimmed", "  hello  ", EChatInputKind::PlainText, "hello", ""},
                      TParseCase{"Broadcast", "#b all hear", EChatInputKind::Broadcast, "all hear", ""},
                      TParseCase{"Channel", "#c hi", EChatInputKind::Channel, "hi", ""},
                      TParseCase{"Invite", "#i Ann", EChatInputKind::Invite, "Ann", ""},
                      TParseCase{"Say", "#s hi", EChatInputKind::Say, "hi", ""},
                      TParseCase{"WhisperInCapitals", "#W hi", EChatInputKind::Whisper, "hi", ""},
                      TParseCase{"OnlyTheSecondCharacterCounts", "#whisper hi", EChatInputKind::Whisper, "hi", ""},
                      TParseCase{"Exclude", "#x Bob", EChatInputKind::Exclude, "Bob", ""},
                      TParseCase{"YellLongForm", "#yell hi", EChatInputKind::Yell, "hi", ""},
                      TParseCase{"UnknownCommandSendsTheRest", "#q hi", EChatInputKind::PlainText, "hi", ""},
                      TParseCase{"HelloWorldSendsWorld", "#hello world", EChatInputKind::PlainText, "world", ""},
                      TParseCase{"ACommandWithoutWhiteSpaceIsPlain", "#w", EChatInputKind::PlainText, "#w", ""},
                      TParseCase{"AOneCharacterCommandIsPlain", "# hi", EChatInputKind::PlainText, "hi", ""},
                      TParseCase{"StarName", "*Ann* hi", EChatInputKind::StarName, "hi", "Ann"},
                      TParseCase{"StarNameAlone", "*Ann*", EChatInputKind::StarName, "", "Ann"},
                      TParseCase{"AtSignName", "@Gm@ x", EChatInputKind::AtSignName, "x", "Gm"},
                      TParseCase{"UnclosedStar", "*Ann hi", EChatInputKind::UnclosedName, "*Ann hi", ""},
                      TParseCase{"EmptyStarName", "** hi", EChatInputKind::UnclosedName, "** hi", ""},
                      TParseCase{"NameWithSpaces", "*Ann Lee*   hi there ", EChatInputKind::StarName, "hi there",
                                 "Ann Lee"}),
    marok::test::TCaseNameMember());

}  // namespace
}  // namespace marok::gamewindow
