// The boss tracker: cooldowns counted down with the session's time, the filter and the sort,
// whether any boss is unlocked, and the keyboard focus its search field takes.
#include "trackersfixture.h"

#include "bossbestiary/bosstrackerstorage.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/trackers/bosstrackermodel.h"
#include "gamewindow/trackers/bosstrackerwidgetcontroller.h"
#include "input/eventfiltermanager.h"
#include "main/casenames.h"
#include "shared/text/durationtext.h"

#include <QMouseEvent>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace bosstracker_test {

// One sort key and one filter text with the rows that remain. Key 0 puts the ready bosses first
// and then those on cooldown by their end; key 1 sorts by name alone.
struct TViewCase
{
    std::string name;
    int sortKey;
    QString filter;
    std::vector<QString> expectedNames;
};

// Warlord's cooldown ends 90 seconds after the start and Crone's after 7200, so key 0 puts Warlord
// first although Crone precedes it by name. The filter matches anywhere in a name: "AR" finds the
// start of Archer and the second letter of Warlord. Beast stands between Archer and Crone because
// case does not count in the sort either.
const TViewCase VIEW_CASES[] = {
    // Archer's cooldown ends this very second: it is ready, like beast.
    {"ReadyFirstByNameThenSoonestEnd", 0, QString(), {"Archer", "beast", "Warlord", "Crone"}},
    {"ByName", 1, QString(), {"Archer", "beast", "Crone", "Warlord"}},
    {"FilterInCapitalsMatchesLowerCase", 0, QStringLiteral("AR"), {"Archer", "Warlord"}},
    {"FilterWithoutMatch", 1, QStringLiteral("zz"), {}},
    {"EmptyFilterShowsAll", 1, QStringLiteral(""), {"Archer", "beast", "Crone", "Warlord"}},
};

}  // namespace bosstracker_test

class BossTrackerViewing
    : public TrackersTest
    , public ::testing::WithParamInterface<bosstracker_test::TViewCase>
{
};

// The sort key comes from the options and the filter from a direct request, both after connecting.
// No timestamp is passed in here: Archer counts as ready only if the tracker has the session's
// time, which SetUp() put at the very second of Archer's cooldown end.
TEST_P(BossTrackerViewing, FiltersAndSortsTheBosses)
{
    const auto& viewCase = GetParam();
    m_pSession->getBossTrackerStorage()->setBossEntries(fourBosses());
    auto pTracker = createBossTracker();
    pTracker->connectToGameSession(m_pSession);
    auto pOptions = m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    config::TBossTrackerWidgetOptions options = pOptions->getBossTrackerWidgetOptions();
    options.sortKey = viewCase.sortKey;
    pOptions->setBossTrackerWidgetOptions(options);

    pTracker->requestFilterByBossName(viewCase.filter);

    EXPECT_EQ(rowNames(pTracker->bosses()), viewCase.expectedNames);
}

INSTANTIATE_TEST_SUITE_P(Choices, BossTrackerViewing, ::testing::ValuesIn(bosstracker_test::VIEW_CASES),
                         marok::test::TCaseNameMember());

using BossTracker = TrackersTest;

// The model counts in whole seconds. At 999 ms into second "now" a cooldown ending at now is over,
// while one ending at now + 1 still shows a full second, although only 1 ms is left.
TEST_F(BossTracker, ACooldownEndingThisSecondIsOverOneSecondMoreIsShown)
{
    TBossTrackerModel model;
    const quint32 now = START_SECONDS;
    model.setEntries({{1, QStringLiteral("now"), now}, {2, QStringLiteral("later"), now + 1}});
    // Widened before the multiplication: 1,700,000,000 * 1000 does not fit into 32 bits.
    model.updateWithTimestamp(qint64{now} * 1000 + 999);
    auto value = [&model](int row, TBossTrackerModel::ERole role) { return model.index(row).data(role); };

    EXPECT_FALSE(value(0, TBossTrackerModel::HAS_COOLDOWN_ROLE).toBool());
    EXPECT_TRUE(value(1, TBossTrackerModel::HAS_COOLDOWN_ROLE).toBool());
    EXPECT_EQ(value(1, TBossTrackerModel::COOLDOWN_END_STRING_ROLE).toString(), uihelpers::durationShortText(1));
    EXPECT_EQ(value(1, TBossTrackerModel::COOLDOWN_END_ROLE).toUInt(), now + 1);
    // Custom roles follow Qt::UserRole (256), so the first is 257 and the last checked here is
    // 262.
    EXPECT_EQ(int(TBossTrackerModel::NAME_ROLE), 257);
    EXPECT_EQ(int(TBossTrackerModel::COOLDOWN_END_ROLE), 262);
}

// Each update is followed by the list of rows that reported a change. Beast has no cooldown and
// Archer's is over from the first update on, so neither may appear in any list.
TEST_F(BossTracker, TheCooldownsChangeOncePerSecondAndAnEndedOneOnceMore)
{
    TBossTrackerModel model;
    model.setEntries(fourBosses());
    const qint64 start = START_SECONDS * 1000;
    // The first update comes before the spy, so that the setting of the time itself is not
    // counted.
    model.updateWithTimestamp(start);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Gives the rows changed since the last call and empties the spy. It notes only the first row
    // of each signal, so it relies on the model reporting the separate rows 0 and 2 with a signal
    // each.
    auto changedRows = [&changed] {
        std::vector<int> rows;
        for (const auto& arguments : changed)
            rows.push_back(arguments.at(0).toModelIndex().row());
        changed.clear();
        return rows;
    };

    // Still within the same second, so nothing a player could read has changed.
    model.updateWithTimestamp(start + 999);
    // A time before the last one is ignored; the check of currentTimestamp() shows that the model
    // did not step back.
    model.updateWithTimestamp(start - 5000);
    EXPECT_EQ(changedRows(), std::vector<int>{});
    EXPECT_EQ(model.currentTimestamp(), start);

    // Warlord (row 0) and Crone (row 2) still count down; Archer ended at the start.
    model.updateWithTimestamp(start + 1000);
    EXPECT_EQ(changedRows(), (std::vector<int>{0, 2}));

    // Warlord's cooldown ended since the last update: one last change to "ready".
    model.updateWithTimestamp(start + 100'000);
    EXPECT_EQ(changedRows(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(model.index(0).data(TBossTrackerModel::HAS_COOLDOWN_ROLE).toBool());
    // Warlord, whose cooldown ended at 90 seconds, was reported at 100 and stays silent now; Crone
    // runs on until 7200.
    model.updateWithTimestamp(start + 101'000);
    EXPECT_EQ(changedRows(), std::vector<int>{2});
}

// Being unlocked means having an entry in the connected session's storage: a tracker without a
// session has none, nor has one whose storage is empty. Filling the storage with four bosses is
// one change of the count, not four.
TEST_F(BossTracker, UnlockedBossesNeedASessionAndAnEntry)
{
    auto pTracker = createBossTracker();
    EXPECT_FALSE(pTracker->hasUnlockedAnyBosses());
    pTracker->connectToGameSession(m_pSession);
    EXPECT_FALSE(pTracker->hasUnlockedAnyBosses());
    QSignalSpy count(pTracker.get(), &TBossTrackerWidgetController::bossCountChanged);

    m_pSession->getBossTrackerStorage()->setBossEntries(fourBosses());

    EXPECT_EQ(count.count(), 1);
    EXPECT_TRUE(pTracker->hasUnlockedAnyBosses());
    // The storage still holds the four bosses, but without the session the tracker must no longer
    // count them.
    pTracker->connectToGameSession(nullptr);
    EXPECT_FALSE(pTracker->hasUnlockedAnyBosses());
}

// Triggering an entry saves the widget's options whether or not the key changes. The height of 170
// makes the first save visible, as the key stays the same there; the second one changes the key to
// 1, which the JSON keeps as the word "name".
TEST_F(BossTracker, TheSortMenuSavesTheKeyEvenWhenItIsTheCheckedOne)
{
    auto pTracker = createBossTracker();
    pTracker->connectToGameSession(m_pSession);
    auto pOptions = m_pSession->getCharacterConfigurationManager()->getSidebarOptions();
    pTracker->getWidgetQuickItem()->setProperty("wantedContentHeight", 170);

    pTracker->requestWidgetConfigurationMenu();
    const auto entries = m_pContextMenu->entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(qobject_cast<TContextMenuEntryItem*>(entries.at(0))->isChecked());
    Q_EMIT qobject_cast<TContextMenuEntryItem*>(entries.at(0))->triggered();
    EXPECT_EQ(pOptions->getBossTrackerWidgetOptions().content.contentHeight, 170);

    // The menu is requested again, and the entry is taken from the new list instead of the one
    // read above.
    pTracker->requestWidgetConfigurationMenu();
    auto* pByName = qobject_cast<TContextMenuEntryItem*>(m_pContextMenu->entries().at(1));
    EXPECT_EQ(pByName->text(), QStringLiteral("Sort by name"));
    Q_EMIT pByName->triggered();
    EXPECT_EQ(pOptions->getBossTrackerWidgetOptions().sortKey, 1);
    EXPECT_EQ(pOptions->toJson()
                  .value(QStringLiteral("bossTrackerWidgetOptions"))
                  .toObject()
                  .value(QStringLiteral("sortKey"))
                  .toString(),
              QStringLiteral("name"));
}

// Works without a session: the controller only publishes an action, and what becomes of it is up
// to the receiver. The value passed in is 65739, of which the low 16 bits, 203, are kept as the
// race ID.
TEST_F(BossTracker, OpeningABossPublishesTheBosstiaryPage)
{
    auto pTracker = createBossTracker();
    std::vector<std::pair<int, quint32>> published;
    QObject::connect(pTracker.get(), &TSidebarWidgetControllerBase::publishGameAction,
                     [&published](const std::shared_ptr<gameactions::IGameAction>& pAction) {
                         // The signal carries any kind of game action; the cast picks out the one
                         // that opens the cyclopedia.
                         auto pOpen = std::dynamic_pointer_cast<gameactions::TGameActionOpenCyclopedia>(pAction);
                         if (pOpen)
                             published.emplace_back(pOpen->getTab(), pOpen->getValue());
                     });

    pTracker->requestOpenBosstiary(0x10000 + 203);

    EXPECT_EQ(published, (std::vector<std::pair<int, quint32>>{{6, 203U}}));
}

// The widget has the focus as soon as showWidget() returns, but the request to its search field
// comes only once the event loop runs. Code that needs the field's focus therefore has to wait for
// it.
TEST_F(BossTracker, ShowingTheWidgetTakesTheFocusAndThenAsksItsFieldForTheKeys)
{
    auto pTracker = createBossTracker();
    QSignalSpy takeKeys(pTracker.get(), &TSidebarWidgetControllerWithFocusHandling::requestWidgetControlToTakeFocus);

    pTracker->showWidget();

    EXPECT_TRUE(pTracker->hasFocus());
    EXPECT_EQ(takeKeys.count(), 0);
    // wait() runs the event loop and returns as soon as the signal arrives, at the latest after
    // one second.
    ASSERT_TRUE(takeKeys.wait(1000));
    pTracker->hideWidget();
    EXPECT_FALSE(pTracker->hasFocus());
    EXPECT_FALSE(pTracker->getWidgetQuickItem()->isVisible());
}

// createBossTracker() gives both trackers the same event filter manager. Passing the focus from
// one to the other must not emit releaseDialogFocus; only a click outside the focused tracker
// does, and only once.
TEST_F(BossTracker, TheSecondTrackerTakesTheFocusAndAClickOutsideGivesItBack)
{
    TSidebarManager& manager = createManager();
    auto pFirst = createBossTracker();
    auto pSecond = createBossTracker();
    manager.addWidget(0, pFirst.get());
    manager.addWidget(0, pSecond.get());
    QSignalSpy released(m_pEventFilterManager.get(), &input::TEventFilterManager::releaseDialogFocus);

    pFirst->takeFocus();
    pSecond->takeFocus();

    EXPECT_FALSE(pFirst->hasFocus());
    EXPECT_TRUE(pSecond->hasFocus());
    // The first one let go without switching the keyboard back to the game.
    EXPECT_EQ(released.count(), 0);

    QQuickItem* pItem = pSecond->getWidgetQuickItem();
    // The middle of the item in window coordinates, which is what mouseClick expects, so the click
    // lands inside wherever the sidebar has placed the tracker.
    const QPoint inside = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, inside);
    EXPECT_TRUE(pSecond->hasFocus());

    // This point has to lie outside the second tracker; a change of the sidebar's place or size in
    // the test window could make it hit.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_FALSE(pSecond->hasFocus());
    EXPECT_EQ(released.count(), 1);

    // The filter is gone: a further click outside changes nothing.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    EXPECT_EQ(released.count(), 1);
}

// The shown tracker's field has the keys; Tab goes round it and the list of bosses, each drawing
// its focus, the arrows walk the bosses and Return opens the bosstiary page of the framed one.
TEST_F(BossTracker, TabGoesRoundTheFieldAndTheBossesAndReturnOpensTheFramedBoss)
{
    TSidebarManager& manager = createManager();
    m_pSession->getBossTrackerStorage()->setBossEntries(fourBosses());
    auto pTracker = createBossTracker();
    pTracker->connectToGameSession(m_pSession);
    std::vector<quint32> opened;
    QObject::connect(pTracker.get(), &TSidebarWidgetControllerBase::publishGameAction,
                     [&opened](const std::shared_ptr<gameactions::IGameAction>& pAction) {
                         if (auto pOpen = std::dynamic_pointer_cast<gameactions::TGameActionOpenCyclopedia>(pAction))
                             opened.push_back(pOpen->getValue());
                     });
    // Placed in the window before it is shown, as an item can have active focus only inside a
    // window.
    manager.addWidget(0, pTracker.get());
    pTracker->showWidget();
    QQuickItem* pField = findItem(pTracker->getWidgetQuickItem(), QStringLiteral("bossTrackerSearchField"));
    ASSERT_NE(pField, nullptr);
    // The field gets the focus with a delay, so the keys must wait until it is there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pField->hasActiveFocus(); }));
    // The stops are listed in the order Tab reaches them from the field, which therefore comes
    // last.
    expectTabRoundBothWays({"bossTrackerList", "bossTrackerSearchField"});
    EXPECT_TRUE(pTracker->hasFocus()) << "the widget kept the keyboard all round";

    QTest::keyClick(&window(), Qt::Key_Tab);
    QQuickItem* pList = findItem(pTracker->getWidgetQuickItem(), QStringLiteral("bossTrackerList"));
    ASSERT_TRUE(pList->hasActiveFocus());
    // The first press frames row 0 and the second row 1, which is beast (202) under either sort
    // key.
    QTest::keyClick(&window(), Qt::Key_Down);
    QTest::keyClick(&window(), Qt::Key_Down);
    saveScreenshot(QStringLiteral("trackers"), QStringLiteral("boss-tracker-tab-list"));
    EXPECT_TRUE(opened.empty()) << "walking the bosses opens none";
    auto* pFramed = pList->property("currentItem").value<QQuickItem*>();
    ASSERT_NE(pFramed, nullptr);
    // A row's object name ends in its race ID, as in "bossTrackerRow_202": the part after the
    // underscore is the number that Return has to open.
    const quint32 framedRace = pFramed->objectName().section(QLatin1Char('_'), 1).toUInt();
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<quint32>{framedRace});
    EXPECT_EQ(pList->property("currentIndex").toInt(), 1) << "the second row is framed";
}

}  // namespace marok::gamewindow::test
