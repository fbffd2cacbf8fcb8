// The cyclopedia's bosstiary and boss slots tabs over a session double's real storage and
// handler: the filter and the pages, the restored page, the podium notice, the slots and their
// lists, what is sent and what is refused; and both views in the real frame.
#include "cyclopediadialogfixture.h"
#include "cyclopediarequests.h"

#include "bossbestiary/bosstiarystorage.h"
#include "game/playerdata.h"
#include "gameactions/messageactions.h"
#include "gamewindow/cyclopedia/bossesmodel.h"
#include "gamewindow/cyclopedia/bossslotsdialogcontroller.h"
#include "gamewindow/cyclopedia/bosstiarydialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace bosstiarytab_test {

using marok::bossbestiary::TBosstiaryEntry;
using marok::gamewindow::TBossesModel;
using marok::gamewindow::TBossSlotsDialogController;
using marok::gamewindow::TBosstiaryDialogController;

// Bane 5/25/50 kills, archfoe 10/30/60, nemesis 1/3/5; points 10/30/60, 20/60/120, 40/120/240.
void storeTables(marok::bossbestiary::TBosstiaryStorage& storage)
{
    // The outer index is the category number that the entries carry (0 bane, 1 archfoe, 2 nemesis)
    // and the inner one the stage, so a boss of category 1 reaches mastery at row 1, column 2,
    // which is 60 kills.
    storage.setUnlockKillRequirements({{{5, 25, 50}, {10, 30, 60}, {1, 3, 5}}});
    // Indexed by category and stage like the kill table; the tooltips checked below are built from
    // these figures.
    storage.setBossPointsGranted({{{10, 30, 60}, {20, 60, 120}, {40, 120, 240}}});
}

// Makes one category 0 boss for each kill count given, in order. Race ids run from 1000 and names
// from "Boss 10", so up to 90 bosses have two-digit numbers, whose text order is also their number
// order.
std::vector<TBosstiaryEntry> banes(const std::vector<quint32>& kills)
{
    std::vector<TBosstiaryEntry> entries;
    // The size is read before the entry is added, so the first boss gets id 1000 and "Boss 10",
    // the second 1001 and "Boss 11".
    for (const quint32 count : kills)
        entries.push_back(
            {quint16(1000 + entries.size()), QStringLiteral("Boss %1").arg(entries.size() + 10), 0, count});
    return entries;
}

// Reads one role from the rows the model now shows, which for the bosstiary is the current page
// and not the whole list. Numbers come back as text, so 50 kills compare with "50".
QStringList rows(const TBossesModel& model, int role = TBossesModel::NameRole)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.data(model.index(row), role).toString();
    return list;
}

// Adds two things to the dialog fixture: known kill and point tables, and a recorder of the
// requests the tabs send. Tests play the server by writing to the storage and then look at the
// tabs.
class BossTabsTest : public marok::gamewindow::test::CyclopediaDialogTest
{
protected:
    void SetUp() override
    {
        // The base must go first, because the recorder and storage() both need the session it
        // prepares.
        CyclopediaDialogTest::SetUp();
        m_pRequests = std::make_unique<marok::gamewindow::test::TCyclopediaRequests>(m_pGameSession);
        storeTables(storage());
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the recorder is built on the session, so it is released before
        // the base fixture takes its own parts down.
        m_pRequests.reset();
        CyclopediaDialogTest::TearDown();
    }

    // The tabs are looked up on each call and not kept, so a test may call open again without
    // holding a reference from before.
    TBosstiaryDialogController& bosstiary() const { return dialog().bosstiaryTab(); }
    TBossSlotsDialogController& bossSlots() const { return dialog().bossSlotsTab(); }
    marok::bossbestiary::TBosstiaryStorage& storage() const { return *m_pGameSession->getBosstiaryStorage(); }
    // Takes the recorded requests out, so the next call starts from an empty list. Tests also call
    // it and ignore the result, to drop what opening a tab has sent before the step they check.
    QStringList requests() { return m_pRequests->take(); }

    std::unique_ptr<marok::gamewindow::test::TCyclopediaRequests> m_pRequests;
};

// With P = 5, E = 25 and M = 50 each kill count is shown exactly while its stage's switch is on.
TEST_F(BossTabsTest, EachKillCountFollowsTheSwitchOfItsStage)
{
    open(6);
    EXPECT_EQ(requests(), QStringList{"bosstiary"});
    // The counts stand on both sides of each threshold: 0 | 4 | 5, 24 | 25, 49 | 50. A comparison
    // that is off by one would move a boss to the neighbouring stage and break one of the cases.
    storage().setBosstiaryEntries(banes({0, 4, 5, 24, 25, 49, 50}));
    // Each case names a switch and the kills still shown while it is off. Few kills means 1 to 4,
    // prowess 5 to 24, expertise 25 to 49 and mastery 50 or more. As the bosses are all banes, the
    // bane switch empties the list and the archfoe switch takes nothing away.
    const std::pair<void (TBosstiaryDialogController::*)(bool), QStringList> cases[] = {
        {&TBosstiaryDialogController::setShowNoKillBosses, {"4", "5", "24", "25", "49", "50"}},
        {&TBosstiaryDialogController::setShowFewKillsBosses, {"0", "5", "24", "25", "49", "50"}},
        {&TBosstiaryDialogController::setShowProwessBosses, {"0", "4", "25", "49", "50"}},
        {&TBosstiaryDialogController::setShowExpertiseBosses, {"0", "4", "5", "24", "50"}},
        {&TBosstiaryDialogController::setShowMasteryBosses, {"0", "4", "5", "24", "25", "49"}},
        {&TBosstiaryDialogController::setShowBaneBosses, {}},
        {&TBosstiaryDialogController::setShowArchfoeBosses, {"0", "4", "5", "24", "25", "49", "50"}},
    };
    for (const auto& [setter, shown] : cases) {
        (bosstiary().*setter)(false);
        // Seven bosses fit on one page of eight, so these rows are everything the filter lets
        // through.
        QStringList kills = rows(bosstiary().bossesModel(), TBossesModel::KillsRole);
        // Sorted by number, since as text "25" would come before "4"; the order of the rows is not
        // what this test is about.
        std::sort(kills.begin(), kills.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        EXPECT_EQ(kills, shown) << shown.join(',').toStdString();
        (bosstiary().*setter)(true);
    }
    // The spy starts after the loop, which has left each switch on, so it counts the repeated
    // setting alone.
    QSignalSpy filterChanged(&bosstiary(), &TBosstiaryDialogController::filterChanged);
    bosstiary().setShowBaneBosses(true);
    EXPECT_EQ(filterChanged.count(), 0) << "the same value changes nothing";
}

// The name search finds only bosses with kills, in any case.
TEST_F(BossTabsTest, TheSearchFindsBossesWithKillsOnly)
{
    open(6);
    // Stored with the later name first, while the rows below are expected with Mire Matron on top.
    storage().setBosstiaryEntries(
        {{500, QStringLiteral("The Hollow King"), 0, 0}, {501, QStringLiteral("Mire Matron"), 1, 30}});
    EXPECT_EQ(rows(bosstiary().bossesModel()), (QStringList{"Mire Matron", "The Hollow King"}));
    // The searches run one after another on the same tab, each replacing the last. "hollow" finds
    // nothing because the King has no kills, yet the empty search at the end lists him again: the
    // demand for kills holds only while there is a search text.
    const std::pair<const char*, QStringList> cases[] = {{"matron", {"Mire Matron"}},
                                                         {"MIRE", {"Mire Matron"}},
                                                         {"hollow", {}},
                                                         {"", {"Mire Matron", "The Hollow King"}}};
    for (const auto& [search, shown] : cases) {
        bosstiary().setSearchString(QString::fromLatin1(search));
        EXPECT_EQ(rows(bosstiary().bossesModel()), shown) << search;
        EXPECT_EQ(bosstiary().searchString(), QString::fromLatin1(search));
    }
}

// Eight to a page; previous stops at page 1 and still signals; next may go past the last page.
TEST_F(BossTabsTest, BossesArePagedEightToAPage)
{
    open(6);
    // No bosses still make one page, and a page is added with the first boss that does not fit: 9
    // gives 2, and 17 = 8 + 8 + 1 gives 3. The case of 17 must stay last, because the steps after
    // the loop use its bosses.
    const std::pair<int, int> cases[] = {{0, 1}, {8, 1}, {9, 2}, {17, 3}};
    for (const auto& [count, pages] : cases) {
        // The parentheses make a vector of count elements, each of them 1 kill; braces would make
        // a list of two numbers.
        storage().setBosstiaryEntries(banes(std::vector<quint32>(size_t(count), 1)));
        EXPECT_EQ(bosstiary().numberOfPages(), pages) << count;
        EXPECT_EQ(bosstiary().currentPage(), 1);
        EXPECT_EQ(bosstiary().bossesModel().rowCount(), std::min(count, 8));
    }
    // Two steps lead from page 1 to page 3, where 17 - 16 = 1 boss is left.
    bosstiary().requestNextPage();
    bosstiary().requestNextPage();
    EXPECT_EQ(bosstiary().currentPage(), 3);
    EXPECT_EQ(bosstiary().bossesModel().rowCount(), 1);
    // The fourth page would begin at the 25th boss, so it has no rows.
    bosstiary().requestNextPage();
    EXPECT_EQ(bosstiary().bossesModel().rowCount(), 0) << "past the last page";
    QSignalSpy pages(&bosstiary(), &TBosstiaryDialogController::pagesChanged);
    // From page 4, three steps reach page 1 and two more stay there, but all five signal.
    for (int step = 0; step < 5; ++step)
        bosstiary().requestPreviousPage();
    EXPECT_EQ(bosstiary().currentPage(), 1);
    EXPECT_EQ(pages.count(), 5);
}

// A restored page survives the entries signal that its filter raises; hiding resets the storage
// quietly; another tab's context fails as a variant access.
TEST_F(BossTabsTest, ARestoredPageSurvivesTheStoragesSignalAndHidingResetsQuietly)
{
    open(6);
    // With eight to a page, page 2 of these twenty holds the 9th to the 16th, "Boss 18" to "Boss
    // 25".
    storage().setBosstiaryEntries(banes(std::vector<quint32>(20, 1)));
    marok::gamewindow::TBosstiaryCyclopediaContext context;
    // The bosses are banes, so this hides none of them; it makes the filter differ from the
    // default, which is what raises the storage's signal during the restore.
    context.filter.showArchfoe = false;
    context.currentPage = 2;
    context.entriesPerPage = 8;
    // Made after the entries are stored, so that it counts what restoring and hiding raise and not
    // the filling of the storage.
    QSignalSpy entries(&storage(), &marok::bossbestiary::TBosstiaryStorage::bosstiaryEntriesChanged);
    bosstiary().restoreContext(context);
    EXPECT_EQ(entries.count(), 1) << "the filter changed";
    // If the signal sent the tab back to its first page after the page was restored, this would
    // read 1.
    EXPECT_EQ(bosstiary().currentPage(), 2);
    EXPECT_EQ(rows(bosstiary().bossesModel()).first(), QStringLiteral("Boss 18"));
    EXPECT_FALSE(bosstiary().showArchfoeBosses());
    // The filter, the page and the page size must all come back as they were given. The context is
    // wrapped in the dialog's variant so that both sides have the same type.
    EXPECT_TRUE(bosstiary().captureContext() == marok::gamewindow::TCyclopediaDialogContext(context));
    // The variant holds the other tab's type here, and boost::get on a reference throws when the
    // type held is not the one asked for.
    EXPECT_THROW(bosstiary().restoreContext(marok::gamewindow::TBossSlotsCyclopediaContext{}), boost::bad_get);

    bosstiary().hideDialogTab();
    // Still the one signal from the restore: the storage is emptied and its filter set back
    // without another, yet the checks below find the model empty and the page at 1.
    EXPECT_EQ(entries.count(), 1);
    EXPECT_TRUE(storage().getBosstiaryEntries().empty());
    EXPECT_TRUE(storage().getFilter() == marok::bossbestiary::TBosstiaryFilter{});
    EXPECT_EQ(bosstiary().bossesModel().rowCount(), 0);
    EXPECT_EQ(bosstiary().currentPage(), 1);
}

// Category icons and tooltips; a category other than the three reads as bane without an icon.
TEST_F(BossTabsTest, TheRowsShowTheirCategorysIconThresholdsAndPoints)
{
    open(6);
    // Boss A is an archfoe. Boss B has category 3, one past the last row of the tables, so it
    // takes the bane figures: 50 kills for mastery and 10, 30 and 60 points, with an empty icon
    // path.
    storage().setBosstiaryEntries({{1, QStringLiteral("A"), 1, 3}, {2, QStringLiteral("B"), 3, 2}});
    const TBossesModel& model = bosstiary().bossesModel();
    EXPECT_EQ(rows(model, TBossesModel::BossRaritySourceRole), (QStringList{"/images/icon-bosstiary-archfoe.png", ""}));
    EXPECT_EQ(rows(model, TBossesModel::KillsForMasteryRole), (QStringList{"60", "50"}));
    EXPECT_EQ(
        rows(model, TBossesModel::BossRarityTooltipRole),
        (QStringList{
            englishText("bosstiary_rarity_tooltip").arg(englishText("bosstiary_archfoe")).arg(20).arg(60).arg(120),
            englishText("bosstiary_rarity_tooltip").arg(englishText("bosstiary_bane")).arg(10).arg(30).arg(60)}));
    // The tab gives this tooltip without any nemesis boss in the list, from row 2 of the points
    // table.
    EXPECT_EQ(bosstiary().nemesisTooltip(),
              englishText("bosstiary_rarity_tooltip").arg(englishText("bosstiary_nemesis")).arg(40).arg(120).arg(240));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // One number changes, the banes' prowess from 5 to 6. The model answers with a single
    // dataChanged that names all three threshold roles, whichever of them moved.
    storage().setUnlockKillRequirements({{{6, 25, 50}, {10, 30, 60}, {1, 3, 5}}});
    ASSERT_EQ(changed.count(), 1);
    // The third argument of dataChanged is the list of roles.
    EXPECT_EQ(changed[0][2].value<QVector<int>>(),
              (QVector<int>{TBossesModel::KillsForProwessRole, TBossesModel::KillsForExpertiseRole,
                            TBossesModel::KillsForMasteryRole}));
}

// The server's podium notice (kind 60, action 301) shows in the tab's message dialog as plain text.
TEST_F(BossTabsTest, ThePodiumNoticeShowsAsPlainText)
{
    open(6);
    const QString text = QStringLiteral("<b>A podium</b> for you & yours");
    // An action number other than 301, given straight to the tab, leaves its message dialog
    // closed.
    bosstiary().handleGameAction(std::make_shared<marok::gameactions::TGameActionShowMessageDialog>(59, text));
    EXPECT_FALSE(marok::gamewindow::test::dialogShows(bosstiary().messageDialog()));
    // This one goes in through the whole dialog, so it also checks that the dialog passes the
    // action on to the tab.
    dialog().handleGameAction(std::make_shared<marok::gameactions::TGameActionShowMessageDialog>(301, text));
    auto& notice = bosstiary().messageDialog();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(notice));
    // The tags and the ampersand must arrive unchanged; with the plain text format checked next,
    // Qt draws them as characters and does not read them as markup.
    EXPECT_EQ(findItem(notice.dialogItem(), QStringLiteral("messageText"))->property("text").toString(), text);
    EXPECT_EQ(findItem(notice.dialogItem(), QStringLiteral("messageText"))->property("textFormat").toInt(),
              int(Qt::PlainText));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bosstiary-podium"));
    clickItem(findItem(notice.dialogItem(), QStringLiteral("button0")));
    EXPECT_FALSE(marok::gamewindow::test::dialogShows(notice));
}

// Builds an unlocked slot that holds a boss, with fixed kills and bonuses. The reset price matters
// most to the callers: zero clears at once, more than zero asks first. Rarity counts like the
// categories, so the default 1 is an archfoe and 2 a nemesis.
marok::bossbestiary::TBossSlot slotWithBoss(quint16 raceId, const char* name, quint32 resetPrice, quint32 rarity = 1)
{
    marok::bossbestiary::TBossSlot slot;
    slot.unlocked = true;
    slot.raceId = raceId;
    slot.name = QString::fromLatin1(name);
    marok::bossbestiary::TBossSlotBossDetail detail;
    detail.rarity = rarity;
    detail.kills = 12;
    detail.lootBonus = 25;
    detail.killBonus = 2;
    detail.resetPrice = resetPrice;
    // Without this part the slot would read as one with no boss in it, whatever its race id and
    // name say.
    slot.bossDetail = detail;
    return slot;
}

// Slot 1 free, slot 2 locked at 1000 points, the boosted 500 at 1234567; the bosses to choose.
marok::bossbestiary::TBossSlotsData slotsData(std::optional<marok::bossbestiary::TBossSlot> first = std::nullopt)
{
    marok::bossbestiary::TBossSlotsData data;
    data.currentBossPoints = 300;
    data.maximumBossPoints = 1000;
    data.currentLootBonus = 25;
    data.nextLootBonus = 30;
    data.hasBossList = true;
    // Race id, rarity and name, on purpose not in name order, so that a test can tell whether the
    // lists sort them.
    data.bossList = {{500, 2, QStringLiteral("The Hollow King")},
                     {501, 1, QStringLiteral("Mire Matron")},
                     {502, 0, QStringLiteral("Dragon Mother")},
                     {503, 0, QStringLiteral("Hydra")}};
    // Unlocked but without a boss: the state in which a slot offers its list. A slot passed by the
    // caller replaces this record whole, its unlocked flag included.
    data.firstSlot.unlocked = true;
    if (first)
        data.firstSlot = *first;
    // The unlocked flag is left at its default, false, so the second slot stays locked.
    data.secondSlot.unlockBossPoints = 1000;
    data.boostedSlot = slotWithBoss(500, "The Hollow King", 1234567, 2);
    // The boss part may be written through here because slotWithBoss has just filled it.
    data.boostedSlot.bossDetail->isBoosted = 1;
    return data;
}

// The slot objects keep their identity and announce each copy; a record without a boss part
// reads empty where the boss part would be.
TEST_F(BossTabsTest, TheSlotsFollowTheStorageAndReadEmptyWithoutABoss)
{
    open(7);
    EXPECT_EQ(requests(), QStringList{"slots"});
    // Held as a plain QObject and read by property name, the way a QML page reads it; the pointer
    // is compared again after the storage has changed.
    QObject* pFirst = bossSlots().firstSlot();
    // The text form of the signal is needed because a QObject pointer knows nothing of changed().
    QSignalSpy firstChanged(pFirst, SIGNAL(changed()));
    storage().setBossSlotsData(slotsData());
    EXPECT_EQ(bossSlots().firstSlot(), pFirst);
    EXPECT_EQ(firstChanged.count(), 1);
    EXPECT_EQ(bossSlots().currentBosspoints(), 300);
    EXPECT_EQ(bossSlots().maximumBosspoints(), 1000);
    // The price exists twice, as text for display and as a number, so a slot without a boss must
    // give "0" in one and 0 in the other.
    const struct
    {
        const char* property;
        QVariant value;
    } emptyFirst[] = {{"unlocked", true},        {"raceID", 0},
                      {"numberOfKills", 0},      {"priceForReset", "0"},
                      {"resetPriceNumber", 0},   {"bossRaritySource", ""},
                      {"bossRarityTooltip", ""}, {"isInBoostedSlot", false},
                      {"killsForMastery", 0}};
    for (const auto& expected : emptyFirst)
        EXPECT_EQ(pFirst->property(expected.property), expected.value) << expected.property;
    EXPECT_EQ(bossSlots().secondSlot()->property("unlockBosspoints").toInt(), 1000);
    EXPECT_FALSE(bossSlots().secondSlot()->property("unlocked").toBool());
    QObject* pBoosted = bossSlots().boostedSlot();
    // The text form groups the thousands, while the number beside it stays bare.
    EXPECT_EQ(pBoosted->property("priceForReset").toString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(pBoosted->property("resetPriceNumber").toInt(), 1234567);
    EXPECT_TRUE(pBoosted->property("isInBoostedSlot").toBool());
    // Rarity 2 selects the nemesis row 1/3/5, whose last figure is 5.
    EXPECT_EQ(pBoosted->property("killsForMastery").toInt(), 5) << "nemesis";
    EXPECT_EQ(pBoosted->property("bossRaritySource").toString(), QStringLiteral("/images/icon-bosstiary-nemesis.png"));
}

// Both lists by name; a filter is a case-blind part of the name; a choice resets only its list.
TEST_F(BossTabsTest, TheListsFilterByNameAndAChoiceResetsOnlyItsOwn)
{
    open(7);
    storage().setBossSlotsData(slotsData());
    requests();
    // Each slot has a list of its own over the same bosses, so the two filters below do not touch
    // each other.
    auto& first = bossSlots().bossList(1);
    auto& second = bossSlots().bossList(2);
    // Reads the filtered list, not the model behind it.
    const auto names = [](const QAbstractItemModel& list) {
        QStringList found;
        for (int row = 0; row < list.rowCount(); ++row)
            found << list.data(list.index(row, 0), marok::gamewindow::TAssignableBossModel::NameRole).toString();
        return found;
    };
    EXPECT_EQ(names(first), (QStringList{"Dragon Mother", "Hydra", "Mire Matron", "The Hollow King"}));
    EXPECT_EQ(first.bossModel().count(), 4);
    // "DRA" matches at the start of Dragon Mother and at the end of Hydra, so both position and
    // case are put to the test.
    first.setNameFilter(QStringLiteral("DRA"));
    EXPECT_EQ(names(first), (QStringList{"Dragon Mother", "Hydra"}));
    second.setNameFilter(QStringLiteral("king"));
    EXPECT_EQ(names(second), QStringList{"The Hollow King"});
    // 501 is the Mire Matron, whom the first list's filter hides at this moment; the choice goes
    // by race id and is sent all the same.
    bossSlots().onSelectClicked(1, 501);
    EXPECT_EQ(requests(), QStringList{"slot 1 501"});
    EXPECT_EQ(first.nameFilter(), QString());
    EXPECT_EQ(second.nameFilter(), QStringLiteral("king"));
}

// Only slots 1 and 2 change, and only when unlocked; a paid clearing asks first.
TEST_F(BossTabsTest, SlotChangesAreSentOnlyForOpenSlotsAndAPaidClearingAfterYes)
{
    open(7);
    storage().setBossSlotsData(slotsData(slotWithBoss(501, "Mire Matron", 5000)));
    requests();
    // 0, 3 and -1 are no slots that can change, and 2 is locked; none of them may send a request
    // or fail.
    for (const int slot : {0, 3, -1, 2})
        bossSlots().onClearClicked(slot);
    for (const int slot : {0, 3, 2})
        bossSlots().onSelectClicked(slot, 502);
    // A race id has 16 bits, at most 65535. Cut down to that width, 70000 would become 4464,
    // another boss, so it is refused instead.
    bossSlots().onSelectClicked(1, 70000);
    // A request with race 0 is how a slot is cleared, so choosing race 0 must not slip through as
    // a clearing without the question.
    bossSlots().onSelectClicked(1, 0);
    EXPECT_EQ(requests(), QStringList()) << "slot 2 is locked";

    // First the answer no, which sends nothing, then yes, which sends the clearing.
    for (const bool yes : {false, true}) {
        bossSlots().onClearClicked(1);
        auto& confirmation = bossSlots().confirmationDialog();
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(confirmation));
        EXPECT_EQ(
            findItem(confirmation.dialogItem(), QStringLiteral("messageText"))->property("text").toString(),
            englishText("bosstiary_confirm_clear_slot").arg(QStringLiteral("Mire Matron"), QStringLiteral("5,000")));
        // button0 is the yes and button1 the no.
        clickItem(findItem(confirmation.dialogItem(), yes ? QStringLiteral("button0") : QStringLiteral("button1")));
        EXPECT_EQ(requests(), yes ? QStringList{"slot 1 0"} : QStringList());
        // Opens the tab again and fills the same slot, so that the second round starts like the
        // first; requests() then drops what the opening sent.
        open(7);
        storage().setBossSlotsData(slotsData(slotWithBoss(501, "Mire Matron", 5000)));
        requests();
    }
    // The same boss at price 0: there is nothing to pay, so no question comes up.
    storage().setBossSlotsData(slotsData(slotWithBoss(501, "Mire Matron", 0)));
    bossSlots().onClearClicked(1);
    EXPECT_FALSE(marok::gamewindow::test::dialogShows(bossSlots().confirmationDialog()));
    EXPECT_EQ(requests(), QStringList{"slot 1 0"}) << "a free clearing at once";
}

class BossViewsTest : public BossTabsTest
{
protected:
    // Looks for the item inside the named page, so the same object name elsewhere in the dialog is
    // not picked up. A null result means there is no such item, which one test uses to show that a
    // row has gone.
    QQuickItem* pageItem(const char* page, const QString& objectName) const
    {
        return findItem(item(QString::fromLatin1(page)), objectName);
    }
};

// The bosstiary's page: the rows, a filter switch and the page buttons reach the tab.
TEST_F(BossViewsTest, TheBosstiaryPageShowsTheBossesAndPassesClicksOn)
{
    open(6);
    // A boss without kills, one at the expertise stage and one without a name, which must show the
    // text for an unknown boss.
    storage().setBosstiaryEntries({{500, QStringLiteral("The Hollow King"), 2, 0},
                                   {501, QStringLiteral("Mire Matron"), 1, 30},
                                   {3, QString(), 0, 7}});
    // Gives the view time to build its rows; each is named boss_ and the race id.
    QTest::qWait(50);
    QQuickItem* pMatron = pageItem("bosstiaryPage", QStringLiteral("boss_501"));
    ASSERT_NE(pMatron, nullptr);
    EXPECT_EQ(findItem(pMatron, QStringLiteral("bossName"))->property("text").toString(),
              QStringLiteral("Mire Matron"));
    EXPECT_EQ(findItem(pMatron, QStringLiteral("bossKills"))->property("text").toString(),
              englishText("bosstiary_total_kills").arg(30));
    EXPECT_EQ(findItem(pageItem("bosstiaryPage", QStringLiteral("boss_3")), QStringLiteral("bossName"))
                  ->property("text")
                  .toString(),
              englishText("bosstiary_unknown_boss_name"));
    EXPECT_EQ(pageItem("bosstiaryPage", QStringLiteral("bossPageText"))->property("text").toString(),
              englishText("count_slash_total").arg(1).arg(1));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bosstiary"));
    clickItem(pageItem("bosstiaryPage", QStringLiteral("filter_showExpertiseBosses")));
    EXPECT_FALSE(bosstiary().showExpertiseBosses());
    QTest::qWait(50);
    // An archfoe needs 30 kills for expertise and 60 for mastery, so 30 is the first count that
    // this switch hides.
    EXPECT_EQ(pageItem("bosstiaryPage", QStringLiteral("boss_501")), nullptr) << "30 kills are expertise";
    EXPECT_FALSE(pageItem("bosstiaryPage", QStringLiteral("filter_showExpertiseBosses"))->property("checked").toBool());
    // Page 1 of 1: neither page button has a page to go to.
    QSignalSpy pages(&bosstiary(), &TBosstiaryDialogController::pagesChanged);
    EXPECT_FALSE(pageItem("bosstiaryPage", QStringLiteral("previousBossPageButton"))->property("enabled").toBool());
    EXPECT_FALSE(pageItem("bosstiaryPage", QStringLiteral("nextBossPageButton"))->property("enabled").toBool());
    clickItem(pageItem("bosstiaryPage", QStringLiteral("previousBossPageButton")));
    // A call of requestPreviousPage signals even on page 1, so a count of zero proves that the
    // click never reached the tab.
    EXPECT_EQ(pages.count(), 0);
}

// A page without bosses says so in words over its page count; they go with the first boss.
TEST_F(BossViewsTest, AnEmptyBosstiaryPageSaysSo)
{
    open(6);
    QTest::qWait(50);
    // The same item is watched before and after the first boss arrives, as it is hidden and not
    // removed.
    QQuickItem* pWords = pageItem("bosstiaryPage", QStringLiteral("bosstiaryEmptyText"));
    ASSERT_NE(pWords, nullptr);
    EXPECT_TRUE(pWords->isVisible());
    EXPECT_EQ(pWords->property("text").toString(), englishText("bosstiary_empty_caption"));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bosstiary-empty"));
    storage().setBosstiaryEntries({{501, QStringLiteral("Mire Matron"), 1, 30}});
    // Polls until the words are gone and gives false if the time runs out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pWords->isVisible(); }));
}

// The boss slots page: the points, a free slot's list, a locked slot and the boosted boss.
TEST_F(BossViewsTest, TheBossSlotsPageShowsTheSlotsAndPassesClicksOn)
{
    // More than either price below, 5,000 or 1,234,567, so a lack of gold plays no part in the
    // clicks.
    m_pGameSession->getPlayerData()->setInventoryGoldBalance(2000000);
    open(7);
    // Before the server's answer the page waits instead of telling figures of zeros.
    QTest::qWait(50);
    EXPECT_EQ(pageItem("bossSlotsPage", QStringLiteral("bossPointsText"))->property("text").toString(),
              QStringLiteral("Loading, please wait..."));
    EXPECT_EQ(pageItem("bossSlotsPage", QStringLiteral("lootBonusText"))->property("text").toString(), QString());
    // A slot's record starts out locked, so before the data comes the view must say that it waits
    // and must not call the slot locked.
    for (const char* slot : {"firstSlotView", "secondSlotView"}) {
        QQuickItem* pSlot = pageItem("bossSlotsPage", QString::fromLatin1(slot));
        EXPECT_TRUE(findItem(pSlot, QStringLiteral("waitingText"))->isVisible()) << slot;
        EXPECT_FALSE(findItem(pSlot, QStringLiteral("lockedText"))->isVisible()) << slot;
        EXPECT_FALSE(findItem(pSlot, QStringLiteral("selectBossButton"))->isVisible()) << slot;
    }
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bossslots-before-data"));
    storage().setBossSlotsData(slotsData());
    requests();
    QTest::qWait(50);
    EXPECT_EQ(pageItem("bossSlotsPage", QStringLiteral("bossPointsText"))->property("text").toString(),
              englishText("bosstiary_bosspoints_text").arg(300).arg(1000));
    QQuickItem* pSecond = pageItem("bossSlotsPage", QStringLiteral("secondSlotView"));
    EXPECT_TRUE(findItem(pSecond, QStringLiteral("lockedText"))->isVisible());
    EXPECT_EQ(pageItem("bossSlotsPage", QStringLiteral("boostedBossName"))->property("text").toString(),
              QStringLiteral("The Hollow King"));
    EXPECT_EQ(pageItem("bossSlotsPage", QStringLiteral("boostedResetPrice"))->property("text").toString(),
              QStringLiteral("1,234,567"));
    QQuickItem* pFirst = pageItem("bossSlotsPage", QStringLiteral("firstSlotView"));
    QQuickItem* pMatron = findItem(pFirst, QStringLiteral("selectableBoss_501"));
    ASSERT_NE(pMatron, nullptr);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bossslots"));
    // The click on the row only chooses the boss; the request goes out with the select button.
    clickItem(pMatron);
    clickItem(findItem(pFirst, QStringLiteral("selectBossButton")));
    EXPECT_EQ(requests(), QStringList{"slot 1 501"});

    // Stands in for the server's answer: the first slot's view, still held in pFirst, turns from
    // the list to the chosen boss.
    storage().setBossSlotsData(slotsData(slotWithBoss(501, "Mire Matron", 5000)));
    QTest::qWait(50);
    EXPECT_EQ(findItem(pFirst, QStringLiteral("configuredBossName"))->property("text").toString(),
              QStringLiteral("Mire Matron"));
    EXPECT_EQ(findItem(pFirst, QStringLiteral("resetPriceText"))->property("text").toString(), QStringLiteral("5,000"));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bossslots-configured"));
    clickItem(findItem(pFirst, QStringLiteral("clearSlotButton")));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(bossSlots().confirmationDialog()));
    // At 5,000 gold the clearing asks first, and button0 is the yes.
    clickItem(findItem(bossSlots().confirmationDialog().dialogItem(), QStringLiteral("button0")));
    EXPECT_EQ(requests(), QStringList{"slot 1 0"});
}

// A boosted boss whose slot has no price of clearing shows its name alone, no bare zero beneath it.
TEST_F(BossViewsTest, ABoostedBossWithoutAResetPriceShowsNoFigure)
{
    open(7);
    marok::bossbestiary::TBossSlotsData data = slotsData();
    // The same boosted boss as in slotsData, but at price 0.
    data.boostedSlot = slotWithBoss(500, "The Hollow King", 0, 2);
    data.boostedSlot.bossDetail->isBoosted = 1;
    storage().setBossSlotsData(data);
    requests();
    QQuickItem* pName = pageItem("bossSlotsPage", QStringLiteral("boostedBossName"));
    // The name shows that the page has taken in the data; before that, an empty price would prove
    // nothing.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return pName->property("text").toString() == QStringLiteral("The Hollow King"); }));
    QQuickItem* pPrice = pageItem("bossSlotsPage", QStringLiteral("boostedResetPrice"));
    // Either way of showing no figure will do, an empty text or a hidden item.
    EXPECT_TRUE(pPrice->property("text").toString().isEmpty() || !pPrice->isVisible())
        << pPrice->property("text").toString().toStdString();
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bossslots-boosted-without-price"));
}

// From the first filter switch, Tab goes round the switches, the search and the page buttons that
// have a page to go to, then the dialog's own buttons, each drawing its focus; Space sets a switch.
TEST_F(BossViewsTest, TabGoesRoundTheBosstiarysSwitchesSearchAndPageButtons)
{
    open(6);
    std::vector<marok::bossbestiary::TBosstiaryEntry> entries;
    // Nine bosses make two pages, so on page 1 the next button is enabled and the previous one is
    // not, which is why the round below leaves the latter out.
    for (quint16 race = 501; race <= 509; ++race)
        entries.push_back({race, QStringLiteral("Boss %1").arg(race), 1, 30});
    storage().setBosstiaryEntries(entries);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pageItem("bosstiaryPage", QStringLiteral("boss_501")) != nullptr; }));
    const QStringList switches{"filter_showBaneBosses",      "filter_showArchfoeBosses",  "filter_showNemesisBosses",
                               "filter_showNoKillBosses",    "filter_showFewKillsBosses", "filter_showProwessBosses",
                               "filter_showExpertiseBosses", "filter_showMasteryBosses"};
    // With the Tab key given as the reason, the controls draw their focus as they would for a user
    // at the keyboard.
    pageItem("bosstiaryPage", switches.first())->forceActiveFocus(Qt::TabFocusReason);
    // The list begins with the item after the focused one and ends with that one, so the round
    // closes where it started.
    expectTabRoundBothWays(switches.mid(1) + QStringList{"bossSearchField", "nextBossPageButton", "closeButton"}
                           + switches.mid(0, 1));
    // One step from the bane switch to the archfoe switch, the one that Space then turns off.
    QTest::keyClick(&window(), Qt::Key_Tab);
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bosstiary-tab-switch"));
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_FALSE(bosstiary().showArchfoeBosses());
}

// In a slot to fill, Tab goes round its search, its list and (once a boss is chosen) its select
// button, then the dialog's own, each drawing its focus; the arrows and Space choose a boss from
// the list and Return on the select button sends it.
TEST_F(BossViewsTest, TabGoesRoundASlotToFillAndTheKeyboardChoosesItsBoss)
{
    open(7);
    storage().setBossSlotsData(slotsData());
    requests();
    QQuickItem* pFirst = pageItem("bossSlotsPage", QStringLiteral("firstSlotView"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pFirst, QStringLiteral("selectableBoss_501")) != nullptr; }));
    findItem(pFirst, QStringLiteral("bossFilterField"))->forceActiveFocus(Qt::TabFocusReason);
    // No boss is chosen yet, so the select button is not among the stops.
    expectTabRoundBothWays({"bossListView", "closeButton", "bossFilterField"});

    QTest::keyClick(&window(), Qt::Key_Tab);
    // Home goes to the top row and Space chooses it; the choice enables the select button.
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Space})
        QTest::keyClick(&window(), key);
    // Back to the search field, because the next round is counted from there.
    QTest::keyClick(&window(), Qt::Key_Backtab);
    expectTabRoundBothWays({"bossListView", "selectBossButton", "closeButton", "bossFilterField"});
    // Two steps: from the search to the list, then to the select button.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(findItem(pFirst, QStringLiteral("selectBossButton"))->hasActiveFocus());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("bossslots-tab-select"));
    // The list goes by name: its top row is the Dragon Mother.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(requests(), QStringList{"slot 1 502"});
    EXPECT_FALSE(findItem(pFirst, QStringLiteral("selectBossButton"))->isEnabled()) << "a boss sent, none is chosen";
}

}  // namespace bosstiarytab_test
