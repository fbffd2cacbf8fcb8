// The widgets manager's toggles and close routing: where a toggled widget lands, when it is
// maximised, that a widget's own close request closes it once the event loop turns, and what a
// new session leaves.
#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "main/casenames.h"

#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace sidebarwidgetsmanager_test {

struct TToggleCase
{
    std::string name;
    EWidgetType type;
    // Stores the kind's options as a minimised widget.
    void (*storeMinimised)(config::TSidebarOptions& options);
};

template <typename TRecord>
void storeMinimisedRecord(config::TSidebarOptions& options, const TRecord& (config::TSidebarOptions::*get)() const,
                          void (config::TSidebarOptions::*set)(const TRecord&))
{
    TRecord record = (options.*get)();
    record.content.contentHeight = 80;
    record.content.contentMaximized = false;
    (options.*set)(record);
}

const TToggleCase TOGGLE_CASES[] = {
    {"BestiaryTracker", WIDGET_BESTIARY_TRACKER,
     [](config::TSidebarOptions& options) {
         storeMinimisedRecord(options, &config::TSidebarOptions::getBestiaryTrackerWidgetOptions,
                              &config::TSidebarOptions::setBestiaryTrackerWidgetOptions);
     }},
    {"BossTracker", WIDGET_BOSS_TRACKER,
     [](config::TSidebarOptions& options) {
         storeMinimisedRecord(options, &config::TSidebarOptions::getBossTrackerWidgetOptions,
                              &config::TSidebarOptions::setBossTrackerWidgetOptions);
     }},
};

int typeOfSignal(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<EWidgetType>();
}

}  // namespace sidebarwidgetsmanager_test

class WidgetToggle
    : public WidgetsManagerTest
    , public ::testing::WithParamInterface<sidebarwidgetsmanager_test::TToggleCase>
{
};

TEST_P(WidgetToggle, OpensThenClosesWithItsOptionsSavedAndTheLayoutFollows)
{
    const EWidgetType type = GetParam().type;
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    QSignalSpy visible(&widgets, &TSidebarWidgetsManager::widgetVisible);
    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);

    toggle(type);

    TSidebarWidgetControllerBase* pWidget = widgets.openWidget(type);
    ASSERT_NE(pWidget, nullptr);
    EXPECT_EQ(pWidget->getParentSidebarId(), 0);
    ASSERT_EQ(visible.count(), 1);
    EXPECT_EQ(sidebarwidgetsmanager_test::typeOfSignal(visible, 0), type);
    // The sidebars tell their change a moment later; that change is what is saved.
    QSignalSpy layoutChanged(sidebarOptions().get(), &config::TSidebarOptions::sidebarWidgetsManagerOptionsChanged);
    ASSERT_TRUE(layoutChanged.wait());
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(), widgetsLayout({{{type, 0}}}, 0));

    toggle(type);

    EXPECT_EQ(widgets.openWidget(type), nullptr);
    ASSERT_EQ(hidden.count(), 1);
    EXPECT_EQ(sidebarwidgetsmanager_test::typeOfSignal(hidden, 0), type);
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(), widgetsLayout({{}}, 0));
}

TEST_P(WidgetToggle, IsMaximisedOnlyWhenOpenedAfterTheLoginRampUp)
{
    const EWidgetType type = GetParam().type;
    TSidebarWidgetsManager& widgets = createWidgetsManager();

    GetParam().storeMinimised(*sidebarOptions());

    toggle(type);
    ASSERT_NE(widgets.openWidget(type), nullptr);
    const bool maximisedDuringLogin = widgets.openWidget(type)->isMaximized();
    toggle(type);
    GetParam().storeMinimised(*sidebarOptions());
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    toggle(type);

    EXPECT_FALSE(maximisedDuringLogin);
    ASSERT_NE(widgets.openWidget(type), nullptr);
    EXPECT_TRUE(widgets.openWidget(type)->isMaximized());
}

INSTANTIATE_TEST_SUITE_P(EveryToggleableKind, WidgetToggle,
                         ::testing::ValuesIn(sidebarwidgetsmanager_test::TOGGLE_CASES), marok::test::TCaseNameMember());

using WidgetPlacement = WidgetsManagerTest;

TEST_F(WidgetPlacement, AnOpenSidebarTakesTheWidgetAtItsBottomElseItGoesWhereThereIsRoom)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pManager->openAdditionalSidebar(QStringLiteral("right"));

    toggle(WIDGET_BOSS_TRACKER, 1);
    toggle(WIDGET_BESTIARY_TRACKER, 1);
    EXPECT_EQ(widgetTypesIn(1), (std::vector<int>{WIDGET_BOSS_TRACKER, WIDGET_BESTIARY_TRACKER}));

    toggle(WIDGET_BOSS_TRACKER);
    toggle(WIDGET_BOSS_TRACKER, 101);
    ASSERT_NE(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER)->getParentSidebarId(), 0);
}

TEST_F(WidgetPlacement, AToggleOfAKindWithoutToggleOrOfAnUnknownSidebarStillPlaces)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    QSignalSpy visible(&widgets, &TSidebarWidgetsManager::widgetVisible);

    toggle(static_cast<EWidgetType>(7));
    toggle(WIDGET_BESTIARY_TRACKER, 100000);

    ASSERT_EQ(visible.count(), 1);
    ASSERT_NE(widgets.openWidget(WIDGET_BESTIARY_TRACKER), nullptr);
    EXPECT_EQ(widgets.openWidget(WIDGET_BESTIARY_TRACKER)->getParentSidebarId(), 0);
}

using WidgetClosing = WidgetsManagerTest;

TEST_F(WidgetClosing, ACloseClickRemovesTheWidgetOnlyAfterTheEventLoopTurns)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    toggle(WIDGET_BOSS_TRACKER);
    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);

    widgets.openWidget(WIDGET_BOSS_TRACKER)->onCloseClicked();

    EXPECT_NE(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    ASSERT_TRUE(hidden.wait());
    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
}

TEST_F(WidgetClosing, ANewSessionClosesEverythingLeavesOneRightSidebarAndKeepsThePreviousLayout)
{
    TSidebarWidgetsManager& widgets = createWidgetsManager();
    m_pManager->openAdditionalSidebar(QStringLiteral("right"));
    m_pManager->openAdditionalSidebar(QStringLiteral("left"));
    toggle(WIDGET_BOSS_TRACKER, 1);
    toggle(WIDGET_BESTIARY_TRACKER, 100);
    widgets.saveCurrentOpenWidgets();
    const config::TSidebarWidgetLayout before = sidebarOptions()->getSidebarWidgetsManagerOptions();
    ASSERT_EQ(before, widgetsLayout({{}, {{WIDGET_BOSS_TRACKER, 0}}, {{WIDGET_BESTIARY_TRACKER, 0}}}, 1));
    QSignalSpy hidden(&widgets, &TSidebarWidgetsManager::widgetHidden);

    widgets.connectToGameSession(makeSession());

    EXPECT_EQ(widgets.openWidget(WIDGET_BOSS_TRACKER), nullptr);
    EXPECT_EQ(widgets.openWidget(WIDGET_BESTIARY_TRACKER), nullptr);
    EXPECT_EQ(hidden.count(), 2);
    EXPECT_EQ(m_pManager->sidebarCount(TSidebarManager::RIGHT), 1);
    EXPECT_EQ(m_pManager->sidebarCount(TSidebarManager::LEFT), 0);
    EXPECT_EQ(sidebarOptions()->getSidebarWidgetsManagerOptions(), before);
}

}  // namespace marok::gamewindow::test
