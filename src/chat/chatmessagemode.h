#pragma once

#include <QColor>

namespace marok::chat {

// The message mode of a chat line or on-map text; the same values, in the same order, as the
// protocol's chat message modes.
enum class EChatmessageMode : quint8 {
    NONE = 0,
    SAY = 1,
    WHISPER = 2,
    YELL = 3,
    PRIVATE_FROM = 4,
    PRIVATE_TO = 5,
    CHANNEL_MANAGEMENT = 6,
    CHANNEL = 7,
    CHANNEL_HIGHLIGHT = 8,
    SPELL = 9,
    NPC_FROM_START_BLOCK = 10,
    NPC_FROM = 11,
    NPC_TO = 12,
    GAMEMASTER_BROADCAST = 13,
    GAMEMASTER_CHANNEL = 14,
    GAMEMASTER_PRIVATE_FROM = 15,
    GAMEMASTER_PRIVATE_TO = 16,
    LOGIN = 17,
    ADMIN = 18,
    GAME = 19,
    GAME_HIGHLIGHT = 20,
    FAILURE = 21,
    LOOK = 22,
    DAMAGE_DEALED = 23,
    DAMAGE_RECEIVED = 24,
    HEAL = 25,
    EXP = 26,
    DAMAGE_OTHERS = 27,
    HEAL_OTHERS = 28,
    EXP_OTHERS = 29,
    STATUS = 30,
    LOOT = 31,
    TRADE_NPC = 32,
    GUILD = 33,
    PARTY_MANAGEMENT = 34,
    PARTY = 35,
    BARK_LOW = 36,
    BARK_LOUD = 37,
    REPORT = 38,
    HOTKEY_USE = 39,
    TUTORIAL_HINT = 40,
    THANKYOU = 41,
    MARKET = 42,
    MANA = 43,
    ACHIEVEMENT = 44,
    TOURNAMENT_DIALOG = 45,
    CHARACTER_TRACKING_CHANNEL = 46,
    TOURNAMENT_SCORE = 47,
    GAME_SERVERLOG = 48,
    BOOSTED_CREATURE = 49,
    OFFLINE_TRAINING_PROGRESS = 50,
    STORE = 51,
    POTION = 52,
    BARK_LOGGED = 53,
    MESSAGE_TO_CONFIRMED = 54,
};

constexpr int CHATMESSAGE_MODE_COUNT = 55;

// How far a spoken text carries; it decides a speech bubble's caption and upper-cases yells.
enum class ESpeechVolume : int {
    WHISPER = 0,
    SAY = 1,
    YELL = 2,
    BARK = 3,
    SPELL = 4,
};

// The three lookups throw std::runtime_error for a mode that has no such value.
QColor getChatChannelColor(EChatmessageMode mode);
QColor getTextOverlayColor(EChatmessageMode mode);
ESpeechVolume getSpeechVolume(EChatmessageMode mode);
// Whisper, say and yell only; throws std::runtime_error for the others.
EChatmessageMode getChatmessageModeForSpeechVolume(ESpeechVolume volume);

}  // namespace marok::chat
