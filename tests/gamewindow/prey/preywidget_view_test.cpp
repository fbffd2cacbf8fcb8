// The prey widget with its real view: three prey and three hunting-task rows, the extension icon
// that turns to its failing image when the wildcards no longer pay, and rows that open the
// dialog on their tab.
#include "preyviewfixture.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "gamewindow/prey/preywidgetcontroller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace preywidget_view_test {

using namespace marok::test::preyview;
using marok::gamewindow::TPreyWidgetController;

class PreyWidgetView : public PreyViewTest
{
protected:
    void SetUp() override
    {
        PreyViewTest::SetUp();
        m_pWidget = std::make_unique<TPreyWidgetController>(contentItem(), &engine());
        QObject::connect(m_pWidget.get(), &TPreyWidgetController::publishGameAction,
                         [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) {
                             // The client's router hands the widget's request to the dialog.
                             m_widgetActions.push_back(pAction);
                             m_pDialog->handleGameAction(pAction);
                         });
    }

    void TearDown() override
    {
        m_pWidget.reset();
        PreyViewTest::TearDown();
    }

    QQuickItem* widgetItem(const char* name) { return findItem(contentItem(), QString::fromLatin1(name)); }

    QString extensionIconOf(int row)
    {
        return findItem(widgetItem(QString("preyRow%1").arg(row).toLatin1().constData()), "extensionIcon")
            ->property("source")
            .toString();
    }

    std::unique_ptr<TPreyWidgetController> m_pWidget;
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_widgetActions;
};

TEST_F(PreyWidgetView, RowsFollowTheSlotsAndOpenTheDialog)
{
    // Without a session both lists are empty and nothing is possible.
    QSignalSpy preyLists(m_pWidget.get(), &TPreyWidgetController::preyListChanged);
    QSignalSpy taskLists(m_pWidget.get(), &TPreyWidgetController::preyHuntingTaskListChanged);
    m_pWidget->connectToGameSession(nullptr);
    EXPECT_EQ(preyLists.count(), 1);
    EXPECT_EQ(taskLists.count(), 1);
    EXPECT_TRUE(m_pWidget->preyList().isEmpty());
    EXPECT_FALSE(m_pWidget->bonusRerollPossible());
    EXPECT_FALSE(m_pWidget->lockPreyPossible());

    fillPreyWorld();
    prey().setAutomaticExtendType(0, marok::prey::EPreyAutomaticExtendType::LOCK_PREY);
    m_pWidget->connectToGameSession(m_pSession);
    QQuickItem* pWidgetItem = m_pWidget->getWidgetQuickItem();
    ASSERT_NE(pWidgetItem, nullptr);
    pWidgetItem->setParentItem(contentItem());
    pWidgetItem->setSize(QSizeF(220, 300));
    pWidgetItem->setProperty("contentHeight", 260);
    QTest::qWait(0);
    ASSERT_EQ(m_pWidget->preyList().size(), 3);
    ASSERT_EQ(m_pWidget->preyHuntingTaskList().size(), 3);
    for (const char* row :
         {"preyRow0", "preyRow1", "preyRow2", "huntingTaskRow0", "huntingTaskRow1", "huntingTaskRow2"})
        EXPECT_NE(widgetItem(row), nullptr) << row;
    EXPECT_EQ(textOf(findItem(widgetItem("preyRow0"), "preyRowName")), "Grey Rat");
    EXPECT_EQ(textOf(findItem(widgetItem("preyRow1"), "preyRowName")), englishText("prey_inactive"));
    EXPECT_EQ(textOf(findItem(widgetItem("huntingTaskRow1"), "huntingTaskRowName")), "Marsh Toad");

    // Locking pays with the choose-prey price: 5 of 5 still pays, 4 no longer does.
    EXPECT_EQ(extensionIconOf(0), "qrc:/images/prey-lock-prey-enabled.png");
    EXPECT_EQ(extensionIconOf(1), "qrc:/images/prey-auto-extend-disabled.png");
    saveScreenshot(QStringLiteral("prey"), QStringLiteral("widget"));
    prey().setPreyWildcardAmount(4);
    QTest::qWait(0);
    EXPECT_EQ(extensionIconOf(0), "qrc:/images/prey-lock-prey-enabled-failing.png");

    // The widget's panels ask nothing of any page.
    auto* pPanel = static_cast<marok::gamewindow::TPreyRenderInfo*>(m_pWidget->preyList().at(0));
    pPanel->rerollPreyBonusClicked();
    EXPECT_FALSE(marok::gamewindow::test::dialogShows(preyPage().bonusRerollConfirmation()));

    // A row opens the dialog on its tab.
    clickItem(widgetItem("huntingTaskRow1"));
    ASSERT_EQ(m_widgetActions.size(), 1u);
    EXPECT_EQ(m_pDialog->activeTab(), marok::gamewindow::TPreyDialogController::HuntingTasks);
    m_pDialog->requestClose();
    clickItem(widgetItem("preyRow2"));
    EXPECT_EQ(m_pDialog->activeTab(), marok::gamewindow::TPreyDialogController::PreyCreatures);
    const auto pOpen = std::dynamic_pointer_cast<marok::gameactions::TGameActionOpenPreyDialog>(m_widgetActions.back());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getPage(), 0u);
}

}  // namespace preywidget_view_test
