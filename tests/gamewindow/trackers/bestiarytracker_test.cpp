// The bestiary tracker: its rows and their values, the sort choices and where they are kept, and
// the two menus.
#include "trackersfixture.h"

#include "config/sidebaroptions.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bestiarytrackerstorage.h"
#include "game/characterconfigurationmanager.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "gamewindow/trackers/bestiarytrackermodel.h"
#include "gamewindow/trackers/bestiarytrackerwidgetcontroller.h"
#include "main/casenames.h"
#include "protobuf/protocol/gameclient_features.pb.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QSignalSpy>

namespace marok::gamewindow::test {

namespace bestiarytracker_test {

// One choice of sort and the rows it has to give. Key 0 sorts by name, 1 by completion and 2 by
// remaining kills; order 0 is ascending and 1 descending. Both numbers go into the widget's
// options as they stand.
struct TSortCase
{
    std::string name;
    int sortKey;
    int sortOrder;
    std::vector<QString> expectedNames;
};

// Gives the same type as rowNames(), so a table row compares directly with the rows of a tracker.
std::vector<QString> names(std::initializer_list<const char*> texts)
{
    std::vector<QString> result;
    for (const char* text : texts)
        result.push_back(QString::fromLatin1(text));
    return result;
}

// Bat (50 of 100 kills) and ant (25 of 50) both stand at 0.5, so the completion cases show the
// rule for ties: ant comes before Bat in either direction. By remaining kills nothing ties: Cobra
// 0, Eel 10, ant 25, Bat 50, dragon 900. A sort by name that minded case would put ant and dragon
// after Eel.
const TSortCase SORT_CASES[] = {
    {"NameAscendingIgnoresCase", 0, 0, names({"ant", "Bat", "Cobra", "dragon", "Eel"})},
    {"NameDescending", 0, 1, names({"Eel", "dragon", "Cobra", "Bat", "ant"})},
    {"CompletionAscendingTiesByName", 1, 0, names({"Eel", "dragon", "ant", "Bat", "Cobra"})},
    {"CompletionDescendingTiesStillByName", 1, 1, names({"Cobra", "ant", "Bat", "dragon", "Eel"})},
    {"RemainingAscending", 2, 0, names({"Cobra", "Eel", "ant", "Bat", "dragon"})},
    {"RemainingDescending", 2, 1, names({"dragon", "Bat", "ant", "Eel", "Cobra"})},
};

// Hands out the shared object that the tracker follows too, so what a test sets on it reaches a
// connected tracker.
std::shared_ptr<config::TSidebarOptions> sidebarOptionsOf(
    const std::shared_ptr<marok::test::TGameSessionDouble>& pSession)
{
    return pSession->getCharacterConfigurationManager()->getSidebarOptions();
}

}  // namespace bestiarytracker_test

class BestiaryTrackerSorting
    : public TrackersTest
    , public ::testing::WithParamInterface<bestiarytracker_test::TSortCase>
{
};

// The options are written after the tracker has connected, so a choice other than the default one
// shows only if the tracker follows later changes and does not just read the options once.
TEST_P(BestiaryTrackerSorting, TheStoredChoiceOrdersTheRows)
{
    const auto& sortCase = GetParam();
    m_pSession->getBestiaryTrackerStorage()->setTrackedMonsters(fiveRaces());
    auto pTracker = createBestiaryTracker();
    pTracker->connectToGameSession(m_pSession);

    auto pOptions = bestiarytracker_test::sidebarOptionsOf(m_pSession);
    // This is a copy: the change takes effect when the whole struct is set again below, and the
    // fields not touched here keep their values.
    config::TBestiaryTrackerWidgetOptions options = pOptions->getBestiaryTrackerWidgetOptions();
    options.sortKey = sortCase.sortKey;
    options.sortDirection = sortCase.sortOrder;
    pOptions->setBestiaryTrackerWidgetOptions(options);

    EXPECT_EQ(rowNames(pTracker->trackedMonsters()), sortCase.expectedNames);
}

INSTANTIATE_TEST_SUITE_P(Choices, BestiaryTrackerSorting, ::testing::ValuesIn(bestiarytracker_test::SORT_CASES),
                         marok::test::TCaseNameMember());

using BestiaryTracker = TrackersTest;

// Row 0 has no kill thresholds at all and must give 0 instead of dividing by zero. Row 1 has 300
// kills against a last threshold of 250: its completion is 300 / 250 = 1.2, not cut off at 1,
// while its remaining kills, 250 - 300 = -50, are raised to 0.
TEST_F(BestiaryTracker, CompletionIsAnUncappedFractionAndRemainingKillsNeverNegative)
{
    TBestiaryTrackerModel model;
    model.setEntries(
        {{1, QStringLiteral("none"), 0, 0, 0, 0, false}, {2, QStringLiteral("over"), 300, 10, 100, 250, true}});
    auto value = [&model](int row, TBestiaryTrackerModel::ERole role) { return model.index(row).data(role); };

    EXPECT_FLOAT_EQ(value(0, TBestiaryTrackerModel::COMPLETION_PERCENT_ROLE).toFloat(), 0.0f);
    EXPECT_EQ(value(0, TBestiaryTrackerModel::REMAINING_KILLS_ROLE).toInt(), 0);
    EXPECT_FLOAT_EQ(value(1, TBestiaryTrackerModel::COMPLETION_PERCENT_ROLE).toFloat(), 1.2f);
    EXPECT_EQ(value(1, TBestiaryTrackerModel::REMAINING_KILLS_ROLE).toInt(), 0);
    // One past the last role: the model answers an unknown role with an invalid QVariant.
    EXPECT_FALSE(model.index(1).data(TBestiaryTrackerModel::IS_FULLY_UNLOCKED_ROLE + 1).isValid());
    EXPECT_EQ(model.roleNames().value(TBestiaryTrackerModel::RACE_ID_ROLE), QByteArray("raceID"));
    // Qt::UserRole is 256, so the model's own roles start at 257 and run without a gap to 265 only
    // as long as nobody inserts or reorders one.
    EXPECT_EQ(int(TBestiaryTrackerModel::RACE_ID_ROLE), 257);
    EXPECT_EQ(int(TBestiaryTrackerModel::IS_FULLY_UNLOCKED_ROLE), 265);
}

// From Bat, ant, Cobra, dragon, Eel the second list drops ant, gives dragon one more kill and
// appends Fox. The model has to find these three differences by itself and report each once, since
// a reset would make a view build all its rows anew.
TEST_F(BestiaryTracker, ANewListKeepsTheRowsThatStayAndReportsOnlyWhatChanged)
{
    TBestiaryTrackerModel model;
    auto races = fiveRaces();
    model.setEntries(races);
    // The spies start after the first filling, so its insertions are not counted.
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    races.erase(races.begin() + 1);
    // With ant gone, index 2 is dragon, which goes from 100 to 101 kills.
    races[2].currentKills += 1;
    races.push_back({16, QStringLiteral("Fox"), 1, 1, 2, 3, false});
    model.setEntries(races);

    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    // Dragon was row 3 in the old list. Row 2 shows that the removal was done before the change
    // was reported.
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 2);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.entries(), races);

    // A new order of the same races is followed as well.
    std::reverse(races.begin(), races.end());
    model.setEntries(races);
    EXPECT_EQ(model.entries(), races);
}

// Follows the request from the menu entry to the signal with which the session's handler sends it.
// The race ID 0x1000d is 65549; only its low 16 bits are kept, so the message names race 13.
TEST_F(BestiaryTracker, StopTrackingAsksTheServerThroughTheSessionsHandler)
{
    auto pTracker = createBestiaryTracker();
    pTracker->connectToGameSession(m_pSession);
    std::vector<std::pair<quint32, bool>> sent;
    QObject::connect(m_pSession->getBestiaryTrackerProtocolMessageHandler().get(),
                     &cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
                     [&sent](const protobuf::protocol::GameclientMessageTrackBestiaryRace& message) {
                         sent.emplace_back(message.race_id(), message.track());
                     });

    pTracker->requestContextMenu(0x1000d, QStringLiteral("Cobra"));

    ASSERT_EQ(m_pContextMenu->entries().size(), 1);
    auto* pEntry = qobject_cast<TContextMenuEntryItem*>(m_pContextMenu->entries().at(0));
    EXPECT_EQ(pEntry->text(), QStringLiteral("Stop tracking Cobra"));
    EXPECT_TRUE(pEntry->shortcutString().isEmpty());
    Q_EMIT pEntry->triggered();

    EXPECT_EQ(sent, (std::vector<std::pair<quint32, bool>>{{13U, false}}));
}

// The entry is made while the session is there and triggered after it has gone, so its action must
// not rely on the session it was built for. The tracker lets go of the session first, then the
// test drops its own pointer.
TEST_F(BestiaryTracker, AMenuBuiltForAnEndedSessionSendsNothing)
{
    auto pTracker = createBestiaryTracker();
    pTracker->connectToGameSession(m_pSession);
    pTracker->requestContextMenu(13, QStringLiteral("Cobra"));
    ASSERT_EQ(m_pContextMenu->entries().size(), 1);
    // A QPointer becomes null when its object is deleted, so the last check tells whether the
    // entry outlived both the end of the session and its own trigger.
    QPointer<QObject> pEntry = m_pContextMenu->entries().at(0);

    pTracker->connectToGameSession(nullptr);
    m_pSession.reset();
    Q_EMIT qobject_cast<TContextMenuEntryItem*>(pEntry.data())->triggered();

    EXPECT_FALSE(pEntry.isNull());
}

// A new tracker has no session until connectToGameSession() is called, and both menu requests must
// then leave the context menu empty.
TEST_F(BestiaryTracker, WithoutSessionTheMenusStayShut)
{
    auto pTracker = createBestiaryTracker();

    pTracker->requestContextMenu(13, QStringLiteral("Cobra"));
    pTracker->requestWidgetConfigurationMenu();

    EXPECT_TRUE(m_pContextMenu->entries().isEmpty());
}

// The menu holds the three sort keys (0 to 2), a separator (3) and the two directions (4 and 5).
// Without a stored choice, name and ascending are checked.
TEST_F(BestiaryTracker, TheCheckedSortEntryChangesNothingButStillSaves)
{
    m_pSession->getBestiaryTrackerStorage()->setTrackedMonsters(fiveRaces());
    auto pTracker = createBestiaryTracker();
    pTracker->connectToGameSession(m_pSession);
    // A height that differs from the stored one serves as a marker: it reaches the options only
    // when the widget saves itself.
    pTracker->getWidgetQuickItem()->setProperty("wantedContentHeight", 150);
    pTracker->requestWidgetConfigurationMenu();
    const auto entries = m_pContextMenu->entries();
    ASSERT_EQ(entries.size(), 6);
    auto* pNameEntry = qobject_cast<TContextMenuEntryItem*>(entries.at(0));
    EXPECT_EQ(pNameEntry->text(), QStringLiteral("Sort by name"));
    EXPECT_TRUE(pNameEntry->isChecked());
    EXPECT_TRUE(qobject_cast<TContextMenuEntryItem*>(entries.at(3))->isSeparator());
    EXPECT_TRUE(qobject_cast<TContextMenuEntryItem*>(entries.at(4))->isChecked());
    // A proxy model announces a new sorting with layoutChanged, so a count of 0 means that the
    // rows were left alone.
    QSignalSpy layout(pTracker->trackedMonsters(), SIGNAL(layoutChanged()));

    Q_EMIT pNameEntry->triggered();

    EXPECT_EQ(layout.count(), 0);
    EXPECT_EQ(
        bestiarytracker_test::sidebarOptionsOf(m_pSession)->getBestiaryTrackerWidgetOptions().content.contentHeight,
        150);
}

// Entry 2 chooses the remaining kills and entry 5 descending, each from a freshly requested menu.
// The file keeps both as words, not as the numbers used in the options, so reading them back has
// to turn the words into the same choice.
TEST_F(BestiaryTracker, TheSortChoiceComesBackWithTheCharactersSidebarsFile)
{
    auto pTracker = createBestiaryTracker();
    pTracker->connectToGameSession(m_pSession);
    pTracker->requestWidgetConfigurationMenu();
    Q_EMIT qobject_cast<TContextMenuEntryItem*>(m_pContextMenu->entries().at(2))->triggered();
    pTracker->requestWidgetConfigurationMenu();
    Q_EMIT qobject_cast<TContextMenuEntryItem*>(m_pContextMenu->entries().at(5))->triggered();
    const QJsonObject section = bestiarytracker_test::sidebarOptionsOf(m_pSession)->toJson();
    const QJsonObject record = section.value(QStringLiteral("bestiaryTrackerWidgetOptions")).toObject();
    EXPECT_EQ(record.value(QStringLiteral("sortKey")).toString(), QStringLiteral("remaining"));
    EXPECT_EQ(record.value(QStringLiteral("sortOrder")).toString(), QStringLiteral("descending"));

    // The character logs in again: a new session reads the section from its file.
    auto pNextSession = makeSession();
    // Read before the new tracker connects: here the choice must be taken over on connecting, with
    // no later change of the options to announce it.
    bestiarytracker_test::sidebarOptionsOf(pNextSession)->fromJson(section);
    auto pNextTracker = createBestiaryTracker();
    pNextTracker->connectToGameSession(pNextSession);

    EXPECT_EQ(pNextTracker->sortProxyModel().sortKey(), TBestiaryTrackerSortProxyModel::SORT_BY_REMAINING_KILLS);
    EXPECT_EQ(pNextTracker->sortProxyModel().sortOrder(), TBestiaryTrackerSortProxyModel::DESCENDING);
}

}  // namespace marok::gamewindow::test
