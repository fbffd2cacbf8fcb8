// The prey dialog with its real views on both tabs: what opens it and what refuses, the tabs,
// the balances it asks for, clicks that reach the controllers, and the server's notices.
#include "preyviewfixture.h"

#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "main/checkoutpaths.h"
#include "store/storegameactions.h"

#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

namespace marok::test::preyview {

QString graphicsResourcesFile()
{
    return marok::test::graphicsResourcesFile();
}

}  // namespace marok::test::preyview

namespace preydialog_view_test {

using namespace marok::test::preyview;
using marok::gamewindow::TPreyDialogController;

class PreyDialogView : public PreyViewTest
{
protected:
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto& pAction : m_publishedActions)
            types.push_back(pAction->getType());
        return types;
    }

    // The mouse moves onto the middle of the item, after a frame was drawn.
    void hoverItem(QQuickItem* pItem)
    {
        ASSERT_NE(pItem, nullptr);
        window().grabWindow();
        QTest::mouseMove(&window(), pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }

    int storeOpenings() const
    {
        return int(std::count_if(m_publishedActions.begin(), m_publishedActions.end(), [](const auto& pAction) {
            return std::dynamic_pointer_cast<marok::gameactions::TGameActionOpenStore>(pAction) != nullptr;
        }));
    }

    std::vector<quint32> balanceRequests() const
    {
        std::vector<quint32> types;
        for (const auto& pAction : m_publishedActions)
            if (const auto pRequest = std::dynamic_pointer_cast<marok::gameactions::TGameActionRequestResourceBalance>(
                    pAction))
                types.push_back(pRequest->getResourceType());
        return types;
    }
};

TEST_F(PreyDialogView, OpensOnBothTabsAndClicksReachTheControllers)
{
    fillPreyWorld();
    openOn(0);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(m_pDialog->activeTab(), TPreyDialogController::PreyCreatures);
    EXPECT_EQ(balanceRequests(), (std::vector<quint32>{0, 1, 10, 50}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("preySlot2") != nullptr; }));
    EXPECT_EQ(textOf(dialogItem("captionText")), englishText("prey_caption"));
    QQuickItem* pActive = dialogItem("preySlot0");
    EXPECT_EQ(textOf(findItem(pActive, "slotCaption")), englishText("prey_selected"));
    EXPECT_EQ(textOf(findItem(pActive, "monsterName")), "Grey Rat");
    EXPECT_EQ(textOf(findItem(pActive, "bonusValue")), "+25%");
    EXPECT_EQ(textOf(findItem(pActive, "bonusGrade")), QString::fromUtf8("★★★☆☆☆☆☆☆☆"));
    EXPECT_EQ(textOf(findItem(pActive, "timeLeft")), "02:00");
    EXPECT_EQ(textOf(findItem(dialogItem("preySlot1"), "slotCaption")), englishText("prey_select_your_prey"));
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("dialog_prey_tab"));
    // Each name of the grid stays clear of its cell's frame.
    for (int cell = 0; cell < 3; ++cell) {
        SCOPED_TRACE(cell);
        QQuickItem* pCell = findItem(dialogItem("preySlot1"), QStringLiteral("gridCreature%1").arg(cell));
        QQuickItem* pName = findItem(pCell, "gridCreatureName");
        ASSERT_NE(pName, nullptr);
        const QRectF drawn = pName->mapRectToItem(
            pCell,
            QRectF(pName->width() / 2 - pName->property("contentWidth").toReal() / 2, 0,
                   pName->property("contentWidth").toReal(), pName->height()));
        EXPECT_TRUE(QRectF(pCell->boundingRect()).adjusted(2, 2, -2, -2).contains(drawn))
            << textOf(pName).toStdString();
    }

    // A grid creature and its confirm button reach the server; the bestiary filter is typed.
    clickItem(findItem(dialogItem("preySlot1"), "gridCreature2"));
    const QStringList chosen = sentDuring(
        [&] { clickItem(findItem(dialogItem("preySlot1"), "confirmSelectionButton")); });
    EXPECT_EQ(chosen, QStringList{"eb010202"});
    QQuickItem* pFilter = findItem(dialogItem("preySlot2"), "raceFilter");
    ASSERT_NE(pFilter, nullptr);
    pFilter->forceActiveFocus();
    typeLatin1(QStringLiteral("toad"));
    auto* pPanel2 = static_cast<marok::gamewindow::TPreyRenderInfo*>(preyPage().preyList().at(2));
    EXPECT_EQ(pPanel2->bestiarySelection().rowCount(), 1);
    clickItem(findItem(dialogItem("preySlot0"), "bonusRerollButton"));
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(preyPage().bonusRerollConfirmation()));
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("bonus_reroll_question"));
    preyPage().bonusRerollConfirmation().closeDialog();
    // The box below the slots says what the slot under the mouse is.
    hoverItem(dialogItem("preySlot1"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return textOf(dialogItem("hoverText")) == englishText("prey_hover_prey_view_inactive");
    })) << textOf(dialogItem("hoverText")).toStdString();

    // The tab bar's second tab.
    clickItem(dialogItem("tab2"));
    EXPECT_EQ(m_pDialog->activeTab(), TPreyDialogController::HuntingTasks);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("huntingTaskSlot2") != nullptr; }));
    EXPECT_EQ(textOf(findItem(dialogItem("huntingTaskSlot0"), "slotCaption")),
              englishText("preyhuntingtask_select_your_hunt"));
    EXPECT_EQ(textOf(findItem(dialogItem("huntingTaskSlot1"), "slotCaption")),
              englishText("preyhuntingtask_hunting_caption"));
    EXPECT_EQ(textOf(findItem(dialogItem("huntingTaskSlot1"), "huntCount")), "120 / 600");
    EXPECT_EQ(textOf(findItem(dialogItem("huntingTaskSlot1"), "rewardTokens")), "9");
    EXPECT_EQ(textOf(findItem(dialogItem("huntingTaskSlot2"), "slotCaption")), englishText("prey_locked"));
    hoverItem(dialogItem("huntingTaskSlot1"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return textOf(dialogItem("hoverText")) == englishText("preyhuntingtask_hunting_caption");
    })) << textOf(dialogItem("hoverText")).toStdString();
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("dialog_hunting_tasks_tab"));
    // The locked slot's two ways to unlock each open the store.
    const int openingsBefore = storeOpenings();
    clickItem(findItem(dialogItem("huntingTaskSlot2"), "unlockPermanentlyButton"));
    clickItem(findItem(dialogItem("huntingTaskSlot2"), "unlockTemporarilyButton"));
    EXPECT_EQ(storeOpenings(), openingsBefore + 2);
    const QStringList claimed = sentDuring([&] {
        clickItem(findItem(dialogItem("huntingTaskSlot0"), "race_3"));
        clickItem(findItem(dialogItem("huntingTaskSlot0"), "startHuntButton"));
    });
    EXPECT_EQ(claimed, QStringList{});
    EXPECT_EQ(messageOf(tasksPage().confirmation()), englishText("preyhuntingtask_confirm_start_task"));
    EXPECT_EQ(yes(tasksPage().confirmation()), QStringList{"ba0003000300"});

    // The close button.
    clickItem(dialogItem("closeButton"));
    EXPECT_EQ(m_pDialog->activeTab(), TPreyDialogController::NoTabInitialState);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
}

TEST_F(PreyDialogView, RefusalsTabsReopeningAndServerTexts)
{
    // Before the main world: the refusal, nothing else.
    openOn(0);
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(messageOf(m_pDialog->refusalDialog()), englishText("prey_need_to_reach_main_text"));
    EXPECT_TRUE(m_publishedActions.empty());
    m_pDialog->refusalDialog().closeDialog();

    // Slots still missing: the grey status line.
    player().setReachedMain(1);
    openOn(0);
    ASSERT_EQ(publishedTypes(), std::vector<int>{99});
    const auto pStatus = std::dynamic_pointer_cast<marok::gameactions::TGameActionSetStatusLine>(m_publishedActions[0]);
    EXPECT_EQ(pStatus->getText(), englishText("prey_information_not_available"));
    EXPECT_EQ(pStatus->getColour(), QColor(240, 240, 240, 255));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);

    // Tab 2 is no tab; a switch to the shown tab does nothing.
    fillPreyWorld();
    m_publishedActions.clear();
    openOn(2);
    EXPECT_TRUE(m_publishedActions.empty());
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    openOn(1);
    QSignalSpy tabChanges(m_pDialog.get(), &TPreyDialogController::activeTabChanged);
    QSignalSpy slotsRebuilt(&tasksPage(), &marok::gamewindow::TPreyHuntingTasksPageController::preyHuntingTasksChanged);
    m_pDialog->requestTabSwitch(TPreyDialogController::HuntingTasks);
    EXPECT_EQ(tabChanges.count(), 0);
    EXPECT_EQ(slotsRebuilt.count(), 0);
    EXPECT_TRUE(tasksPage().freeListRerollTimer().isActive());

    // Reopening closes first and asks again; the shown page is left.
    QSignalSpy closed(m_pDialog.get(), &TPreyDialogController::dialogClosed);
    m_publishedActions.clear();
    openOn(0);
    EXPECT_GE(closed.count(), 1);
    EXPECT_FALSE(tasksPage().freeListRerollTimer().isActive());
    EXPECT_TRUE(preyPage().freeListRerollTimer().isActive());
    EXPECT_EQ(balanceRequests(), (std::vector<quint32>{0, 1, 10, 50}));
    EXPECT_EQ(m_pDialog->preyWildcards(), 5);
    EXPECT_EQ(m_pDialog->preyHuntingTaskTokens(), 12);

    // A server text shows even with the dialog closed.
    m_pDialog->requestClose();
    Q_EMIT m_pSession->getPreyProtocolMessageHandler()->requestShowMessageDialog(QStringLiteral("<b>Not now</b>"));
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(m_pDialog->serverMessageDialog()));
    EXPECT_EQ(messageOf(m_pDialog->serverMessageDialog()), "<b>Not now</b>");
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("server_message"));

    // The session's end closes everything and lets go of the session, the pages' hold included.
    const long heldBefore = m_pSession.use_count();
    m_pDialog->connectToGameSession(nullptr);
    EXPECT_FALSE(marok::gamewindow::test::dialogShows(m_pDialog->serverMessageDialog()));
    EXPECT_EQ(m_pDialog->preyWildcards(), 0);
    EXPECT_EQ(m_pSession.use_count(), heldBefore - 3) << "the dialog and both pages held it";
    EXPECT_EQ(preyPage().preyWildcards(), englishText("dummy_unknown"));
    QSignalSpy wildcards(m_pDialog.get(), &TPreyDialogController::preyWildcardAmountChanged);
    prey().setPreyWildcardAmount(9);
    EXPECT_EQ(wildcards.count(), 0);
}

// A tab of the dialog: the stop Tab enters it at and its round, slot by slot (an active prey, a
// grid to choose from and a bestiary list; a hunt to choose, one running and a locked slot).
struct TTabRoundCase
{
    const char* name;
    const char* tab;
    const char* slot;
    const char* entry;
    QStringList stops;
};

// Tab goes round each tab's slots, their choices and buttons and the dialog's, each drawing its
// focus; the arrows choose a grid creature or a race and the confirming button then sends it.
TEST_F(PreyDialogView, TabGoesRoundBothTabsAndTheKeysChooseAndConfirmACreature)
{
    fillPreyWorld();
    openOn(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("preySlot2") != nullptr; }));
    const TTabRoundCase cases[] = {
        {"prey",
         "tab1",
         "preySlot0",
         "listRerollButton",
         {"choosePreyButton", "bonusRerollButton", "autoRerollBox", "lockPreyBox", "creatureGrid", "listRerollButton",
          "choosePreyButton", "raceFilter", "raceList", "listRerollButton", "choosePreyButton", "moreWildcardsButton",
          "closeButton", "listRerollButton"}},
        {"hunting tasks",
         "tab2",
         "huntingTaskSlot0",
         "raceList",
         {"smallAmountButton", "listRerollButton", "selectAllButton", "rewardRerollButton", "unlockPermanentlyButton",
          "unlockTemporarilyButton", "moreWildcardsButton", "closeButton", "raceList"}},
    };
    for (const TTabRoundCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        clickItem(dialogItem(testCase.tab));
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem(testCase.slot) != nullptr; }));
        QQuickItem* pEntry = findItem(dialogItem(testCase.slot), QString::fromLatin1(testCase.entry));
        ASSERT_NE(pEntry, nullptr);
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(QTest::qWaitFor([&] { return pEntry->hasActiveFocus(); })) << "Tab enters the tab there";
        expectTabRoundBothWays(testCase.stops);
    }

    // The hunting tasks: Down walks the races to the one Space chooses, Space on Start asks.
    QQuickItem* pHunt = dialogItem("huntingTaskSlot0");
    QQuickItem* pRaces = findItem(pHunt, "raceList");
    ASSERT_TRUE(pRaces->hasActiveFocus());
    auto framedRace = [&] {
        auto* pRow = pRaces->property("currentItem").value<QQuickItem*>();
        return pRow != nullptr ? pRow->objectName() : QString();
    };
    for (int press = 0; press < 10 && framedRace() != QStringLiteral("race_3"); ++press)
        QTest::keyClick(&window(), Qt::Key_Down);
    ASSERT_EQ(framedRace(), QStringLiteral("race_3"));
    QTest::keyClick(&window(), Qt::Key_Space);
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("hunting_tasks_tab_race_list"));
    for (int press = 0; press < 4 && !findItem(pHunt, "startHuntButton")->hasActiveFocus(); ++press)
        QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(findItem(pHunt, "startHuntButton")->hasActiveFocus()) << "Start is enabled for the chosen race";
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(messageOf(tasksPage().confirmation()), englishText("preyhuntingtask_confirm_start_task"));
    EXPECT_EQ(yes(tasksPage().confirmation()), QStringList{"ba0003000300"});

    // The prey: Right twice chooses the third creature of the grid, which its confirm button sends.
    clickItem(dialogItem("tab1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("preySlot1") != nullptr; }));
    QQuickItem* pSlot = dialogItem("preySlot1");
    QQuickItem* pGrid = findItem(pSlot, "creatureGrid");
    pGrid->forceActiveFocus(Qt::TabFocusReason);
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("prey_tab_grid_unchosen"));
    QTest::keyClick(&window(), Qt::Key_Right);
    QTest::keyClick(&window(), Qt::Key_Right);
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("prey_tab_grid"));
    EXPECT_EQ(pSlot->property("selectedGridIndex").toInt(), 2);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(findItem(pSlot, "confirmSelectionButton")->hasActiveFocus());
    EXPECT_EQ(sentDuring([&] { QTest::keyClick(&window(), Qt::Key_Space); }), QStringList{"eb010202"});
}

}  // namespace preydialog_view_test
