// The loot tracker and the party hunt analyser in the real sidebars with their real views, over
// the character's item tracking storage and the session's party hunt storage: the premium limit
// of the tracked items, their drops newest first, the row menu and the threshold dialog; the
// members by name, the session length, the menu by the player's role, the local reset and the
// copied figures.
#include "analyserwidgetsfixture.h"
#include "kitsessionservices.h"

#include "appearances/outfitappearanceinstance.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/droppedloot.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "game/premiumtimestorage.h"
#include "gameactions/clipboardactions.h"
#include "gameactions/cyclopediaactions.h"
#include "gamewindow/analysers/loottrackerrowsmodel.h"
#include "gamewindow/analysers/loottrackingwidgetcontroller.h"
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"
#include "gamewindow/analysers/qmltrackeditem.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "protobuf/protocol/gameclient_features.pb.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QUuid>

#include <algorithm>

namespace marok::gamewindow::test {

namespace loottrackerandpartyhunt_test {

using namespace analyserwidgets_test;
using marok::test::analysers::kitObject;

// The drop times of the tests, as seconds since the epoch; their texts are local time.
constexpr quint32 FIRST_DROP = 1714586587;
// The second drop comes 75 seconds after the first, so the two texts differ in both the minute and
// the second: 18:03:07 and 18:04:22 in UTC. A test that mixes up the two drops therefore fails on
// their times.
constexpr quint32 SECOND_DROP = FIRST_DROP + 75;

// Fixture of the loot tracker tests. The members that reach into the session go through
// tracking(), while the helpers that read the widget are static and take the tracker, because a
// test opens the widget itself, before or after it changes the storage.
class LootTrackerTest : public AnalyserWidgetsTest
{
protected:
    void SetUp() override
    {
        // The tracked items are kit objects, known to the session's appearances.
        marok::test::useKitAppearances(m_services);
        AnalyserWidgetsTest::SetUp();
        // The number of listed items depends on this premium storage. A test may take it away by
        // setting null, which lists as few items as an account without premium, and has to put it
        // back afterwards.
        tracking().setPremiumTimeStorage(m_pPremium);
    }
    cyclopedia::TItemTrackingStorage& tracking() const { return *manager().getItemTrackingStorage(); }
    // Adds the types first and emits the signal once at the end, so the tracker rebuilds its list
    // a single time with the types in the order given. Calling addTrackedItem without this signal
    // leaves the shown list as it was, which one test relies on.
    void track(std::initializer_list<quint16> types)
    {
        for (const quint16 type : types)
            tracking().addTrackedItem(type, false, false);
        // What a change by the player tells.
        Q_EMIT tracking().configurationChangedFromUserInput();
    }
    // Reports one drop as a message with a single entry. The fresh id keeps two drops with the
    // same monster and time apart. The null at the end means that the drop has no creature look.
    void drop(quint16 type, quint8 count, const char* monster, quint32 time)
    {
        std::vector<cyclopedia::TDroppedLoot> drops;
        // The 1000 is the arrival time in milliseconds, separate from the drop time shown to the
        // player. Expiry counts from it, so drops made here expire together however far apart
        // their drop times are.
        drops.emplace_back(time, QString::fromLatin1(monster), QUuid::createUuid(), kitObject(type, count), 1000,
                           nullptr);
        tracking().processLootDrops(std::move(drops));
    }
    // Gives the types in list order, so a comparison checks the order as well as the content. The
    // cast is unchecked and relies on trackedItems() holding nothing but TQmlTrackedItem objects.
    static std::vector<int> shownTypes(const TLootTrackingWidgetController& tracker)
    {
        std::vector<int> types;
        for (QObject* pItem : tracker.trackedItems())
            types.push_back(static_cast<TQmlTrackedItem*>(pItem)->appearanceTypeID());
        return types;
    }
    // The index must be within the list, since at() does not handle one that is out of range.
    // Tests compare the size or the types first where the number of rows is itself in question.
    static TQmlTrackedItem& row(const TLootTrackingWidgetController& tracker, int index)
    {
        return *static_cast<TQmlTrackedItem*>(tracker.trackedItems().at(index));
    }
    // Drops of the pelt, one a monster's letter, at one time: a letter twice is the same drop
    // twice. `storage` holds them while the returned list points to them.
    static std::vector<const cyclopedia::TDroppedLoot*> dropsNamed(const char* monsters,
                                                                   std::vector<cyclopedia::TDroppedLoot>& storage)
    {
        // Clearing destroys the drops of the previous call, so pointers returned earlier for the
        // same storage dangle from here on. Whoever received them must have taken what it needs
        // before the next call.
        storage.clear();
        // The drops share one time, a null id and one object, which leaves the monster's letter as
        // the only difference. "AA" is thus two equal drops, which drops with random ids could
        // never be.
        for (const char* pMonster = monsters; *pMonster != 0; ++pMonster)
            storage.emplace_back(FIRST_DROP, QString(QChar::fromLatin1(*pMonster)), QUuid(), kitObject(BEAST_PELT, 1),
                                 1000, nullptr);
        // The pointers are collected in a second loop, after the storage has stopped growing:
        // emplace_back may move the vector's elements and would invalidate pointers taken during
        // the first loop.
        std::vector<const cyclopedia::TDroppedLoot*> drops;
        for (const cyclopedia::TDroppedLoot& drop : storage)
            drops.push_back(&drop);
        return drops;
    }
    // Builds the expected text through the same conversion to local time, so the tests hold in
    // whatever time zone they run.
    static QString localText(quint32 seconds)
    {
        return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
    }
    // The rows the tracker's list shows, top to bottom, once it has taken the model's changes;
    // not the rows it keeps hidden for reuse.
    static std::vector<QQuickItem*> shownRows(const TLootTrackingWidgetController& tracker)
    {
        std::vector<QQuickItem*> rows;
        auto* pList = findItem(tracker.getWidgetQuickItem(), QStringLiteral("lootTrackerLines"));
        if (pList == nullptr)
            return rows;
        // A list view takes up model changes on its next layout, normally with the next frame.
        // Forcing it here lets a test read the rows directly after a change; otherwise itemAtIndex
        // could still answer from the old state.
        QMetaObject::invokeMethod(pList, "forceLayout");
        for (int index = 0; index < pList->property("count").toInt(); ++index) {
            QQuickItem* pRow = nullptr;
            QMetaObject::invokeMethod(pList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, pRow), Q_ARG(int, index));
            // itemAtIndex gives null for an index without a created row, such as one far below the
            // view. Such rows are left out, so the result can be shorter than the list's count and
            // its positions are not model indexes.
            if (pRow != nullptr)
                rows.push_back(pRow);
        }
        return rows;
    }
    static QString itemRowName(int type) { return QStringLiteral("lootTrackerItem%1").arg(type); }
    // The shown row of the item of that type, or null.
    static QQuickItem* itemRow(const TLootTrackingWidgetController& tracker, int type)
    {
        const std::vector<QQuickItem*> rows = shownRows(tracker);
        const auto found = std::find_if(rows.begin(), rows.end(),
                                        [&](QQuickItem* pRow) { return pRow->objectName() == itemRowName(type); });
        // Null also stands for a row that exists in the model but is out of sight, so a test can
        // use it to check that an item is not shown yet.
        return found == rows.end() ? nullptr : *found;
    }
    // The shown drop rows of the item of that type, top to bottom: those between its row and the
    // next item's.
    static std::vector<QQuickItem*> dropRowsOf(const TLootTrackingWidgetController& tracker, int type)
    {
        const std::vector<QQuickItem*> rows = shownRows(tracker);
        auto first = std::find_if(rows.begin(), rows.end(),
                                  [&](QQuickItem* pRow) { return pRow->objectName() == itemRowName(type); });
        // Steps past the item's own row so that the search for the next item does not stop at once
        // on this one. If the item is not shown, first is already the end and the result is empty.
        if (first != rows.end())
            ++first;
        const auto end = std::find_if(first, rows.end(), [](QQuickItem* pRow) {
            return pRow->objectName().startsWith(QStringLiteral("lootTrackerItem"));
        });
        // For the rows item 140, drop, drop, item 141, this range holds the two drops. For the
        // last shown item no further item row is found and the range runs to the end of the shown
        // rows.
        return {first, end};
    }
    static QString textOf(QQuickItem* pRow, const char* name)
    {
        QQuickItem* pText = findItem(pRow, QString::fromLatin1(name));
        // A missing text comes back as a marker with its name, so the failed comparison tells
        // which item was not found instead of the test crashing on a null pointer.
        return pText != nullptr ? pText->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }
};

TEST_F(LootTrackerTest, ListsFiveItemsWithoutPremiumAndFiftyWithAfterTheNextRebuild)
{
    auto& tracker = open<TLootTrackingWidgetController>(WIDGET_LOOT_TRACKER);
    // Seven items are more than the five allowed without premium, so the next check passes only
    // while premium is on. The limit then has something to cut off: 145 and 146.
    track({140, 141, 142, 143, 144, 145, 146});
    EXPECT_EQ(shownTypes(tracker), (std::vector<int>{140, 141, 142, 143, 144, 145, 146}));
    m_pPremium->setPremiumData(false, 0);
    // The limit is applied when the list is rebuilt, and this signal is what makes the tracker
    // rebuild. The first five in tracking order stay, and the others remain tracked, since they
    // come back below without being added again.
    Q_EMIT tracking().configurationChangedFromUserInput();
    EXPECT_EQ(shownTypes(tracker), (std::vector<int>{140, 141, 142, 143, 144}));
    m_pPremium->setPremiumData(true, 0);
    EXPECT_EQ(tracker.trackedItems().size(), 5) << "the list follows the next rebuild";
    Q_EMIT tracking().configurationChangedFromUserInput();
    // The premium data alone changed nothing just above; only after the second signal are the two
    // hidden items listed again. The size is asserted because the next lines read the rows 0 and
    // 6.
    ASSERT_EQ(tracker.trackedItems().size(), 7);
    EXPECT_EQ(row(tracker, 0).itemValueString(), QStringLiteral("10"));
    EXPECT_EQ(row(tracker, 6).itemValueString(), QStringLiteral("0")) << "an item without a price";
}

TEST_F(LootTrackerTest, ShowsTheDropsNewestFirstWithLocalTimesAndFlashesOnEveryTrackedDrop)
{
    auto& tracker = open<TLootTrackingWidgetController>(WIDGET_LOOT_TRACKER);
    track({BEAST_PELT, BAT_WING});
    // The wait below succeeds only on a signal that arrives while it runs, so the storage has to
    // announce the change from the event loop and not from within processLootDrops. Both drops are
    // reported before the one wait.
    QSignalSpy dropsChanged(&tracking(), &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved);
    drop(BEAST_PELT, 3, "Grey Rat", FIRST_DROP);
    drop(BEAST_PELT, 5, "Wild Boar", SECOND_DROP);
    ASSERT_TRUE(dropsChanged.wait());

    ASSERT_EQ(tracker.trackedItems().size(), 2);
    TQmlTrackedItem& pelt = row(tracker, 0);
    // The count adds up the pieces of the drops, 3 + 5 = 8, and is not the number of drops, which
    // is 2.
    EXPECT_EQ(pelt.dropCount(), 8);
    ASSERT_EQ(pelt.lootDrops().size(), 2);
    // The list runs opposite to the order of arrival: the drop reported last, from the Wild Boar,
    // is at index 0.
    const auto* pNewest = static_cast<TQmlDroppedLoot*>(pelt.lootDrops().at(0));
    EXPECT_EQ(pNewest->monsterName(), QStringLiteral("Wild Boar"));
    EXPECT_EQ(pNewest->dropCountString(), QStringLiteral("5"));
    EXPECT_EQ(pNewest->dropTimestamp(), localText(SECOND_DROP));
    EXPECT_EQ(static_cast<TQmlDroppedLoot*>(pelt.lootDrops().at(1))->dropTimestamp(), localText(FIRST_DROP));
    EXPECT_EQ(row(tracker, 1).dropCount(), 0);
    // The flash goes by drops: two were reported, so the count is 2 although the test waited for
    // the storage's signal only once.
    EXPECT_EQ(tracker.getWidgetQuickItem()->property("flashCount").toInt(), 2);
    EXPECT_TRUE(textOf(itemRow(tracker, BEAST_PELT), "lootTrackerItemValueAndDrops")
                    .endsWith(englishText("loottracker_drops") + QStringLiteral(": 8")))
        << "the item's row follows its drop count";
    const std::vector<QQuickItem*> peltDrops = dropRowsOf(tracker, BEAST_PELT);
    ASSERT_EQ(peltDrops.size(), 2u);
    // The number in brackets is the piece count of this one drop, while the item's row above it
    // shows the sum of both.
    EXPECT_EQ(textOf(peltDrops[0], "lootTrackerDropMonster"),
              englishText("loottracker_monster_loot").arg("Wild Boar") + " (5)");
    EXPECT_EQ(textOf(peltDrops[1], "lootTrackerDropMonster"),
              englishText("loottracker_monster_loot").arg("Grey Rat") + " (3)");
    // The sidebar's default width shows the dates and times whole.
    const std::pair<QQuickItem*, const char*> dateTexts[] = {{itemRow(tracker, BEAST_PELT), "lootTrackerItemSince"},
                                                             {peltDrops[0], "lootTrackerDropTime"}};
    // A text cut off with an ellipsis still has its full text property, so comparing texts would
    // not notice a column that is too narrow. The truncated flag does, and the message then gives
    // the needed and the available width.
    for (const auto& [pRow, name] : dateTexts) {
        QQuickItem* pText = findItem(pRow, QString::fromLatin1(name));
        ASSERT_NE(pText, nullptr) << name;
        EXPECT_FALSE(pText->property("truncated").toBool())
            << name << " " << pText->property("text").toString().toStdString() << " needs " << pText->implicitWidth()
            << " of " << pText->width();
    }
    // After the flash.
    QTest::qWait(700);
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("loot_tracker"));

    // A drop of a tracked type beyond the listed rows changes no row, and still flashes.
    tracking().setPremiumTimeStorage(nullptr);
    // With the two types from the start six are now tracked, and without a premium storage only
    // five of them are listed after this rebuild.
    track({143, 144, 145, 146});
    tracking().setPremiumTimeStorage(m_pPremium);
    // Added directly and not through track(), so no signal from the player asks for a rebuild: the
    // type counts as tracked while the list keeps its five rows.
    tracking().addTrackedItem(147, false, false);
    const std::vector<QQuickItem*> rowsBefore = shownRows(tracker);
    drop(147, 0, "Grey Rat", SECOND_DROP);
    EXPECT_EQ(tracker.getWidgetQuickItem()->property("flashCount").toInt(), 3);
    EXPECT_EQ(tracker.trackedItems().size(), 5);
    // Compares pointers, so the same row objects must still be there. Rows that were destroyed and
    // made again with equal texts would fail.
    EXPECT_EQ(shownRows(tracker), rowsBefore);
}

// A drop shows the look of the creature that dropped it, on the branch between its twig and its
// texts; a drop without a look leaves that room empty.
TEST_F(LootTrackerTest, ADropShowsTheLookOfTheCreatureThatDroppedIt)
{
    constexpr quint16 KIT_OUTFIT = 202;
    auto& tracker = open<TLootTrackingWidgetController>(WIDGET_LOOT_TRACKER);
    track({BEAST_PELT});
    QSignalSpy dropsChanged(&tracking(), &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved);
    // The drop() helper gives no creature look, so this one is the drop whose room must stay
    // empty. The second is built by hand below because it needs an outfit.
    drop(BEAST_PELT, 1, "Grey Rat", FIRST_DROP);
    std::vector<cyclopedia::TDroppedLoot> drops;
    drops.emplace_back(
        SECOND_DROP, QStringLiteral("Wild Boar"), QUuid::createUuid(), kitObject(BEAST_PELT, 2), 1000,
        marok::test::analysers::kitFactory()->createOutfitById(KIT_OUTFIT, 2, appearances::TAnimationInfo{}));
    tracking().processLootDrops(std::move(drops));
    ASSERT_TRUE(dropsChanged.wait());

    // The Wild Boar's drop is the newer one and comes first, so row 0 has the look and row 1 has
    // none.
    const std::vector<QQuickItem*> peltDrops = dropRowsOf(tracker, BEAST_PELT);
    ASSERT_EQ(peltDrops.size(), 2u);
    QQuickItem* pLook = findItem(peltDrops[0], QStringLiteral("lootTrackerDropLook"));
    QQuickItem* pMonster = findItem(peltDrops[0], QStringLiteral("lootTrackerDropMonster"));
    ASSERT_NE(pLook, nullptr);
    ASSERT_NE(pMonster, nullptr);
    EXPECT_TRUE(pLook->property("active").toBool());
    // Being active alone would also hold for a look that failed to load, so the created object is
    // checked too.
    EXPECT_NE(pLook->property("item").value<QObject*>(), nullptr);
    EXPECT_EQ(pLook->width(), 22);
    // Positions are relative to an item's parent. This comparison, and the one with the row's
    // height below, are only meaningful while the look lies directly in the row beside the texts;
    // moving it into another item means mapping the coordinates first.
    EXPECT_LE(pLook->x() + pLook->width(), pMonster->x()) << "the look is drawn before the texts";
    EXPECT_GE(pLook->y(), 0);
    // Together with the line above this keeps the look within the row's height, so it does not
    // reach into the neighbouring rows.
    EXPECT_LE(pLook->y() + pLook->height(), peltDrops[0]->height());
    QQuickItem* pNoLook = findItem(peltDrops[1], QStringLiteral("lootTrackerDropLook"));
    ASSERT_NE(pNoLook, nullptr);
    // Without a look nothing is created, yet the item itself is still found in the row.
    EXPECT_FALSE(pNoLook->property("active").toBool());
    // After the flash.
    QTest::qWait(700);
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("loot_tracker_creature_look"));
}

// A hunt drops many times a minute: a new drop adds its row and an expired one takes its row
// away, while the rows of the drops that stay are kept with their objects.
TEST_F(LootTrackerTest, ANewDropAddsItsRowAndKeepsTheRowsOfTheDropsThatStay)
{
    auto& tracker = open<TLootTrackingWidgetController>(WIDGET_LOOT_TRACKER);
    track({BEAST_PELT});
    QSignalSpy dropsChanged(&tracking(), &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved);
    drop(BEAST_PELT, 3, "Grey Rat", FIRST_DROP);
    ASSERT_TRUE(dropsChanged.wait());
    // value() gives null for an empty list, which the assertion reports, where at() would fail
    // without a useful message. The object is remembered to recognise it by its address later.
    QObject* pFirstDrop = row(tracker, 0).lootDrops().value(0);
    ASSERT_NE(pFirstDrop, nullptr);
    std::vector<QQuickItem*> dropRows = dropRowsOf(tracker, BEAST_PELT);
    ASSERT_EQ(dropRows.size(), 1u);
    // The row item is remembered as well: the drop object and the item that draws it could be
    // replaced independently of each other, and both have to stay.
    QQuickItem* pFirstDropRow = dropRows[0];

    drop(BEAST_PELT, 5, "Wild Boar", SECOND_DROP);
    ASSERT_TRUE(dropsChanged.wait());
    ASSERT_EQ(row(tracker, 0).lootDrops().size(), 2);
    // The older drop moved from index 0 to 1 as the new one came in above it, but it is still the
    // same object.
    EXPECT_EQ(row(tracker, 0).lootDrops().at(1), pFirstDrop);
    dropRows = dropRowsOf(tracker, BEAST_PELT);
    ASSERT_EQ(dropRows.size(), 2u);
    EXPECT_EQ(dropRows[1], pFirstDropRow);
    // The name follows the row's current place. The row that was lootTrackerDrop0 is now
    // lootTrackerDrop1, so a test must not use the name to recognise a certain drop over time.
    EXPECT_EQ(dropRows[1]->objectName(), QStringLiteral("lootTrackerDrop1"));
    EXPECT_EQ(dropRows[0]->objectName(), QStringLiteral("lootTrackerDrop0"));
    // The list's indexes could be right while the rows are drawn in another order, so the drawn
    // positions are compared too.
    EXPECT_LT(dropRows[0]->y(), dropRows[1]->y());
    EXPECT_EQ(textOf(dropRows[0], "lootTrackerDropMonster"),
              englishText("loottracker_monster_loot").arg("Wild Boar") + " (5)")
        << "the newest drop is drawn on top";

    // The drops' minute is over: their rows go, the item's row stays.
    tracking().update(1000 + cyclopedia::TDroppedLoot::LISTED_MILLISECONDS + 1);
    // Both drops arrived at 1000, so the update just above is one millisecond past the listed time
    // for both and they expire in the same step, despite the 75 seconds between their drop times.
    ASSERT_TRUE(dropsChanged.wait());
    EXPECT_TRUE(row(tracker, 0).lootDrops().isEmpty());
    EXPECT_TRUE(dropRowsOf(tracker, BEAST_PELT).empty());
    EXPECT_NE(itemRow(tracker, BEAST_PELT), nullptr);
    // Expiry ends the drops and not the tracking: the pelt is still listed, only without drops
    // below it.
    EXPECT_EQ(shownTypes(tracker), std::vector<int>{BEAST_PELT});
}

// What a view of the drops makes of the model's signals, replayed on a list of its own: it must
// end as the model's rows, with the objects of the drops that stay, and rows made or destroyed
// only for the drops that came and went.
TEST_F(LootTrackerTest, TheDropRowsFollowEveryChangeAndKeepTheObjectsOfTheDropsThatStay)
{
    struct TCase
    {
        const char* name;
        const char* shown;  // monsters, newest first; a letter twice is the same drop twice
        const char* next;
        // The counts are of rows inserted and removed, as a view would see them. A model that
        // simply reset itself or swapped objects in place would end with the right drops but miss
        // these numbers.
        int made;
        int destroyed;
    };
    // The numbers follow from comparing the letters. From "CBA" to "DC" only C stays: D is made, B
    // and A are destroyed, giving 1 and 2. From "AA" to "BA" one of the two equal drops stays and
    // the other goes, giving 1 and 1, so equal drops must be matched one to one and not all to the
    // same object.
    const TCase cases[] = {
        {"one in at the top, the oldest out", "BA", "CB", 1, 1},
        {"one in, none out", "A", "BA", 1, 0},
        {"the oldest out, none in", "BA", "B", 0, 1},
        {"two in, one out", "BA", "DCB", 2, 1},
        {"one in, two out", "CBA", "DC", 1, 2},
        {"a gone drop above a staying one", "XA", "AN", 1, 1},
        {"gone drops on both sides of a staying one", "XAY", "NAM", 2, 2},
        {"a new drop between staying ones", "CA", "CBA", 1, 0},
        {"every drop replaced", "BA", "DC", 2, 2},
        {"from none", "", "BA", 2, 0},
        {"to none", "BA", "", 0, 2},
        {"the same drop twice, one of them gone", "AA", "BA", 1, 1},
        {"the same drop twice, then three times", "AA", "AAA", 1, 0},
        {"unchanged", "BA", "BA", 0, 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        std::vector<cyclopedia::TDroppedLoot> storage;
        // Both calls for a case fill the same storage, so the drops behind the first list no
        // longer exist when the second is set. The model cannot recognise a staying drop by the
        // pointer it was given earlier.
        auto dropsOf = [&storage](const char* monsters) { return dropsNamed(monsters, storage); };
        auto monstersOf = [](const QList<QObject*>& objects) {
            QString monsters;
            for (QObject* pDrop : objects)
                monsters += pDrop == nullptr ? QStringLiteral("?")
                                             : static_cast<TQmlDroppedLoot*>(pDrop)->monsterName();
            return monsters;
        };
        TQmlDroppedLootListModel model;
        // Objects that leave the model are not deleted by it but added to this list, and the
        // caller then owns them. This leaves the test free to compare their addresses before it
        // deletes them.
        QList<QObject*> gone;
        model.setDrops(dropsOf(testCase.shown), gone);
        const QList<QObject*> before = model.objects();

        // The copy stands for a view that was filled before the handlers below are connected. From
        // here on it changes only through the model's signals, so a missing or wrong signal leaves
        // it different from the model.
        QList<QObject*> view = before;
        int made = 0;
        int destroyed = 0;
        auto objectAt = [&model](int row) {
            return model.data(model.index(row), TQmlDroppedLootListModel::DROP_ROLE).value<QObject*>();
        };
        // The handler reads the new object from within the signal, so the model must already hold
        // the row when it announces it. Inserting from the first row upwards puts them at the
        // indexes the signal names.
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row, ++made)
                view.insert(row, objectAt(row));
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
            // Goes from the last row to the first, since removing a row shifts those after it:
            // taking 1 and then 2 from four rows would remove the wrong second one.
            for (int row = last; row >= first; --row, ++destroyed)
                view.removeAt(row);
        });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved,
                         [&](const QModelIndex&, int first, int last, const QModelIndex&, int beforeRow) {
                             // Only moves of a single row are replayed; a model that begins to
                             // move blocks needs a longer handler here.
                             ASSERT_EQ(first, last);
                             // The signal gives the target as the row to stand before, counted
                             // while the moved row is still in its old place, whereas QList::move
                             // wants the final index. Moving row 0 before row 2 thus ends at index
                             // 1, and moving row 2 before row 0 ends at 0.
                             view.move(first, beforeRow > first ? beforeRow - 1 : beforeRow);
                         });
        // An object replaced in place is taken over here without counting as made or destroyed, so
        // a model that exchanges drops this way ends with equal lists but fails the two counts.
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                                 view[row] = objectAt(row);
                         });
        model.setDrops(dropsOf(testCase.next), gone);

        EXPECT_EQ(monstersOf(model.objects()), QString::fromLatin1(testCase.next));
        // Compares the objects' addresses and not the letters. The letters are compared just
        // above, where a failure is easier to read.
        EXPECT_EQ(view, model.objects()) << "the view's rows: " << monstersOf(view).toStdString();
        EXPECT_EQ(made, testCase.made);
        EXPECT_EQ(destroyed, testCase.destroyed);
        // One side must be true and the other false. A drop object found in neither list would be
        // lost, and one in both would be deleted while the model still shows it.
        for (QObject* pDrop : before)
            EXPECT_NE(model.objects().contains(pDrop), gone.contains(pDrop)) << "a drop object either stays or goes";
        // A drop listed once before and after keeps its object.
        const QString shown = QString::fromLatin1(testCase.shown);
        const QString next = QString::fromLatin1(testCase.next);
        for (int row = 0; row < next.size(); ++row) {
            // Letters that occur twice are skipped, because it is open which of two equal drops
            // keeps its object. From "XAY" to "NAM" only A is compared: it was at 1 before and is
            // at 1 after.
            if (shown.count(next[row]) == 1 && next.count(next[row]) == 1) {
                EXPECT_EQ(model.objects().at(row), before.at(shown.indexOf(next[row]))) << "the drop " << row;
            }
        }
        // The test owns these objects and deletes them only after the comparisons above have used
        // their addresses.
        qDeleteAll(gone);
        QList<QObject*> rest;
        // Clearing hands over the objects still listed in the same way, so the test deletes them
        // too.
        model.clear(rest);
        qDeleteAll(rest);
    }
}

// What the tracker's list makes of the rows model's signals, replayed on a list of its own as
// each row's texts: each item's row followed by its drops, newest first, with their places and
// the oldest one's mark (".") wherever the items' drops change, and when the items are replaced
// or one goes while listed. Only the rows of the drops that came and went are made or destroyed.
TEST_F(LootTrackerTest, TheTrackerRowsFollowTheDropsOfEveryItemAtTheItemsPlace)
{
    struct TCase
    {
        const char* name;
        // Each item's drops, newest first, before and after the change.
        std::vector<const char*> shown;
        std::vector<const char*> next;
        // Counts over all the items of the case together, since the tracker's list is flat and its
        // view does not see which item a row belongs to.
        int made;
        int destroyed;
    };
    // From BA, Y, DC to CB, Z, ED each item gains one drop and loses one, giving 3 and 3. From BA
    // to BAX only X is made, but A must also lose its mark as the oldest, which changes a row
    // without making it. Several items per case show whether a change lands at the right offset
    // when rows of other items stand above it.
    const TCase cases[] = {
        {"one in at the top of the first item", {"BA", "", "DC"}, {"XBA", "", "DC"}, 1, 0},
        {"the first drop of an item without drops", {"BA", "", "DC"}, {"BA", "X", "DC"}, 1, 0},
        {"the oldest out of the last item", {"BA", "", "DC"}, {"BA", "", "D"}, 0, 1},
        {"the oldest out of the first item", {"CBA", "E"}, {"CB", "E"}, 0, 1},
        {"one in and the oldest out of every item", {"BA", "Y", "DC"}, {"CB", "Z", "ED"}, 3, 3},
        {"one added after the oldest", {"BA", "C"}, {"BAX", "C"}, 1, 0},
        {"a new drop between staying ones", {"E", "CA"}, {"E", "CBA"}, 1, 0},
        {"a drop gone above staying ones", {"E", "XBA", "F"}, {"E", "BA", "F"}, 0, 1},
        {"every drop of an item gone", {"BA", "C"}, {"", "C"}, 0, 2},
        {"unchanged", {"BA", "C"}, {"BA", "C"}, 0, 0},
    };
    using TRows = TLootTrackerRowsModel;
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // The items belong to the test, and the rows model gets plain pointers to them. It is
        // declared further down and so destroyed earlier, which means the items outlive it at the
        // end of a case.
        std::vector<std::unique_ptr<TQmlTrackedItem>> items;
        // Shared by the items in turn, so filling the drops of one item destroys those of the one
        // before. An item must copy what it keeps within setLootDrops.
        std::vector<cyclopedia::TDroppedLoot> storage;
        QList<QObject*> listed;
        for (std::size_t item = 0; item < testCase.shown.size(); ++item) {
            items.push_back(std::make_unique<TQmlTrackedItem>(
                cyclopedia::TTrackedItem(kitObject(quint16(BEAST_PELT + item), 1), 0)));
            items.back()->setLootDrops(dropsNamed(testCase.shown[item], storage));
            listed.append(items.back().get());
        }
        // The rows as texts: "140" for the pelt's row, "140:B1." for its drop of B, second and
        // oldest; "!" where a row's drop is not its item's drop at that place.
        using TItemDrops = std::pair<int, const char*>;
        // For 140 with "BA" this gives "140", "140:B0" and "140:A1.". An item without drops gives
        // its own row alone, without a mark.
        auto expected = [](const std::vector<TItemDrops>& itemsWithDrops) {
            QStringList rows;
            for (const auto& [type, drops] : itemsWithDrops) {
                rows << QString::number(type);
                const QString monsters = QString::fromLatin1(drops);
                for (int drop = 0; drop < monsters.size(); ++drop)
                    rows << QString::number(type) + ':' + monsters[drop] + QString::number(drop)
                            + (drop == monsters.size() - 1 ? QStringLiteral(".") : QString());
            }
            return rows;
        };
        // Gives the items their types by position, counting up from the pelt as in the loop that
        // made them; both must count alike or every expected row would carry the wrong type.
        auto ofTheItems = [](const std::vector<const char*>& dropsOfItems) {
            std::vector<TItemDrops> itemsWithDrops;
            for (std::size_t item = 0; item < dropsOfItems.size(); ++item)
                itemsWithDrops.emplace_back(BEAST_PELT + int(item), dropsOfItems[item]);
            return itemsWithDrops;
        };
        TRows rows;
        // Builds the text from the model's roles alone, the way the list's rows read them. It is
        // called from within the signals, so the model and its items must already agree whenever a
        // signal is sent.
        auto textOfRow = [&rows](int row) {
            const QModelIndex index = rows.index(row);
            const auto* pItem = qobject_cast<TQmlTrackedItem*>(index.data(TRows::TRACKED_ITEM_ROLE).value<QObject*>());
            if (pItem == nullptr)
                return QStringLiteral("?");
            QString text = QString::number(pItem->appearanceTypeID());
            const int dropIndex = index.data(TRows::DROP_INDEX_ROLE).toInt();
            // A negative drop index marks the item's own row, which has no drop to read. It has to
            // be told apart before the drop role is looked at, or the row would be marked as
            // wrong.
            if (dropIndex < 0)
                return text;
            const auto* pDrop = qobject_cast<TQmlDroppedLoot*>(index.data(TRows::DROP_ROLE).value<QObject*>());
            // The drop is compared with the item's own list at the place the model names. A row
            // that kept an old index after a shift is caught here even if its name happens to look
            // right.
            if (pDrop == nullptr || pDrop != pItem->lootDrops().value(dropIndex)
                || index.data(TRows::MONSTER_NAME_ROLE).toString() != pDrop->monsterName())
                text += '!';
            return text + ':' + index.data(TRows::MONSTER_NAME_ROLE).toString() + QString::number(dropIndex)
                + (index.data(TRows::LAST_DROP_ROLE).toBool() ? QStringLiteral(".") : QString());
        };
        QStringList view;
        int made = 0;
        int destroyed = 0;
        // The rows removed, each removal's from its last.
        QStringList gone;
        // Inserts, removals, changed data and resets are replayed, and moves are not: a model that
        // began to move rows would leave this view out of step, and a handler for it would have to
        // be added.
        QObject::connect(&rows, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
            for (int row = first; row <= last; ++row, ++made)
                view.insert(row, textOfRow(row));
        });
        QObject::connect(&rows, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex&, int first, int last) {
            // The text is taken from the view's own copy, because the model no longer holds the
            // row when it reports the removal. It also means that nothing is asked of an item that
            // is just being destroyed.
            for (int row = last; row >= first; --row, ++destroyed)
                gone << view.takeAt(row);
        });
        QObject::connect(&rows, &QAbstractItemModel::dataChanged,
                         [&](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                                 view[row] = textOfRow(row);
                         });
        // A reset builds the view anew without counting, so a model that resets on a change of
        // drops would pass the texts but miss the expected counts.
        QObject::connect(&rows, &QAbstractItemModel::modelReset, [&] {
            view.clear();
            for (int row = 0; row < rows.rowCount(); ++row)
                view << textOfRow(row);
        });
        rows.setTrackedItems(listed);
        ASSERT_EQ(view, expected(ofTheItems(testCase.shown)));
        // Filling the empty list may be announced as inserted rows, which are no part of the
        // change under test. The other count needs no reset, as the empty view had no rows to
        // remove.
        made = 0;

        // The items change one after the other while they are listed, and the rows model has to
        // follow by itself: it is not given the list again. For a later item the rows of the
        // earlier ones have already shifted.
        for (std::size_t item = 0; item < items.size(); ++item)
            items[item]->setLootDrops(dropsNamed(testCase.next[item], storage));
        EXPECT_EQ(view, expected(ofTheItems(testCase.next))) << view.join(' ').toStdString();
        EXPECT_EQ(made, testCase.made);
        EXPECT_EQ(destroyed, testCase.destroyed);

        // Replaced by a new item and the last one.
        const int lastType = BEAST_PELT + int(items.size()) - 1;
        // With three items the last type is 142 and the new one 143, so the new type differs from
        // the listed ones and its rows can be told from theirs.
        const int newType = lastType + 1;
        auto pNew = std::make_unique<TQmlTrackedItem>(cyclopedia::TTrackedItem(kitObject(quint16(newType), 1), 0));
        pNew->setLootDrops(dropsNamed("NM", storage));
        // The last item moves from the end of the old list to the second place of the new one and
        // must keep its own drops there, below the rows of the new item.
        rows.setTrackedItems({pNew.get(), items.back().get()});
        EXPECT_EQ(view, expected({{newType, "NM"}, {lastType, testCase.next.back()}}));
        // The new item going while listed takes its rows along, its drops' first; the other
        // item's rows stay.
        gone.clear();
        // Destroys the item while the model still lists it. The model has to notice this by itself
        // and drop its pointer, or its next read would reach a deleted object.
        pNew.reset();
        EXPECT_EQ(view, expected({{lastType, testCase.next.back()}}));
        const QString newRow = QString::number(newType);
        // Removals are recorded from the last row up, so the oldest drop M comes first and the
        // item's own row last. The texts still carry index and mark as they were before the
        // removal.
        EXPECT_EQ(gone, (QStringList{newRow + QStringLiteral(":M1."), newRow + QStringLiteral(":N0"), newRow}));
        // The remaining item now starts at row 0 instead of row 3. A change to it shows whether
        // the model has moved its offset along.
        items.back()->setLootDrops(dropsNamed("Q", storage));
        EXPECT_EQ(view, expected({{lastType, "Q"}}));
    }
}

// Every drop of a busy hunt would make a row under its item: an item below the view has no rows
// until it is scrolled into sight.
TEST_F(LootTrackerTest, AnItemBelowTheViewGetsItsDropRowsOnlyOnceScrolledIntoSight)
{
    auto& tracker = open<TLootTrackingWidgetController>(WIDGET_LOOT_TRACKER);
    track({BEAST_PELT, BAT_WING});
    QSignalSpy dropsChanged(&tracking(), &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved);
    // The pelt's drops fill the view.
    for (quint32 second = 0; second < 6; ++second)
        drop(BEAST_PELT, 1, "Grey Rat", FIRST_DROP + second);
    // This drop is the newest of them, yet it stays under its own item: drops are sorted within an
    // item and not across the list.
    drop(BAT_WING, 2, "Bat", FIRST_DROP + 10);
    ASSERT_TRUE(dropsChanged.wait());
    // The data is complete at this point, so a missing row below is a matter of the view and not
    // of the storage.
    ASSERT_EQ(row(tracker, 1).lootDrops().size(), 1);
    auto* pList = findItem(tracker.getWidgetQuickItem(), QStringLiteral("lootTrackerLines"));
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(itemRow(tracker, BEAST_PELT), nullptr);
    const std::vector<QQuickItem*> shown = shownRows(tracker);
    EXPECT_EQ(itemRow(tracker, BAT_WING), nullptr) << "list height " << pList->height();
    // Of the list's nine rows, those below the view are not made, or reuse the rows that left it.
    ASSERT_EQ(pList->property("count").toInt(), 9);
    // The pelt's row and its six drops are already more than fit, so the view ends before the
    // wing's row is reached.
    EXPECT_LT(shown.size(), 6u);
    // Looks at the list's real children, which include rows hidden for reuse that shownRows leaves
    // out. They are filtered by name since the content item may hold other children as well.
    const QList<QQuickItem*> made = pList->property("contentItem").value<QQuickItem*>()->childItems();
    EXPECT_LT(std::count_if(made.begin(), made.end(),
                            [](QQuickItem* pRow) {
                                return pRow->objectName().startsWith(QStringLiteral("lootTrackerItem"))
                                    || pRow->objectName().startsWith(QStringLiteral("lootTrackerDrop"));
                            }),
              9);

    QMetaObject::invokeMethod(pList, "positionViewAtEnd");
    ASSERT_NE(itemRow(tracker, BAT_WING), nullptr);
    const std::vector<QQuickItem*> wingDrops = dropRowsOf(tracker, BAT_WING);
    ASSERT_EQ(wingDrops.size(), 1u);
    // The place is counted within the item: the wing's only drop is number 0, although it is the
    // ninth row of the list.
    EXPECT_EQ(wingDrops[0]->objectName(), QStringLiteral("lootTrackerDrop0"));
    EXPECT_EQ(textOf(wingDrops[0], "lootTrackerDropMonster"),
              englishText("loottracker_monster_loot").arg("Bat") + " (2)");
}

TEST_F(LootTrackerTest, TheRowMenuStopsTrackingOneOrAllItemsAndTheirDropsGoWithThem)
{
    auto& tracker = open<TLootTrackingWidgetController>(WIDGET_LOOT_TRACKER);
    track({BEAST_PELT, BAT_WING, MANA_FLASK});
    QSignalSpy dropsChanged(&tracking(), &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved);
    drop(BAT_WING, 2, "Bat", FIRST_DROP);
    ASSERT_TRUE(dropsChanged.wait());

    // The click goes to the row's mouse area to cover the path from the view to the menu; the
    // later steps call requestContextMenu directly.
    click(findItem(itemRow(tracker, BAT_WING), QStringLiteral("lootTrackerItemMouseArea")), Qt::RightButton);
    EXPECT_EQ(sharedMenuTexts(), englishTexts({"loottracker_remove_tracked", "loottracker_remove_all_tracked"}));
    choose("loottracker_remove_tracked");
    EXPECT_EQ(shownTypes(tracker), (std::vector<int>{BEAST_PELT, MANA_FLASK}));
    // The tracking storage itself must forget the drops, not just the widget, or they would come
    // back once the type is tracked again.
    EXPECT_TRUE(tracking().getRecentLootDrops().empty());

    // A type that is not tracked: nothing changes.
    tracker.requestContextMenu(BAT_WING);
    // The bat wing was removed above, so the menu now refers to a type that is gone. Choosing the
    // entry must not hit another item, for example one now in its place.
    choose("loottracker_remove_tracked");
    // A negative type stands for no item at all and must leave the list alone too.
    tracker.requestContextMenu(-1);
    EXPECT_EQ(shownTypes(tracker), (std::vector<int>{BEAST_PELT, MANA_FLASK}));

    tracker.requestContextMenu(BEAST_PELT);
    choose("loottracker_remove_all_tracked");
    EXPECT_TRUE(tracker.trackedItems().isEmpty());
}

TEST_F(LootTrackerTest, TheThresholdDialogShowsTheStoredValueAndTakesOnlyWholeNonNegativeNumbers)
{
    auto& tracker = open<TLootTrackingWidgetController>(WIDGET_LOOT_TRACKER);
    tracking().setAutoTrackThreshold(2500);
    click(tracker, "lootTrackerConfigureButton");
    ASSERT_NE(tracker.valueDialog().dialogItem(), nullptr);
    EXPECT_EQ(tracker.valueDialog().dialogItem()->property("enteredText").toString(), QStringLiteral("2500"));
    EXPECT_TRUE(tracker.valueDialog().dialogItem()->property("intOnly").toBool());
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("loot_tracker_threshold_dialog"));
    // Closing without entering anything ends the dialog; the texts below are sent without one.
    tracker.valueDialog().closeDialog();

    // Emits the signal directly, past the dialog's input field, so the controller's own reading of
    // the text is tested. The field accepts only integers and would not let most of the wrong
    // texts through.
    Q_EMIT tracker.valueDialog().textEntered(QStringLiteral("15000"));
    EXPECT_EQ(tracking().getAutoTrackThreshold(), 15000u);
    for (const char* bad : {"abc", "-3", "1.5", ""}) {
        Q_EMIT tracker.valueDialog().textEntered(QString::fromLatin1(bad));
        // The stored value stays at 15000 and does not fall back to 0. The empty text matters most
        // here, since a conversion without a check would turn it into 0.
        EXPECT_EQ(tracking().getAutoTrackThreshold(), 15000u) << bad;
    }

    click(tracker, "lootTrackerTrackNewButton");
    // The button publishes an action and does not open the window itself, so the test looks at the
    // last published action of this type, which is null if there was none.
    const auto* pOpen = lastPublished<gameactions::TGameActionOpenCyclopedia>();
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->getTab(), 0);
    EXPECT_EQ(pOpen->getValue(), 0u);

    // Without a session nothing opens and nothing is stored.
    tracker.connectToGameSession(nullptr);
    tracker.requestConfigurationMenu();
    Q_EMIT tracker.valueDialog().textEntered(QStringLiteral("7"));
    // The fixture's session and its storage still exist, only the tracker was detached from them,
    // so the old value can still be read.
    EXPECT_EQ(tracking().getAutoTrackThreshold(), 15000u);
    takeQmlWarnings();
}

// --- the party hunt analyser ---------------------------------------------------------------------

constexpr quint32 LEADER_ID = 0x10000100;
constexpr quint32 MEMBER_ID = 0x10000410;
// 2024-05-01, 12:00 UTC.
constexpr qint64 NOW_SECONDS = 1714564800;

// Fixture of the party hunt tests. The clock is pinned in SetUp because the session length is the
// difference between the clock and the reported start; with a running clock the expected texts
// would depend on when the test runs.
class PartyHuntTest : public AnalyserWidgetsTest
{
protected:
    void SetUp() override
    {
        AnalyserWidgetsTest::SetUp();
        m_services.pClock->setMilliseconds(NOW_SECONDS * 1000);
    }
    cyclopedia::TPartyHuntStorage& party() const { return *m_pSession->getPartyHuntStorage(); }
    // Reports a running hunt with two members. The default of 5700 seconds is 1 hour and 35
    // minutes and is shown as "01:35h". A start is sent and not a length, so the duration is taken
    // off the pinned time.
    void reportHunt(qint64 duration = 5700)
    {
        party().setSessionStart(quint32(NOW_SECONDS - duration));
        party().setPartyLeaderID(LEADER_ID);
        cyclopedia::TPartyMemberData leader;
        leader.characterId = LEADER_ID;
        leader.inParty = true;
        leader.gain = 1000;
        leader.waste = 500;
        // The largest value of 32 unsigned bits: a place that handles the damage as a signed
        // number would show -1 instead of 4,294,967,295.
        leader.damage = 4294967295u;
        leader.healing = 300;
        cyclopedia::TPartyMemberData member;
        member.characterId = MEMBER_ID;
        member.inParty = true;
        member.gain = 100;
        // More waste than gain, 100 - 350 = -250, so that a negative balance occurs for a member
        // while the total stays positive.
        member.waste = 350;
        member.damage = 100;
        // The members are passed with the leader last, so a list that shows Ayla first has sorted
        // them and not just kept the order. The names travel separately and are matched by id.
        party().setPartyMembers({member, leader},
                                {{LEADER_ID, QStringLiteral("Ayla")}, {MEMBER_ID, QStringLiteral("bren")}});
    }
    // The party flag decides the role in these tests: 4 is the leader, 3 a member and 0 no member.
    // A further call replaces the player with a new creature.
    std::shared_ptr<creatures::TCreature> addPlayer(quint32 id, quint8 partyFlag)
    {
        auto pPlayer = std::make_shared<creatures::TCreature>();
        pPlayer->setId(id);
        pPlayer->setPartyFlag(partyFlag);
        m_pSession->onPlayerCreatureAddedToCreatureStorage(pPlayer);
        // Keeps the creature alive for the test. Releasing this pointer is how a test lets the
        // player creature vanish, so a test that wants that must not hold another copy.
        m_pPlayer = pPlayer;
        return pPlayer;
    }
    // A member's row in sight: the list lays its rows out on the next frame.
    static QQuickItem* memberRow(const TPartyHuntWidgetController& analyser, quint32 id)
    {
        const QString name = QStringLiteral("partyHuntMember%1").arg(id);
        QQuickItem* pRow = nullptr;
        // A row that never comes reads as null, which the caller checks.
        static_cast<void>(
            QTest::qWaitFor([&] { return (pRow = findItem(analyser.getWidgetQuickItem(), name)) != nullptr; }, 1000));
        return pRow;
    }
    static bool memberRowGone(const TPartyHuntWidgetController& analyser, quint32 id)
    {
        const QString name = QStringLiteral("partyHuntMember%1").arg(id);
        // Waits for the row to go, as it may remain until the list's next layout. False means that
        // it was still there after a second.
        return QTest::qWaitFor([&] { return findItem(analyser.getWidgetQuickItem(), name) == nullptr; }, 1000);
    }
    // Reads the names from the model in model order and without the view, so no frame has to pass
    // after a change. The role Qt::UserRole + 2 is the member's name.
    static std::vector<QString> shownNames(const TPartyHuntWidgetController& analyser)
    {
        auto* pMembers = qvariant_cast<QAbstractItemModel*>(analyser.partyMemberModel());
        std::vector<QString> names;
        for (int row = 0; row < pMembers->rowCount(); ++row)
            names.push_back(pMembers->index(row, 0).data(Qt::UserRole + 2).toString());
        return names;
    }

    std::shared_ptr<creatures::TCreature> m_pPlayer;
};

TEST_F(PartyHuntTest, ListsTheMembersByNameWithTheLeaderAndTheTotalsOfTheServer)
{
    addPlayer(LEADER_ID, 4);
    auto& analyser = open<TPartyHuntWidgetController>(WIDGET_PARTY_HUNT_ANALYSER);
    reportHunt();

    EXPECT_EQ(shownNames(analyser), (std::vector<QString>{"Ayla", "bren"}));
    auto* pMembers = qvariant_cast<QAbstractItemModel*>(analyser.partyMemberModel());
    // Qt::UserRole + 9 tells whether the member is the leader, and + 7 below is the damage. The
    // tests use the numbers directly, so reordering the model's roles breaks them.
    EXPECT_TRUE(pMembers->index(0, 0).data(Qt::UserRole + 9).toBool());
    EXPECT_FALSE(pMembers->index(1, 0).data(Qt::UserRole + 9).toBool());
    EXPECT_EQ(pMembers->index(0, 0).data(Qt::UserRole + 7).toUInt(), 4294967295u);
    // The totals add up both members: 1000 + 100 = 1100 gained, 500 + 350 = 850 wasted, which
    // leaves a balance of 250.
    EXPECT_EQ(analyser.totalGain(), 1100u);
    EXPECT_EQ(analyser.totalWaste(), 850u);
    EXPECT_EQ(analyser.totalBalance(), 250);
    EXPECT_EQ(analyser.sessionLengthString(), QStringLiteral("01:35h"));
    EXPECT_EQ(analyser.lootTypeString(), englishText("partyhunt_loot_type_market"));
    EXPECT_TRUE(analyser.isSessionLengthTimerActive());
    EXPECT_EQ(shownValue(analyser, "partyHuntLength"), QStringLiteral("01:35h"));
    EXPECT_EQ(variants(shownValue(analyser, "partyHuntBalance")).first(), QStringLiteral("250"));
    QQuickItem* pBren = memberRow(analyser, MEMBER_ID);
    ASSERT_NE(pBren, nullptr);
    EXPECT_EQ(findItem(pBren, QStringLiteral("partyHuntMemberName"))->property("text").toString(),
              QStringLiteral("bren"));
    // Both member rows have an item of this name, and the expected figure is that of Ayla, whose
    // row is first.
    EXPECT_EQ(variants(shownValue(analyser, "partyHuntMemberDamage")).first(), QStringLiteral("4,294,967,295"));
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("party_hunt"));

    // Names sort ignoring case.
    party().setPartyMembers({{1, {}, true}, {2, {}, true}, {3, {}, true}},
                            {{1, QStringLiteral("gamma")}, {2, QStringLiteral("Beta")}, {3, QStringLiteral("alpha")}});
    // A plain comparison by character codes would put "Beta" first, as capital letters come before
    // small ones.
    EXPECT_EQ(shownNames(analyser), (std::vector<QString>{"alpha", "Beta", "gamma"}));
}

// The server names every member in each message: only the figures that changed are redrawn, and
// a member who left takes only their row away.
TEST_F(PartyHuntTest, AMessageRedrawsOnlyTheFiguresThatChanged)
{
    auto& analyser = open<TPartyHuntWidgetController>(WIDGET_PARTY_HUNT_ANALYSER);
    reportHunt();
    auto* pMembers = qvariant_cast<QAbstractItemModel*>(analyser.partyMemberModel());
    QQuickItem* pBren = memberRow(analyser, MEMBER_ID);
    ASSERT_NE(pBren, nullptr);
    // Each change as its first row and its roles.
    std::vector<std::pair<int, QVector<int>>> changed;
    // The connection is kept so that it can be cut further down. The handler writes to a local
    // list, and the model should not call it for the removal at the end.
    const QMetaObject::Connection recording = QObject::connect(
        pMembers, &QAbstractItemModel::dataChanged,
        [&changed](const QModelIndex& topLeft, const QModelIndex& /*bottomRight*/, const QVector<int>& roles) {
            changed.emplace_back(topLeft.row(), roles);
        });

    // Works on a copy, changes one figure in it and reports the full list again, just as a message
    // from the server would.
    std::vector<cyclopedia::TPartyMemberData> members = party().getPartyMembers();
    const auto bren = std::find_if(members.begin(), members.end(), [](const cyclopedia::TPartyMemberData& member) {
        return member.characterId == MEMBER_ID;
    });
    ASSERT_NE(bren, members.end());
    bren->damage = 2500;
    party().setPartyMembers(members, {{LEADER_ID, QStringLiteral("Ayla")}, {MEMBER_ID, QStringLiteral("bren")}});

    // One signal with one row and one role. A model that reported all its roles, or Ayla's row
    // too, would show the same figures but redraw more than needed.
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].first, 1) << "bren's row";
    EXPECT_EQ(changed[0].second, QVector<int>{Qt::UserRole + 7}) << "the damage alone";
    // The same row item must still draw bren, so the figure was updated in place.
    EXPECT_EQ(memberRow(analyser, MEMBER_ID), pBren);
    EXPECT_EQ(
        variants(findItem(findItem(pBren, QStringLiteral("partyHuntMemberDamage")), QStringLiteral("analyserValue"))
                     ->property("text")
                     .toString())
            .first(),
        QStringLiteral("2,500"));

    // The same figures again change nothing.
    party().setPartyMembers(members, {{LEADER_ID, QStringLiteral("Ayla")}, {MEMBER_ID, QStringLiteral("bren")}});
    // Still the one change from before: equal figures must not send a signal, not even one with an
    // empty list of roles.
    EXPECT_EQ(changed.size(), 1u);
    QObject::disconnect(recording);

    // The iterator still points to bren, since the list was only passed on and not changed in
    // between.
    members.erase(bren);
    party().setPartyMembers(members, {{LEADER_ID, QStringLiteral("Ayla")}});
    EXPECT_EQ(shownNames(analyser), std::vector<QString>{"Ayla"});
    EXPECT_TRUE(memberRowGone(analyser, MEMBER_ID));
}

TEST_F(PartyHuntTest, TheLengthCountsOnTheSessionsClockAndFreezesWhenThePartyEnds)
{
    auto& analyser = open<TPartyHuntWidgetController>(WIDGET_PARTY_HUNT_ANALYSER);
    const auto pPlayer = addPlayer(LEADER_ID, 3);
    struct TCase
    {
        qint64 duration;
        const char* text;
    };
    // Minutes are rounded down, so 3599 seconds are 59 minutes and 3600 are one hour. A negative
    // duration puts the start two minutes after the session's clock, which must give zero and not
    // a negative or huge length.
    for (const TCase& row : {TCase{3599, "00:59h"}, TCase{3600, "01:00h"}, TCase{-120, "00:00h"}}) {
        party().setSessionStart(quint32(NOW_SECONDS - row.duration));
        EXPECT_EQ(analyser.sessionLengthString(), QString::fromLatin1(row.text)) << row.duration;
    }
    // A start of 0 means that there is no session. Taken as a time it would lie at the epoch and
    // give a length of decades.
    party().setSessionStart(0);
    EXPECT_EQ(analyser.sessionLengthString(), QStringLiteral("00:00h"));

    // The start is 60 seconds back and the clock moves on by 120, so 180 seconds or 3 minutes have
    // passed when the party ends.
    party().setSessionStart(quint32(NOW_SECONDS - 60));
    m_services.pClock->advanceMilliseconds(120000);
    // Leaving the party stops the timer and fixes the length at this moment, so the clock must
    // have been advanced before this line.
    pPlayer->setPartyFlag(0);
    EXPECT_FALSE(analyser.isSessionLengthTimerActive());
    m_services.pClock->advanceMilliseconds(600000);
    // Ten more minutes have passed on the clock; a length that still counted would read "00:13h".
    EXPECT_EQ(analyser.sessionLengthString(), QStringLiteral("00:03h"));
}

TEST_F(PartyHuntTest, TheMenuFollowsThePlayersRoleAndPremium)
{
    auto& analyser = open<TPartyHuntWidgetController>(WIDGET_PARTY_HUNT_ANALYSER);
    reportHunt();
    struct TCase
    {
        const char* name;
        quint32 playerId;
        quint8 partyFlag;
        bool premium;
        // The text keys of the entries from top to bottom, with "-" for a separator. The full list
        // is compared, so an additional entry fails as well.
        std::initializer_list<const char*> entries;
    };
    // The reset for the group belongs to the leader, and the loot type to a leader with premium. A
    // member can only copy, and whoever is in no party resets the local figures. The hunt data is
    // the same throughout, so the differences come from role and premium alone.
    const TCase cases[] = {
        {"leader with premium",
         LEADER_ID,
         4,
         true,
         {"partyhunt_rest_for_group", "partyhunt_set_loot_type_leader", "-", "huntinganalyser_copy_data"}},
        {"leader without premium", LEADER_ID, 4, false, {"partyhunt_rest_for_group", "-", "huntinganalyser_copy_data"}},
        {"member", MEMBER_ID, 3, true, {"huntinganalyser_copy_data"}},
        {"not a member", MEMBER_ID, 0, true, {"partyhunt_rest_local", "-", "huntinganalyser_copy_data"}},
    };
    // Premium and player are set before the menu is requested, because the entries are chosen when
    // it opens. The analyser stays open over the cases and must not remember an earlier role.
    for (const TCase& row : cases) {
        m_pPremium->setPremiumData(row.premium, 0);
        addPlayer(row.playerId, row.partyFlag);
        analyser.requestConfigurationContextMenu();
        EXPECT_EQ(sharedMenuTexts(), englishTexts(row.entries)) << row.name;
    }
    // The player creature is gone.
    m_pPlayer.reset();
    analyser.requestConfigurationContextMenu();
    // Without a player creature there is no role to read, and the menu is the one for somebody
    // outside a party.
    EXPECT_EQ(sharedMenuTexts(), englishTexts({"partyhunt_rest_local", "-", "huntinganalyser_copy_data"}));
}

TEST_F(PartyHuntTest, TheLeaderResetsAndSetsPricesOnTheServerAndTheLocalResetForgetsTheHunt)
{
    m_pPremium->setPremiumData(true, 0);
    addPlayer(LEADER_ID, 4);
    auto& analyser = open<TPartyHuntWidgetController>(WIDGET_PARTY_HUNT_ANALYSER);
    reportHunt();
    // Collects the messages on their way to the server, in order, as plain numbers for a simple
    // comparison.
    std::vector<int> actions;
    QObject::connect(m_pSession->getCyclopediaProtocolMessageHandler().get(),
                     &cyclopedia::TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser, &m_context,
                     [&actions](const protobuf::protocol::GameclientMessagePartyHuntAnalyser& Message) {
                         actions.push_back(int(Message.action()));
                     });
    analyser.requestConfigurationContextMenu();
    choose("partyhunt_rest_for_group");
    analyser.requestConfigurationContextMenu();
    choose("partyhunt_set_loot_type_leader");
    // Asks for at least two, as the following lines read the first two; what might be sent after
    // them is not checked.
    ASSERT_GE(actions.size(), 2u);
    EXPECT_EQ(actions[0], protobuf::protocol::PARTY_HUNT_ACTION_RESET);
    EXPECT_EQ(actions[1], protobuf::protocol::PARTY_HUNT_ACTION_SET_PRICE_MODE);

    const QStringList copied = analyser.copyText().split(QLatin1Char('\n'));
    // Six lines for the hunt and six for each of the two members make 18. Ayla's block thus starts
    // at 6 and bren's at 12; within a block the balance is the third line after the name and the
    // damage the fourth.
    ASSERT_EQ(copied.size(), 6 + 2 * 6);
    EXPECT_EQ(copied[1], englishText("huntinganalyser_sessionlength") + ": 01:35h");
    EXPECT_EQ(copied[5], englishText("huntinganalyser_gain_waste_sum") + ": 250");
    EXPECT_EQ(copied[6], QStringLiteral("Ayla (Leader)"));
    EXPECT_EQ(copied[10], "\t" + englishText("damage") + ": 4,294,967,295");
    EXPECT_EQ(copied[12], QStringLiteral("bren"));
    EXPECT_EQ(copied[15], "\t" + englishText("huntinganalyser_gain_waste_sum") + ": -250");

    // The local reset is offered only outside a party, so the player leaves it first. The figures
    // of the hunt remain until the reset.
    addPlayer(LEADER_ID, 0);
    // Sets the loot type before the reset, so that the check below covers it along with the
    // figures and the members.
    party().setLootType(true);
    analyser.requestConfigurationContextMenu();
    choose("partyhunt_rest_local");
    EXPECT_EQ(analyser.totalGain(), 0u);
    EXPECT_EQ(analyser.totalBalance(), 0);
    EXPECT_TRUE(shownNames(analyser).empty());
    EXPECT_EQ(analyser.lootTypeString(), englishText("partyhunt_loot_type_market"));
    // The reset also takes away the start of the session, otherwise the length would go on from
    // the old start.
    EXPECT_EQ(analyser.sessionLengthString(), QStringLiteral("00:00h"));

    analyser.requestConfigurationContextMenu();
    choose("huntinganalyser_copy_data");
    const auto* pCopy = lastPublished<gameactions::TGameActionCopyTrustedTextToClipboard>();
    // Copying still publishes its action after the reset, when there are no members left to list.
    ASSERT_NE(pCopy, nullptr);
}

TEST_F(PartyHuntTest, WithoutASessionEveryFigureIsZeroAndTheMenuOffersTheLocalResetAndCopy)
{
    auto& analyser = open<TPartyHuntWidgetController>(WIDGET_PARTY_HUNT_ANALYSER);
    reportHunt();
    // The hunt is reported before the session is taken away, so the zeros below show that the
    // analyser lets go of figures it already had.
    analyser.connectToGameSession(nullptr);
    EXPECT_EQ(analyser.totalGain(), 0u);
    EXPECT_TRUE(shownNames(analyser).empty());
    EXPECT_EQ(analyser.sessionLengthString(), QStringLiteral("00:00h"));
    // The copied text is empty, not a list of zeros, although the menu still offers to copy.
    EXPECT_TRUE(analyser.copyText().isEmpty());
    analyser.requestConfigurationContextMenu();
    EXPECT_EQ(sharedMenuTexts(), englishTexts({"partyhunt_rest_local", "-", "huntinganalyser_copy_data"}));
    // There is no storage to reset any more; choosing the entry has to pass without reaching for
    // one.
    choose("partyhunt_rest_local");
}

// --- reachability ------------------------------------------------------------------------------

TEST_F(AnalyserWidgetsTest, TheAnalyticsSelectorsButtonsOpenTheImpactLootTrackerPartyHuntAndProgressWidgets)
{
    toggle(WIDGET_ANALYTICS_SELECTOR);
    // Looks up the widget that the toggle has opened; it is null if it did not open.
    TSidebarWidgetControllerBase* pSelector = m_pWidgets->openWidget(WIDGET_ANALYTICS_SELECTOR);
    ASSERT_NE(pSelector, nullptr);
    // Pairs the last part of a button's object name with the widget it has to open. A button
    // renamed in the view must be renamed here too.
    const std::pair<const char*, EWidgetType> buttons[] = {{"impactAnalyser", WIDGET_IMPACT_ANALYSER},
                                                           {"lootTracker", WIDGET_LOOT_TRACKER},
                                                           {"partyHuntAnalyser", WIDGET_PARTY_HUNT_ANALYSER},
                                                           {"progressAnalyser", WIDGET_PROGRESS_ANALYSER}};
    for (const auto& button : buttons) {
        click(*pSelector, (std::string("analyticsSelector_") + button.first).c_str());
        // The widgets are not closed in between, so opening one must also work while the earlier
        // ones and the selector are in the sidebars.
        EXPECT_NE(m_pWidgets->openWidget(button.second), nullptr) << button.first;
    }
    saveScreenshot(QStringLiteral("analysers"), QStringLiteral("analysers_opened_by_the_selector"));
}

}  // namespace loottrackerandpartyhunt_test

}  // namespace marok::gamewindow::test
