#include "optionsdirectory.h"

#include "main/testsupport.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace marok::config {
namespace {

using O = EClientOption;
using test::TOptionsDirectory;

const QString SET_NAME = QStringLiteral("Druid");
constexpr uint8_t ACTION_BAR = 1;

// What one client changes while both run: an option of its own, one hotkey and one button of the
// same set and action bar as the other.
struct TClientChange
{
    O option;
    const char* keySequence;
    const char* hotkeyText;
    uint8_t button;
    const char* buttonText;
};

const TClientChange FIRST_CHANGE{O::RememberLoginEmail, "Shift+F5", "first hotkey", 3, "first button"};
// F1 and button 5 are bound already in the set: the second changes them.
const TClientChange SECOND_CHANGE{O::PlayerHudShowArcs, "F1", "second hotkey", 5, "second button"};

TMarokHotkeyActionSetting chatSetting(const char* text)
{
    TMarokHotkeyActionSetting setting;
    setting.chatText = QLatin1String(text);
    return setting;
}

void applyChange(TClientOptions& client, const TClientChange& change)
{
    client.setBoolOption(change.option, !client.getBoolOption(change.option));
    THotkeyOptions hotkeys = client.getHotkeyOptions();
    hotkeys.addHotkey(SET_NAME, CHAT_MODE_OFF, QKeySequence(QLatin1String(change.keySequence)),
                      chatSetting(change.hotkeyText));
    TActionBarMappings mappings = hotkeys.getActionBarMappings(SET_NAME);
    mappings[ACTION_BAR][change.button] = chatSetting(change.buttonText);
    hotkeys.setActionBarMappings(SET_NAME, mappings);
    client.setHotkeyOptions(hotkeys);
}

// The close saves, and the application's end saves again.
void close(TClientOptions& client)
{
    client.saveToJsonFile();
    client.saveToJsonFile();
}

QJsonObject savedSet(const QJsonObject& document)
{
    return document.value("hotkeyOptions").toObject().value("hotkeySets").toObject().value(SET_NAME).toObject();
}

QString savedHotkeyText(const QJsonObject& document, const char* keySequence)
{
    for (const QJsonValue& binding : savedSet(document).value("chatOff").toArray()) {
        if (binding.toObject().value("keysequence").toString() == QLatin1String(keySequence))
            return binding.toObject().value("actionsetting").toObject().value("chatText").toString();
    }
    return QString();
}

QString savedButtonText(const QJsonObject& document, uint8_t button)
{
    const QJsonArray mappings = savedSet(document).value("actionBarOptions").toObject().value("mappings").toArray();
    for (const QJsonValue& mapping : mappings) {
        const QJsonObject entry = mapping.toObject();
        if (entry.value("actionBar").toInt() == ACTION_BAR && entry.value("actionButton").toInt() == button)
            return entry.value("actionsetting").toObject().value("chatText").toString();
    }
    return QString();
}

struct TCloseOrder
{
    const char* name;
    bool firstClosesFirst;
};
MAROK_PRINT_CASE_AS(TCloseOrder, testCase.name)

class TwoClientsClosingTest : public ::testing::TestWithParam<TCloseOrder>
{
};

// Two clients on one user-data folder: one changes its options and closes, the other presses Ok
// on its options page and closes, in either order. Every save writes only what its client
// changed over the file, so the file ends with both clients' changes, the hotkeys and buttons of
// the one set each kept by entry.
TEST_P(TwoClientsClosingTest, TheFileKeepsWhatEachChanged)
{
    TOptionsDirectory directory;
    // Each saves at its start, as the application does.
    const auto first = directory.loadStore();
    first->saveToJsonFile();
    const auto second = directory.loadStore();
    second->saveToJsonFile();
    const bool firstOptionBefore = first->getBoolOption(FIRST_CHANGE.option);
    const bool secondOptionBefore = second->getBoolOption(SECOND_CHANGE.option);

    applyChange(*first, FIRST_CHANGE);
    applyChange(*second, SECOND_CHANGE);
    second->saveToJsonFile();
    if (GetParam().firstClosesFirst) {
        close(*first);
        close(*second);
    } else {
        close(*second);
        close(*first);
    }

    const QJsonObject saved = directory.readDocumentObject();
    const QJsonObject options = saved.value("options").toObject();
    EXPECT_EQ(options.value(clientOptionKey(FIRST_CHANGE.option)), !firstOptionBefore);
    EXPECT_EQ(options.value(clientOptionKey(SECOND_CHANGE.option)), !secondOptionBefore);
    for (const TClientChange& change : {FIRST_CHANGE, SECOND_CHANGE}) {
        SCOPED_TRACE(change.hotkeyText);
        EXPECT_EQ(savedHotkeyText(saved, change.keySequence), QLatin1String(change.hotkeyText));
        EXPECT_EQ(savedButtonText(saved, change.button), QLatin1String(change.buttonText));
    }
    // What neither touched stays as both read it.
    EXPECT_EQ(savedButtonText(saved, 4), QStringLiteral("exori infir tera"));
    const auto reader = directory.loadStore();
    EXPECT_EQ(reader->toJson().object(), saved) << "the saved file reads back as something else";
}

INSTANTIATE_TEST_SUITE_P(Orders, TwoClientsClosingTest,
                         ::testing::Values(TCloseOrder{"FirstClosesFirst", true},
                                           TCloseOrder{"SecondClosesFirst", false}),
                         [](const ::testing::TestParamInfo<TCloseOrder>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace marok::config
