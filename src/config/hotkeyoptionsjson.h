#pragma once

#include "config/hotkeyoptions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace marok::config {

// The JSON form of the hotkey options: the "hotkeyOptions" member of clientoptions.json and the
// embedded default hotkey sets. Key sequences travel in Qt's portable text format both ways.

// Longest chat text a hotkey may send, in UTF-16 code units.
constexpr int MAXIMUM_HOTKEY_CHAT_TEXT_LENGTH = 255;

QJsonObject hotkeyOptionsToJson(const THotkeyOptions& options);
// A chat text over the limit is cut to it, with a warning naming the binding or button; the
// rest reads as usual. Missing flags keep the defaults of a new THotkeyOptions. Bindings that
// repeat a key sequence of their set and mode collapse to the last, logged once per set and mode.
// A binding or mapping whose numbers name nothing it can hold is dropped, logged. Every binding
// and mapping lost so is counted in `pLostEntries` when given.
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& json, int* pLostEntries = nullptr);

QJsonObject hotkeySetToJson(const THotkeySet& hotkeySet);
// { "chatOff": [...], "chatOn": [...] }; bindings with an empty setting are left out.
QJsonObject hotkeyBindingsToJson(const THotkeyBindingsPerChatMode& bindings);

QJsonArray actionBarMappingsToJson(const TActionBarMappings& mappings);
// `setName` only names the set in warnings. A mapping of a bar or button outside the bars'
// numbers is dropped, logged and counted in `pDroppedEntries` when given.
TActionBarMappings actionBarMappingsFromJson(const QJsonArray& json, const QString& setName = QString(),
                                             int* pDroppedEntries = nullptr);

// Throws std::out_of_range for a use type outside the five known ones.
QJsonObject hotkeyActionSettingToJson(const TMarokHotkeyActionSetting& setting);
// Throws std::runtime_error "Hotkey chat text is too long." for a chat text over the limit.
TMarokHotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& json);

}  // namespace marok::config
