// The view check of the sidebar widgets: every kind, opened alone into the sidebar of a window at
// the smallest screen the client fits and at its default size, shows nothing cut without a
// tooltip, no control of the default style and nothing outside the window.
#include "widgetsmanagerfixture.h"

#include "main/casenames.h"
#include "main/viewcheck.h"

#include <QLibraryInfo>
#include <QQmlComponent>
#include <QTest>

namespace marok::gamewindow::test {

namespace viewcheck_test {

// A window size to run the whole check at; the name labels the case in the test output.
struct TWindowSizeCase
{
    const char* name;
    QSize size;
};
// Googletest shows a parameter type it cannot print as raw bytes, so the case is printed by its
// name.
MAROK_PRINT_CASE_AS(TWindowSizeCase, testCase.name)

const TWindowSizeCase WINDOW_SIZES[] = {{"SmallScreen1024x768", QSize(1024, 768)},
                                        {"DefaultWindow1280x960", QSize(1280, 960)}};

// The text serves the failure messages alone, since one test goes through all the kinds. The
// battle list is here although the toggle tests' table has no row for it.
const std::pair<EWidgetType, const char*> WIDGET_KINDS[] = {
    {WIDGET_SKILLS, "skills"},
    {WIDGET_BATTLE_LIST, "battle list"},
    {WIDGET_VIP, "VIP"},
    {WIDGET_UNJUSTIFIED_POINTS, "unjustified points"},
    {WIDGET_PREY, "prey"},
    {WIDGET_SPELL_LIST, "spell list"},
    {WIDGET_QUEST_TRACKER, "quest tracker"},
    {WIDGET_BESTIARY_TRACKER, "bestiary tracker"},
    {WIDGET_BOSS_TRACKER, "boss tracker"},
    {WIDGET_LOOT_TRACKER, "loot tracker"},
    {WIDGET_PROGRESS_ANALYSER, "progress analyser"},
    {WIDGET_LOOT_ANALYSER, "loot analyser"},
    {WIDGET_WASTE_ANALYSER, "waste analyser"},
    {WIDGET_IMPACT_ANALYSER, "impact analyser"},
    {WIDGET_DAMAGE_INPUT_ANALYSER, "damage input analyser"},
    {WIDGET_HUNTING_SESSION_ANALYSER, "hunting session analyser"},
    {WIDGET_ANALYTICS_SELECTOR, "analytics selector"},
    {WIDGET_TOURNAMENT_LEADERBOARD, "tournament leaderboard"},
    {WIDGET_PARTY_HUNT_ANALYSER, "party hunt analyser"},
    {WIDGET_IMBUEMENT_TRACKER, "imbuement tracker"},
};

class SidebarWidgetsViewCheck
    : public WidgetsManagerTest
    , public ::testing::WithParamInterface<TWindowSizeCase>
{
};

// Each kind is closed before the next opens, so that it has the sidebar to itself. The end of the
// login ramp-up is reported first because widgets then open maximised; a minimised one would leave
// its content out of the check.
TEST_P(SidebarWidgetsViewCheck, EveryKindShowsFinished)
{
    createWidgetsManager();
    provideWidgetImages();
    letEveryKindOpen();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    const QSize size = GetParam().size;
    window().resize(size);
    // A window's resize may reach its content item later, and a check made before that would
    // measure the old size.
    ASSERT_TRUE(QTest::qWaitFor([&] { return contentItem()->size() == QSizeF(size); }));

    for (const auto& [type, name] : WIDGET_KINDS) {
        toggle(type);
        // Lets events posted by the opening run before the items are measured.
        QCoreApplication::processEvents();
        const TSidebarWidgetControllerBase* pWidget = openedWidgetOf(type);
        // A kind that does not open ends the test for this size, as there is no item to look at.
        // Faults found in the view are only expected to be absent, so the remaining kinds are
        // still checked after one fails.
        ASSERT_NE(pWidget, nullptr) << name;
        const QStringList faults = marok::test::unfinishedItemsOf(pWidget->getWidgetQuickItem(), size);
        EXPECT_TRUE(faults.isEmpty()) << name << ":\n" << faults.join('\n').toStdString();
        toggle(type);
        QCoreApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SidebarWidgetsViewCheck, ::testing::ValuesIn(WINDOW_SIZES),
                         marok::test::TCaseNameMember());

// The check itself, on a view with one item of each fault and the same items done right.
class ViewCheckTest : public marok::test::QuickViewTest
{
};

// Each faulty item has a correct counterpart, so the check must both find and spare. For example,
// beyondTheEdge reaches 280 + 40 = 320 in a window 300 wide, while clippedAway lies at 400 but
// inside a clipping parent 50 wide, so it never shows outside.
TEST_F(ViewCheckTest, NamesEachUnfinishedItemAndNothingElse)
{
    QQuickItem* pRoot = createItemInWindow(R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
Item {
    width: 300
    height: 200
    Text { objectName: "cutText"; width: 30; elide: Text.ElideRight; text: "a text much too long" }
    Text {
        objectName: "cutTextWithTooltip"; y: 20; width: 30; elide: Text.ElideRight; text: "a text much too long"
        ToolTip.text: text
    }
    Text { objectName: "wholeText"; y: 40; text: "short" }
    Rectangle { objectName: "beyondTheEdge"; x: 280; y: 60; width: 40; height: 10 }
    Item {
        y: 80; width: 50; height: 20; clip: true
        Rectangle { objectName: "clippedAway"; x: 400; width: 40; height: 10 }
    }
    Button { objectName: "ownStyleButton"; y: 160; text: "x" }
}
)");
    ASSERT_NE(pRoot, nullptr);
    // The default style's own button, as a view would get it without the client's style.
    QQmlComponent defaultButton(&engine(),
                                QUrl::fromLocalFile(QLibraryInfo::location(QLibraryInfo::Qml2ImportsPath)
                                                    + QStringLiteral("/QtQuick/Controls.2/Button.qml")));
    // create() returns null when the component has errors, and the cast keeps the null for the
    // assert below.
    auto* pDefaultButton = qobject_cast<QQuickItem*>(defaultButton.create());
    ASSERT_NE(pDefaultButton, nullptr) << defaultButton.errorString().toStdString();
    // Two parents for two purposes: the QObject parent owns the button and deletes it with the
    // root, and the parent item puts it into the scene, where it is drawn and found.
    pDefaultButton->setParent(pRoot);
    pDefaultButton->setParentItem(pRoot);
    pDefaultButton->setY(120);
    showWindow(QSize(300, 200));

    const QStringList faults = marok::test::unfinishedItemsOf(pRoot, QSizeF(300, 200));
    const QString all = faults.join('\n');
    // The colon after the name matters: "cutText" alone would also match cutTextWithTooltip.
    EXPECT_TRUE(all.contains(QLatin1String("cutText: \"a text much too long\" is cut"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QLatin1String("beyondTheEdge: outside the window"))) << all.toStdString();
    // The button made from the default style has no objectName, so it is recognised by the kind of
    // fault.
    EXPECT_TRUE(all.contains(QLatin1String("drawn by the default control style"))) << all.toStdString();
    // The names alone are searched for, so a fault of whatever kind on one of these items fails
    // the test.
    for (const char* fine : {"cutTextWithTooltip", "wholeText", "clippedAway", "ownStyleButton"})
        EXPECT_FALSE(all.contains(QLatin1String(fine))) << fine << "\n" << all.toStdString();
}

}  // namespace viewcheck_test

}  // namespace marok::gamewindow::test
