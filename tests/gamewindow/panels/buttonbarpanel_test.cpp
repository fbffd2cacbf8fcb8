// The button bar with its real view in the first right sidebar: what each control button
// publishes when clicked, the texts a player sees, the logout confirmation and the drop-down.
#include "sidebarpanelsfixture.h"

#include "gameactions/cyclopediaactions.h"
#include "gameactions/dialogactions.h"
#include "gameactions/interfaceactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/sessionactions.h"
#include "gameactions/socialactions.h"
#include "main/casenames.h"
#include "store/storegameactions.h"
#include "store/storeprotocolmessagehandler.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <string>

namespace marok::gamewindow::test {

namespace buttonbarpanel_test {

// A published action as text: its type id, then the fields a handler reads, so that a whole
// action compares in one assertion.
std::string describeAction(const gameactions::IGameAction& action)
{
    // The type id always comes first. Toggling the battle list gives "72 1 255": type 72, widget
    // type 1, sidebar id 255.
    std::string text = std::to_string(action.getType());
    // std::to_string writes a bool as 1 or 0, so a logout reads "68 1".
    const auto field = [&text](auto value) { text += " " + std::to_string(value); };
    switch (action.getType()) {
    case gameactions::TGameActionToggleWidget::TYPE_ID: {
        const auto& toggle = static_cast<const gameactions::TGameActionToggleWidget&>(action);
        field(toggle.getWidgetType());
        field(toggle.getSidebarId());
        break;
    }
    case gameactions::TGameActionOpenStore::TYPE_ID: {
        const store::TStoreOpenParameters parameters =
            static_cast<const gameactions::TGameActionOpenStore&>(action).getParameters();
        field(parameters.openType);
        field(parameters.categoryDeeplink);
        // The quotes keep empty strings visible as '' and so hold the place of each field in the
        // text.
        text += " '" + parameters.categoryNameOrSearchText.toStdString() + "' '" + parameters.filterName.toStdString()
            + "'";
        field(parameters.offerDeeplink);
        field(parameters.offerId);
        field(parameters.sortOrder);
        field(parameters.deeplinkSource);
        break;
    }
    case gameactions::TGameActionOpenCyclopedia::TYPE_ID: {
        const auto& open = static_cast<const gameactions::TGameActionOpenCyclopedia&>(action);
        field(open.getTab());
        field(open.getValue());
        break;
    }
    case gameactions::TGameActionOpenPreyDialog::TYPE_ID:
        field(static_cast<const gameactions::TGameActionOpenPreyDialog&>(action).getPage());
        break;
    case gameactions::TGameActionOpenOptionsMenuDialog::TYPE_ID:
        field(static_cast<const gameactions::TGameActionOpenOptionsMenuDialog&>(action).getPage());
        break;
    case gameactions::TGameActionOpenTournamentDialog::TYPE_ID:
        field(static_cast<const gameactions::TGameActionOpenTournamentDialog&>(action).getPage());
        break;
    case gameactions::TGameActionOpenNewsDialog::TYPE_ID:
        field(static_cast<const gameactions::TGameActionOpenNewsDialog&>(action).getCategory());
        break;
    case gameactions::TGameActionOpenSocialDialog::TYPE_ID:
        field(static_cast<const gameactions::TGameActionOpenSocialDialog&>(action).getTab());
        break;
    case gameactions::TGameActionQuitGame::TYPE_ID:
        field(static_cast<const gameactions::TGameActionQuitGame&>(action).isLogout());
        break;
    // An action without a case here is described by its type id alone, as in "309". Fields it may
    // have are then not compared, so a new action with fields needs its own case.
    default:
        break;
    }
    return text;
}

// One row of the parameterised click test: the premium state to set before the click and the exact
// description expected after it.
struct TButtonCase
{
    std::string name;
    // The object name of the button in the view.
    const char* button;
    bool premium;
    std::string published;
};

// The party button is listed twice because premium decides what it does. Without premium it
// publishes "223 1 0 '' '' -1 0 0 0": type 223, open type 1, category deeplink 0, two empty texts,
// offer deeplink -1, then offer id, sort order and deeplink source, each 0.
const TButtonCase BUTTON_CASES[] = {
    {"Skills", "skillsButton", false, "72 0 255"},
    {"BattleList", "battleButton", false, "72 1 255"},
    {"PartyListWithPremium", "partyButton", true, "72 2 255"},
    {"PartyListWithoutPremiumOpensThePremiumStore", "partyButton", false, "223 1 0 '' '' -1 0 0 0"},
    {"VipList", "vipButton", false, "72 3 255"},
    {"SpellList", "spellsButton", false, "72 6 255"},
    {"SkillWheel", "skillwheelButton", false, "309"},
    {"QuestLog", "questlogButton", false, "147"},
    {"QuestTracker", "questtrackerButton", false, "72 10 255"},
    {"UnjustifiedPoints", "unjustifiedButton", false, "72 4 255"},
    {"PreyDialog", "preydialogButton", false, "82 0"},
    {"PreyWidget", "preywidgetButton", false, "72 5 255"},
    {"DailyReward", "rewardwallButton", false, "236"},
    {"AnalyticsSelector", "analyticsButton", false, "72 20 255"},
    {"Compendium", "newsButton", false, "226 0"},
    {"Cyclopedia", "cyclopediaButton", false, "246 0 0"},
    {"Bosstiary", "bosstiaryButton", false, "246 6 0"},
    {"BossSlots", "bossslotsButton", false, "246 7 0"},
    {"BestiaryTracker", "bestiarytrackerButton", false, "72 11 255"},
    {"ImbuementTracker", "imbuementtrackerButton", false, "72 23 255"},
    {"ExaltationForge", "forgeButton", false, "289"},
    {"Social", "socialButton", false, "282 5"},
    {"TournamentLeaderboard", "leaderboardButton", false, "72 21 255"},
    {"Tournament", "tournamentButton", false, "248 0"},
    {"Lenshelp", "lenshelpButton", false, "194"},
    {"Highscores", "highscoresButton", false, "285"},
    {"Options", "optionsButton", false, "81 0"},
};

}  // namespace buttonbarpanel_test

// Drives the bar through mouse and key events in the shown window. Actions are stored as text when
// they are published, so one vector comparison covers their number, order and fields.
class ButtonBarPanelTest : public SidebarPanelsTest
{
protected:
    void SetUp() override
    {
        SidebarPanelsTest::SetUp();
        // The leaderboard takes clicks on tournament worlds only.
        m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeRegular);
        createPanels().connectToGameSession(m_pSession);
        QObject::connect(&bar(), &TGameActionPanelController::publishGameAction,
                         [this](std::shared_ptr<gameactions::IGameAction> pAction) {
                             m_published.push_back(buttonbarpanel_test::describeAction(*pAction));
                         });
        // Clicks are aimed at scene positions, so the layout has to settle before a test body
        // runs. A fatal failure in here makes GoogleTest skip the body.
        waitUntilTheSidebarMadeRoomForTheGrid();
    }

    // The sidebars settle into the shown window, and the grown bar pushes the premium panel down
    // once the sidebar placed the panels again.
    void waitUntilTheSidebarMadeRoomForTheGrid()
    {
        QQuickItem* pBar = bar().panelQuickItem();
        QQuickItem* pPremium = m_pPanels->premiumPanel().panelQuickItem();
        QQuickItem* pLogout = barItem("logoutButton");
        ASSERT_NE(pLogout, nullptr);
        const QRectF windowArea(0, 0, window().width(), window().height());
        // qWaitFor keeps the event loop running while it polls, which lets the layout move on.
        // Both conditions must hold: the logout button lies wholly inside the window, and the
        // premium panel's top edge is at or below the bar's bottom edge.
        ASSERT_TRUE(QTest::qWaitFor([pBar, pPremium, pLogout, windowArea] {
            const QRectF logoutArea = pLogout->mapRectToScene(QRectF(0, 0, pLogout->width(), pLogout->height()));
            return windowArea.contains(logoutArea)
                && pPremium->mapToScene(QPointF(0, 0)).y() >= pBar->mapToScene(QPointF(0, pBar->height())).y();
        }));
    }

    TButtonBarController& bar() { return m_pPanels->buttonBarPanel(); }
    // The grid makes its buttons when it lays out, which the first frame would do.
    QQuickItem* barItem(const char* name)
    {
        // Looks the item up anew on each call and lays the grid out first, so buttons that do not
        // exist yet can be found. If the grid itself is missing, the search simply goes on without
        // the layout step.
        if (QQuickItem* pGrid = findItem(bar().panelQuickItem(), QStringLiteral("buttonGrid")))
            QMetaObject::invokeMethod(pGrid, "forceLayout");
        return findItem(bar().panelQuickItem(), QString::fromLatin1(name));
    }

    void click(const char* name)
    {
        // A failed ASSERT leaves only this helper, and the calling test carries on; the streamed
        // name tells which button was meant.
        QQuickItem* pItem = barItem(name);
        ASSERT_NE(pItem, nullptr) << name;
        ASSERT_TRUE(pItem->isVisible()) << name;
        // The event goes to the window, not to the item, so whatever lies on top at the button's
        // centre receives it, just as with a real click.
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }

    QString tooltipOf(const char* name)
    {
        QQuickItem* pItem = barItem(name);
        // A missing button yields a marker text, so the comparison fails with a readable message
        // and no null pointer is followed.
        return pItem != nullptr ? pItem->property("tooltip").toString() : QStringLiteral("<no button>");
    }

    void setPremium(bool premium)
    {
        // The clock counts in milliseconds and the premium data in seconds. Premium is set to end
        // 30 * 86400 = 2592000 seconds after the test clock's present time; without premium the
        // end is 0.
        const quint32 now = quint32(m_services.pClock->currentTimestampMilliseconds() / 1000);
        m_pPremiumTimeStorage->setPremiumData(premium, premium ? now + 30 * 86400 : 0);
    }

    // Fetch this anew for each check and do not keep the pointer, since the item does not outlive
    // the confirmation.
    QQuickItem* logoutDialogItem() const { return m_pPanels->buttonBarPanel().logoutDialog().dialogItem(); }
    // Closing the confirmation deletes its item.
    bool logoutShown() const { return logoutDialogItem() != nullptr && logoutDialogItem()->isVisible(); }

    std::vector<std::string> m_published;
};

class ButtonBarButtons
    : public ButtonBarPanelTest
    , public ::testing::WithParamInterface<buttonbarpanel_test::TButtonCase>
{
};

TEST_P(ButtonBarButtons, AClickPublishesTheButtonsAction)
{
    setPremium(GetParam().premium);

    click(GetParam().button);

    // Comparing the whole vector also catches a second action published by the same click.
    EXPECT_EQ(m_published, std::vector<std::string>{GetParam().published});
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonBarButtons, ::testing::ValuesIn(buttonbarpanel_test::BUTTON_CASES),
                         marok::test::TCaseNameMember());

TEST_F(ButtonBarPanelTest, ShowsAllControlButtonsWithTheirOpenAndCloseTooltips)
{
    ASSERT_TRUE(bar().controlButtonsVisible()) << "a new character's record shows the grid";
    QQuickItem* pGrid = barItem("buttonGrid");
    ASSERT_NE(pGrid, nullptr);
    // The grid's count covers its whole model, whether or not each button has been created as an
    // item yet.
    EXPECT_EQ(pGrid->property("count").toInt(), config::CONTROL_BUTTON_COUNT);
    EXPECT_EQ(tooltipOf("skillsButton"), qtTrId("buttonbar_skillswidget_open_tooltip"));
    // Premium has not been granted at this point, so the tooltip has a second line naming the
    // premium feature and the button is greyed. Granting it further down must remove both without
    // rebuilding the panel.
    EXPECT_EQ(tooltipOf("partyButton"),
              qtTrId("buttonbar_partylist_open_tooltip") + QStringLiteral("\n") + qtTrId("context_premium_feature"));
    EXPECT_TRUE(barItem("partyButton")->property("greyed").toBool());

    // The state is set through the controller, as a shown widget or a server request would do, so
    // the view has to follow its signals without a click.
    bar().onWidgetVisible(WIDGET_SKILLS);
    bar().bosstiaryButtonController()->onHighlightRequested(42);
    EXPECT_TRUE(barItem("skillsButton")->property("checked").toBool());
    EXPECT_EQ(tooltipOf("skillsButton"), qtTrId("buttonbar_skillswidget_close_tooltip"));
    setPremium(true);
    EXPECT_EQ(tooltipOf("partyButton"), qtTrId("buttonbar_partylist_open_tooltip"));
    EXPECT_FALSE(barItem("partyButton")->property("greyed").toBool());
    EXPECT_TRUE(barItem("bosstiaryButton")->property("highlighted").toBool());
    saveScreenshot(QStringLiteral("panels"), QStringLiteral("buttonbar_all_buttons"));
}

TEST_F(ButtonBarPanelTest, TheLeaderboardOffATournamentWorldSaysWhyAndSwallowsClicks)
{
    // Overrides the tournament world that SetUp() set, and does so after the panels are connected,
    // so the bar must react to a change in a running session.
    m_pSession->onWorldTournamentTypeReceived(game::WorldTournamentTypeNone);

    EXPECT_FALSE(bar().isLeaderboardWidgetEnabled());
    EXPECT_EQ(tooltipOf("leaderboardButton"), qtTrId("buttonbar_leaderboard_disabled_tooltip"));
    click("leaderboardButton");
    // The right click lands near the button's corner and the left click at its centre; neither may
    // publish anything.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      barItem("leaderboardButton")->mapToScene(QPointF(4, 4)).toPoint());
    EXPECT_TRUE(m_published.empty());
}

TEST_F(ButtonBarPanelTest, TheStoreButtonOpensTheStoreWhereTheServersLastDeeplinkPoints)
{
    EXPECT_EQ(findItem(barItem("storeButton"), QStringLiteral("label"))->property("text").toString(), qtTrId("store"));
    // The first click comes before any deeplink and gives the plain opening, "223 0 -1 '' '' -1 0
    // 0 0".
    click("storeButton");
    // After this signal the same button publishes open type 3 with 11 as the offer deeplink, while
    // the category deeplink stays at -1.
    Q_EMIT m_pSession->getStoreProtocolMessageHandler()->storeButtonDeeplinkChanged(
        store::TStoreOpenParameters::openByOfferType(0, 11));
    click("storeButton");

    EXPECT_EQ(m_published, (std::vector<std::string>{"223 0 -1 '' '' -1 0 0 0", "223 3 -1 '' '' 11 0 0 0"}));
}

TEST_F(ButtonBarPanelTest, LogoutAsksFirstAndLeavesOnlyOnYes)
{
    click("logoutButton");
    ASSERT_NE(logoutDialogItem(), nullptr);
    EXPECT_TRUE(logoutShown());
    EXPECT_EQ(logoutDialogItem()->property("caption").toString(), qtTrId("warning"));
    EXPECT_EQ(logoutDialogItem()->property("message").toString(), qtTrId("buttonbar_logout_warning"));
    // Opening the confirmation must not publish anything yet; the action may come only with the
    // answer.
    EXPECT_TRUE(m_published.empty());

    saveScreenshot(QStringLiteral("panels"), QStringLiteral("buttonbar_logout_confirmation"));
    // Escape stands for no: the confirmation closes and nothing is published.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(logoutShown());
    EXPECT_TRUE(m_published.empty());

    // Asking again after a refusal shows that the confirmation can be opened more than once.
    // Return accepts it, and the single "68 1" is a quit action whose logout flag is true.
    click("logoutButton");
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_FALSE(logoutShown());
    EXPECT_EQ(m_published, std::vector<std::string>{"68 1"});
}

TEST_F(ButtonBarPanelTest, ANewSessionClosesAnOpenLogoutConfirmation)
{
    click("logoutButton");
    ASSERT_TRUE(logoutShown());

    // Passing null counts as a session change too. The open question belonged to the old session,
    // so it closes without publishing a logout.
    m_pPanels->connectToGameSession(nullptr);

    EXPECT_FALSE(logoutShown());
    EXPECT_TRUE(m_published.empty());
}

TEST_F(ButtonBarPanelTest, TwoDropDownClicksHideAndRestoreTheGridAndWriteTheRecordTwice)
{
    // One spy counts writes to the stored options and the other counts changes of the controller's
    // flag, so the test can tell a repeated notification from a real change.
    QSignalSpy written(sidebarOptions().get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged);
    QSignalSpy flagChanged(&bar(), &TButtonBarController::controlButtonsVisibleChanged);

    click("dropdownButton");
    // One click must reach three places: the controller's flag, the stored options and the grid in
    // the view.
    EXPECT_FALSE(bar().controlButtonsVisible());
    EXPECT_FALSE(sidebarOptions()->getSidebarPanelsOptions().controlButtonsVisible);
    EXPECT_FALSE(barItem("buttonGrid")->isVisible());
    EXPECT_EQ(tooltipOf("dropdownButton"), qtTrId("buttonbar_control_buttons_show_tooltip"));
    click("dropdownButton");

    EXPECT_TRUE(bar().controlButtonsVisible());
    EXPECT_TRUE(barItem("buttonGrid")->isVisible());
    EXPECT_EQ(written.count(), 2);
    EXPECT_EQ(flagChanged.count(), 2);

    // The record written back with the same value changes nothing more.
    sidebarOptions()->setSidebarPanelsOptions(sidebarOptions()->getSidebarPanelsOptions());
    // Emitted by hand so that the controller is sure to be notified, whether or not the setter
    // announces an equal value. The flag's count staying at 2 shows that the controller compares
    // before it signals.
    Q_EMIT sidebarOptions()->sidebarPanelsOptionsChanged();
    EXPECT_EQ(flagChanged.count(), 2);
    EXPECT_TRUE(m_published.empty());
}

}  // namespace marok::gamewindow::test
