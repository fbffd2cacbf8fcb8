/*
 * Runs the stand-alone client config converter over short texts and checks the client options,
 * chat options, name lists and hotkey sets it produces. Each case builds its own converted object,
 * which does the whole conversion in its constructor and afterwards only hands out results. Simple
 * yes/no keys are covered by a parameterised table, other values by a list of lines with expected
 * numbers, and hotkeys by looking up single bindings. The order of lines within a text matters for
 * presets, which the last test shows by swapping two of them.
 */
#include "config/clientoption.h"
#include "config/defaulthotkeysets.h"
#include "config/hotkeyconstants.h"
#include "config/standaloneclientconfigconverter.h"

#include <QKeySequence>
#include <QTextStream>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace marok::config {
namespace {

// Runs the converter over the lines of a file the test writes.
class TConverted
{
public:
    // The lookup is handed to the converter before any line is read, since object hotkeys need it
    // during conversion. Cases without object hotkeys leave it empty.
    explicit TConverted(const QString& text, TStandAloneClientConfigConverter::TObjectTraitsLookup lookup = nullptr)
        : m_converter(std::move(lookup))
    {
        // QTextStream needs a pointer to a modifiable string that outlives it, hence the local
        // copy declared before the stream.
        QString copy = text;
        QTextStream stream(&copy, QIODevice::ReadOnly);
        m_converter.convert(stream);
    }
    // The accessors return references into the member converter, so they are valid only as long as
    // this object lives.
    const TClientOptions& options() const { return m_converter.getOptions(); }
    const THotkeyOptions& hotkeys() const { return m_converter.getHotkeyOptions(); }
    const TStandAloneClientConfigConverter& converter() const { return m_converter; }

private:
    TStandAloneClientConfigConverter m_converter;
};

QKeySequence key(const char* text)
{
    return QKeySequence::fromString(QLatin1String(text), QKeySequence::NativeText);
}

// Finds the setting bound to a key in one preset and chat mode. An empty result means either that
// the chat mode has no bindings or that the key is not among them. The setting is returned by
// value, so it outlives the local bindings it was found in.
std::optional<TMarokHotkeyActionSetting> binding(const THotkeyOptions& hotkeys, const QString& preset, uint8_t chatMode,
                                                 const QKeySequence& keySequence)
{
    const THotkeyBindingsPerChatMode bindings = hotkeys.getHotkeySet(preset);
    const auto mode = bindings.find(chatMode);
    if (mode == bindings.end())
        return std::nullopt;
    for (const auto& [sequence, setting] : mode->second) {
        if (sequence == keySequence)
            return setting;
    }
    return std::nullopt;
}

struct TFlagCase
{
    // Doubles as the generated test name, so it has to consist of letters, digits and underscores.
    const char* key;
    // One key may drive several options: CreatureMarks sets the marks of players and of creatures
    // together.
    std::vector<EClientOption> options;
    // True when the key states the opposite of the option, so that "AutoChaseOff = yes" turns
    // AutoChaseEnabled off.
    bool inverted;
};

class StandAloneFlagTest : public ::testing::TestWithParam<TFlagCase>
{
};

TEST_P(StandAloneFlagTest, YesAndAnythingElseSetTheOptions)
{
    // Only "yes" in any letter case counts as true. "1" and "yes!" sit in the list to show that
    // other texts set the option to false rather than leaving it at its default.
    for (const char* value : {"yes", "YeS", "no", "1", "yes!"}) {
        const bool flag = QString::fromLatin1(value).compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
        TConverted converted(QStringLiteral("%1 = %2\n").arg(QLatin1String(GetParam().key), QLatin1String(value)));
        // For AutoChaseOff with "yes", flag and inverted are both true, so the option must be
        // false; with "no" they differ and it must be true.
        for (const EClientOption option : GetParam().options)
            EXPECT_EQ(converted.options().getBoolOption(option), flag != GetParam().inverted)
                << GetParam().key << " = " << value << " -> " << clientOptionKey(option).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, StandAloneFlagTest,
    ::testing::Values(
        TFlagCase{"AutoChaseOff", {EClientOption::AutoChaseEnabled}, true},
        TFlagCase{"QuickLootAllCorpsesOnCoordinate", {EClientOption::QuickLootAllCorpsesOnCoordinateEnabled}, false},
        TFlagCase{"CooldownBar", {EClientOption::CooldownBarEnabled}, false},
        TFlagCase{"AskBeforeBuy", {EClientOption::StoreAskBeforeBuyingProducts}, false},
        TFlagCase{"StayLoggedDefault", {EClientOption::SessionRemainLoggedIn}, false},
        TFlagCase{"InfoMessages", {EClientOption::ConsoleShowInfoMessages}, false},
        TFlagCase{"EventMessages", {EClientOption::ConsoleShowEventMessages}, false},
        TFlagCase{"StatusMessages", {EClientOption::ConsoleShowStatusMessagesOwn}, false},
        TFlagCase{"StatusMsgOfOthers", {EClientOption::ConsoleShowStatusMessagesOfOthers}, false},
        TFlagCase{"TimeStamps", {EClientOption::ConsoleShowTimestamps}, false},
        TFlagCase{"Levels", {EClientOption::ConsoleShowLevels}, false},
        TFlagCase{"TextualEffects", {EClientOption::GameWindowShowTextualEffects}, false},
        TFlagCase{"PrivateMessages", {EClientOption::GameWindowShowPrivateMessages}, false},
        TFlagCase{"CreatureMarks", {EClientOption::PlayerShowMarks, EClientOption::CreatureShowMarks}, false},
        TFlagCase{"CreaturePvPFrames", {EClientOption::CombatShowFrames, EClientOption::CombatShowPvpFrames}, false},
        TFlagCase{"CreatureIcons", {EClientOption::CreatureShowNpcIcon}, false},
        TFlagCase{"LightEffects", {EClientOption::LightEffectsEnabled}, false},
        TFlagCase{"NoStretching", {EClientOption::GameWindowScaleOnlyByEvenMultiples}, false}),
    [](const auto& info) { return std::string(info.param.key); });

TEST(StandAloneConfigTest, ValuesOfTheOtherKeys)
{
    struct TCase
    {
        const char* line;
        EClientOption option;
        // Holds booleans as 0 or 1, integers and fractions alike. Negative numbers are markers: -1
        // and -2 stand for the classic and legacy control schemes, and -3 for a boolean that must
        // keep its default.
        double expected;
    };
    // The frame rate rows show several steps. 255 switches the limit off and leaves 200 as its
    // value, 300 becomes 44 (300 - 256) with the limit on, 5 is raised to 10, and "fast" gives 60.
    // Brightness 64 gives 0.5, and 9999 is capped at 1.0. The line "classiccontrol = YES" shows
    // that key names ignore letter case as well.
    const std::vector<TCase> cases = {
        {"ConfineFramerate = 255", EClientOption::FrameRateLimit, 200},
        {"ConfineFramerate = 255", EClientOption::FrameRateLimitEnabled, 0},
        {"ConfineFramerate = 300", EClientOption::FrameRateLimit, 44},
        {"ConfineFramerate = 300", EClientOption::FrameRateLimitEnabled, 1},
        {"ConfineFramerate = 5", EClientOption::FrameRateLimit, 10},
        {"ConfineFramerate = 5", EClientOption::FrameRateLimitEnabled, 1},
        {"ConfineFramerate = fast", EClientOption::FrameRateLimit, 60},
        {"BasicBrightness = 64", EClientOption::LightAmbientLevel, 0.5},
        {"BasicBrightness = 9999", EClientOption::LightAmbientLevel, 1.0},
        {"BasicBrightness = nan", EClientOption::LightAmbientLevel, 0.0},
        {"Antialiasing = yes", EClientOption::AntialiasingMode, 1},
        {"Antialiasing = no", EClientOption::AntialiasingMode, 0},
        {"CreatureInfo = 2", EClientOption::PlayerShowName, 1},
        {"CreatureInfo = 2", EClientOption::CreatureShowHealth, 1},
        {"CreatureInfo = 1", EClientOption::CreatureShowName, 0},
        {"CreatureInfo = 1", EClientOption::PlayerShowMana, 1},
        {"CreatureInfo = x", EClientOption::PlayerShowHealth, 0},
        {"classiccontrol = YES", EClientOption::ControlSchemeIndex, -1},
        {"ClassicControl = no", EClientOption::ControlSchemeIndex, -2},
        // Without the exact separator the line is skipped: the default stays.
        {"CooldownBar=yes", EClientOption::CooldownBarEnabled, -3},
        {"# CooldownBar = yes", EClientOption::CooldownBarEnabled, -3},
        {"CooldownBar = yes = no", EClientOption::CooldownBarEnabled, -3},
        {"CooldownBar  = yes", EClientOption::CooldownBarEnabled, -3},
    };
    // Gives the skipped lines something to compare with, so those rows hold whatever the default
    // of the option is.
    const TClientOptions defaults;
    for (const TCase& testCase : cases) {
        TConverted converted(QLatin1String(testCase.line));
        const TClientOptions& options = converted.options();
        const std::string name = testCase.line;
        // Picks the getter that fits the option's type. The markers follow the same split: -3 is
        // understood in the boolean branch only, -1 and -2 in the integer branch only.
        switch (clientOptionType(testCase.option)) {
        case EClientOptionType::Bool:
            if (testCase.expected == -3)
                EXPECT_EQ(options.getBoolOption(testCase.option), defaults.getBoolOption(testCase.option)) << name;
            else
                EXPECT_EQ(options.getBoolOption(testCase.option), testCase.expected != 0) << name;
            break;
        case EClientOptionType::Int:
            if (testCase.expected == -1)
                EXPECT_EQ(options.getControlScheme(), EControlScheme::Classic) << name;
            else if (testCase.expected == -2)
                EXPECT_EQ(options.getControlScheme(), EControlScheme::Legacy) << name;
            else
                EXPECT_EQ(options.getIntOption(testCase.option), testCase.expected) << name;
            break;
        default:
            // Compares as float with a tolerance, because the expected number is stored as a
            // double.
            EXPECT_FLOAT_EQ(options.getFloatOption(testCase.option), static_cast<float>(testCase.expected)) << name;
            break;
        }
    }
}

TEST(StandAloneConfigTest, OptionsNotInTheFileKeepTheirDefaultsButMoveAllIsOff)
{
    // A section header, an empty line, a blank line and an unknown key: none of them may change an
    // option or stop the conversion.
    TConverted converted(QStringLiteral("[Section]\n\n   \nUnknownKey = 3\n"));
    const TClientOptions defaults;
    // The expected options are the defaults with one change, as converting turns "move all" off
    // even when the file says nothing about it. The lambda returns a reference, so its object is
    // static and still exists once the lambda has returned.
    EXPECT_TRUE(converted.options().hasEqualOptionValues([&] {
        static TClientOptions expected;
        expected.copyOptionValuesFrom(defaults);
        expected.setBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll, false);
        return std::cref(expected);
    }()));
    // Without any hotkey line no preset is created, not even "Default".
    EXPECT_FALSE(converted.hotkeys().hasHotkeySets());
    EXPECT_TRUE(converted.converter().getChatOptions().openChannels.empty());
}

TEST(StandAloneConfigTest, ChannelsAndNameLists)
{
    // Channel numbers are cut to 16 bits before they are judged: 65539 becomes 3 (65539 - 65536)
    // and is kept. 12 and "x" are left out, and the repeated 5 is stored twice.
    TConverted converted(QStringLiteral("OpenChannel = 5\nOpenChannel = 12\nOpenChannel = 65539\nOpenChannel = 5\n"
                                        "OpenChannel = x\n"
                                        "Ignore = {\"Bad Guy\",\"Other\"}\nWhite = {\"Friend\"}\nWhite = \"NoBraces\"\n"
                                        "Ignore = {}\n"));
    EXPECT_EQ(converted.converter().getChatOptions().openChannels, (std::vector<uint16_t>{5, 3, 5}));
    // Names from several Ignore lines are collected in one list. An empty pair of braces still
    // adds one empty name, while a White line without braces adds nothing.
    EXPECT_EQ(converted.converter().getWhiteBlacklistOptions().blacklistedNames,
              (std::vector<QString>{"Bad Guy", "Other", ""}));
    EXPECT_EQ(converted.converter().getWhiteBlacklistOptions().whitelistedNames, (std::vector<QString>{"Friend"}));
}

TEST(StandAloneConfigTest, ChatHotkeyIsBoundInBothModesOfTheDefaultPreset)
{
    // In this raw string \n is a backslash and a letter, just as it stands in a file. At the end
    // of a text it means "send at once" and is removed from the text. Key numbers run in blocks of
    // twelve function keys: 0 is F1, 13 is Shift+F2 (12 + 1), and 36 lies past the third block.
    TConverted converted(QStringLiteral(R"x(Hotkey = (0,"hi\n",0,0,0)
Hotkey = (13,"say \"yes\"",0,0,0)
Hotkey = (1,"a,b",0,0,0)
Hotkey = (36,"late",0,0,0)
)x"));
    for (const uint8_t mode : {CHAT_MODE_OFF, CHAT_MODE_ON}) {
        const auto pF1 = binding(converted.hotkeys(), "Default", mode, key("F1"));
        // The ASSERT has to come before the accesses below, which would otherwise dereference an
        // empty optional.
        ASSERT_TRUE(pF1.has_value());
        EXPECT_EQ(pF1->chatText, QStringLiteral("hi"));
        EXPECT_TRUE(pF1->sendAutomatically);
        const auto pShiftF2 = binding(converted.hotkeys(), "Default", mode, key("Shift+F2"));
        ASSERT_TRUE(pShiftF2.has_value());
        EXPECT_EQ(pShiftF2->chatText, QStringLiteral("say \"yes\""));
        EXPECT_FALSE(pShiftF2->sendAutomatically);
        // The comma breaks the item count; key 36 has no key sequence.
        const THotkeyBindingsPerChatMode bindings = converted.hotkeys().getHotkeySet("Default");
        // Goes through the complete set, so "a,b" or "late" would be noticed under whichever key
        // they were bound. Bindings without chat text are passed over.
        for (const auto& [sequence, setting] : bindings.at(mode)) {
            if (!setting.chatText.isEmpty()) {
                EXPECT_TRUE(setting.chatText == QStringLiteral("hi")
                            || setting.chatText == QStringLiteral("say \"yes\""))
                    << sequence.toString().toStdString() << " " << setting.chatText.toStdString();
            }
        }
    }
    EXPECT_EQ(converted.hotkeys().hotkeySetNames(), (std::set<QString>{"Default"}));
}

TEST(StandAloneConfigTest, ObjectHotkeysTakeUseTypeLiquidAndTierFromTheObjectType)
{
    // Gives each trait its own object type: 100 is multi-use, 200 a liquid and 300 has upgrade
    // tiers. Other ids, such as 400, have none.
    const auto lookup = [](quint16 id) {
        THotkeyObjectTraits traits;
        traits.multiUse = id == 100;
        traits.liquid = id == 200;
        traits.upgradeClassified = id == 300;
        return traits;
    };
    // The fields are preset, key number, text, object type, an extra number and the use mode. The
    // extra number means a liquid or a tier depending on the object's traits: 7 for type 200 is a
    // liquid, 2 for type 300 a tier, and the 9 for type 400 is dropped. Modes 0 to 3 are tried in
    // turn, and "x" with the plain type 400 ends in Use.
    TConverted converted(QStringLiteral("HotkeyPreset = (\"Knight\",24,\"\",100,0,0)\n"
                                        "HotkeyPreset = (\"Knight\",25,\"\",100,0,1)\n"
                                        "HotkeyPreset = (\"Knight\",26,\"\",200,7,2)\n"
                                        "HotkeyPreset = (\"Knight\",27,\"\",300,2,3)\n"
                                        "HotkeyPreset = (\"Knight\",28,\"\",400,9,x)\n"
                                        "HotkeyPreset = (\"Knight\",29,\"\",0,0,0)\n"),
                         lookup);
    struct TExpected
    {
        const char* key;
        EHotkeyUseObjectType useType;
        quint16 objectTypeId;
        bool liquid;
        bool tier;
        // The liquid type for liquid rows, otherwise the upgrade tier, which must be 0 when the
        // object has no tiers.
        quint8 value;
    };
    const std::vector<TExpected> expected = {{"Ctrl+F1", EHotkeyUseObjectType::SelectUseTarget, 100, false, false, 0},
                                             {"Ctrl+F2", EHotkeyUseObjectType::UseOnTarget, 100, false, false, 0},
                                             {"Ctrl+F3", EHotkeyUseObjectType::UseOnYourself, 200, true, false, 7},
                                             {"Ctrl+F4", EHotkeyUseObjectType::Equip, 300, false, true, 2},
                                             {"Ctrl+F5", EHotkeyUseObjectType::Use, 400, false, false, 0}};
    for (const TExpected& entry : expected) {
        const auto pSetting = binding(converted.hotkeys(), "Knight", CHAT_MODE_OFF, key(entry.key));
        ASSERT_TRUE(pSetting.has_value()) << entry.key;
        EXPECT_EQ(pSetting->useType, entry.useType) << entry.key;
        EXPECT_EQ(pSetting->objectTypeId, entry.objectTypeId) << entry.key;
        EXPECT_EQ(pSetting->hasLiquid(), entry.liquid) << entry.key;
        EXPECT_EQ(pSetting->hasUpgradeTier(), entry.tier) << entry.key;
        // For Ctrl+F5 this proves that the 9 from the line did not slip into the tier.
        EXPECT_EQ(entry.liquid ? pSetting->liquidType : pSetting->upgradeTier, entry.value) << entry.key;
    }
    // Neither text nor object: not bound.
    EXPECT_FALSE(binding(converted.hotkeys(), "Knight", CHAT_MODE_OFF, key("Ctrl+F6")).has_value());
}

TEST(StandAloneConfigTest, ActivePresetBeforeItsHotkeysLeavesOutTheGlobalShortcuts)
{
    // Counted from the defaults instead of written as a number, so the test survives changes to
    // the shortcut list.
    const std::size_t globalShortcuts =
        defaultGlobalShortcutsBindings(GLOBAL_SHORTCUTS_HOTKEY_SET_NAME)[CHAT_MODE_OFF].size();
    // With a count of zero, the size comparison for the second text would hold for any preset and
    // prove nothing.
    ASSERT_GT(globalShortcuts, 0u);

    // Naming the active preset before its first hotkey line leaves the set with just the one
    // binding from the file.
    TConverted before(QStringLiteral("HotkeyActivePreset = \"Mine\"\nHotkeyPreset = (\"Mine\",0,\"a\",0,0,0)\n"
                                     "AutoSwitchPreset = no\n"));
    EXPECT_EQ(before.hotkeys().currentHotkeySetName(), QStringLiteral("Mine"));
    EXPECT_EQ(before.hotkeys().getHotkeySet("Mine")[CHAT_MODE_OFF].size(), 1u);
    EXPECT_FALSE(before.hotkeys().autoSwitchHotkeyPreset());

    // The same two lines in reverse order: the preset already exists when it is made active, and
    // it ends up with the global shortcuts as well.
    TConverted after(QStringLiteral("HotkeyPreset = (\"Mine\",0,\"a\",0,0,0)\nHotkeyActivePreset = \"Mine\"\n"));
    EXPECT_EQ(after.hotkeys().currentHotkeySetName(), QStringLiteral("Mine"));
    // A lower bound rather than an exact size, which leaves open whether F1 adds a binding or
    // shares a key with a shortcut.
    EXPECT_GE(after.hotkeys().getHotkeySet("Mine")[CHAT_MODE_OFF].size(), globalShortcuts);
    EXPECT_TRUE(binding(after.hotkeys(), "Mine", CHAT_MODE_ON, key("F1")).has_value());
    // This text has no AutoSwitchPreset line, so switching stays on, whereas the first text turned
    // it off.
    EXPECT_TRUE(after.hotkeys().autoSwitchHotkeyPreset());
}

}  // namespace
}  // namespace marok::config
