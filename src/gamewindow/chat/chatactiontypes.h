#pragma once

// The game-action type ids and mouse areas the chat console publishes and handles.
namespace marok::gamewindow::chatactions {

enum EChatActionType : int {
    OPEN_CHANNEL = 43,
    CLOSE_CHANNEL = 45,
    CLOSE_CURRENT_CHANNEL = 46,
    SUBSCRIBE_TO_SERVER_LOG = 48,
    UNSUBSCRIBE_FROM_SERVER_LOG = 49,
    SHOW_AS_SECONDARY = 52,
    SELECT_AS_SECONDARY = 53,
    HIDE_SECONDARY = 54,
    TOGGLE_SERVER_LOG = 55,
    SAVE_CHANNEL = 56,
    SELECT_ALL_LINES = 57,
    SEND_CHAT_INPUT = 63,
    SET_CHAT_INPUT = 69,
    INVITE = 83,
    EXCLUDE = 84,
    NEXT_TAB = 107,
    PREVIOUS_TAB = 108,
    SELECT_ALL = 139,
    COPY = 140,
    COPY_TEXT_TO_CLIPBOARD = 141,
    OPEN_WHITE_BLACKLIST = 154,
    OPEN_EXIVA_OPTIONS = 155,
    RECENTLY_TRADED = 163,
    BROADCAST = 200,
    EXIVA_SUPPRESSED = 263,
};

// The mouse bindings' areas of the chat tabs and of the chat lines.
constexpr int CHAT_TAB_MOUSE_AREA = 4;
constexpr int CHAT_LINE_MOUSE_AREA = 5;

}  // namespace marok::gamewindow::chatactions
