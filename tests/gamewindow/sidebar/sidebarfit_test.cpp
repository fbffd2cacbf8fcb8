// How a full sidebar makes room for a widget that comes into it and gives the room back when one
// goes: the real sidebar view in a window of 600 px, widgets closed by their close buttons.
#include "sidebarviewfixture.h"

#include "config/sidebaroptions.h"
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"
#include "gamewindow/sidebar/sidebarcontroller.h"

#include <QQuickItem>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace marok::gamewindow::test {

namespace sidebarfit_test {

// One widget as the sidebar shows it: its content height, 0 when minimised.
struct TShown
{
    int contentHeight;
    bool maximized;
    bool operator==(const TShown& other) const
    {
        return contentHeight == other.contentHeight && maximized == other.maximized;
    }
};

void PrintTo(const TShown& shown, std::ostream* pOut)
{
    *pOut << shown.contentHeight << (shown.maximized ? "" : " minimised");
}

// A widget that keeps its size in a character's sidebar options and takes it back from them, as
// the widget kinds do: every save announces the record, which the widget applies again.
class TStoringTestWidget : public TContentOptionsWidgetController
{
public:
    TStoringTestWidget(QQmlEngine* pEngine, std::shared_ptr<config::TSidebarOptions> pOptions, int contentHeight)
        : TContentOptionsWidgetController(
            QUrl(QStringLiteral("qrc:/sidebartest/SidebarTestWidget.qml")), nullptr, pEngine,
            widgetContentOptionsAccess(&config::TSidebarOptions::impactAnalyserWidgetOptionsChanged,
                                       &config::TSidebarOptions::getImpactAnalyserWidgetOptions,
                                       &config::TSidebarOptions::setImpactAnalyserWidgetOptions))
    {
        // What a session's connection gives a widget kind, without the session.
        m_pSidebarOptions = std::move(pOptions);
        connect(m_pSidebarOptions.get(), &config::TSidebarOptions::impactAnalyserWidgetOptionsChanged, this,
                &TStoringTestWidget::onWidgetOptionsChanged);
        publishControllerToItem();
        setInitialContentHeight(contentHeight);
    }

    const config::TSidebarWidgetOptions& stored() const { return m_pSidebarOptions->getImpactAnalyserWidgetOptions(); }
};

// The part of `pItem` that is drawn, in the window: what every clipping item around it leaves.
QRectF drawnRectOf(const QQuickItem* pItem)
{
    QRectF drawn = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    for (const QQuickItem* pAround = pItem->parentItem(); pAround != nullptr; pAround = pAround->parentItem()) {
        if (pAround->clip())
            drawn &= pAround->mapRectToScene(QRectF(0, 0, pAround->width(), pAround->height()));
    }
    return drawn;
}

}  // namespace sidebarfit_test

class SidebarFit : public SidebarViewTest
{
protected:
    // The widgets go before the sidebars they are in.
    void TearDown() override
    {
        m_pStoring.reset();
        m_widgets.clear();
        SidebarViewTest::TearDown();
    }

    // A widget placed into the first sidebar, the smallest height it can be given set on its view.
    TSidebarTestWidget* place(int contentHeight, int minContentHeight)
    {
        m_widgets.push_back(createWidget(contentHeight));
        TSidebarTestWidget* pWidget = m_widgets.back().get();
        pWidget->getWidgetQuickItem()->setProperty("minContentHeight", minContentHeight);
        // Closing takes the widget out of its sidebar, as the widgets' own managers do.
        QObject::connect(pWidget, &TSidebarWidgetControllerBase::widgetClosed, pWidget,
                         [this, pWidget] { m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID)->removeWidget(pWidget); });
        m_pManager->addWidget(FIRST_RIGHT_SIDEBAR_ID, pWidget);
        QCoreApplication::processEvents();
        return pWidget;
    }

    void clickButton(TSidebarTestWidget* pWidget, const QString& objectName)
    {
        QQuickItem* pButton = findItem(pWidget->getWidgetQuickItem(), objectName);
        ASSERT_NE(pButton, nullptr);
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
    }

    void clickClose(TSidebarTestWidget* pWidget) { clickButton(pWidget, QStringLiteral("sidebarWidgetCloseButton")); }
    // "-" on a shown widget, "+" on a minimised one.
    void clickMinimise(TSidebarTestWidget* pWidget)
    {
        clickButton(pWidget, QStringLiteral("sidebarWidgetMinimizeButton"));
    }

    // The lowest widget's bottom edge, in the window.
    qreal lowestBottom() const
    {
        qreal bottom = 0;
        for (const auto& pWidget : m_widgets) {
            const QQuickItem* pItem = pWidget->getWidgetQuickItem();
            if (pItem->parentItem() != nullptr && pItem->isVisible())
                bottom = std::max(bottom, pItem->mapToScene(QPointF(0, pItem->height())).y());
        }
        return bottom;
    }

    std::vector<sidebarfit_test::TShown> shown(const std::vector<TSidebarTestWidget*>& widgets) const
    {
        std::vector<sidebarfit_test::TShown> result;
        for (TSidebarTestWidget* pWidget : widgets) {
            const QQuickItem* pItem = pWidget->getWidgetQuickItem();
            const bool maximized = pItem->property("shown").toBool();
            result.push_back({maximized ? pItem->property("contentHeight").toInt() : 0, maximized});
        }
        return result;
    }

    qreal freeBelow() const
    {
        const QQuickItem* pPane = m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID)->lowerPane();
        return WINDOW_HEIGHT - pPane->y() - pPane->height();
    }

    std::vector<std::unique_ptr<TSidebarTestWidget>> m_widgets;
    std::unique_ptr<sidebarfit_test::TStoringTestWidget> m_pStoring;
};

// Each widget adds its caption and resizer, 24 px, to its content. Three of 150 px leave 78 px:
// the fourth needs 46 px more, which the least recently used widget alone gives; closing the
// fourth gives them back.
TEST_F(SidebarFit, OnlyTheLeastRecentlyUsedWidgetGivesWhatTheNewOneNeedsAndGetsItBack)
{
    TSidebarManager& manager = createManager();
    static_cast<void>(manager);
    TSidebarTestWidget* pFirst = place(150, 20);
    TSidebarTestWidget* pSecond = place(150, 20);
    TSidebarTestWidget* pThird = place(150, 20);
    // The player works in the lower two: the first is the least recently used one.
    for (TSidebarTestWidget* pUsed : {pThird, pSecond}) {
        QQuickItem* pItem = pUsed->getWidgetQuickItem();
        QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                          pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    }

    TSidebarTestWidget* pFourth = place(100, 20);
    using sidebarfit_test::TShown;
    EXPECT_EQ(shown({pFirst, pSecond, pThird, pFourth}),
              (std::vector<TShown>{{104, true}, {150, true}, {150, true}, {100, true}}));
    EXPECT_EQ(freeBelow(), 0);
    // What is stored of the shrunk widget is the height the player had, not the fit's.
    EXPECT_EQ(pFirst->getPlayersContentHeight(), 150);

    clickClose(pFourth);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown({pFirst})[0].contentHeight == 150; }, 2000))
        << ::testing::PrintToString(shown({pFirst, pSecond, pThird}));
    EXPECT_EQ(shown({pFirst, pSecond, pThird}), (std::vector<TShown>{{150, true}, {150, true}, {150, true}}));
    saveScreenshot(QStringLiteral("sidebar"), QStringLiteral("fit_room_given_back"));
}

// Two widgets that cannot shrink much leave too little for a third of 200 px that cannot shrink
// either: one of them is minimised, what minimising it freed beyond the need goes back
// to the other one, and closing the new widget shows the minimised one again at its height.
TEST_F(SidebarFit, AMinimisedWidgetsSurplusGoesBackAndItShowsAgainOnceTheNewOneCloses)
{
    createManager();
    TSidebarTestWidget* pFirst = place(260, 240);
    TSidebarTestWidget* pSecond = place(260, 240);

    TSidebarTestWidget* pNew = place(200, 200);
    using sidebarfit_test::TShown;
    EXPECT_EQ(shown({pFirst, pSecond, pNew}), (std::vector<TShown>{{0, false}, {260, true}, {200, true}}));
    saveScreenshot(QStringLiteral("sidebar"), QStringLiteral("fit_one_minimised"));

    clickClose(pNew);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown({pFirst})[0].maximized; }, 2000));
    EXPECT_EQ(shown({pFirst, pSecond}), (std::vector<TShown>{{260, true}, {260, true}}));
    EXPECT_EQ(freeBelow(), WINDOW_HEIGHT - 2 * 284);
}

// A widget that cannot shrink had to be minimised, and the room left over went to the one shrunk
// for it: when the new widget closes, the room it frees is less than the minimised widget needs,
// and the grown one gives the rest back, so that both show as they did before.
TEST_F(SidebarFit, AMinimisedWidgetComesBackWithWhatTheOneThatGrewMeanwhileGivesBack)
{
    createManager();
    TSidebarTestWidget* pShrinkable = place(300, 20);
    TSidebarTestWidget* pRigid = place(300, 300);
    using sidebarfit_test::TShown;
    ASSERT_EQ(shown({pShrinkable, pRigid}), (std::vector<TShown>{{252, true}, {300, true}}));
    QQuickItem* pRigidItem = pRigid->getWidgetQuickItem();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                      pRigidItem->mapToScene(QPointF(pRigidItem->width() / 2, pRigidItem->height() / 2)).toPoint());

    TSidebarTestWidget* pNew = place(240, 240);
    // The minimised one keeps its caption alone, 20 px.
    EXPECT_EQ(shown({pShrinkable, pRigid, pNew}), (std::vector<TShown>{{292, true}, {0, false}, {240, true}}));

    clickClose(pNew);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown({pRigid})[0].maximized; }, 2000))
        << ::testing::PrintToString(shown({pShrinkable, pRigid}));
    EXPECT_EQ(shown({pShrinkable, pRigid}), (std::vector<TShown>{{252, true}, {300, true}}));
    EXPECT_EQ(freeBelow(), 0);
}

// A minimised widget maximised again in a full sidebar takes its height from the least recently
// used widget, and no widget is pushed below the window.
TEST_F(SidebarFit, AWidgetMaximisedInAFullSidebarPushesNoWidgetOutOfTheWindow)
{
    createManager();
    TSidebarTestWidget* pFirst = place(150, 20);
    TSidebarTestWidget* pSecond = place(150, 20);
    TSidebarTestWidget* pThird = place(150, 20);
    clickMinimise(pFirst);
    TSidebarTestWidget* pFourth = place(150, 20);
    // The minimised widget keeps its caption alone, 20 px.
    ASSERT_EQ(freeBelow(), WINDOW_HEIGHT - 20 - 3 * 174);

    clickMinimise(pFirst);
    using sidebarfit_test::TShown;
    EXPECT_TRUE(QTest::qWaitFor([&] { return lowestBottom() <= WINDOW_HEIGHT; }, 2000)) << lowestBottom();
    EXPECT_EQ(shown({pFirst, pSecond, pThird, pFourth}),
              (std::vector<TShown>{{150, true}, {54, true}, {150, true}, {150, true}}));
    saveScreenshot(QStringLiteral("sidebar"), QStringLiteral("fit_maximised_in_full_sidebar"));
}

// A widget that grew into the free room when it came gives it to the widgets that come after it,
// gets it back when they close, and what is stored of it is never the squeezed height.
TEST_F(SidebarFit, AWidgetThatFillsTheFreeRoomGetsItBackWhenTheOthersCloseAndKeepsItStored)
{
    createManager();
    m_widgets.push_back(createWidget(80));
    TSidebarTestWidget* pFilling = m_widgets.back().get();
    pFilling->getWidgetQuickItem()->setProperty("fillsFreeRoom", true);
    QObject::connect(pFilling, &TSidebarWidgetControllerBase::widgetClosed, pFilling,
                     [this, pFilling] { m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID)->removeWidget(pFilling); });
    m_pManager->addWidgetToSidebarWithSpace(pFilling);
    QCoreApplication::processEvents();
    using sidebarfit_test::TShown;
    ASSERT_EQ(shown({pFilling}), (std::vector<TShown>{{WINDOW_HEIGHT - 24, true}}));
    // The grown height is saved as the player's, so that the stored one coming back with the
    // widget's options does not take it away.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pFilling->saveCount() > 0; }, 2000));

    TSidebarTestWidget* pSecond = place(200, 20);
    TSidebarTestWidget* pThird = place(200, 20);
    ASSERT_EQ(shown({pFilling}), (std::vector<TShown>{{WINDOW_HEIGHT - 24 - 2 * 224, true}}));
    EXPECT_EQ(pFilling->getPlayersContentHeight(), WINDOW_HEIGHT - 24);

    clickClose(pSecond);
    clickClose(pThird);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown({pFilling})[0].contentHeight == WINDOW_HEIGHT - 24; }, 2000))
        << ::testing::PrintToString(shown({pFilling}));
    EXPECT_EQ(pFilling->getPlayersContentHeight(), WINDOW_HEIGHT - 24);
}

// A widget the fit minimised shows again, lower than it was, as soon as the room for its least
// usable height is free.
TEST_F(SidebarFit, AWidgetTheFitMinimisedComesBackLowerWhereItsWholeHeightDoesNotFit)
{
    createManager();
    TSidebarTestWidget* pFirst = place(300, 200);
    TSidebarTestWidget* pRigid = place(250, 250);
    TSidebarTestWidget* pNew = place(200, 150);
    using sidebarfit_test::TShown;
    ASSERT_EQ(shown({pFirst, pRigid, pNew}), (std::vector<TShown>{{0, false}, {250, true}, {200, true}}));

    clickMinimise(pNew);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown({pFirst})[0].maximized; }, 2000));
    EXPECT_EQ(shown({pFirst, pRigid, pNew}),
              (std::vector<TShown>{{WINDOW_HEIGHT - 2 * 24 - 20 - 250, true}, {250, true}, {0, false}}));
    EXPECT_EQ(freeBelow(), 0);
}

// A widget the fit minimised keeps its whole height in its options, which come back to it after
// every save: once the room for its least usable height is free, it shows again lower than that.
TEST_F(SidebarFit, AWidgetTheFitMinimisedComesBackLowerAlsoThroughItsStoredOptions)
{
    createManager();
    auto pOptions = std::make_shared<config::TSidebarOptions>();
    m_pStoring = std::make_unique<sidebarfit_test::TStoringTestWidget>(&engine(), pOptions, 300);
    m_pStoring->getWidgetQuickItem()->setProperty("minContentHeight", 200);
    m_pManager->addWidget(FIRST_RIGHT_SIDEBAR_ID, m_pStoring.get());
    QCoreApplication::processEvents();
    TSidebarTestWidget* pRigid = place(250, 250);
    TSidebarTestWidget* pNew = place(200, 150);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pStoring->getWidgetQuickItem()->property("shown").toBool(); }, 2000));
    // The options are saved as the client saves them, and announced back.
    m_pStoring->saveWidgetOptions();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pStoring->stored().contentHeight, 300);

    // The new widget minimised to its caption leaves 282 px: not the whole 300, but more than the
    // least 200.
    clickMinimise(pNew);
    QCoreApplication::processEvents();
    m_pStoring->saveWidgetOptions();
    QQuickItem* pStoringItem = m_pStoring->getWidgetQuickItem();
    EXPECT_TRUE(QTest::qWaitFor([&] { return pStoringItem->property("shown").toBool(); }, 2000))
        << "free below: " << freeBelow();
    EXPECT_EQ(pStoringItem->property("contentHeight").toInt(), WINDOW_HEIGHT - 2 * 24 - 20 - 250);
    EXPECT_EQ(shown({pRigid, pNew}), (std::vector<sidebarfit_test::TShown>{{250, true}, {0, false}}));
    EXPECT_EQ(freeBelow(), 0);
    EXPECT_EQ(m_pStoring->stored().contentHeight, 300);
    EXPECT_TRUE(m_pStoring->stored().contentMaximized);
}

// At 800x600 the fixed panels leave the widgets 11 px, less than one minimised widget's caption:
// the sidebar scrolls, so that no caption is drawn past the window's bottom edge and the wheel
// brings the lowest one, the one opened last, whole into sight.
TEST_F(SidebarFit, WidgetsBelowPanelsThatLeaveLessThanACaptionScrollIntoSight)
{
    createManager();
    window().resize(800, WINDOW_HEIGHT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return contentItem()->width() == 800; }));
    TSidebarController* pSidebar = m_pManager->sidebar(FIRST_RIGHT_SIDEBAR_ID);
    auto* pPanels = new QQuickItem(pSidebar->upperPane());
    pPanels->setParent(pSidebar->upperPane());
    pPanels->setSize(QSizeF(176, WINDOW_HEIGHT - 11));
    TSidebarTestWidget* pFirst = place(150, 20);
    TSidebarTestWidget* pLast = place(150, 20);
    QCoreApplication::processEvents();
    auto captionOf = [&](TSidebarTestWidget* pWidget) {
        return findItem(pWidget->getWidgetQuickItem(), QStringLiteral("sidebarWidgetCaption"));
    };
    for (TSidebarTestWidget* pWidget : {pFirst, pLast}) {
        ASSERT_NE(captionOf(pWidget), nullptr);
        EXPECT_LE(sidebarfit_test::drawnRectOf(captionOf(pWidget)).bottom(), WINDOW_HEIGHT);
    }
    saveScreenshot(QStringLiteral("sidebar"), QStringLiteral("fit_below_tall_panels"));

    const QQuickItem* pSidebarItem = pSidebar->sidebarQuickItem();
    const QPoint overWidgets =
        pSidebarItem->mapToScene(QPointF(pSidebarItem->width() / 2, WINDOW_HEIGHT - 5)).toPoint();
    auto lastCaptionWhole = [&] {
        const QQuickItem* pCaption = captionOf(pLast);
        const QRectF drawn = sidebarfit_test::drawnRectOf(pCaption);
        return drawn.size() == pCaption->size() && drawn.bottom() <= WINDOW_HEIGHT;
    };
    for (int turn = 0; turn < 10 && !lastCaptionWhole(); ++turn) {
        QWheelEvent wheel(overWidgets, window().mapToGlobal(overWidgets), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&window(), &wheel);
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(QTest::qWaitFor(lastCaptionWhole, 2000))
        << "drawn: " << sidebarfit_test::drawnRectOf(captionOf(pLast)).bottom();
    saveScreenshot(QStringLiteral("sidebar"), QStringLiteral("fit_below_tall_panels_scrolled"));
}

}  // namespace marok::gamewindow::test
