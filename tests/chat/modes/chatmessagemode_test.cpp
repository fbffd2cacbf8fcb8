/*
 * Checks the colour and volume lookups of chat modes against one table. A row gives the expected
 * value or leaves it empty, and an empty entry means the lookup must throw std::runtime_error with
 * an exact message. The parameterised test runs once per row, while two plain tests tie the row
 * order to the enum's numbers and try a number just past the end. The last test goes the opposite
 * way, from a speech volume back to a mode.
 */
#include "chat/chatmessagemode.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

namespace marok::chat {
namespace {

using M = EChatmessageMode;
using V = ESpeechVolume;

// Compared as whole QColor values, so a difference in a single component already fails the row
// that uses the colour.
const QColor Y(240, 240, 0);
const QColor C(96, 248, 248);
const QColor L(160, 160, 255);
const QColor G(0, 240, 0);
const QColor A(240, 180, 0);
const QColor R(248, 96, 96);
const QColor W(240, 240, 240);
const QColor O(255, 102, 0);
// An empty entry does not skip a check: it selects the branch that demands a refusal.
const std::optional<QColor> NO_COLOR;
const std::optional<V> NO_VOLUME;

// NONE leaves all three optionals empty and so expects three refusals. BARK_LOW expects a refused
// channel colour, the overlay colour O and the volume BARK.
struct TModeCase
{
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    M mode;
    std::optional<QColor> channelColor;
    std::optional<QColor> overlayColor;
    std::optional<V> speechVolume;
};

class ChatMessageModes : public ::testing::TestWithParam<TModeCase>
{
};

// Puts the mode's number in place of %1. FAILURE sits in row 21, so its refused channel colour
// must read "No chat channel color selected for EChatmessageMode 21!".
std::string refusal(const char* pattern, M mode)
{
    return QString::fromLatin1(pattern).arg(static_cast<int>(mode)).toStdString();
}

// Takes a callable instead of a result, because the lookup has to run inside the try block for its
// exception to be caught here.
template <typename TLookup>
void expectRefusal(TLookup lookup, const std::string& text)
{
    try {
        lookup();
        // Reached only if the lookup returned normally. The failure is non-fatal, so the remaining
        // lookups of the same row are still checked.
        ADD_FAILURE() << "no refusal, expected: " << text;
    } catch (const std::runtime_error& error) {
        // The std::string operand makes this a comparison of characters, not of pointers. An
        // exception of another type is not caught here and fails the test through GoogleTest.
        EXPECT_EQ(error.what(), text);
    }
}

TEST_P(ChatMessageModes, LookUpTheirColoursAndVolume)
{
    const TModeCase& c = GetParam();
    // The optional is dereferenced only in the branch where it is known to hold a value; the other
    // two checks follow the same pattern.
    if (c.channelColor)
        EXPECT_EQ(getChatChannelColor(c.mode), *c.channelColor);
    else
        expectRefusal([&] { getChatChannelColor(c.mode); },
                      refusal("No chat channel color selected for EChatmessageMode %1!", c.mode));
    if (c.overlayColor)
        EXPECT_EQ(getTextOverlayColor(c.mode), *c.overlayColor);
    else
        expectRefusal([&] { getTextOverlayColor(c.mode); },
                      refusal("No text overlay color selected for EChatmessageMode %1!", c.mode));
    if (c.speechVolume)
        EXPECT_EQ(getSpeechVolume(c.mode), *c.speechVolume);
    else
        expectRefusal([&] { getSpeechVolume(c.mode); }, refusal("EChatmessageMode %1 has no speech volume!", c.mode));
}

// The whole table, one row per mode in mode order.
const std::array<TModeCase, 55> MODE_CASES = {{
    {"NONE", M::NONE, NO_COLOR, NO_COLOR, NO_VOLUME},
    {"SAY", M::SAY, Y, Y, V::SAY},
    {"WHISPER", M::WHISPER, Y, Y, V::WHISPER},
    {"YELL", M::YELL, Y, Y, V::YELL},
    {"PRIVATE_FROM", M::PRIVATE_FROM, C, C, NO_VOLUME},
    {"PRIVATE_TO", M::PRIVATE_TO, L, NO_COLOR, NO_VOLUME},
    {"CHANNEL_MANAGEMENT", M::CHANNEL_MANAGEMENT, G, NO_COLOR, NO_VOLUME},
    {"CHANNEL", M::CHANNEL, Y, NO_COLOR, NO_VOLUME},
    {"CHANNEL_HIGHLIGHT", M::CHANNEL_HIGHLIGHT, A, NO_COLOR, NO_VOLUME},
    {"SPELL", M::SPELL, Y, Y, V::SPELL},
    {"NPC_FROM_START_BLOCK", M::NPC_FROM_START_BLOCK, C, C, NO_VOLUME},
    {"NPC_FROM", M::NPC_FROM, C, C, NO_VOLUME},
    {"NPC_TO", M::NPC_TO, L, NO_COLOR, NO_VOLUME},
    {"GAMEMASTER_BROADCAST", M::GAMEMASTER_BROADCAST, R, R, NO_VOLUME},
    {"GAMEMASTER_CHANNEL", M::GAMEMASTER_CHANNEL, R, NO_COLOR, NO_VOLUME},
    {"GAMEMASTER_PRIVATE_FROM", M::GAMEMASTER_PRIVATE_FROM, R, R, NO_VOLUME},
    {"GAMEMASTER_PRIVATE_TO", M::GAMEMASTER_PRIVATE_TO, L, NO_COLOR, NO_VOLUME},
    {"LOGIN", M::LOGIN, W, W, NO_VOLUME},
    {"ADMIN", M::ADMIN, R, R, NO_VOLUME},
    {"GAME", M::GAME, W, W, NO_VOLUME},
    {"GAME_HIGHLIGHT", M::GAME_HIGHLIGHT, R, R, NO_VOLUME},
    {"FAILURE", M::FAILURE, NO_COLOR, W, NO_VOLUME},
    {"LOOK", M::LOOK, G, G, NO_VOLUME},
    {"DAMAGE_DEALED", M::DAMAGE_DEALED, W, NO_COLOR, NO_VOLUME},
    {"DAMAGE_RECEIVED", M::DAMAGE_RECEIVED, W, NO_COLOR, NO_VOLUME},
    {"HEAL", M::HEAL, W, NO_COLOR, NO_VOLUME},
    {"EXP", M::EXP, W, NO_COLOR, NO_VOLUME},
    {"DAMAGE_OTHERS", M::DAMAGE_OTHERS, W, NO_COLOR, NO_VOLUME},
    {"HEAL_OTHERS", M::HEAL_OTHERS, W, NO_COLOR, NO_VOLUME},
    {"EXP_OTHERS", M::EXP_OTHERS, W, NO_COLOR, NO_VOLUME},
    {"STATUS", M::STATUS, W, W, NO_VOLUME},
    {"LOOT", M::LOOT, G, G, NO_VOLUME},
    {"TRADE_NPC", M::TRADE_NPC, G, G, NO_VOLUME},
    {"GUILD", M::GUILD, W, NO_COLOR, NO_VOLUME},
    {"PARTY_MANAGEMENT", M::PARTY_MANAGEMENT, G, G, NO_VOLUME},
    {"PARTY", M::PARTY, W, NO_COLOR, NO_VOLUME},
    {"BARK_LOW", M::BARK_LOW, NO_COLOR, O, V::BARK},
    {"BARK_LOUD", M::BARK_LOUD, NO_COLOR, O, V::BARK},
    {"REPORT", M::REPORT, W, W, NO_VOLUME},
    {"HOTKEY_USE", M::HOTKEY_USE, G, G, NO_VOLUME},
    {"TUTORIAL_HINT", M::TUTORIAL_HINT, NO_COLOR, NO_COLOR, NO_VOLUME},
    {"THANKYOU", M::THANKYOU, NO_COLOR, NO_COLOR, NO_VOLUME},
    {"MARKET", M::MARKET, NO_COLOR, NO_COLOR, NO_VOLUME},
    {"MANA", M::MANA, W, NO_COLOR, NO_VOLUME},
    {"ACHIEVEMENT", M::ACHIEVEMENT, W, W, NO_VOLUME},
    {"TOURNAMENT_DIALOG", M::TOURNAMENT_DIALOG, NO_COLOR, NO_COLOR, NO_VOLUME},
    {"CHARACTER_TRACKING_CHANNEL", M::CHARACTER_TRACKING_CHANNEL, W, NO_COLOR, NO_VOLUME},
    {"TOURNAMENT_SCORE", M::TOURNAMENT_SCORE, W, NO_COLOR, NO_VOLUME},
    {"GAME_SERVERLOG", M::GAME_SERVERLOG, W, NO_COLOR, NO_VOLUME},
    {"BOOSTED_CREATURE", M::BOOSTED_CREATURE, W, W, NO_VOLUME},
    {"OFFLINE_TRAINING_PROGRESS", M::OFFLINE_TRAINING_PROGRESS, W, W, NO_VOLUME},
    {"STORE", M::STORE, W, W, NO_VOLUME},
    {"POTION", M::POTION, NO_COLOR, O, V::BARK},
    {"BARK_LOGGED", M::BARK_LOGGED, O, O, V::BARK},
    {"MESSAGE_TO_CONFIRMED", M::MESSAGE_TO_CONFIRMED, NO_COLOR, W, NO_VOLUME},
}};

// Names the tests after their rows, for example
// Table/ChatMessageModes.LookUpTheirColoursAndVolume/SAY, so a failure points to a mode instead of
// an index.
INSTANTIATE_TEST_SUITE_P(Table, ChatMessageModes, ::testing::ValuesIn(MODE_CASES),
                         [](const ::testing::TestParamInfo<TModeCase>& info) { return std::string(info.param.name); });

// Row i must hold the mode numbered i. A row inserted or swapped in the middle shifts the numbers,
// and the message names the rows that no longer fit.
TEST(ChatMessageModeTable, ListsEveryModeInOrder)
{
    for (std::size_t i = 0; i < MODE_CASES.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(MODE_CASES[i].mode), i) << MODE_CASES[i].name;
}

TEST(ChatMessageModeTable, RefusesAModeBeyondTheTable)
{
    // The table ends at row 54, so 55 is the first number without a row. The cast is needed
    // because no enumerator is listed for it.
    const auto beyond = static_cast<M>(55);
    expectRefusal([&] { getChatChannelColor(beyond); }, "No chat channel color selected for EChatmessageMode 55!");
    expectRefusal([&] { getSpeechVolume(beyond); }, "EChatmessageMode 55 has no speech volume!");
}

TEST(SpeechVolumes, TurnIntoTheModeTheyAreSpokenIn)
{
    EXPECT_EQ(getChatmessageModeForSpeechVolume(V::WHISPER), M::WHISPER);
    EXPECT_EQ(getChatmessageModeForSpeechVolume(V::SAY), M::SAY);
    EXPECT_EQ(getChatmessageModeForSpeechVolume(V::YELL), M::YELL);
    // BARK has no single way back: the table gives it to BARK_LOW, BARK_LOUD, POTION and
    // BARK_LOGGED. SPELL belongs to one mode only, yet is refused too.
    expectRefusal([] { getChatmessageModeForSpeechVolume(V::BARK); },
                  "ESpeechVolume 3 should not be converted to EChatmessageMode!");
    expectRefusal([] { getChatmessageModeForSpeechVolume(V::SPELL); },
                  "ESpeechVolume 4 should not be converted to EChatmessageMode!");
}

}  // namespace
}  // namespace marok::chat
