#pragma once

#include "config/hotkeyactionsetting.h"

#include <QKeySequence>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace marok::config {

// Chat modes a hotkey set binds keys for.
constexpr uint8_t CHAT_MODE_OFF = 0;
constexpr uint8_t CHAT_MODE_ON = 1;

// Action bars are numbered from 1 to ACTION_BAR_COUNT, their buttons from 1 to
// ACTION_BUTTONS_PER_BAR.
constexpr int ACTION_BAR_COUNT = 9;
constexpr int ACTION_BUTTONS_PER_BAR = 50;

using THotkeyBinding = std::pair<QKeySequence, TMarokHotkeyActionSetting>;
// In the order the bindings were added, at most one binding per key sequence.
using THotkeyBindingList = std::vector<THotkeyBinding>;
using THotkeyBindingsPerChatMode = std::map<uint8_t, THotkeyBindingList>;
// Action-bar number -> button index -> setting.
using TActionBarMappings = std::map<uint8_t, std::map<uint8_t, TMarokHotkeyActionSetting>>;

// One named hotkey preset: its key bindings per chat mode and the contents of its action bars.
struct THotkeySet
{
    THotkeyBindingsPerChatMode bindings{{CHAT_MODE_OFF, {}}, {CHAT_MODE_ON, {}}};
    TActionBarMappings actionBarMappings;

    // Bindings compare by key, not by the order they were added in.
    bool operator==(const THotkeySet& other) const;
    bool operator!=(const THotkeySet& other) const { return !(*this == other); }
};

// Whether both lists bind the same keys to equal settings, whatever order they were added in.
bool sameBindings(const THotkeyBindingList& first, const THotkeyBindingList& second);

inline bool THotkeySet::operator==(const THotkeySet& other) const
{
    if (actionBarMappings != other.actionBarMappings || bindings.size() != other.bindings.size()) {
        return false;
    }
    for (auto mine = bindings.begin(), theirs = other.bindings.begin(); mine != bindings.end(); ++mine, ++theirs) {
        if (mine->first != theirs->first || !sameBindings(mine->second, theirs->second)) {
            return false;
        }
    }
    return true;
}

}  // namespace marok::config
