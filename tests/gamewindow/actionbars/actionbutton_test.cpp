// One action button: what a click publishes, how assignments and clearing signal, the cooldown
// display of each progress kind and the exact tooltip of each kind of button.
#include "actionbartexts.h"

#include "appearances/animationinfo.h"
#include "appearances/appearanceinstancefactory.h"
#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "gameactions/interfaceactions.h"
#include "gamewindow/actionbars/actionbuttoncontroller.h"
#include "gamewindow/actionbars/actionbuttontooltip.h"
#include "kitappearances.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace actionbutton_test {

using marok::appearances::TObjectAppearanceInstanceTypeID;
using marok::config::EHotkeyUseObjectType;
using marok::gamewindow::TActionButtonController;

constexpr quint16 KIT_PELT = 140;
constexpr quint16 KIT_HELM = 130;
constexpr quint16 KIT_BLADE = 114;
constexpr quint16 SPELL_EXURA = 1;
constexpr quint16 SPELL_ADURA_GRAN = 4;
constexpr quint16 SPELL_UTEVO_RES = 9;
constexpr quint16 SPELL_NOT_IN_TABLE = 9999;

class ActionButtonTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_pButton = std::make_unique<TActionButtonController>(&m_spells, &m_passives, 2, 7);
        QObject::connect(m_pButton.get(), &TActionButtonController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             m_actions.push_back(std::move(pAction));
                         });
        QObject::connect(m_pButton.get(), &TActionButtonController::changed, [this] { m_signals << "changed"; });
        QObject::connect(m_pButton.get(), &TActionButtonController::appearanceChanged,
                         [this] { m_signals << "appearanceChanged"; });
        QObject::connect(
            m_pButton.get(), &TActionButtonController::cooldownChanged,
            [this](int percent, int value, bool isDuration) {
                m_signals
                    << QStringLiteral("cooldown(%1,%2,%3)").arg(percent).arg(value).arg(isDuration ? "true" : "false");
            });
    }

    std::shared_ptr<marok::appearances::TAppearanceInstance> object(quint16 typeId, quint8 tier = 0) const
    {
        TObjectAppearanceInstanceTypeID identity;
        identity.typeId = typeId;
        if (tier != 0) {
            identity.kind = TObjectAppearanceInstanceTypeID::Upgradeable;
            identity.tier = tier;
        }
        return m_factory.createObjectFromTypeID(identity, marok::appearances::TAnimationInfo());
    }

    QStringList takeSignals()
    {
        QStringList taken = m_signals;
        m_signals.clear();
        return taken;
    }

    marok::game::TSpellInfoStorage m_spells;
    marok::game::TPassiveAbilityInfoStorage m_passives;
    marok::appearances::TAppearanceInstanceFactory m_factory{marok::test::appearances::sharedKitAppearances()};
    std::unique_ptr<TActionButtonController> m_pButton;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_actions;
    QStringList m_signals;
};

TEST_F(ActionButtonTest, ButtonTable)
{
    struct TCase
    {
        const char* name;
        std::function<void(ActionButtonTest&)> run;
    };
    const TCase cases[] = {
        {"a click on an empty button publishes 234 with its bar and button",
         [](ActionButtonTest& test) {
             test.m_pButton->onTriggered();
             ASSERT_EQ(test.m_actions.size(), 1U);
             ASSERT_EQ(test.m_actions[0]->getType(), 234);
             const auto& triggered = static_cast<const marok::gameactions::TGameActionActionButtonTriggered&>(
                 *test.m_actions[0]);
             EXPECT_EQ(triggered.getActionBar(), 2);
             EXPECT_EQ(triggered.getButtonIndex(), 7);
         }},
        {"a click on a disabled button publishes 234 all the same",
         [](ActionButtonTest& test) {
             test.m_pButton->assignText(QStringLiteral("hi"), true);
             test.m_pButton->setEnabled(false);
             test.m_pButton->onTriggered();
             ASSERT_EQ(test.m_actions.size(), 1U);
             EXPECT_EQ(test.m_actions[0]->getType(), 234);
         }},
        {"assignText with equal values emits nothing",
         [](ActionButtonTest& test) {
             test.m_pButton->assignText(QStringLiteral("hi"), true);
             test.takeSignals();
             test.m_pButton->assignText(QStringLiteral("hi"), true);
             EXPECT_TRUE(test.takeSignals().isEmpty());
         }},
        {"assignText with another flag clears first, then announces the text",
         [](ActionButtonTest& test) {
             test.m_pButton->assignText(QStringLiteral("hi"), true);
             test.takeSignals();
             test.m_pButton->assignText(QStringLiteral("hi"), false);
             EXPECT_EQ(test.takeSignals(),
                       (QStringList{QStringLiteral("cooldown(0,0,true)"), QStringLiteral("changed"),
                                    QStringLiteral("appearanceChanged"), QStringLiteral("changed")}));
             EXPECT_FALSE(test.m_pButton->getSendAutomatically());
         }},
        {"clearing keeps smart mode and hotkeys and gives use type 3 and enabled",
         [](ActionButtonTest& test) {
             test.m_pButton->assignObject(test.object(KIT_HELM), EHotkeyUseObjectType::Equip, true);
             test.m_pButton->setKeySequences({QKeySequence(Qt::Key_F1)});
             test.m_pButton->setEnabled(false);
             test.m_pButton->clearAction();
             EXPECT_EQ(test.m_pButton->getType(), TActionButtonController::EMPTY);
             EXPECT_TRUE(test.m_pButton->getUseEquipSmartMode());
             EXPECT_EQ(test.m_pButton->getKeySequences(), std::vector<QKeySequence>{QKeySequence(Qt::Key_F1)});
             EXPECT_EQ(test.m_pButton->getUseObjectType(), EHotkeyUseObjectType::SelectUseTarget);
             EXPECT_TRUE(test.m_pButton->isEnabled());
             EXPECT_EQ(test.m_pButton->getObjectId(), 0U);
         }},
        {"isEquipeAction only for an object with use type 4",
         [](ActionButtonTest& test) {
             test.m_pButton->assignObject(test.object(KIT_HELM), EHotkeyUseObjectType::Equip, false);
             EXPECT_TRUE(test.m_pButton->isEquipeAction());
             test.m_pButton->assignObject(test.object(KIT_HELM), EHotkeyUseObjectType::Use, false);
             EXPECT_FALSE(test.m_pButton->isEquipeAction());
             test.m_pButton->assignText(QStringLiteral("Equip"), false);
             EXPECT_FALSE(test.m_pButton->isEquipeAction());
         }},
        {"spellIconUrl is empty for spell 0 and for an id missing from the table",
         [](ActionButtonTest& test) {
             test.m_pButton->assignSpell(0, QString());
             EXPECT_EQ(test.m_pButton->getSpellIconUrl(), QString());
             test.m_pButton->assignSpell(SPELL_NOT_IN_TABLE, QString());
             EXPECT_EQ(test.m_pButton->getType(), TActionButtonController::SPELL);
             EXPECT_EQ(test.m_pButton->getSpellIconUrl(), QString());
             test.m_pButton->assignSpell(SPELL_EXURA, QString());
             EXPECT_EQ(test.m_pButton->getSpellIconUrl(), QStringLiteral("image://spell-icons-32x32/5"));
         }},
        {"an equal object keeps the button as it is, another count does not",
         [](ActionButtonTest& test) {
             test.m_pButton->assignObject(test.object(KIT_BLADE, 1), EHotkeyUseObjectType::Equip, false);
             test.takeSignals();
             test.m_pButton->assignObject(test.object(KIT_BLADE, 1), EHotkeyUseObjectType::Equip, false);
             EXPECT_TRUE(test.takeSignals().isEmpty());
             test.m_pButton->assignObject(test.object(KIT_BLADE, 2), EHotkeyUseObjectType::Equip, false);
             EXPECT_EQ(test.m_pButton->getObjectUpgradeTier(), 2U);
         }},
        {"the carried count is kept in 32 bits",
         [](ActionButtonTest& test) {
             test.m_pButton->assignObject(test.object(KIT_PELT), EHotkeyUseObjectType::Use, false);
             test.m_pButton->setObjectCount(70000);
             EXPECT_EQ(test.m_pButton->getObjectCount(), 70000U);
         }},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        SetUp();
        m_actions.clear();
        m_signals.clear();
        testCase.run(*this);
    }
}

TEST_F(ActionButtonTest, CooldownTable)
{
    // COOLDOWN: a changed remainder only, 0 once when it has passed.
    m_pButton->assignSpell(SPELL_EXURA, QString());
    takeSignals();
    m_pButton->setCooldown(2000, 5000);
    EXPECT_TRUE(takeSignals().isEmpty()) << "setting the cooldown is silent";
    m_pButton->updateCooldownDisplay(4000);
    EXPECT_EQ(takeSignals(), QStringList{QStringLiteral("cooldown(50,1000,true)")});
    m_pButton->updateCooldownDisplay(4000);
    EXPECT_TRUE(takeSignals().isEmpty());
    m_pButton->updateCooldownDisplay(6000);
    EXPECT_EQ(takeSignals(), QStringList{QStringLiteral("cooldown(0,0,true)")});
    m_pButton->updateCooldownDisplay(7000);
    EXPECT_TRUE(takeSignals().isEmpty());

    // ANCHORED: counted from the anchor while running, reported on every frame.
    m_pButton->assignPassiveAbility(marok::game::PassiveAbilityGiftOfLife);
    ASSERT_EQ(m_pButton->getProgressType(), TActionButtonController::ANCHORED_COOLDOWN);
    m_pButton->setAnchoredCooldown({3000, 6000, 1000, true});
    takeSignals();
    for (int frame = 0; frame < 2; ++frame) {
        m_pButton->updateCooldownDisplay(2000);
        EXPECT_EQ(takeSignals(), QStringList{QStringLiteral("cooldown(33,2000,true)")});
    }
}

// A counter ability, for the counter display of a button.
class TCounterAbilityStorage : public marok::game::TPassiveAbilityInfoStorage
{
public:
    TCounterAbilityStorage()
    {
        marok::game::TPassiveAbilityInfo info;
        info.id = 1;
        info.name = QStringLiteral("Counter");
        info.progressKind = marok::game::PassiveAbilityProgressCounter;
        m_table.emplace(1, info);
    }
    std::optional<marok::game::TPassiveAbilityInfo> findPassiveAbilityInfo(quint8 ability) const override
    {
        const auto entry = m_table.find(ability);
        return entry == m_table.end() ? std::nullopt : std::make_optional(entry->second);
    }

private:
    marok::game::TPassiveAbilityTable m_table;
};

TEST_F(ActionButtonTest, CounterCooldownReportsWhatIsLeftOfTheMaximum)
{
    TCounterAbilityStorage counters;
    TActionButtonController button(&m_spells, &counters, 1, 1);
    button.assignPassiveAbility(1);
    ASSERT_EQ(button.getProgressType(), TActionButtonController::COUNTER_COOLDOWN);
    std::vector<std::tuple<int, int, bool>> reported;
    QObject::connect(&button, &TActionButtonController::cooldownChanged, [&](int percent, int value, bool isDuration) {
        reported.emplace_back(percent, value, isDuration);
    });
    button.setCounter(1, 4);
    button.updateCooldownDisplay(0);
    button.updateCooldownDisplay(0);
    button.setCounter(0, 0);
    button.updateCooldownDisplay(0);
    EXPECT_EQ(reported, (std::vector<std::tuple<int, int, bool>>{{75, 3, false}, {75, 3, false}, {0, 0, false}}));
}

// What the view draws follows the frames but changes only with a whole percent or a whole shown
// number: seconds rounded up, minutes from a minute on, a counter's count, nothing at 0.
TEST_F(ActionButtonTest, TheDrawnCooldownChangesOnlyWithWhatItShows)
{
    QSignalSpy percents(m_pButton.get(), &TActionButtonController::cooldownPercentChanged);
    QSignalSpy texts(m_pButton.get(), &TActionButtonController::cooldownTextChanged);
    m_pButton->assignSpell(SPELL_EXURA, QString());
    m_pButton->setCooldown(150000, 150000);
    struct TFrame
    {
        qint64 now;
        int percent;
        const char* text;
    };
    const TFrame frames[] = {
        {0, 100, "3m"},    {16, 99, "3m"},   {32, 99, "3m"},   {30000, 80, "2m"}, {90000, 40, "1m"},
        {90016, 39, "60"}, {149000, 0, "1"}, {149999, 0, "1"}, {150000, 0, ""},   {150016, 0, ""},
    };
    QStringList seen;
    int lastPercents = 0;
    int lastTexts = 0;
    for (const TFrame& frame : frames) {
        m_pButton->updateCooldownDisplay(frame.now);
        EXPECT_EQ(m_pButton->getCooldownPercent(), frame.percent) << frame.now;
        EXPECT_EQ(m_pButton->getCooldownText(), QString::fromLatin1(frame.text)) << frame.now;
        seen << QStringLiteral("%1:%2/%3")
                    .arg(frame.now)
                    .arg(percents.count() - lastPercents)
                    .arg(texts.count() - lastTexts);
        lastPercents = percents.count();
        lastTexts = texts.count();
    }
    EXPECT_EQ(seen,
              QStringList({"0:1/1", "16:1/0", "32:0/0", "30000:1/1", "90000:1/1", "90016:1/1", "149000:1/1",
                           "149999:0/0", "150000:0/1", "150016:0/0"}))
        << "as now:percent signals/text signals";

    // A counter shows its count; clearing shows nothing.
    TCounterAbilityStorage counters;
    TActionButtonController counter(&m_spells, &counters, 1, 1);
    counter.assignPassiveAbility(1);
    counter.setCounter(1, 4);
    counter.updateCooldownDisplay(0);
    EXPECT_EQ(counter.getCooldownText(), QStringLiteral("3"));
    EXPECT_EQ(counter.getCooldownPercent(), 75);
    counter.clearAction();
    EXPECT_EQ(counter.getCooldownText(), QString());
    EXPECT_EQ(counter.getCooldownPercent(), 0);
}

class ActionButtonTooltip : public ActionButtonTest
{
protected:
    void SetUp() override
    {
        ActionButtonTest::SetUp();
        QCoreApplication::installTranslator(&m_texts);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&m_texts); }

    marok::test::TActionBarTexts m_texts;
};

// The tooltips are written out whole: the markup is what the tooltip view renders, and a row
// helper shared with the code would pass whatever template both used.
TEST_F(ActionButtonTooltip, EmptyButtonNamesNoActionAndNoHotkeys)
{
    EXPECT_EQ(m_pButton->getTooltip(), QStringLiteral(R"(Bar 2 button 07<br>
<table>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_action:</td>
  <td >none</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_hotkeys:</td>
  <td >none</td>
</tr>
</table>
)"));
}

TEST_F(ActionButtonTooltip, SpellRowsFollowTheTable)
{
    m_pButton->assignSpell(SPELL_NOT_IN_TABLE, QString());
    EXPECT_EQ(m_pButton->getTooltip(), QStringLiteral(R"(Bar 2 button 07<br>
<table>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_hotkeys:</td>
  <td >none</td>
</tr>
</table>
)")) << "an unknown spell has only the head and the hotkeys";

    // Mana 0 reads as variable; no soul points, no soul row; the parameters follow the words.
    m_pButton->assignSpell(SPELL_UTEVO_RES, QStringLiteral("<Rat>"));
    EXPECT_EQ(m_pButton->getTooltip(), QStringLiteral(R"(Bar 2 button 07<br>
<table>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_action:</td>
  <td >[cast Creature Call]</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_formula:</td>
  <td >utevo res &lt;Rat&gt;</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">cooldown:</td>
  <td >[seconds 2]</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">mana:</td>
  <td >actionbar_tooltip_mana_variable</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_hotkeys:</td>
  <td >none</td>
</tr>
</table>
)"));

    m_pButton->assignSpell(SPELL_ADURA_GRAN, QString());
    EXPECT_EQ(m_pButton->getTooltip(), QStringLiteral(R"(Bar 2 button 07<br>
<table>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_action:</td>
  <td >[cast Healing Rune]</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_formula:</td>
  <td >adura gran</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">cooldown:</td>
  <td >[seconds 2]</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">mana:</td>
  <td >120</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">soul_points:</td>
  <td >2</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_hotkeys:</td>
  <td >none</td>
</tr>
</table>
)"));
}

TEST_F(ActionButtonTooltip, ObjectRowsNameTheUseTheObjectAndTheAmount)
{
    m_pButton->assignObject(object(KIT_HELM), EHotkeyUseObjectType::Equip, false);
    m_pButton->setObjectCount(1);
    const QString objectTooltip = QStringLiteral(R"(Bar 2 button 07<br>
<table>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_action:</td>
  <td >%1</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_amount:</td>
  <td >%2</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_hotkeys:</td>
  <td >none</td>
</tr>
</table>
)");
    EXPECT_EQ(m_pButton->getTooltip(), objectTooltip.arg(QStringLiteral("[equip [unnamed]]"), QStringLiteral("1")))
        << "the name has not arrived yet";

    // Names come from the server: escaped, and a "%1" in one is not filled again.
    m_pButton->setObjectName(QStringLiteral("Helm <b>%1</b>"));
    EXPECT_EQ(m_pButton->getTooltip(),
              objectTooltip.arg(QStringLiteral("[equip Helm &lt;b&gt;%1&lt;/b&gt;]"), QStringLiteral("1")));
    int changes = 0;
    QObject::connect(m_pButton.get(), &TActionButtonController::changed, [&changes] { ++changes; });
    m_pButton->setObjectIsEquiped(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(m_pButton->getTooltip(),
              objectTooltip.arg(QStringLiteral("[unequip Helm &lt;b&gt;%1&lt;/b&gt;]"), QStringLiteral("1")));

    m_pButton->assignObject(object(KIT_BLADE, 2), EHotkeyUseObjectType::UseOnYourself, false);
    m_pButton->setObjectName(QStringLiteral("Blade"));
    m_pButton->setObjectCount(3);
    EXPECT_EQ(m_pButton->getTooltip(),
              objectTooltip.arg(QStringLiteral("[use on yourself [Blade tier 2]]"), QStringLiteral("3")));
}

TEST_F(ActionButtonTooltip, TextRowsAndTwoHotkeys)
{
    m_pButton->assignText(QStringLiteral("hi <there>"), true);
    m_pButton->setKeySequences({QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL | Qt::Key_F1)});
    EXPECT_EQ(m_pButton->getTooltip(), QStringLiteral(R"(Bar 2 button 07<br>
<table>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_action:</td>
  <td >[say hi &lt;there&gt;]</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_sendautomatically:</td>
  <td >yes</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_hotkeys:</td>
  <td >F1<br>
Ctrl+F1</td>
</tr>
</table>
)"));
    EXPECT_EQ(m_pButton->getHotkeyShort(), QStringLiteral("F1"));
}

TEST_F(ActionButtonTooltip, PassiveAbilityRowNamesTheAbility)
{
    m_pButton->assignPassiveAbility(marok::game::PassiveAbilityGiftOfLife);
    EXPECT_EQ(m_pButton->getTooltip(), QStringLiteral(R"(Bar 2 button 07<br>
<table>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_passiveability:</td>
  <td >Gift of Life</td>
</tr>
<tr>
  <td style="text-align:right; padding-right:5px">actionbar_tooltip_label_hotkeys:</td>
  <td >none</td>
</tr>
</table>
)"));
    EXPECT_TRUE(
        m_pButton->getPassiveAbilityIconUrl().startsWith(QStringLiteral("image://passiveability-icons-32x32/")));
}

}  // namespace actionbutton_test
