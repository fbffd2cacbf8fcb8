/*
 * Checks which text a hotkey action setting shows to the player and how its fields decide what it
 * is. Descriptions run through Qt's translation, so the fixture installs a translator with known
 * texts for the length of a test. Whether an action name means an action-bar button is decided by
 * a catalogue, either passed to descriptionText or installed with setHotkeyActionCatalogue; an
 * installed one stays in force for later calls, so it has to be taken out again. The remaining
 * tests cover the standard catalogue's limits and the setters and queries of the setting itself.
 */
#include "config/hotkeyactioncatalogue.h"
#include "config/hotkeyactionsetting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include <functional>

namespace marok::config {
namespace {

// Translates a fixed set of ids, the way a loaded translation file would.
class TFixedTranslator : public QTranslator
{
public:
    explicit TFixedTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
    }

    // The base class calls itself empty as long as no translation file was loaded into it, and
    // this translator never loads one.
    bool isEmpty() const override { return false; }

    // Only the id counts; context, disambiguation and number are ignored. An unknown id gives a
    // null string, on which Qt asks the next translator and in the end returns the id itself.
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        return m_texts.value(QString::fromUtf8(sourceText));
    }

private:
    QHash<QString, QString> m_texts;
};

// Installing needs an existing application object. The application keeps only a pointer to
// m_translator, so TearDown takes it out before the member is destroyed with the fixture.
class HotkeyActionSettingDescription : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    TFixedTranslator m_translator{{
        {QStringLiteral("hotkey_use_object"), QStringLiteral("Use object")},
        {QStringLiteral("hotkey_use_object_on_target"), QStringLiteral("Use on target")},
        {QStringLiteral("hotkey_equip_object"), QStringLiteral("Equip")},
        {QStringLiteral("hotkey_empty"), QStringLiteral("Empty")},
        {QStringLiteral("label_gameactionidentifier_Logout"), QStringLiteral("Log out")},
        {QStringLiteral("left"), QStringLiteral("Left")},
        {QStringLiteral("bottom"), QStringLiteral("Bottom")},
        {QStringLiteral("actionbar"), QStringLiteral("Action Bar")},
        {QStringLiteral("actionbar_button_identifier"), QStringLiteral("%1.%2")},
    }};
};

// Lets a case name just the fields that differ from a default setting, within a single expression.
TMarokHotkeyActionSetting settingWith(const std::function<void(TMarokHotkeyActionSetting&)>& fill)
{
    TMarokHotkeyActionSetting setting;
    fill(setting);
    return setting;
}

// The cases fix an order of precedence: chat text comes before an object, an object before a game
// action name, and a setting with none of these reads as empty.
TEST_F(HotkeyActionSettingDescription, DescribesEachKindOfSetting)
{
    const std::vector<std::pair<TMarokHotkeyActionSetting, QString>> cases = {
        {settingWith([](auto& s) {
             // The object id is assigned directly, since the object setters used in
             // ObjectSettersResetTheOtherObjectDetails clear the chat text that has to win here.
             s.chatText = QStringLiteral("exura");
             s.objectTypeId = 268;
             s.useType = EHotkeyUseObjectType::UseOnTarget;
         }),
         QStringLiteral("exura")},
        {settingWith([](auto& s) {
             s.setObject(268);
             s.useType = EHotkeyUseObjectType::UseOnTarget;
             // Has a label of its own, "Log out", so the expected "Use on target" shows that the
             // object wins.
             s.gameActionName = QStringLiteral("Logout");
         }),
         QStringLiteral("Use on target")},
        {settingWith([](auto& s) { s.setObject(268); }), QStringLiteral("Use object")},
        {settingWith([](auto& s) {
             s.setObject(268);
             // A use type without a text of its own yields a fixed message instead of an
             // exception.
             s.useType = static_cast<EHotkeyUseObjectType>(9);
         }),
         QStringLiteral("invalid use object type")},
        {TMarokHotkeyActionSetting(), QStringLiteral("Empty")},
        {settingWith([](auto& s) { s.passiveAbility = 2; }), QString()},
        {settingWith([](auto& s) { s.gameActionName = QStringLiteral("Logout"); }), QStringLiteral("Log out")},
        {settingWith([](auto& s) { s.gameActionName = QStringLiteral("NoSuchAction"); }),
         QStringLiteral("NoSuchAction")},
        {settingWith([](auto& s) { s.gameActionName = QStringLiteral("TriggerActionButton_4.3"); }),
         QStringLiteral("Left Action Bar: 4.03")},
        {settingWith([](auto& s) { s.gameActionName = QStringLiteral("TriggerActionButton_2.12"); }),
         QStringLiteral("Bottom Action Bar: 2.12")},
    };
    // In the last two cases the button number is padded to two digits: "4.3" becomes "4.03", while
    // "2.12" stays. The side in front comes from the bar, bar 4 being on the left and bar 2 at the
    // bottom.
    for (const auto& [setting, expected] : cases) {
        EXPECT_EQ(setting.descriptionText(), expected);
    }
}

// Goes through the three ways to a catalogue: passed as an argument, installed for calls without
// an argument, and the standard one that is back in use after nullptr.
TEST_F(HotkeyActionSettingDescription, AnInstalledCatalogueDecidesWhatIsAButtonTrigger)
{
    class TNoTriggers : public IHotkeyActionCatalogue
    {
    public:
        std::optional<TActionButtonTrigger> actionButtonTrigger(const QString&) const override { return {}; }
        EActionBarSide actionBarSide(uint8_t) const override { return EActionBarSide::None; }
    };
    TMarokHotkeyActionSetting setting;
    setting.gameActionName = QStringLiteral("TriggerActionButton_4.3");
    // With no trigger recognised, the name is treated as an ordinary action; it has no label, so
    // the name itself is shown.
    EXPECT_EQ(setting.descriptionText(TNoTriggers()), QStringLiteral("TriggerActionButton_4.3"));
    setHotkeyActionCatalogue(std::make_shared<TNoTriggers>());
    EXPECT_EQ(setting.descriptionText(), QStringLiteral("TriggerActionButton_4.3"));
    // Without this the catalogue would stay installed, and later tests that expect button names
    // would get the raw action name.
    setHotkeyActionCatalogue(nullptr);
    EXPECT_EQ(setting.descriptionText(), QStringLiteral("Left Action Bar: 4.03"));
}

// Bars run from 1 to 9 and buttons from 1 to 50. The number has to be in its plain form, so "1.01"
// is refused although it could be read as button 1, and the prefix is case-sensitive.
TEST(StandardHotkeyActionCatalogue, KnowsTheButtonTriggersOfNineBarsWithFiftyButtons)
{
    const TStandardHotkeyActionCatalogue catalogue;
    // The expected pair is the bar followed by the button; nullopt means that the name is no
    // trigger.
    const std::vector<std::pair<const char*, std::optional<std::pair<int, int>>>> names = {
        {"TriggerActionButton_1.1", std::make_pair(1, 1)}, {"TriggerActionButton_9.50", std::make_pair(9, 50)},
        {"TriggerActionButton_10.1", std::nullopt},        {"TriggerActionButton_1.51", std::nullopt},
        {"TriggerActionButton_1.01", std::nullopt},        {"TriggerActionButton_0.1", std::nullopt},
        {"triggeractionbutton_1.1", std::nullopt},         {"Logout", std::nullopt},
    };
    for (const auto& [name, expected] : names) {
        const auto trigger = catalogue.actionButtonTrigger(QLatin1String(name));
        // Stops the test on a difference, because the checks below read the expected pair, which
        // is empty for a refused name.
        ASSERT_EQ(trigger.has_value(), expected.has_value()) << name;
        if (trigger) {
            EXPECT_EQ(trigger->actionBar, expected->first) << name;
            EXPECT_EQ(trigger->buttonIndex, expected->second) << name;
        }
    }
    // Probes the edges of the three groups of bars: 1 to 3 at the bottom, 4 to 6 on the left, 7 to
    // 9 on the right. Bars 0 and 10 lie outside and have no side.
    const std::vector<std::pair<int, EActionBarSide>> sides = {{0, EActionBarSide::None},   {1, EActionBarSide::Bottom},
                                                               {3, EActionBarSide::Bottom}, {4, EActionBarSide::Left},
                                                               {6, EActionBarSide::Left},   {7, EActionBarSide::Right},
                                                               {9, EActionBarSide::Right},  {10, EActionBarSide::None}};
    for (const auto& [bar, side] : sides) {
        EXPECT_EQ(catalogue.actionBarSide(static_cast<uint8_t>(bar)), side) << bar;
    }
}

TEST(HotkeyActionSetting, ObjectSettersResetTheOtherObjectDetails)
{
    TMarokHotkeyActionSetting setting;
    setting.chatText = QStringLiteral("hi");
    setting.setObjectWithUpgradeTier(3031, 2);
    EXPECT_TRUE(setting.chatText.isEmpty());
    EXPECT_TRUE(setting.hasUpgradeTier());
    EXPECT_FALSE(setting.hasLiquid());
    // The same object id is set again, this time with a liquid: the tier 2 from before falls back
    // to 0, as a setting holds one of the two details at a time.
    setting.setObjectWithLiquidType(3031, 5);
    EXPECT_TRUE(setting.hasLiquid());
    EXPECT_FALSE(setting.hasUpgradeTier());
    EXPECT_EQ(setting.upgradeTier, 0);
    EXPECT_EQ(setting.liquidType, 5);

    TMarokHotkeyActionSetting chat;
    chat.chatText = QStringLiteral("hi");
    // Object id 0 stands for no object, so the call neither clears the chat text nor records the
    // liquid.
    chat.setObjectWithLiquidType(0, 1);
    EXPECT_EQ(chat.chatText, QStringLiteral("hi"));
    EXPECT_FALSE(chat.hasLiquid());
}

// A movement action is recognised by its exact name in gameActionName: "gonorth" fails for its
// case, and the same word as chat text does not count.
TEST(HotkeyActionSetting, MovementActionsAndEmptiness)
{
    for (const char* name : {"GoNorth", "GoSouthEast", "StopPlayer"}) {
        EXPECT_TRUE(settingWith([&](auto& s) { s.gameActionName = QLatin1String(name); }).isPlayerMovementAction());
    }
    EXPECT_FALSE(settingWith([](auto& s) { s.gameActionName = QStringLiteral("Logout"); }).isPlayerMovementAction());
    EXPECT_FALSE(
        settingWith([](auto& s) { s.gameActionName = QStringLiteral("ToggleMounted"); }).isPlayerMovementAction());
    EXPECT_FALSE(settingWith([](auto& s) { s.gameActionName = QStringLiteral("gonorth"); }).isPlayerMovementAction());
    EXPECT_FALSE(TMarokHotkeyActionSetting().isPlayerMovementAction());
    EXPECT_FALSE(settingWith([](auto& s) { s.chatText = QStringLiteral("GoNorth"); }).isPlayerMovementAction());
    EXPECT_TRUE(TMarokHotkeyActionSetting().isEmpty());
    // Sending automatically only modifies a chat text, so the flag alone leaves the setting empty,
    // whereas a passive ability fills it.
    EXPECT_TRUE(settingWith([](auto& s) { s.sendAutomatically = true; }).isEmpty());
    EXPECT_FALSE(settingWith([](auto& s) { s.passiveAbility = 1; }).isEmpty());
}

}  // namespace
}  // namespace marok::config
