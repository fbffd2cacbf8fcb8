/*
 * Checks how hotkey options are read from JSON and written back, and what the default hotkey sets
 * hold. JSON literals are parsed into objects and handed to the readers, whose results are
 * compared with settings built in code; writers are checked against expected objects or by reading
 * their output again. Single settings come first, then whole options with chat modes and action
 * bars, then the default sets, where global shortcuts are merged into named presets. The cases
 * also fix which input is dropped, narrowed or cut.
 */
#include "config/defaulthotkeysets.h"
#include "config/hotkeyoptionsjson.h"
#include "main/messagecapture.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>
#include <map>
#include <stdexcept>

namespace marok::config {
namespace {

QJsonObject parse(const char* json)
{
    // Malformed text gives a null document and so an empty object, which means a typo in a literal
    // shows up as missing members, not as a parse error.
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Starts from a default setting and lets the caller change a few members. The rest keep their
// defaults, so comparing with the result also proves that the reader set nothing else.
TMarokHotkeyActionSetting settingWith(const std::function<void(TMarokHotkeyActionSetting&)>& fill)
{
    TMarokHotkeyActionSetting setting;
    fill(setting);
    return setting;
}

TEST(HotkeyActionSettingJson, ReadsTheFirstKindPresent)
{
    // The kind is chosen by which member is present: chat text goes before an action, an action
    // before an object, and a liquid type before an upgrade tier. A chatText of 5 still selects
    // the chat kind, though its text stays at the default. Numbers are narrowed: 68567 is 65536 +
    // 3031 and 258 is 256 + 2, so that case expects object 3031 with liquid type 2. Use type names
    // are case-sensitive; "useontarget" leaves the default.
    const std::vector<std::pair<const char*, TMarokHotkeyActionSetting>> cases = {
        {R"({"chatText": "hi", "action": "Logout"})", settingWith([](auto& s) { s.chatText = "hi"; })},
        {R"({"chatText": 5, "sendAutomatically": true})", settingWith([](auto& s) { s.sendAutomatically = true; })},
        {R"({"action": "Logout", "useObject": 3031})", settingWith([](auto& s) { s.gameActionName = "Logout"; })},
        {R"({"useObject": 3031, "liquidType": 2, "upgradeTier": 1})",
         settingWith([](auto& s) { s.setObjectWithLiquidType(3031, 2); })},
        {R"({"useObject": 3031, "upgradeTier": 1, "useType": "Equip", "useEquipSmartMode": true})",
         settingWith([](auto& s) {
             s.setObjectWithUpgradeTier(3031, 1);
             s.useType = EHotkeyUseObjectType::Equip;
             s.smartMode = true;
         })},
        {R"({"useObject": 3031, "useType": "UseOnTarget", "useEquipSmartMode": true})", settingWith([](auto& s) {
             // Smart mode is expected to stay at its default here, because it is read for the
             // Equip use type and ignored for UseOnTarget.
             s.setObject(3031);
             s.useType = EHotkeyUseObjectType::UseOnTarget;
         })},
        {R"({"useObject": 3031, "useType": "useontarget"})", settingWith([](auto& s) { s.setObject(3031); })},
        {R"({"useObject": 68567, "liquidType": 258})",
         settingWith([](auto& s) { s.setObjectWithLiquidType(3031, 2); })},
        {R"({"passiveAbility": 3})", settingWith([](auto& s) { s.passiveAbility = 3; })},
        {R"({"unknown": 3})", TMarokHotkeyActionSetting()},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_TRUE(hotkeyActionSettingFromJson(parse(json)) == expected) << json;
    }
}

TEST(HotkeyActionSettingJson, WritesOnlyTheMembersOfItsKind)
{
    // Members that belong to the chosen kind are written even at their default value, such as
    // sendAutomatically false or useType "Use".
    const std::vector<std::pair<TMarokHotkeyActionSetting, const char*>> cases = {
        {settingWith([](auto& s) {
             // With two kinds filled in, the chat text wins and the action name is left out of the
             // JSON.
             s.chatText = "exura";
             s.gameActionName = "Logout";
         }),
         R"({"chatText": "exura", "sendAutomatically": false})"},
        {settingWith([](auto& s) { s.gameActionName = "Logout"; }), R"({"action": "Logout"})"},
        {settingWith([](auto& s) { s.setObjectWithLiquidType(268, 7); }),
         R"({"useObject": 268, "useType": "Use", "liquidType": 7})"},
        {settingWith([](auto& s) {
             // Equip adds useEquipSmartMode to the output; the liquid case above, with the use
             // type Use, has no such member.
             s.setObjectWithUpgradeTier(268, 2);
             s.useType = EHotkeyUseObjectType::Equip;
         }),
         R"({"useObject": 268, "useType": "Equip", "upgradeTier": 2, "useEquipSmartMode": false})"},
        {settingWith([](auto& s) { s.passiveAbility = 4; }), R"({"passiveAbility": 4})"},
        {TMarokHotkeyActionSetting(), R"({})"},
    };
    for (const auto& [setting, json] : cases) {
        // The whole objects are compared, so a surplus member fails as surely as a missing one,
        // while the order of members does not matter.
        EXPECT_EQ(hotkeyActionSettingToJson(setting), parse(json)) << json;
    }
}

QString chatTextOfLength(int length)
{
    return QString(length, QLatin1Char('x'));
}

TEST(HotkeyOptionsJson, ChatTextLimitHoldsForBindingsAndActionBarButtons)
{
    // Puts the same setting either on button 7 of bar 2 or on Ctrl+F5 with chat off, so that both
    // reading paths meet the same text.
    const auto optionsWith = [](const QString& text, bool onButton) {
        const QJsonObject setting{{"chatText", text}};
        QJsonObject set;
        if (onButton) {
            set.insert("actionBarOptions",
                       QJsonObject{{"mappings",
                                    QJsonArray{QJsonObject{
                                        {"actionBar", 2}, {"actionButton", 7}, {"actionsetting", setting}}}}});
        } else {
            set.insert("chatOff", QJsonArray{QJsonObject{{"keysequence", "Ctrl+F5"}, {"actionsetting", setting}}});
        }
        return QJsonObject{{"hotkeySets", QJsonObject{{"Mine", set}}}};
    };
    // Reads the text back from the place optionsWith put it. A missing bar, button or chat mode
    // makes at() throw, which fails the test.
    const auto chatTextOf = [](const THotkeyOptions& options, bool onButton) {
        if (onButton) {
            return options.getActionBarMappings(QStringLiteral("Mine")).at(2).at(7).chatText;
        }
        return options.getHotkeySet(QStringLiteral("Mine")).at(CHAT_MODE_OFF).front().second.chatText;
    };
    for (const bool onButton : {false, true}) {
        SCOPED_TRACE(onButton);
        // The capture has to exist before the options are read, since the warnings are raised
        // during reading.
        marok::test::TMessageCapture log;
        // 255 characters is the longest text that passes unchanged, and it must not cause a
        // warning.
        EXPECT_EQ(chatTextOf(hotkeyOptionsFromJson(optionsWith(chatTextOfLength(255), onButton)), onButton),
                  chatTextOfLength(255));
        EXPECT_TRUE(log.takeMessages(QtWarningMsg).isEmpty());

        // One character more is cut to the first 255, and the setting is kept rather than dropped.
        EXPECT_EQ(chatTextOf(hotkeyOptionsFromJson(optionsWith(chatTextOfLength(256), onButton)), onButton),
                  chatTextOfLength(255));
        const QStringList warnings = log.takeMessages(QtWarningMsg);
        // Must stop the test when the count is wrong, because first() needs a non-empty list.
        ASSERT_EQ(warnings.size(), 1);
        // The warning names the set and the exact button or key, so that a user can find the
        // shortened text.
        EXPECT_EQ(warnings.first(),
                  onButton ? "Hotkey set 'Mine', action bar 2 button 7: the chat text of 256 characters is longer "
                             "than 255; it was cut to 255"
                           : "Hotkey set 'Mine', chat off, Ctrl+F5: the chat text of 256 characters is longer than "
                             "255; it was cut to 255");
    }
}

TEST(HotkeyOptionsJson, ReadingRules)
{
    // In set "b" a later F5 replaces the earlier one and moves to the end: [F5 One, F6 Two]
    // becomes [F6 Two, F5 Three]. The last F6 entry has no known kind, so it is skipped and does
    // not wipe out Two. Wrong types, unreadable key names and empty settings each cost one entry,
    // not the whole list.
    const THotkeyOptions options = hotkeyOptionsFromJson(parse(R"({
        "currentHotkeySetName": "Missing",
        "hotkeySets": {
            "b": {"chatOff": [
                {"keysequence": "F5", "actionsetting": {"action": "One"}},
                {"keysequence": "F6", "actionsetting": {"action": "Two"}},
                {"keysequence": "F5", "actionsetting": {"action": "Three"}},
                {"keysequence": 5, "actionsetting": {"action": "Skipped"}},
                {"keysequence": "F7", "actionsetting": "Skipped"},
                {"keysequence": "NotAKey", "actionsetting": {"action": "Skipped"}},
                {"keysequence": "", "actionsetting": {"action": "Skipped"}},
                {"keysequence": ",blacklisted+$2", "actionsetting": {"action": "Skipped"}},
                {"keysequence": "F8, Nothing", "actionsetting": {"action": "Skipped"}},
                {"keysequence": "Ctrl+\u0000", "actionsetting": {"action": "Skipped"}},
                {"keysequence": "F6", "actionsetting": {"unknownKind": "Skipped"}},
                {"keysequence": "F9", "actionsetting": {}},
                "Skipped"
            ]},
            "A": {"actionBarOptions": {"mappings": [
                {"actionBar": 257, "actionButton": 3, "actionsetting": {"action": "Bar"}},
                {"actionBar": 1, "actionButton": "4", "actionsetting": {"action": "Skipped"}}
            ], "firstVisibleButtons": {}}}
        }
    })"));
    // A missing flag has the value of a new THotkeyOptions, the store's default.
    EXPECT_EQ(options.autoSwitchHotkeyPreset(), THotkeyOptions().autoSwitchHotkeyPreset());
    // The comparison above would still hold if the default changed; this line pins it to true.
    EXPECT_TRUE(options.autoSwitchHotkeyPreset());
    EXPECT_TRUE(options.showStaticHotkeysFirst());
    // "Missing" names no set, so an existing one is chosen: "A", although "b" stands first in the
    // text.
    EXPECT_EQ(options.currentHotkeySetName(), QStringLiteral("A"));
    const THotkeyBindingList chatOff = options.getHotkeySet(QStringLiteral("b")).at(CHAT_MODE_OFF);
    ASSERT_EQ(chatOff.size(), 2u);
    EXPECT_EQ(chatOff[0].second.gameActionName, QStringLiteral("Two"));
    EXPECT_EQ(chatOff[1].first, QKeySequence(QStringLiteral("F5")));
    EXPECT_EQ(chatOff[1].second.gameActionName, QStringLiteral("Three"));
    // Bar 257 is none of the bars: its mapping is dropped rather than moved to the bar of its low byte.
    const TActionBarMappings mappings = options.getActionBarMappings(QStringLiteral("A"));
    // 257 is 256 + 1, so its low byte would be bar 1. Unlike object ids, bar numbers are not
    // narrowed. The second mapping goes too, because its button is the string "4" and not a
    // number.
    EXPECT_TRUE(mappings.empty());
    // Set "A" lists no chat mode in the JSON, yet it still gets an entry for both.
    EXPECT_EQ(options.getHotkeySet(QStringLiteral("A")).size(), 2u);

    // Without any set there is nothing to fall back on, so the current name stays empty.
    EXPECT_EQ(hotkeyOptionsFromJson(QJsonObject()).currentHotkeySetName(), QString());
    // What was read is written and read back unchanged.
    EXPECT_TRUE(hotkeyOptionsFromJson(hotkeyOptionsToJson(options)) == options);
}

TEST(HotkeyOptionsJson, WriteThenReadRestoresEverythingButEmptySettings)
{
    THotkeyOptions options;
    options.setAutoSwitchHotkeyPreset(true);
    // Differs from the default of true seen in ReadingRules, so losing this flag on the way would
    // break the equality below.
    options.setShowStaticHotkeysFirst(false);
    TMarokHotkeyActionSetting equip;
    equip.setObjectWithUpgradeTier(3031, 2);
    equip.useType = EHotkeyUseObjectType::Equip;
    // Survives the round trip because the use type is Equip; for other use types the reader
    // ignores it.
    equip.smartMode = true;
    TMarokHotkeyActionSetting chat;
    chat.chatText = QStringLiteral("exura vita");
    chat.sendAutomatically = true;
    TMarokHotkeyActionSetting walk;
    walk.gameActionName = QStringLiteral("GoNorth");
    const QString set = QStringLiteral("Mine");
    for (const char* key : {"Num+Enter", "Shift+Backtab", "Alt+PgDown", "Ctrl+Shift+F12", "Esc"}) {
        // Portable text does not depend on the language or platform, so these names give the same
        // keys everywhere.
        options.addHotkey(set, CHAT_MODE_OFF, QKeySequence::fromString(QLatin1String(key), QKeySequence::PortableText),
                          walk);
    }
    options.addHotkey(set, CHAT_MODE_ON, QKeySequence(QStringLiteral("F1")), chat);
    TActionBarMappings mappings;
    mappings[4][12] = equip;
    mappings[9][50] = chat;
    options.setActionBarMappings(set, mappings);
    options.setCurrentHotkeySetName(set);
    // A set with no bindings and no buttons must survive as well.
    options.setHotkeySet(QStringLiteral("Other"), THotkeySet());

    const THotkeyOptions restored = hotkeyOptionsFromJson(hotkeyOptionsToJson(options));
    EXPECT_TRUE(restored == options);

    THotkeyOptions withEmpty = options;
    // A binding with a default setting has no kind to write, so F9 must be gone after the round
    // trip.
    withEmpty.addHotkey(set, CHAT_MODE_OFF, QKeySequence(QStringLiteral("F9")), TMarokHotkeyActionSetting());
    TActionBarMappings emptyButton = mappings;
    // Bar 1 holds nothing but this empty button, and the result must equal options, whose mappings
    // have no bar 1.
    emptyButton[1][1] = TMarokHotkeyActionSetting();
    withEmpty.setActionBarMappings(set, emptyButton);
    EXPECT_TRUE(hotkeyOptionsFromJson(hotkeyOptionsToJson(withEmpty)) == options);
}

TEST(HotkeyOptionsJson, AClearedChatModeIsWrittenAsAnEmptyList)
{
    THotkeyOptions options;
    options.clearHotkeys(QStringLiteral("Mine"), CHAT_MODE_ON);
    const QJsonObject set = hotkeyOptionsToJson(options)["hotkeySets"].toObject()["Mine"].toObject();
    // A missing member would be an undefined value, which is not equal to an empty array, so this
    // also proves that "chatOn" was written.
    EXPECT_EQ(set["chatOn"], QJsonArray());
}

TEST(DefaultHotkeySets, EmbeddedDocumentHoldsTheGlobalShortcutsAndFourPresets)
{
    const THotkeyBindingsPerChatMode global = defaultGlobalShortcutsBindings(QStringLiteral("GlobalShortcuts"));
    // These counts follow the embedded document and change with it when a global shortcut is added
    // or removed.
    ASSERT_EQ(global.at(CHAT_MODE_OFF).size(), 61u);
    ASSERT_EQ(global.at(CHAT_MODE_ON).size(), 52u);
    EXPECT_EQ(global.at(CHAT_MODE_ON).front().first, QKeySequence(QStringLiteral("Ctrl+A")));
    EXPECT_EQ(global.at(CHAT_MODE_ON).front().second.gameActionName, QStringLiteral("SelectAll"));
    for (const auto& [chatMode, bindings] : global) {
        for (const auto& [keySequence, setting] : bindings) {
            // An empty sequence means that Qt could not read the key's name; the action name in
            // the message tells which entry it was.
            EXPECT_FALSE(keySequence.isEmpty()) << setting.gameActionName.toStdString();
        }
    }

    const std::vector<std::pair<const char*, std::vector<const char*>>> presets = {
        {"Knight", {"exura infir ico"}},
        {"Paladin", {"exura infir", "exevo infir con"}},
        {"Sorcerer", {"exura infir", "exori infir vis", "exevo infir flam hur"}},
        {"Druid", {"exura infir", "exori infir tera", "exevo infir frigo hur"}},
    };
    for (const auto& [name, spells] : presets) {
        SCOPED_TRACE(name);
        const THotkeySet preset = defaultGlobalShortcuts(QLatin1String(name));
        EXPECT_EQ(preset.bindings, global);
        const auto& buttons = preset.actionBarMappings.at(1);
        // Two object buttons come before the spells, which makes 3 buttons for Knight and 5 for
        // Sorcerer.
        ASSERT_EQ(buttons.size(), 2 + spells.size());
        EXPECT_EQ(buttons.at(1).objectTypeId, 7876);
        EXPECT_EQ(buttons.at(1).useType, EHotkeyUseObjectType::UseOnYourself);
        EXPECT_EQ(buttons.at(2).objectTypeId, 268);
        for (std::size_t index = 0; index < spells.size(); ++index) {
            // Buttons count from 1 and the first two are taken, so index 0 is button 3 and
            // Sorcerer's last spell, index 2, is button 5.
            const TMarokHotkeyActionSetting& spell = buttons.at(static_cast<uint8_t>(3 + index));
            EXPECT_EQ(spell.chatText, QLatin1String(spells[index]));
            EXPECT_TRUE(spell.sendAutomatically);
        }
    }
    // An unknown preset name gives an empty set, without the global shortcuts.
    EXPECT_EQ(defaultGlobalShortcuts(QStringLiteral("Unknown")), THotkeySet());
}

TEST(DefaultHotkeySets, GlobalShortcutsWinOverAPresetsOwnKey)
{
    const THotkeyOptions options = defaultHotkeyOptionsFromDocument(R"({"hotkeySets": {
        "GlobalShortcuts": {"chatOff": [{"keysequence": "F1", "actionsetting": {"action": "Global"}}]},
        "Knight": {"chatOff": [{"keysequence": "F1", "actionsetting": {"action": "Own"}},
                               {"keysequence": "F2", "actionsetting": {"action": "Kept"}}]}}})");
    // The global F1 replaces the preset's own and is appended: [F1 Own, F2 Kept] becomes [F2 Kept,
    // F1 Global].
    const THotkeyBindingList knight = options.getHotkeySet(QStringLiteral("Knight")).at(CHAT_MODE_OFF);
    ASSERT_EQ(knight.size(), 2u);
    EXPECT_EQ(knight[0].second.gameActionName, QStringLiteral("Kept"));
    EXPECT_EQ(knight[1].second.gameActionName, QStringLiteral("Global"));
}

TEST(DefaultHotkeySets, MergedPresetBindsTheGlobalShortcuts)
{
    const THotkeyBindingList chatOff = defaultGlobalShortcutsBindings(QStringLiteral("Knight")).at(CHAT_MODE_OFF);
    const std::map<QKeySequence, TMarokHotkeyActionSetting> byKey(chatOff.begin(), chatOff.end());
    const std::pair<const char*, const char*> expected[] = {{"F1", "TriggerActionButton_1.1"},
                                                            {"F12", "TriggerActionButton_1.12"},
                                                            {"W", "GoNorth"},
                                                            {"Shift+Backtab", "PreviousChannel"},
                                                            {"Num+Enter", "ChatModeTemporaryOn"}};
    for (const auto& [keyText, actionName] : expected) {
        const auto binding = byKey.find(QKeySequence::fromString(QLatin1String(keyText), QKeySequence::PortableText));
        // Ends the test before the end iterator would be dereferenced below.
        ASSERT_NE(binding, byKey.end()) << keyText;
        EXPECT_EQ(binding->second.gameActionName, QLatin1String(actionName)) << keyText;
    }
}

TEST(DefaultHotkeySets, AnUnparsableDocumentThrows)
{
    try {
        // The text breaks off after the colon, so parsing has to fail.
        defaultHotkeyOptionsFromDocument(R"({"hotkeySets": )");
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        // The catch block is there to compare the message too; an exception of another type would
        // leave the test and be reported by gtest.
        EXPECT_STREQ(error.what(), "Json parse error for global shortcuts");
    }
}

}  // namespace
}  // namespace marok::config
