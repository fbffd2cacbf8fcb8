// The button delegate with its real controllers: what it shows for each kind of action, its
// cooldown and disabled looks, and that clicks reach the controller.
#include "dialogviewfixture.h"
#include "englishspelltable.h"

#include "game/passiveabilityinfostorage.h"
#include "game/spellinfostorage.h"
#include "gamewindow/actionbars/actionbuttoncontroller.h"
#include "main/checkoutpaths.h"
#include "qmlcomponents/tooltips/tooltipareaquickitem.h"

#include <QImage>
#include <QList>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace actionbuttonview_test {

using marok::gamewindow::TActionButtonController;

// The tooltips name the spells in English, as the client does.
const ::testing::Environment* const ENGLISH_SPELL_NAMES = ::testing::AddGlobalTestEnvironment(
    new marok::test::TEnglishSpellTableEnvironment);

// Five controllers for bar 1 sit in one QML row. Index and button id differ by one: m_buttons[2]
// is drawn as "button2" but has the id 3, which is what its signals report.
class ActionButtonViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        provideDialogImages(marok::test::graphicsResourcesFile());
        for (int number = 1; number <= 5; ++number) {
            m_buttons.push_back(std::make_unique<TActionButtonController>(&m_spells, &m_passives, 1, number));
            m_buttonObjects.append(m_buttons.back().get());
        }
        m_pRow = createItemInWindow(
            "import QtQuick 2.15\n"
            "import \"qrc:/qml\"\n"
            "Rectangle {\n"
            "    property var buttons: []\n"
            "    width: 260; height: 52; color: \"#202020\"\n"
            "    Row {\n"
            "        x: 8; y: 8; spacing: 4\n"
            "        Repeater {\n"
            "            model: buttons\n"
            "            delegate: ActionBarButton { objectName: \"button\" + index; controller: modelData }\n"
            "        }\n"
            "    }\n"
            "}\n");
        ASSERT_NE(m_pRow, nullptr);
        // Filling the model makes the Repeater build the delegates. The list holds bare pointers;
        // the unique_ptrs in m_buttons keep ownership.
        m_pRow->setProperty("buttons", QVariant::fromValue(m_buttonObjects));
        showWindow(QSize(300, 80));
    }
    void TearDown() override
    {
        // Emptying the model removes the delegates while their controllers still live, so no
        // binding reads a deleted one. The row is null when SetUp failed before creating it.
        if (m_pRow != nullptr)
            m_pRow->setProperty("buttons", QVariant::fromValue(QList<QObject*>()));
        DialogViewTest::TearDown();
    }
    // Looks up the button first and the part inside it, because the delegates share the same part
    // names.
    QQuickItem* part(int button, const char* name) const
    {
        return findItem(findItem(m_pRow, QStringLiteral("button%1").arg(button)), QString::fromLatin1(name));
    }

    // The storages are declared before the controllers that hold their addresses, so they are
    // destroyed after them.
    marok::game::TSpellInfoStorage m_spells;
    marok::game::TPassiveAbilityInfoStorage m_passives;
    std::vector<std::unique_ptr<TActionButtonController>> m_buttons;
    QList<QObject*> m_buttonObjects;
    QQuickItem* m_pRow = nullptr;
};

// A text button with a hotkey: the text keeps below the hotkey label and breaks between words.
TEST_F(ActionButtonViewTest, AnActionTextLeavesTheHotkeyLabelItsRoomAndWrapsAtWords)
{
    m_buttons[4]->setKeySequences({QKeySequence(Qt::Key_F5)});
    m_buttons[4]->assignText(QStringLiteral("hi all"), false);
    QQuickItem* pHotkey = part(4, "hotkeyText");
    QQuickItem* pText = part(4, "actionText");
    ASSERT_TRUE(pHotkey->isVisible());
    ASSERT_TRUE(pText->isVisible());

    const qreal hotkeyBottom = pHotkey->mapToScene(QPointF(0, pHotkey->height())).y();
    // Both edges are mapped to the scene, because item coordinates are relative to each item's own
    // parent and could not be compared directly.
    EXPECT_GE(pText->mapToScene(QPointF(0, 0)).y(), hotkeyBottom);
    // Text.Wrap: between words, and inside a word only where it is wider than the button.
    constexpr int WRAP_AT_WORDS = 4;
    EXPECT_EQ(pText->property("wrapMode").toInt(), WRAP_AT_WORDS);
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("action-text-below-hotkey"));
}

TEST_F(ActionButtonViewTest, EachKindShowsItsDetailsAndClicksReachTheButton)
{
    // The "<" in the parameter is there to be escaped: as styled text it would otherwise be read
    // as the start of a tag.
    m_buttons[1]->assignSpell(9, QStringLiteral("Rat<"));
    m_buttons[1]->setKeySequences({QKeySequence(Qt::CTRL | Qt::Key_F1)});
    // The label expected below, "2", fits 3000 ms less the 1000 ms of the update, written in
    // seconds.
    m_buttons[1]->setCooldown(4000, 3000);
    m_buttons[1]->updateCooldownDisplay(1000);
    m_buttons[2]->assignText(QStringLiteral("hi <all>"), true);
    // Button 2 is the disabled one; button 0 stays unassigned and enabled, as the counterexample
    // for the shade and the text.
    m_buttons[2]->setEnabled(false);
    m_buttons[2]->setKeySequences({QKeySequence(Qt::Key_F3)});
    m_buttons[3]->assignPassiveAbility(marok::game::PassiveAbilityGiftOfLife);
    m_buttons[3]->setAnchoredCooldown({6000, 6000, 0, false});
    m_buttons[3]->updateCooldownDisplay(0);
    m_buttons[4]->setKeySequences({QKeySequence(Qt::Key_F5)});

    EXPECT_TRUE(part(1, "spellIcon")->isVisible());
    // The icon has an index of its own: spell 9 is drawn with icon 117.
    EXPECT_EQ(part(1, "spellIcon")->property("source").toUrl(), QUrl(QStringLiteral("image://spell-icons-32x32/117")));
    EXPECT_EQ(part(1, "hotkeyText")->property("text").toString(), QStringLiteral("CF1"));
    EXPECT_EQ(part(1, "spellParametersText")->property("text").toString(), QStringLiteral("Rat&lt;"))
        << "styled text shows the escaped parameters as typed";
    EXPECT_TRUE(part(1, "cooldownShade")->isVisible());
    EXPECT_EQ(part(1, "cooldownText")->property("text").toString(), QStringLiteral("2"));
    EXPECT_TRUE(part(2, "actionText")->isVisible());
    EXPECT_TRUE(part(2, "disabledShade")->isVisible());
    EXPECT_FALSE(part(0, "disabledShade")->isVisible());
    EXPECT_TRUE(part(3, "cooldownShade")->isVisible());
    EXPECT_FALSE(part(0, "actionText")->isVisible());
    const QImage shown = saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("action-buttons"));
    // The hotkey of a button that cannot act reads in its own colour over the button's shade.
    QQuickItem* pHotkey = part(2, "hotkeyText");
    // The screenshot may have more pixels than the window has units. At a pixel ratio of 2 the 300
    // wide window gives a 600 wide image, so the label's rectangle has to be doubled too.
    const qreal scale = shown.width() / qreal(window().width());
    const QRect label = QRectF(pHotkey->mapToScene(QPointF()) * scale, pHotkey->size() * scale).toRect();
    int goldPixels = 0;
    // QRect's bottom and right are the last row and column inside the rectangle, hence the
    // inclusive loops.
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor colour(shown.pixel(x, y));
            // The row's background, 32 in each channel, stays far below these limits, so a match
            // has to come from something bright drawn in the label's area.
            goldPixels += colour.red() >= 200 && colour.green() >= 180 && colour.blue() >= 120 ? 1 : 0;
        }
    }
    EXPECT_GT(goldPixels, 0) << "the label is drawn under a shade";

    std::vector<int> triggered;
    std::vector<uint> menus;
    for (const auto& pButton : m_buttons) {
        // pButton refers to an element of m_buttons, which no longer grows, so the captured
        // reference stays valid after the loop.
        QObject::connect(pButton.get(), &TActionButtonController::publishGameAction,
                         [&triggered, &pButton](auto) { triggered.push_back(int(pButton->getActionButtonId())); });
        QObject::connect(pButton.get(), &TActionButtonController::requestContextMenu,
                         [&menus](uint button) { menus.push_back(button); });
    }
    clickItem(part(0, "buttonMouseArea"));
    clickItem(part(2, "buttonMouseArea"));
    const QPointF centre = part(4, "buttonMouseArea")->mapToScene(QPointF(18, 18));
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, centre.toPoint());
    // These are ids, so 1 and 3 stand for the clicked indexes 0 and 2. The right click on button 5
    // must add nothing here and shows up in menus instead.
    EXPECT_EQ(triggered, (std::vector<int>{1, 3})) << "an empty and a disabled button trigger too";
    EXPECT_EQ(menus, std::vector<uint>{5U});
}

// The tooltip of a spell's button, as the mouse resting on it shows it: the action names the
// spell, never its text id.
TEST_F(ActionButtonViewTest, ASpellsTooltipNamesTheSpellInEnglish)
{
    window().resize(420, 240);
    // The row is 52 high and now ends at 222 of 240, which leaves 170 free above it for the
    // tooltip.
    m_pRow->setY(170);
    m_buttons[0]->assignSpell(175, QString());
    m_buttons[0]->setKeySequences({QKeySequence(Qt::Key_F1)});
    QQuickItem* pButton = findItem(m_pRow, QStringLiteral("button0"));
    ASSERT_NE(pButton, nullptr);
    const auto areas = pButton->findChildren<marok::qmlcomponents::TTooltipAreaQuickItem*>();
    // With exactly one area per button, front() below is sure to be the button's own.
    ASSERT_EQ(areas.size(), 1);
    QTest::mouseMove(&window(), pButton->mapToScene(QPointF(18, 18)).toPoint());
    // The tooltip is asked for directly after the move; the wait below gives it time to appear.
    areas.front()->showTooltip();
    ASSERT_TRUE(QTest::qWaitFor([&] { return areas.front()->tooltipVisible(); }));

    const QString tooltip = m_buttons[0]->getTooltip();
    EXPECT_TRUE(tooltip.contains(QStringLiteral("Cast Knight's Novice Heal"))) << tooltip.toStdString();
    // A text id would turn up here if the name had no translation, since qtTrId then returns the
    // id itself.
    EXPECT_FALSE(tooltip.contains(QStringLiteral("spell_name_"))) << tooltip.toStdString();
    EXPECT_EQ(areas.front()->tooltipItem()->property("text").toString(), tooltip);
    saveScreenshot(QStringLiteral("actionbars"), QStringLiteral("spell-tooltip"));
}

}  // namespace actionbuttonview_test
