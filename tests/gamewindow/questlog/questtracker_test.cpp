// The quest tracker with its real view in the real sidebars: its rows from the quest log
// storage's tracked flags, the highlight the frame update ends, and the untracking requests of
// its menus.
#include "widgetsmanagerfixture.h"

#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/questlog/questtrackerwidgetcontroller.h"
#include "input/eventfiltermanager.h"
#include "questlog/questlogstorage.h"

#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace questtracker_test {

using gameactions::TGameActionChangeTrackedQuestflags;
using questlog::TTrackedQuestFlag;

// Far enough from zero that a flag stamped 0 is long past its five seconds: 1000000 - 0 is well
// over 5000, so such flags start without a highlight.
constexpr qint64 UPDATE_TIME = 1000000;

// The ids and mode of one request, copied out so that they outlive the recorded action.
struct TPublishedUntrack
{
    std::vector<quint16> ids;
    int mode = -1;
};

}  // namespace questtracker_test

using namespace questtracker_test;

// The tracker reads its flags from the session's storage, and its requests end in m_published.
// Nothing here carries them back to the storage, so untracking something leaves it tracked for the
// rest of a test.
class QuestTrackerTest : public WidgetsManagerTest
{
protected:
    void SetUp() override
    {
        WidgetsManagerTest::SetUp();
        m_pContextMenu = std::make_shared<TContextMenuController>(
            &engine(), contentItem(), std::make_shared<input::TEventFilterManager>(nullptr, nullptr, nullptr));
        // The global and m_pContextMenu share one controller, so the entries a widget puts into
        // the menu are the ones menuTexts() and chooseMenuEntry() read.
        contextMenuControllerInstance = m_pContextMenu;
        createWidgetsManager();
        letEveryKindOpen();
        m_pSession->onMessageAtEndOfLoginRampUpReceived();
    }

    void TearDown() override
    {
        // With the global cleared first, nothing can reach the menu through it while the base
        // tears down; the fixture's own pointer keeps the object alive until that is done.
        contextMenuControllerInstance.reset();
        WidgetsManagerTest::TearDown();
        m_pContextMenu.reset();
    }

    // The tracker opened through the button bar's toggle; its publications are recorded.
    TQuestTrackerWidgetController* openTracker()
    {
        toggle(WIDGET_QUEST_TRACKER);
        // The cast is unchecked and relies on this widget kind being a quest tracker. A null
        // result stays null, so callers assert on it before use.
        auto* pTracker = static_cast<TQuestTrackerWidgetController*>(m_pWidgets->openWidget(WIDGET_QUEST_TRACKER));
        // Connected only after the widget is open, so anything published while opening is not
        // recorded.
        if (pTracker != nullptr)
            QObject::connect(pTracker, &TSidebarWidgetControllerBase::publishGameAction,
                             [this](std::shared_ptr<gameactions::IGameAction> pAction) {
                                 m_published.push_back(std::move(pAction));
                             });
        return pTracker;
    }

    questlog::TQuestLogStorage& storage() const { return *m_pSession->getQuestLogStorage(); }

    // Reads the rows in display order, each tooltip being "line / part". The property is looked up
    // by name, so renaming it yields empty strings here, not a build error.
    static QStringList rowTexts(const TQuestTrackerWidgetController& tracker)
    {
        QStringList rows;
        for (QObject* pRow : tracker.questTrackerList())
            rows << pRow->property("tooltip").toString();
        return rows;
    }

    // Has the same order as rowTexts(), so index n in both lists is the same row.
    static QList<bool> highlights(const TQuestTrackerWidgetController& tracker)
    {
        QList<bool> updated;
        for (QObject* pRow : tracker.questTrackerList())
            updated << pRow->property("updated").toBool();
        return updated;
    }

    // The untracking requests published since the last call.
    std::vector<TPublishedUntrack> takeUntracks()
    {
        std::vector<TPublishedUntrack> untracks;
        // Filters by action type, not by mode, so callers check the mode themselves. Actions of
        // other types are dropped with the rest when the record is cleared.
        for (const auto& pAction : m_published) {
            if (const auto* pChange = dynamic_cast<const TGameActionChangeTrackedQuestflags*>(pAction.get()))
                untracks.push_back({pChange->getQuestIds(), pChange->getMode()});
        }
        m_published.clear();
        return untracks;
    }

    // Moves the clock and the frame's timestamp together, so code that reads either one sees the
    // same time.
    void frameAt(qint64 milliseconds)
    {
        m_services.pClock->setMilliseconds(milliseconds);
        m_pWidgets->updateWithTimestamp(milliseconds);
    }

    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject* pEntry : m_pContextMenu->entries())
            texts << pEntry->property("text").toString();
        return texts;
    }

    // Emits the entry's signal directly instead of clicking it. The index follows menuTexts(), and
    // the menu must already be open with that many entries.
    void chooseMenuEntry(int index)
    {
        Q_EMIT static_cast<TContextMenuEntryItem*>(m_pContextMenu->entries().at(index))->triggered();
    }

    std::shared_ptr<TContextMenuController> m_pContextMenu;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

TEST_F(QuestTrackerTest, ListsTheTrackedFlagsByLineAndPartAndHighlightsAnUpdateForFiveSeconds)
{
    m_services.pClock->setMilliseconds(UPDATE_TIME);
    // The order given is neither by id nor by name. By id the rows would run 7, 12, 30; by line
    // and part they run 12, 7, 30, so the expected texts tell the two apart.
    storage().setTrackedQuestFlags({
        {30, QStringLiteral("Rats"), QStringLiteral("Sewer"), QStringLiteral("Find the nest."), 0},
        {12, QStringLiteral("Crown"), QStringLiteral("Gate"), QStringLiteral("Knock three times."), 0},
        {7, QStringLiteral("Rats"), QStringLiteral("Cellar"), QStringLiteral("Clear the cellar."), 0},
    });
    TQuestTrackerWidgetController* pTracker = openTracker();
    ASSERT_NE(pTracker, nullptr);
    // Two flags of one line go by their part names.
    EXPECT_EQ(rowTexts(*pTracker), (QStringList{"Crown / Gate", "Rats / Cellar", "Rats / Sewer"}));
    EXPECT_EQ(highlights(*pTracker), (QList<bool>{false, false, false}));
    EXPECT_FALSE(pTracker->isHighlightPending());

    // The server changes the sewer's mission now.
    storage().updateTrackedQuestFlag(
        {30, QString(), QStringLiteral("Sewer depths"), QStringLiteral("Burn the nest."), UPDATE_TIME});
    // "Sewer depths" still sorts after "Cellar", so the changed row stays at index 2.
    ASSERT_EQ(highlights(*pTracker), (QList<bool>{false, false, true}));
    QObject* pSewer = pTracker->questTrackerList().at(2);
    EXPECT_EQ(pSewer->property("questLinePart").toString(), QStringLiteral("Sewer depths"));
    // The update came with an empty line name, which must not wipe the one already known.
    EXPECT_EQ(pSewer->property("questLineName").toString(), QStringLiteral("Rats"));
    EXPECT_EQ(pSewer->property("description").toString(), QStringLiteral("Burn the nest."));

    // What the player sees: the texts in the rows, the updated one highlighted.
    QQuickItem* pWidgetItem = pTracker->getWidgetQuickItem();
    QQuickItem* pEntry = nullptr;
    // The row's item is created some time after the list changes, so the lookup repeats until it
    // succeeds and leaves the item in pEntry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (pEntry = findItem(pWidgetItem, "questTrackerEntry30")) != nullptr; }));
    EXPECT_EQ(findItem(pEntry, "questTrackerDescription")->property("text").toString(),
              QStringLiteral("Burn the nest."));
    EXPECT_EQ(findItem(pEntry, "questTrackerLineName")->property("text").toString(), QStringLiteral("Rats"));
    EXPECT_EQ(captionOf(*pTracker), englishText("quest_tracker_caption"));
    saveScreenshot(QStringLiteral("questlog"), QStringLiteral("questtracker_highlighted"));

    // The row is held as a plain QObject, so the signal is named by string and checked only at run
    // time.
    QSignalSpy changed(pSewer, SIGNAL(updatedChanged()));
    frameAt(UPDATE_TIME + 5000);
    EXPECT_TRUE(pSewer->property("updated").toBool()) << "exactly five seconds is still new";
    EXPECT_EQ(changed.count(), 0);
    // The limit is inclusive: an age of 5000 keeps the highlight, 5001 ends it, with a single
    // change signal.
    frameAt(UPDATE_TIME + 5001);
    EXPECT_FALSE(pSewer->property("updated").toBool());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(pTracker->isHighlightPending()) << "no work on the frames after";
    // Ten milliseconds before the update the age would be -10, which is within the limit. A frame
    // that still compared times could light the row again; with nothing pending, none does.
    frameAt(UPDATE_TIME - 10);
    EXPECT_FALSE(pSewer->property("updated").toBool()) << "the frame update stays idle";
}

TEST_F(QuestTrackerTest, MenusOpenTheQuestLogAndUntrackOnlyTrackedFlags)
{
    TQuestTrackerWidgetController* pTracker = openTracker();
    ASSERT_NE(pTracker, nullptr);

    // Nothing tracked: "remove all" asks for an empty list.
    pTracker->requestConfigurationContextMenu();
    ASSERT_EQ(menuTexts(),
              (QStringList{englishText("quest_tracker_track_new"), englishText("quest_tracker_remove_all")}));
    chooseMenuEntry(1);
    auto untracks = takeUntracks();
    ASSERT_EQ(untracks.size(), 1u);
    // The request is published even with nothing to remove, not suppressed.
    EXPECT_TRUE(untracks[0].ids.empty());
    EXPECT_EQ(untracks[0].mode, TGameActionChangeTrackedQuestflags::Untrack);

    storage().setTrackedQuestFlags({{5, QStringLiteral("Rats"), QStringLiteral("Cellar"), QString(), 0},
                                    {8, QStringLiteral("Crown"), QStringLiteral("Gate"), QString(), 0}});
    // A right click on a row reaches the controller, whose menu untracks that flag alone.
    QQuickItem* pEntry = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (pEntry = findItem(pTracker->getWidgetQuickItem(), "questTrackerEntry8")) != nullptr; }));
    // Lets pending events run before the click position is computed from the row's geometry.
    QTest::qWait(0);
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pEntry->mapToScene(QPointF(pEntry->width() / 2, pEntry->height() / 2)).toPoint());
    ASSERT_EQ(menuTexts(), QStringList{englishText("quest_tracker_remove_tracked")});
    chooseMenuEntry(0);
    untracks = takeUntracks();
    ASSERT_EQ(untracks.size(), 1u);
    EXPECT_EQ(untracks[0].ids, std::vector<quint16>{8});
    EXPECT_EQ(untracks[0].mode, TGameActionChangeTrackedQuestflags::Untrack);

    // "Remove all" takes the storage's order; an id that is not tracked, or one that only its
    // low 16 bits would make a tracked one, is refused.
    pTracker->removeAllTrackedQuestflags();
    pTracker->removeTrackedQuestflag(9);
    // 0x10005 is 65541, whose low 16 bits are 5, a tracked flag. The check must come before the id
    // is narrowed to quint16, or this call would untrack flag 5.
    pTracker->removeTrackedQuestflag(0x10005);
    untracks = takeUntracks();
    ASSERT_EQ(untracks.size(), 1u);
    // One request from three calls. The rows show 8 ("Crown") before 5 ("Rats"), so 5, 8 is the
    // storage's order and not the display's.
    EXPECT_EQ(untracks[0].ids, (std::vector<quint16>{5, 8}));

    // The track-new button and menu entry open the quest log.
    QQuickItem* pButton = findItem(pTracker->getWidgetQuickItem(), "questTrackerTrackNewButton");
    ASSERT_NE(pButton, nullptr);
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier,
                      pButton->mapToScene(QPointF(pButton->width() / 2, pButton->height() / 2)).toPoint());
    pTracker->requestConfigurationContextMenu();
    chooseMenuEntry(0);
    // takeUntracks() emptied the record above, so these two are the button's action and then the
    // menu entry's.
    ASSERT_EQ(m_published.size(), 2u);
    EXPECT_EQ(m_published[0]->getType(), 147);
    EXPECT_EQ(m_published[1]->getType(), 147);
}

}  // namespace marok::gamewindow::test
