#include "chat/chatmessagemode.h"

#include "chat/messagecolors.h"

#include <array>
#include <stdexcept>

namespace marok::chat {

namespace {

// One row of the mode table: channel colour, on-map colour and speech volume; a blank colour
// letter and a volume of -1 mean the mode has none.
struct TModeRow
{
    char channelColor;
    char overlayColor;
    int speechVolume;
};

constexpr int NO_VOLUME = -1;

// Indexed by the mode. Letters: Y yellow, C cyan, L lavender, G green, A gold, R red, W white,
// O orange.
constexpr std::array<TModeRow, CHATMESSAGE_MODE_COUNT> MODE_TABLE = {{
    {' ', ' ', NO_VOLUME},  // 0 NONE
    {'Y', 'Y', 1},          // 1 SAY
    {'Y', 'Y', 0},          // 2 WHISPER
    {'Y', 'Y', 2},          // 3 YELL
    {'C', 'C', NO_VOLUME},  // 4 PRIVATE_FROM
    {'L', ' ', NO_VOLUME},  // 5 PRIVATE_TO
    {'G', ' ', NO_VOLUME},  // 6 CHANNEL_MANAGEMENT
    {'Y', ' ', NO_VOLUME},  // 7 CHANNEL
    {'A', ' ', NO_VOLUME},  // 8 CHANNEL_HIGHLIGHT
    {'Y', 'Y', 4},          // 9 SPELL
    {'C', 'C', NO_VOLUME},  // 10 NPC_FROM_START_BLOCK
    {'C', 'C', NO_VOLUME},  // 11 NPC_FROM
    {'L', ' ', NO_VOLUME},  // 12 NPC_TO
    {'R', 'R', NO_VOLUME},  // 13 GAMEMASTER_BROADCAST
    {'R', ' ', NO_VOLUME},  // 14 GAMEMASTER_CHANNEL
    {'R', 'R', NO_VOLUME},  // 15 GAMEMASTER_PRIVATE_FROM
    {'L', ' ', NO_VOLUME},  // 16 GAMEMASTER_PRIVATE_TO
    {'W', 'W', NO_VOLUME},  // 17 LOGIN
    {'R', 'R', NO_VOLUME},  // 18 ADMIN
    {'W', 'W', NO_VOLUME},  // 19 GAME
    {'R', 'R', NO_VOLUME},  // 20 GAME_HIGHLIGHT
    {' ', 'W', NO_VOLUME},  // 21 FAILURE
    {'G', 'G', NO_VOLUME},  // 22 LOOK
    {'W', ' ', NO_VOLUME},  // 23 DAMAGE_DEALED
    {'W', ' ', NO_VOLUME},  // 24 DAMAGE_RECEIVED
    {'W', ' ', NO_VOLUME},  // 25 HEAL
    {'W', ' ', NO_VOLUME},  // 26 EXP
    {'W', ' ', NO_VOLUME},  // 27 DAMAGE_OTHERS
    {'W', ' ', NO_VOLUME},  // 28 HEAL_OTHERS
    {'W', ' ', NO_VOLUME},  // 29 EXP_OTHERS
    {'W', 'W', NO_VOLUME},  // 30 STATUS
    {'G', 'G', NO_VOLUME},  // 31 LOOT
    {'G', 'G', NO_VOLUME},  // 32 TRADE_NPC
    {'W', ' ', NO_VOLUME},  // 33 GUILD
    {'G', 'G', NO_VOLUME},  // 34 PARTY_MANAGEMENT
    {'W', ' ', NO_VOLUME},  // 35 PARTY
    {' ', 'O', 3},          // 36 BARK_LOW
    {' ', 'O', 3},          // 37 BARK_LOUD
    {'W', 'W', NO_VOLUME},  // 38 REPORT
    {'G', 'G', NO_VOLUME},  // 39 HOTKEY_USE
    {' ', ' ', NO_VOLUME},  // 40 TUTORIAL_HINT
    {' ', ' ', NO_VOLUME},  // 41 THANKYOU
    {' ', ' ', NO_VOLUME},  // 42 MARKET
    {'W', ' ', NO_VOLUME},  // 43 MANA
    {'W', 'W', NO_VOLUME},  // 44 ACHIEVEMENT
    {' ', ' ', NO_VOLUME},  // 45 TOURNAMENT_DIALOG
    {'W', ' ', NO_VOLUME},  // 46 CHARACTER_TRACKING_CHANNEL
    {'W', ' ', NO_VOLUME},  // 47 TOURNAMENT_SCORE
    {'W', ' ', NO_VOLUME},  // 48 GAME_SERVERLOG
    {'W', 'W', NO_VOLUME},  // 49 BOOSTED_CREATURE
    {'W', 'W', NO_VOLUME},  // 50 OFFLINE_TRAINING_PROGRESS
    {'W', 'W', NO_VOLUME},  // 51 STORE
    {' ', 'O', 3},          // 52 POTION
    {'O', 'O', 3},          // 53 BARK_LOGGED
    {' ', 'W', NO_VOLUME},  // 54 MESSAGE_TO_CONFIRMED
}};

const QColor* paletteColor(char letter)
{
    switch (letter) {
    case 'Y':
        return &MESSAGE_COLOR_YELLOW;
    case 'C':
        return &MESSAGE_COLOR_CYAN;
    case 'L':
        return &MESSAGE_COLOR_LAVENDER;
    case 'G':
        return &MESSAGE_COLOR_GREEN;
    case 'A':
        return &MESSAGE_COLOR_GOLD;
    case 'R':
        return &MESSAGE_COLOR_RED;
    case 'W':
        return &MESSAGE_COLOR_WHITE;
    case 'O':
        return &MESSAGE_COLOR_ORANGE;
    default:
        return nullptr;
    }
}

int modeNumber(EChatmessageMode mode)
{
    return static_cast<int>(mode);
}

// Null for a mode outside the table.
const TModeRow* findRow(EChatmessageMode mode)
{
    const int index = modeNumber(mode);
    return index < CHATMESSAGE_MODE_COUNT ? &MODE_TABLE[static_cast<std::size_t>(index)] : nullptr;
}

QColor lookUpColor(EChatmessageMode mode, char TModeRow::*column, const char* errorText)
{
    const TModeRow* pRow = findRow(mode);
    const QColor* pColor = pRow != nullptr ? paletteColor(pRow->*column) : nullptr;
    if (pColor == nullptr)
        throw std::runtime_error(QString::fromLatin1(errorText).arg(modeNumber(mode)).toStdString());
    return *pColor;
}

}  // namespace

QColor getChatChannelColor(EChatmessageMode mode)
{
    return lookUpColor(mode, &TModeRow::channelColor, "No chat channel color selected for EChatmessageMode %1!");
}

QColor getTextOverlayColor(EChatmessageMode mode)
{
    return lookUpColor(mode, &TModeRow::overlayColor, "No text overlay color selected for EChatmessageMode %1!");
}

ESpeechVolume getSpeechVolume(EChatmessageMode mode)
{
    const TModeRow* pRow = findRow(mode);
    if (pRow == nullptr || pRow->speechVolume == NO_VOLUME)
        throw std::runtime_error(
            QStringLiteral("EChatmessageMode %1 has no speech volume!").arg(modeNumber(mode)).toStdString());
    return static_cast<ESpeechVolume>(pRow->speechVolume);
}

EChatmessageMode getChatmessageModeForSpeechVolume(ESpeechVolume volume)
{
    switch (volume) {
    case ESpeechVolume::WHISPER:
        return EChatmessageMode::WHISPER;
    case ESpeechVolume::SAY:
        return EChatmessageMode::SAY;
    case ESpeechVolume::YELL:
        return EChatmessageMode::YELL;
    default:
        throw std::runtime_error(QStringLiteral("ESpeechVolume %1 should not be converted to EChatmessageMode!")
                                     .arg(static_cast<int>(volume))
                                     .toStdString());
    }
}

}  // namespace marok::chat
