// The analytics selector: its buttons follow which analysers are open and open or close them
// through the widgets manager, the hunting session button leads players without premium to the
// store, and the widget keeps only whether it is maximised.
#include "widgetsmanagerfixture.h"

#include "config/sidebaroptions.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/analysers/analyticsselectorwidgetcontroller.h"
#include "main/casenames.h"
#include "main/fakeclock.h"
#include "store/storegameactions.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace analyticsselector_test {

// Presses and releases the left button over the middle of pItem. QTest::mouseClick wants a
// whole-pixel position in the window, so the centre is mapped from the item's own coordinates to
// the scene first. pItem must not be null; callers assert that before clicking.
void clickCentre(QQuickWindow& window, QQuickItem* pItem)
{
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier,
                      pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
}

// Takes the first argument of the emission numbered index, counted from 0. The spy must already
// hold more than index emissions, so callers check its count first.
std::shared_ptr<gameactions::IGameAction> publishedAction(const QSignalSpy& spy, int index)
{
    return spy.at(index).at(0).value<std::shared_ptr<gameactions::IGameAction>>();
}

}  // namespace analyticsselector_test

class AnalyticsSelector : public WidgetsManagerTest
{
protected:
    // Opens the selector by toggling it and returns the open controller. Toggling flips the state,
    // so a test calls this once, with the selector still closed and the widgets manager already
    // created.
    TAnalyticsSelectorWidgetController& openSelector()
    {
        toggle(WIDGET_ANALYTICS_SELECTOR);
        auto* pSelector = qobject_cast<TAnalyticsSelectorWidgetController*>(
            m_pWidgets->openWidget(WIDGET_ANALYTICS_SELECTOR));
        // An ASSERT_ macro returns without a value and so cannot be used in a function that
        // returns a reference; EXPECT_NE records the failure instead.
        EXPECT_NE(pSelector, nullptr);
        return *pSelector;
    }
};

TEST_F(AnalyticsSelector, KnowsWhatWasOpenBeforeAndFollowsTheManagerAfterwards)
{
    createWidgetsManager();
    // Opened before the selector exists, so the selector cannot have heard of it through a later
    // notification and has to pick it up while being set up.
    toggle(WIDGET_BOSS_TRACKER);
    TAnalyticsSelectorWidgetController& selector = openSelector();
    EXPECT_TRUE(selector.bossTrackerVisible());
    // Attached only now, so that the count below leaves out whatever was signalled during opening.
    QSignalSpy changed(&selector, &TAnalyticsSelectorWidgetController::widgetVisibilityChanged);

    toggle(WIDGET_IMPACT_ANALYSER);
    toggle(WIDGET_BOSS_TRACKER);
    // Kinds the selector has no button for change no flag but are told all the same.
    selector.onWidgetVisible(WIDGET_ANALYTICS_SELECTOR);
    selector.onWidgetVisible(WIDGET_TOURNAMENT_LEADERBOARD);

    EXPECT_TRUE(selector.impactAnalyserVisible());
    EXPECT_FALSE(selector.bossTrackerVisible());
    // One signal for the impact analyser opening, one for the boss tracker closing and one for
    // each of the two direct calls: 2 + 2 = 4.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_FALSE(selector.lootTrackerVisible() || selector.lootAnalyserVisible() || selector.wasteAnalyserVisible()
                 || selector.damageInputAnalyserVisible() || selector.progressAnalyserVisible()
                 || selector.huntingSessionAnalyserVisible() || selector.partyHuntAnalyserVisible());
}

TEST_F(AnalyticsSelector, WithoutPremiumTheHuntingButtonOpensThePremiumOffersOfTheStore)
{
    createWidgetsManager();
    TAnalyticsSelectorWidgetController& selector = openSelector();
    QSignalSpy published(&selector, &TSidebarWidgetControllerBase::publishGameAction);
    ASSERT_FALSE(selector.isPremium());

    selector.huntingSessionAnalyserButtonClicked();

    ASSERT_EQ(published.count(), 1);
    // The cast gives null for any other kind of action, so the assertion after it must come before
    // getParameters() is called.
    const auto pOpenStore = std::dynamic_pointer_cast<gameactions::TGameActionOpenStore>(
        analyticsselector_test::publishedAction(published, 0));
    ASSERT_NE(pOpenStore, nullptr);
    const store::TStoreOpenParameters parameters = pOpenStore->getParameters();
    EXPECT_EQ(parameters.openType, 1);
    EXPECT_EQ(parameters.categoryDeeplink, 0);
    EXPECT_TRUE(parameters.categoryNameOrSearchText.isEmpty());
    EXPECT_TRUE(parameters.filterName.isEmpty());
    EXPECT_EQ(parameters.offerDeeplink, -1);
    EXPECT_EQ(parameters.offerId, 0U);
    EXPECT_EQ(parameters.sortOrder, 0);
    EXPECT_EQ(parameters.deeplinkSource, 0);
    // The button has to publish the store action instead of opening the analyser, not in addition
    // to it.
    EXPECT_EQ(m_pWidgets->openWidget(WIDGET_HUNTING_SESSION_ANALYSER), nullptr);
}

TEST_F(AnalyticsSelector, APremiumChangeIsToldAndThenTheHuntingButtonOpensTheAnalyser)
{
    createWidgetsManager();
    letEveryKindOpen();
    // Set before the selector is created and the spy attached, so the selector starts without
    // premium and the spy counts just the later switch to true.
    m_pPremium->setPremiumData(false, 0);
    TAnalyticsSelectorWidgetController& selector = openSelector();
    QSignalSpy premiumChanged(&selector, &TAnalyticsSelectorWidgetController::premiumTimeChanged);
    ASSERT_FALSE(selector.isPremium());

    m_pPremium->setPremiumData(true, 0);
    ASSERT_EQ(premiumChanged.count(), 1);
    EXPECT_TRUE(selector.isPremium());
    // The same call that published a store action without premium now has to open the widget and,
    // by way of the manager, raise the selector's own flag.
    selector.huntingSessionAnalyserButtonClicked();

    EXPECT_NE(m_pWidgets->openWidget(WIDGET_HUNTING_SESSION_ANALYSER), nullptr);
    EXPECT_TRUE(selector.huntingSessionAnalyserVisible());
}

TEST_F(AnalyticsSelector, KeepsOnlyWhetherItIsMaximised)
{
    createWidgetsManager();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    // The stored pair differs from the expected {0, true} in both fields, so the final check
    // cannot pass on values left over from here. Neither the 120 nor the 150 set below may reach
    // the saved options.
    sidebarOptions()->setAnalyticsSelectorWidgetOptions({120, false});
    TAnalyticsSelectorWidgetController& selector = openSelector();
    selector.setInitialContentHeight(150);

    selector.saveWidgetOptions();

    EXPECT_EQ(sidebarOptions()->getAnalyticsSelectorWidgetOptions(), (config::TWidgetContentOptions{0, true}));
}

TEST_F(AnalyticsSelector, ItsViewShowsTheOpenAnalysersPressedAndItsButtonsToggleThem)
{
    createWidgetsManager();
    m_pSession->onMessageAtEndOfLoginRampUpReceived();
    // Open before the selector, so its button must be pressed from the first look, without any
    // click.
    toggle(WIDGET_PROGRESS_ANALYSER);
    TAnalyticsSelectorWidgetController& selector = openSelector();
    QQuickItem* pView = selector.getWidgetQuickItem();
    QQuickItem* pProgressButton = findItem(pView, QStringLiteral("analyticsSelector_progressAnalyser"));
    QQuickItem* pLootButton = findItem(pView, QStringLiteral("analyticsSelector_lootTracker"));
    ASSERT_NE(pProgressButton, nullptr);
    ASSERT_NE(pLootButton, nullptr);
    EXPECT_TRUE(pProgressButton->property("checked").toBool());
    EXPECT_EQ(pLootButton->property("text").toString(), englishText("cyclopedia_open_loot_tracker"));
    QQuickItem* pPremiumOnly = findItem(pView, QStringLiteral("analyticsSelectorPremiumOnly"));
    ASSERT_NE(pPremiumOnly, nullptr);
    EXPECT_TRUE(pPremiumOnly->isVisible());

    // The two clicks go opposite ways: the loot tracker is closed and opens, the progress analyser
    // is open and closes.
    analyticsselector_test::clickCentre(window(), pLootButton);
    analyticsselector_test::clickCentre(window(), pProgressButton);

    EXPECT_NE(m_pWidgets->openWidget(WIDGET_LOOT_TRACKER), nullptr);
    EXPECT_EQ(m_pWidgets->openWidget(WIDGET_PROGRESS_ANALYSER), nullptr);
    // Reads the same button items again, which shows that the new state travelled back from the
    // manager to the view.
    EXPECT_TRUE(pLootButton->property("checked").toBool());
    EXPECT_FALSE(pProgressButton->property("checked").toBool());
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("analytics_selector"));
}

// One name for one thing: the selector's button, the analyser's caption and the first line of its
// help show the same name.
struct TAnalyserNameCase
{
    std::string name;
    EWidgetType type;
    // Completes the button's object name: "lootTracker" is looked up as
    // "analyticsSelector_lootTracker".
    const char* selectorButton;
    const char* helpButton;  // null for an analyser without help
};
// Lets GoogleTest print a case by its name; without a printer it would dump the struct's raw
// bytes.
MAROK_PRINT_CASE_AS(TAnalyserNameCase, testCase.name)

class AnalyserNames
    : public AnalyticsSelector
    , public ::testing::WithParamInterface<TAnalyserNameCase>
{
};

// Takes the selector button's text as the reference and compares the caption and the help with it,
// so no expected wording is written into the cases.
TEST_P(AnalyserNames, AgreeOnTheSelectorsButtonTheCaptionAndTheHelp)
{
    createWidgetsManager();
    letEveryKindOpen();
    m_pPremium->setPremiumData(true, 0);
    TAnalyticsSelectorWidgetController& selector = openSelector();
    QQuickItem* pButton = findItem(selector.getWidgetQuickItem(),
                                   QStringLiteral("analyticsSelector_") + QLatin1String(GetParam().selectorButton));
    ASSERT_NE(pButton, nullptr);
    const QString name = pButton->property("text").toString();
    // Without this, an empty button text would match an equally empty caption or help line and the
    // test would prove nothing.
    ASSERT_FALSE(name.isEmpty());

    toggle(GetParam().type);
    TSidebarWidgetControllerBase* pWidget = m_pWidgets->openWidget(GetParam().type);
    ASSERT_NE(pWidget, nullptr);
    EXPECT_EQ(captionOf(*pWidget), name);
    // The boss tracker case ends here, with button and caption compared.
    if (GetParam().helpButton == nullptr)
        return;
    QQuickItem* pHelp = findItem(pWidget->getWidgetQuickItem(), QString::fromLatin1(GetParam().helpButton));
    ASSERT_NE(pHelp, nullptr);
    // ToolTip.text is an attached property, so it is read through QQmlProperty with the item's QML
    // context, which is needed to resolve the name ToolTip.
    const QString help = QQmlProperty(pHelp, QStringLiteral("ToolTip.text"), qmlContext(pHelp)).read().toString();
    // Keeps the text before the first line break: "A\nB" gives "A". A help text without a break is
    // compared whole.
    EXPECT_EQ(help.section(QLatin1Char('\n'), 0, 0), name) << help.toStdString();
}

// GoogleTest needs the generated case names to be unique and free of spaces and punctuation. Loot
// and Supply can share a help button name because the search starts at each analyser's own item.
INSTANTIATE_TEST_SUITE_P(
    EveryAnalyser, AnalyserNames,
    ::testing::Values(
        TAnalyserNameCase{"LootTracker", WIDGET_LOOT_TRACKER, "lootTracker", "lootTrackerLensHelpButton"},
        TAnalyserNameCase{"Loot", WIDGET_LOOT_ANALYSER, "lootAnalyser", "lootAndWasteLensHelpButton"},
        TAnalyserNameCase{"Supply", WIDGET_WASTE_ANALYSER, "wasteAnalyser", "lootAndWasteLensHelpButton"},
        TAnalyserNameCase{"Impact", WIDGET_IMPACT_ANALYSER, "impactAnalyser", "impactLensHelpButton"},
        TAnalyserNameCase{"DamageInput", WIDGET_DAMAGE_INPUT_ANALYSER, "damageInputAnalyser",
                          "damageInputLensHelpButton"},
        TAnalyserNameCase{"Progress", WIDGET_PROGRESS_ANALYSER, "progressAnalyser", "progressLensHelpButton"},
        TAnalyserNameCase{"HuntingSession", WIDGET_HUNTING_SESSION_ANALYSER, "huntingSessionAnalyser",
                          "huntingSessionLensHelpButton"},
        TAnalyserNameCase{"PartyHunt", WIDGET_PARTY_HUNT_ANALYSER, "partyHuntAnalyser", "partyHuntLensHelpButton"},
        TAnalyserNameCase{"BossTracker", WIDGET_BOSS_TRACKER, "bossTracker", nullptr}),
    marok::test::TCaseNameMember());

}  // namespace marok::gamewindow::test
