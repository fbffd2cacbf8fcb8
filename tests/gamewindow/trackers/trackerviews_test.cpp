// The tracker widgets as the player sees them in the sidebars: their rows and texts, and what
// clicks and typing reach.
#include "trackersfixture.h"

#include "bossbestiary/bosstrackerstorage.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/sidebar/sidebarcontroller.h"
#include "gamewindow/trackers/bestiarytrackerwidgetcontroller.h"
#include "gamewindow/trackers/bosstrackerwidgetcontroller.h"

#include <QQuickItem>
#include <QTest>

namespace marok::gamewindow::test {

namespace trackerviews_test {

// The click goes to the window at the item's centre, so whatever lies topmost there receives it,
// which need not be the item itself. The item must exist and have its final size and place, since
// all of them are read here.
void clickItem(QQuickWindow& window, QQuickItem* pItem, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(&window, button, Qt::NoModifier,
                      pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
}

// The texts of the visible Text items below the item.
QStringList visibleTexts(QQuickItem* pRoot)
{
    QStringList texts;
    // A hidden item is left out together with everything below it. For a visible one, its own text
    // comes before those of its children, so the list runs depth first.
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (!pChild->isVisible())
            continue;
        // The class is matched by the start of its name because a Text that declares properties in
        // QML gets a generated class name beginning with QQuickText. QQuickTextInput and
        // QQuickTextEdit begin that way too, so an input field's text also lands in the list.
        if (QString::fromLatin1(pChild->metaObject()->className()).startsWith(QLatin1String("QQuickText")))
            texts << pChild->property("text").toString();
        texts << visibleTexts(pChild);
    }
    return texts;
}

// Gives a pair of tab and value for each action that opens the cyclopedia, in the order of
// publishing. Actions of other types are dropped, so a comparison with this list says nothing
// about them.
std::vector<std::pair<int, quint32>> openedCyclopediaPages(
    const std::vector<std::shared_ptr<gameactions::IGameAction>>& actions)
{
    std::vector<std::pair<int, quint32>> pages;
    for (const auto& pAction : actions)
        if (auto pOpen = std::dynamic_pointer_cast<gameactions::TGameActionOpenCyclopedia>(pAction))
            pages.emplace_back(pOpen->getTab(), pOpen->getValue());
    return pages;
}

}  // namespace trackerviews_test

using TrackerViews = TrackersTest;

TEST_F(TrackerViews, TheBestiaryTrackerShowsItsRacesAndPassesClicksOn)
{
    using trackerviews_test::clickItem;
    TSidebarManager& manager = createManager();
    // The storage is filled before the tracker connects, so the rows must come from what it
    // already holds. The boss test below takes the opposite order.
    m_pSession->getBestiaryTrackerStorage()->setTrackedMonsters(fiveRaces());
    auto pTracker = createBestiaryTracker();
    pTracker->connectToGameSession(m_pSession);
    manager.addWidget(0, pTracker.get());
    std::vector<std::shared_ptr<gameactions::IGameAction>> published;
    // Without a receiver object the lambda is called directly during the emission, so the list is
    // up to date as soon as the signal has been sent and no waiting is needed.
    QObject::connect(
        pTracker.get(), &TSidebarWidgetControllerBase::publishGameAction,
        [&published](const std::shared_ptr<gameactions::IGameAction>& pAction) { published.push_back(pAction); });
    saveScreenshot(QStringLiteral("trackers"), QStringLiteral("bestiary_tracker"));

    const QStringList texts = trackerviews_test::visibleTexts(pTracker->getWidgetQuickItem());
    EXPECT_TRUE(texts.contains(englishText("bestiary_tracker_caption")));
    // The list is searched for whole texts, so a longer name with "ant" inside it would not do.
    EXPECT_TRUE(texts.contains(QStringLiteral("ant")));
    EXPECT_TRUE(texts.contains(QStringLiteral("250 / 250")));

    QQuickItem* pRow = findItem(pTracker->getWidgetQuickItem(), QStringLiteral("bestiaryTrackerRow_13"));
    ASSERT_NE(pRow, nullptr);
    clickItem(window(), pRow);
    clickItem(window(), findItem(pTracker->getWidgetQuickItem(), QStringLiteral("bestiaryTrackerAddButton")));
    // The number in the row's object name is the value its click must carry: row 13 gives {1, 13}.
    // The add button opens the same tab with value 0. Comparing the whole list also catches a
    // click that opens two pages.
    EXPECT_EQ(trackerviews_test::openedCyclopediaPages(published),
              (std::vector<std::pair<int, quint32>>{{1, 13U}, {1, 0U}}));

    clickItem(window(), pRow, Qt::RightButton);
    ASSERT_EQ(m_pContextMenu->entries().size(), 1);
    EXPECT_EQ(qobject_cast<TContextMenuEntryItem*>(m_pContextMenu->entries().at(0))->text(),
              QStringLiteral("Stop tracking Cobra"));
    // The row's menu is closed before the next one opens, so the single entry above belongs to the
    // row and the six below to the configuration button.
    m_pContextMenu->onRequestClose();
    clickItem(window(), findItem(pTracker->getWidgetQuickItem(), QStringLiteral("bestiaryTrackerConfigurationButton")));
    EXPECT_EQ(m_pContextMenu->entries().size(), 6);
    m_pContextMenu->onRequestClose();
}

TEST_F(TrackerViews, TheBossTrackerSaysWhenNoBossIsUnlockedAndFiltersWhatIsTyped)
{
    using trackerviews_test::clickItem;
    TSidebarManager& manager = createManager();
    auto pTracker = createBossTracker();
    pTracker->connectToGameSession(m_pSession);
    manager.addWidget(0, pTracker.get());
    QQuickItem* pItem = pTracker->getWidgetQuickItem();

    // The item is looked up once and kept, so the later check sees this same text disappear when
    // bosses arrive.
    QQuickItem* pNoBosses = findItem(pItem, QStringLiteral("bossTrackerNoBossesText"));
    ASSERT_NE(pNoBosses, nullptr);
    EXPECT_TRUE(pNoBosses->isVisible());
    EXPECT_EQ(pNoBosses->property("text").toString(), englishText("bosstracker_no_unlocked_bosses"));
    saveScreenshot(QStringLiteral("trackers"), QStringLiteral("boss_tracker_empty"));

    // The tracker is already connected and on show, so this tests a live update: the notice must
    // be hidden by the time the call returns.
    m_pSession->getBossTrackerStorage()->setBossEntries(fourBosses());
    EXPECT_FALSE(pNoBosses->isVisible());
    QQuickItem* pSearch = findItem(pItem, QStringLiteral("bossTrackerSearchField"));
    ASSERT_NE(pSearch, nullptr);
    // Typing goes to the window, which hands keys to the item with focus. The field therefore has
    // to be clicked before the keys are sent.
    clickItem(window(), pSearch);
    EXPECT_TRUE(pTracker->hasFocus());
    QTest::keyClick(&window(), Qt::Key_A);
    QTest::keyClick(&window(), Qt::Key_R);
    // The typed "ar" is found at the start of Archer despite the capital, and in the middle of
    // Warlord. The filter thus ignores case and matches anywhere in the name.
    EXPECT_EQ(rowNames(pTracker->bosses()),
              (std::vector<QString>{QStringLiteral("Archer"), QStringLiteral("Warlord")}));
    saveScreenshot(QStringLiteral("trackers"), QStringLiteral("boss_tracker_filtered"));

    // Collecting starts only after the search, so the list holds just what the row's click
    // publishes.
    std::vector<std::shared_ptr<gameactions::IGameAction>> published;
    QObject::connect(
        pTracker.get(), &TSidebarWidgetControllerBase::publishGameAction,
        [&published](const std::shared_ptr<gameactions::IGameAction>& pAction) { published.push_back(pAction); });
    QQuickItem* pRow = findItem(pItem, QStringLiteral("bossTrackerRow_201"));
    ASSERT_NE(pRow, nullptr);
    clickItem(window(), pRow);
    EXPECT_EQ(trackerviews_test::openedCyclopediaPages(published), (std::vector<std::pair<int, quint32>>{{6, 201U}}));
}

TEST_F(TrackerViews, TwoRightSidebarsAndOneLeftWithBothTrackers)
{
    TSidebarManager& manager = createManager();
    manager.openAdditionalSidebar(QStringLiteral("right"));
    manager.openAdditionalSidebar(QStringLiteral("left"));
    m_pSession->getBestiaryTrackerStorage()->setTrackedMonsters(fiveRaces());
    m_pSession->getBossTrackerStorage()->setBossEntries(fourBosses());
    auto pBestiary = createBestiaryTracker();
    auto pBosses = createBossTracker();
    auto pFiller = createWidget(90);
    pBestiary->connectToGameSession(m_pSession);
    pBosses->connectToGameSession(m_pSession);
    // The tracker is given a fixed time, in thousandths of a second, instead of depending on when
    // the test runs.
    pBosses->updateWithTimestamp(START_SECONDS * 1000);
    pBestiary->setInitialContentHeight(190);
    pBosses->setInitialContentHeight(160);
    manager.addWidget(1, pBestiary.get());
    manager.addWidget(100, pBosses.get());
    manager.addWidget(0, pFiller.get());

    saveScreenshot(QStringLiteral("trackers"), QStringLiteral("sidebars_with_trackers"));

    // Nothing has been typed, so all five races and all four bosses are listed, while the search
    // above cuts the same four bosses down to two.
    EXPECT_EQ(rowNames(pBestiary->trackedMonsters()).size(), 5U);
    EXPECT_EQ(rowNames(pBosses->bosses()).size(), 4U);
    const QStringList bossTexts = trackerviews_test::visibleTexts(pBosses->getWidgetQuickItem());
    EXPECT_TRUE(bossTexts.contains(englishText("bosstracker_no_cooldown")));
    EXPECT_TRUE(bossTexts.contains(QStringLiteral("Warlord")));
}

}  // namespace marok::gamewindow::test
