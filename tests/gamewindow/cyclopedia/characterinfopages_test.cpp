// What the character information pages show: the texts of the combat and store pages, the
// inspected equipment, the achievements by filter and sorting, and the sortable item, outfit
// and title lists, each against the session's character information as the server fills it.
#include "assets/staticdata.h"
#include "config/clientoptions.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/itempricestorage.h"
#include "game/gamesessionmetainfo.h"
#include "gamesessiondouble.h"
#include "gamewindow/cyclopedia/characterachievements.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "gamewindow/cyclopedia/characterinfolists.h"
#include "gamewindow/cyclopedia/characterinfopagedata.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "main/messagecapture.h"
#include "main/scopedtimezone.h"
#include "shared/colors/colorpalette.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace characterinfopages_test {

using namespace marok::gamewindow;
using namespace marok::cyclopedia;
namespace texts = marok::gamewindow::characterinfotexts;

// Every model of the pages passes Qt's model checks; a failure shows as a warning.
void expectSoundModel(QAbstractItemModel& model)
{
    // The capture has to exist before the tester, because the tester runs its checks as soon as it
    // is constructed and reports failures as warnings. Any other warning logged meanwhile fails
    // the check as well.
    marok::test::TMessageCapture capture;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    static_cast<void>(tester);
    EXPECT_TRUE(capture.warnings().isEmpty()) << capture.warnings().join("\n").toStdString();
}

// Reads one role of all rows as text, in the model's own order. Comparing the result with a list
// therefore checks the sorting and the filtering along with the values.
QStringList columnOf(const QAbstractItemModel& model, const QByteArray& roleName)
{
    // roleNames() maps numbers to names, so key() searches it backwards. The fallback is -1
    // because the default of 0 would be Qt::DisplayRole, a real role, and would hide a misspelt
    // name.
    const int role = model.roleNames().key(roleName, -1);
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.data(model.index(row, 0), role).toString();
    return values;
}

TEST(CharacterInfoTexts, FollowTheirRules)
{
    // Both sides are plain strings, so rules with different argument types can share one table.
    struct TCase
    {
        QString actual;
        QString expected;
    };
    // Gives both boosts the same number of seconds, checks that both are shown alike and returns
    // the text. One table row with boost() thus covers two properties.
    const auto boost = [](int seconds) {
        TStorePurchasesStorage page;
        page.remainingStoreXpBoost = seconds;
        page.remainingDailyRewardXpBoost = seconds;
        const TStorePurchasesQmlData data(std::make_shared<const TStorePurchasesStorage>(page));
        EXPECT_EQ(data.remainingDailyRewardXpBoost(), data.remainingStoreXpBoost());
        return data.remainingStoreXpBoost();
    };
    // The edges matter here. Zero has no sign and no decimals; 0 of 0 blessings is green, so
    // having them all is decided before having none; 90000 seconds are 25 hours and do not wrap to
    // a day; 360000 seconds take three digits; a kill status outside 0 to 4 gets the placeholder
    // text.
    const TCase cases[] = {
        {texts::reductionPercentText(0), "0%"},
        {texts::reductionPercentText(12), "+12%"},
        {texts::reductionPercentText(-8), "-8%"},
        {texts::mitigationPercentText(0.0), "0%"},
        {texts::mitigationPercentText(12.5), "12.50%"},
        {texts::mitigationPercentText(1234.5), "1,234.50%"},
        {texts::blessingButtonColor(0, 8), "grey"},
        {texts::blessingButtonColor(3, 8), "gold"},
        {texts::blessingButtonColor(8, 8), "green"},
        {texts::blessingButtonColor(0, 0), "green"},
        {boost(3599), "00:59"},
        {boost(90000), "25:00"},
        {boost(360000), "100:00"},
        {texts::killStatusTextId(0), "charinfo_kill_justified"},
        {texts::killStatusTextId(1), "charinfo_kill_unjustified"},
        {texts::killStatusTextId(2), "charinfo_kill_guildwar"},
        {texts::killStatusTextId(3), "charinfo_kill_assisted"},
        {texts::killStatusTextId(4), "charinfo_kill_arena"},
        {texts::killStatusTextId(7), "dummy_unknown"},
    };
    // Expectations do not stop the loop, so one run shows all rows that fail.
    for (const TCase& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(CharacterInfoCombatStatistics, ShowValuesInEnglishAndAnUnknownDamageTypeAsPhysicalWithOneLogLine)
{
    // The message is filled directly, without wire bytes, so this test covers the texts and not
    // the parsing.
    marok::protobuf::protocol::CharacterInfoCombatStatistics page;
    page.set_attack_value(12345);
    page.set_attack_damage_type(marok::protobuf::protocol::TYPE_FIRE);
    page.set_mitigation_percent(12.5);
    page.set_current_blessings(3);
    page.set_max_blessings(8);
    auto* pReduction = page.add_equipment_damage_reductions();
    pReduction->set_damage_type(marok::protobuf::protocol::TYPE_ICE);
    pReduction->set_reduction_percent(12);
    pReduction = page.add_equipment_damage_reductions();
    pReduction->set_damage_type(marok::protobuf::protocol::TYPE_EARTH);
    // The percentage is signed: a negative reduction means more damage taken, and its minus sign
    // has to survive up to the shown text.
    pReduction->set_reduction_percent(-8);

    const TCombatStatsQmlData stats(std::make_shared<TCombatPlayerStatisticsProvider>(page));
    EXPECT_EQ(stats.attackValueString(), "12,345");
    EXPECT_EQ(stats.mitigationPercentString(), "12.50%");
    EXPECT_EQ(stats.blessingButtonColor(), "gold");
    // The picture is chosen by damage type. The fire attack uses the same set of resist icons as
    // the ice reduction checked further down.
    EXPECT_EQ(stats.attackTypeImageSource(), QUrl("/images/monster-icon-fire-resist.png"));
    // The page sets no conversion percentage, and the unset field reads as 0, which counts as
    // having none.
    EXPECT_FALSE(stats.hasSpecialAttackConversion());
    // Stops here if the size is wrong, since entry 0 is read below.
    ASSERT_EQ(stats.damageReductions().size(), 2);
    QStringList reductions;
    for (QObject* pRow : stats.damageReductions())
        reductions << pRow->property("reductionPercentString").toString();
    EXPECT_EQ(reductions, (QStringList{"+12%", "-8%"}));
    EXPECT_EQ(stats.damageReductions()[0]->property("iconSource").toUrl(), QUrl("/images/monster-icon-ice-resist.png"));

#ifdef NDEBUG
    // A type past the client's table, as a peer that skipped the checks could send it. Protobuf's
    // setter refuses such a value when assertions are on (the Debug and sanitizer builds).
    page.set_attack_damage_type(static_cast<marok::protobuf::protocol::DAMAGE_TYPE>(42));
    // The conversion percentage is set while its damage type stays at the default, so the attack
    // type remains the one unknown value and the count of one warning is exact.
    page.set_special_attack_conversion_percent(25);
    // Created before the object under test, because the warning is logged while that object is
    // being built.
    marok::test::TMessageCapture capture;
    const TCombatStatsQmlData unknown(std::make_shared<TCombatPlayerStatisticsProvider>(page));
    EXPECT_EQ(capture.warnings().size(), 1) << capture.warnings().join("\n").toStdString();
    // The expected name is taken from an empty page, whose damage type is the protocol's default.
    // This compares against the fallback without writing out a translated name.
    EXPECT_EQ(unknown.attackTypeName(),
              TCombatStatsQmlData(std::make_shared<TCombatPlayerStatisticsProvider>(
                                      marok::protobuf::protocol::CharacterInfoCombatStatistics()))
                  .attackTypeName());
    EXPECT_EQ(unknown.specialAttackConversionString(), "25%");
    // The count is still one after two properties were read, so the lookup happens once and not at
    // each read. Otherwise a page bound to these properties could flood the log.
    EXPECT_EQ(capture.warnings().size(), 1) << "reading a property logs nothing more";
#endif
}

TEST(CharacterInfoStorePurchases, ListBlessingsOutfitsAndHouseItemsInTheirRoles)
{
    // The storage is filled directly and then shared as const, so the page data can read it but
    // not change it.
    TStorePurchasesStorage page;
    page.storeBlessings = {{QStringLiteral("Spark of the Phoenix"), 2}};
    page.hirelingOutfits = {{QStringLiteral("Banker Dress"), 1}};
    // The tag in the name is deliberate: the model has to pass the text on as it is and leave the
    // rendering to the view.
    page.houseItems = {{2850, QStringLiteral("Lamp <b>"), 3}};
    page.hirelingJobs = QStringList{QStringLiteral("Cook")};
    const TStorePurchasesQmlData data(std::make_shared<const TStorePurchasesStorage>(page));
    // The page hands its lists out as plain QObject pointers, as the interface uses them. The cast
    // reaches the model behind them.
    auto& blessings = *qobject_cast<QAbstractItemModel*>(data.storeBlessings());
    auto& houseItems = *qobject_cast<QAbstractItemModel*>(data.houseItems());
    expectSoundModel(blessings);
    expectSoundModel(houseItems);
    EXPECT_EQ(columnOf(blessings, "name"), QStringList{"Spark of the Phoenix"});
    EXPECT_EQ(columnOf(blessings, "count"), QStringList{"2"});
    EXPECT_EQ(columnOf(*qobject_cast<QAbstractItemModel*>(data.hirelingOutfits()), "name"),
              QStringList{"Banker Dress"});
    // The number is compared as text because columnOf() turns each value into a string.
    EXPECT_EQ(columnOf(houseItems, "appearanceTypeID"), QStringList{"2850"});
    EXPECT_EQ(columnOf(houseItems, "name"), QStringList{"Lamp <b>"});
    // The values sit in the named roles alone. A view that asks for the standard display role gets
    // an invalid value, not a name.
    EXPECT_FALSE(houseItems.data(houseItems.index(0, 0), Qt::DisplayRole).isValid());
}

TEST(CharacterInfoAccount, TheRecordsBadgesAreTheBadgesModelsRows)
{
    TAccountInfosStorage page;
    // Set as it would be for an account whose owner lets the details be seen; the badges are then
    // filled in below.
    page.canShowAccountInfos = true;
    page.badges.resize(2);
    page.badges[0].id = 3;
    page.badges[0].name = QStringLiteral("Veteran");
    page.badges[1].id = 7;
    page.badges[1].name = QStringLiteral("Collector");
    const TAccountInfoQmlData account(page);
    auto& badges = *qobject_cast<QAbstractItemModel*>(account.accountBadges());
    expectSoundModel(badges);
    // The rows keep the order of the record, and the id is the badge's own number, not its row.
    EXPECT_EQ(columnOf(badges, "badgeID"), (QStringList{"3", "7"}));
    EXPECT_EQ(columnOf(badges, "badgeName"), (QStringList{"Veteran", "Collector"}));
}

// The tab against a session double whose storage the test fills as the handler would.
class CharacterInfoPagesTest : public ::testing::Test
{
protected:
    // Builds a fresh session per test and connects the tab last, when the session is initialised
    // and has a storage to offer.
    void SetUp() override
    {
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_tab.connectToGameSession(m_pSession);
    }
    // The static content is kept outside the fixture, so it is emptied here. Otherwise the
    // achievement table of one test would still be there in the next.
    void TearDown() override { marok::assets::storeStaticContentInformation({}); }

    // Returns the session's own storage, the one the connected tab listens to. A separate storage
    // object would never reach the tab.
    TCharacterInfoStorage& storage() const { return *m_pSession->getCharacterInfoStorage(); }
    // Tests open the page first, then fill the storage and call arrive(), which is the order in a
    // running client: request, data, signal.
    void show(ECharacterInfoDataType type) { m_tab.showDialogTab(type); }
    // Emits the signal that tells the tab about new data. The setters on the storage come before
    // it, since the tab takes what is stored at that moment.
    void arrive(ECharacterInfoDataType type) { Q_EMIT storage().infoUpdated(type); }

    // The unlock dates are shown in local time, so the zone is fixed for them to be the same on
    // any machine.
    marok::test::TScopedTimeZone m_utc{"UTC"};
    // Declared before the session and the tab on purpose: members are built in this order, and the
    // tab's initialiser already reads the client options from here.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    TCharacterInfoDialogController m_tab{nullptr, nullptr, m_services.pClientOptions};
};

TEST_F(CharacterInfoPagesTest, InspectionPutsSlotsOneToTenInPlaceAndOnlyAnOutfitLastFillsTheEleventh)
{
    show(CharacterInfoPageInspection);
    // Takes the position as a plain int and casts it, so that values at and beyond the edges, 0
    // and 11, can be passed as easily as real slots.
    auto record = [](const char* name, int position) {
        marok::protobuf::protocol::InspectObjectInformation entry;
        entry.set_name(name);
        entry.set_inventory_position(static_cast<marok::protobuf::protocol::INVENTORY_POSITION>(position));
        return entry;
    };
    auto names = [this] {
        QStringList shown;
        for (QObject* pSlot : m_tab.inspectPlayerList())
            shown << static_cast<const TInspectObjectQMLData*>(pSlot)->getObjectName();
        return shown;
    };
    std::vector<marok::protobuf::protocol::InspectObjectInformation> records;
    QStringList expected;
    for (int slot = 1; slot <= 10; ++slot) {
        // The text behind qPrintable lives until the end of this statement, and set_name has
        // copied it by then.
        records.push_back(record(qPrintable(QStringLiteral("Slot %1").arg(slot)), slot));
        expected << QStringLiteral("Slot %1").arg(slot);
    }
    // Position 0 is no slot on the figure. The name would show up in the list if the entry were
    // put anywhere.
    records.push_back(record("Nowhere", 0));
    // This is the last entry, the place where the character's outfit is looked for. Being an item,
    // it must not be taken for the outfit.
    records.push_back(record("Store Inbox", 11));
    storage().setInspection(records);
    arrive(CharacterInfoPageInspection);
    // There are eleven places even so: the ten slots and an empty last one.
    EXPECT_EQ(names(), expected + QStringList{""}) << "slots 0 and 11 are skipped, a last non-outfit fills nothing";

    // The character's outfit as eleventh entry needs the appearances; the live test shows it.

    // Nothing inspected: no page and no signal.
    m_tab.hideDialogTab();
    show(CharacterInfoPageInspection);
    storage().setInspection({});
    // The spy is attached after the page was opened, so that it counts only what the arriving
    // empty inspection causes.
    QSignalSpy changed(&m_tab, &TCharacterInfoDialogController::dataModelChanged);
    arrive(CharacterInfoPageInspection);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(m_tab.inspectPlayerList().isEmpty());
}

TEST_F(CharacterInfoPagesTest, AchievementsFilterSortAndCount)
{
    TStaticContentInformation statics;
    // Each entry is id, grade, name and description. The first one is never unlocked below and so
    // stands for the locked achievements.
    statics.m_achievements = {{1, 1, QStringLiteral("First Steps"), QStringLiteral("Walk.")},
                              {2, 3, QStringLiteral("Lamplighter"), QStringLiteral("Light.")}};
    // The table has to be in place before addAchievement() runs, because the storage looks up the
    // missing name and grade there.
    marok::assets::storeStaticContentInformation(statics);
    TAchievementInfoController& achievements = m_tab.achievements();
    show(CharacterInfoPageAchievements);
    // The session's storage completes the records from the table.
    const auto pAchievements = storage().getAchievements();
    // These two totals come from the server: 30 points and 4 secret achievements. The client
    // cannot count secrets it has not been told about.
    pAchievements->setTotals(30, 4);
    // Name and description are empty and the grade is 0, as for a regular achievement on the wire.
    // With id 2 the table makes it Lamplighter, grade 3.
    pAchievements->addAchievement({2, 1719820800, false, {}, {}, 0});
    // Id 7 is not in the table, so this secret record brings its own texts and grade 2. It is one
    // day younger than the other, which decides the order by date.
    pAchievements->addAchievement({7, 1719907200, true, QStringLiteral("Hidden Cellar"), QStringLiteral("Down."), 2});
    QSignalSpy totals(&achievements, &TAchievementInfoController::achievementsChanged);
    arrive(CharacterInfoPageAchievements);
    // Two records and the totals arrive together and lead to one signal, not to one per record.
    EXPECT_EQ(totals.count(), 1);

    auto listed = [&achievements] {
        QStringList names;
        for (QObject* pAchievement : achievements.achievementList())
            names << pAchievement->property("name").toString();
        return names;
    };
    using A = TAchievementInfoController;
    struct TCase
    {
        A::EAchievmentFilterCriteria filter;
        A::EAchievmentSortingCriteria sorting;
        QStringList names;
    };
    // By date the newest comes first, so 2 July stands before 1 July and the locked one, having no
    // date, comes last. By grade the order falls 3, 2, 1. By name it is alphabetical.
    const TCase cases[] = {
        {A::Discovered, A::Name, {"Hidden Cellar", "Lamplighter"}},
        {A::Discovered, A::UnlockDate, {"Hidden Cellar", "Lamplighter"}},
        {A::Discovered, A::Grade, {"Lamplighter", "Hidden Cellar"}},
        {A::All, A::Name, {"First Steps", "Hidden Cellar", "Lamplighter"}},
        {A::All, A::UnlockDate, {"Hidden Cellar", "Lamplighter", "First Steps"}},
        {A::All, A::Grade, {"Lamplighter", "Hidden Cellar", "First Steps"}},
        {A::Locked, A::Name, {"First Steps"}},
        {A::Locked, A::UnlockDate, {"First Steps"}},
        {A::Locked, A::Grade, {"First Steps"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("filter %1, sorting %2").arg(c.filter).arg(c.sorting).toStdString());
        // Both criteria are set in each round because the controller keeps them. Setting just one
        // would leave the other from the row before.
        achievements.setFilterCriterion(c.filter);
        achievements.setSortingCriterion(c.sorting);
        EXPECT_EQ(listed(), c.names);
    }
    // The last round left the filter on locked achievements, so these numbers show that the
    // counters do not depend on what is listed.
    EXPECT_EQ(achievements.achievementPointsSum(), 30);
    EXPECT_EQ(achievements.totalSecretAchievements(), 4);
    EXPECT_EQ(achievements.unlockedRegularAchievements(), 1);
    // Two is the size of the table, while the secret Hidden Cellar is counted apart from it.
    EXPECT_EQ(achievements.totalRegularAchievements(), 2);
    EXPECT_EQ(achievements.unlockedSecretAchievements(), 1);
    // Counts by grade cover unlocked achievements only. First Steps has grade 1 but is locked, so
    // the first count stays 0.
    EXPECT_EQ((std::vector<int>{achievements.unlockedGrade1Achievements(), achievements.unlockedGrade2Achievements(),
                                achievements.unlockedGrade3Achievements(), achievements.unlockedGrade4Achievements()}),
              (std::vector<int>{0, 1, 1, 0}));

    // Locked ones have no date; the discovered their local one.
    achievements.setFilterCriterion(A::All);
    achievements.setSortingCriterion(A::Name);
    // By name the rows are First Steps, Hidden Cellar and Lamplighter, so index 0 is the locked
    // one and index 2 the one of 1 July.
    EXPECT_EQ(achievements.achievementList()[0]->property("unlockDateString").toString(), QString());
    EXPECT_EQ(achievements.achievementList()[2]->property("unlockDateString").toString(), "2024-07-01");
    EXPECT_TRUE(achievements.achievementList()[1]->property("secret").toBool());

    // The same criterion again: the same list, no signal; a value naming none: a log line.
    const QList<QObject*> before = achievements.achievementList();
    QSignalSpy listChanged(&achievements, &TAchievementInfoController::achievementListChanged);
    QSignalSpy filterChanged(&achievements, &TAchievementInfoController::filterCriterionChanged);
    achievements.setFilterCriterion(A::All);
    // Started after the repeated criterion, so the two warnings counted below belong to the two
    // invalid values, one above and one below the range.
    marok::test::TMessageCapture capture;
    achievements.setFilterCriterion(static_cast<A::EAchievmentFilterCriteria>(9));
    achievements.setSortingCriterion(static_cast<A::EAchievmentSortingCriteria>(-1));
    EXPECT_EQ(capture.warnings().size(), 2);
    EXPECT_EQ(listChanged.count(), 0);
    EXPECT_EQ(filterChanged.count(), 0);
    EXPECT_EQ(achievements.achievementList(), before);
}

TEST_F(CharacterInfoPagesTest, ItemsMergeThePlacesPerTypeAndTierAndFilterByPlaceAndName)
{
    // A tier below zero leaves the field unset, as for an item type that has no tiers. That is not
    // the same message as one with tier 0.
    auto item = [](quint32 typeId, int tier, quint32 amount) {
        marok::protobuf::protocol::CharacterInfoItemDetail detail;
        detail.set_type_id(typeId);
        if (tier >= 0)
            detail.set_tier(quint32(tier));
        detail.set_amount(amount);
        return detail;
    };
    // The key of a row is type and tier together. Type 114 with tier 2 lies in the inventory once
    // and in the depot four times, which makes one row with a total of 5; its tier 0 stays a row
    // of its own.
    marok::protobuf::protocol::CharacterInfoItemList items;
    *items.add_inventory_items() = item(114, 0, 1);
    *items.add_inventory_items() = item(114, 2, 1);
    *items.add_depot_items() = item(114, 2, 4);
    *items.add_depot_items() = item(130, -1, 5);
    *items.add_store_inbox_items() = item(140, -1, 0);
    show(CharacterInfoPageItems);
    storage().setItems(items);
    arrive(CharacterInfoPageItems);
    auto* pSummary = qobject_cast<TItemSummaryModelSortFilterProxy*>(m_tab.itemSummary());
    ASSERT_NE(pSummary, nullptr);
    TItemSummaryModel& model = pSummary->model();
    // The checks run on the source model and on the proxy, since filtering and sorting map the
    // indexes anew and can go wrong on their own.
    expectSoundModel(model);
    expectSoundModel(*pSummary);
    // Rows in the order the places come: inventory, store inbox, stash, depot, inbox.
    EXPECT_EQ(columnOf(model, "appearanceTypeID"), (QStringList{"114", "114", "140", "130"}));
    // Types 130 and 140 came without a tier and show 0.
    EXPECT_EQ(columnOf(model, "upgradeTier"), (QStringList{"0", "2", "0", "0"}));
    EXPECT_EQ(columnOf(model, "depotAmount"), (QStringList{"0", "4", "0", "5"}));
    EXPECT_EQ(columnOf(model, "name"), (QStringList{"", "", "", ""})) << "types the assets lack have no name";
    // The total is the sum over the places, so 140, sent with amount 0, has a row in the model
    // with nothing in it.
    EXPECT_EQ(columnOf(model, "totalAmount"), (QStringList{"1", "5", "0", "5"}));
    // Inventory only at first: the depot's 130 and the empty 140 are hidden.
    EXPECT_EQ(columnOf(*pSummary, "appearanceTypeID"), (QStringList{"114", "114"}));
    QSignalSpy filterChanged(pSummary, &TItemSummaryModelSortFilterProxy::filterChanged);
    pSummary->setShowDepot(true);
    pSummary->setShowStoreInbox(true);
    // Each switch that really changes sends one signal, which makes two for the depot and the
    // store inbox.
    EXPECT_EQ(filterChanged.count(), 2);
    // 140 stays hidden although its place is now shown, because its amount there is 0. With names
    // all empty the tier decides: 0, 0, then 2.
    EXPECT_EQ(columnOf(*pSummary, "appearanceTypeID"), (QStringList{"114", "130", "114"})) << "nameless: by tier";
    pSummary->setShowInventory(false);
    pSummary->setShowDepot(false);
    pSummary->setShowStoreInbox(false);
    EXPECT_EQ(pSummary->rowCount(), 0) << "no place, no row";
}

TEST(CharacterInfoItemSummary, FindsNamesWithoutCaseOrdersTiersAndMarksValueByOption96)
{
    const auto pOptions = std::make_shared<marok::config::TClientOptions>();
    // The proxy stands alone here, with its own options and no tab or session, so names and loot
    // values can be given directly without the assets.
    TItemSummaryModelSortFilterProxy summary(pOptions);
    // Builds one row with the amounts of two places, the inventory and the depot. The tier flag
    // follows from the number, so tier 0 means an item without a tier.
    auto row = [](QString name, int tier, int inventory, int depot, int lootValue) {
        TItemInformation information;
        information.name = std::move(name);
        information.hasUpgradeTier = tier > 0;
        information.upgradeTier = quint8(tier);
        information.inventoryAmount = inventory;
        information.depotAmount = depot;
        information.lootValueIndex = lootValue;
        return information;
    };
    // The names mix cases and one of them appears twice with the higher tier first, so that
    // neither order is right before sorting. The axe lies in the depot alone and is hidden by the
    // initial filter.
    summary.model().setEntries({row("SWORD of fury", 2, 1, 0, 3), row("Giant Sword", 0, 1, 0, 0),
                                row("SWORD of fury", 0, 1, 0, 0), row("Axe", 0, 0, 3, 2)});
    // A Qt sort proxy keeps the order of its source until a sort is asked for, and nobody else
    // does that here.
    summary.sort(0);
    EXPECT_EQ(columnOf(summary, "name"), (QStringList{"Giant Sword", "SWORD of fury", "SWORD of fury"}));
    EXPECT_EQ(columnOf(summary, "upgradeTier"), (QStringList{"0", "0", "2"})) << "equal names: lower tier first";
    // The lower-case search finds both spellings, SWORD and Sword, anywhere in the name.
    summary.updateNameFilter(QStringLiteral("sword"));
    EXPECT_EQ(summary.rowCount(), 3);
    summary.updateNameFilter(QStringLiteral("giant"));
    EXPECT_EQ(columnOf(summary, "name"), QStringList{"Giant Sword"});

    struct TCase
    {
        int option;
        QStringList under;
        QStringList over;
    };
    // The option picks the place of the marking: 0 none, 1 a glow under the item, 2 an edge over
    // it. The picture's number is the loot value index less one, so 3 gives 2 and 2 gives 1, while
    // 0 has no picture.
    const TCase cases[] = {
        {0, {"", "", "", ""}, {"", "", "", ""}},
        {1,
         {"image://containerslot-glowingborders/2", "", "", "image://containerslot-glowingborders/1"},
         {"", "", "", ""}},
        {2, {"", "", "", ""}, {"image://containerslot-coloredges/2", "", "", "image://containerslot-coloredges/1"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.option);
        // The option changes on the object the model already holds, and the next read follows it
        // without the entries being set again.
        pOptions->setColorizeLootStyle(c.option);
        // Reads the model and not the proxy, so the axe, which the filter hides, is checked as the
        // fourth row.
        EXPECT_EQ(columnOf(summary.model(), "lootValueSourceUnder"), c.under);
        EXPECT_EQ(columnOf(summary.model(), "lootValueSourceOver"), c.over);
    }
}

TEST_F(CharacterInfoPagesTest, LooksFilterByKindAndSourceRefuseWhatThePageNeverOffersAndColourByKind)
{
    TOutfitsMountsSummonSkinsStorage page;
    // The fields are type, name, offer, source and addons. The addons are bits: 3 shows both, 1
    // the first alone and 0 none. Source 5 is a value the filter has no name for.
    page.outfits = {{128, QStringLiteral("Citizen"), 0, 0, 3},
                    {130, QStringLiteral("Mage"), 77, 2, 1},
                    {131, QStringLiteral("Odd"), 0, 5, 0}};
    // Four colours per kind, in the order head, torso, legs and detail. Outfits and mounts get
    // different numbers so that a mix-up would show; the summon skins have none.
    page.outfitColors = {0, 1, 2, 3};
    page.mounts = {{368, QStringLiteral("Horse"), 0, 1, 0}};
    page.mountColors = {4, 5, 6, 7};
    page.summonSkins = {{1001, QStringLiteral("Imp"), 0, 2, 0}};
    show(CharacterInfoPageOutfitsMountsSummonSkins);
    storage().setOutfitsMountsSummonSkins(page);
    arrive(CharacterInfoPageOutfitsMountsSummonSkins);
    auto* pLooks = qobject_cast<TOutfitMountSummonSkinsListDataModelSortFilterProxy*>(m_tab.outfitMountModel());
    ASSERT_NE(pLooks, nullptr);
    using P = TOutfitMountSummonSkinsListDataModelSortFilterProxy;
    expectSoundModel(pLooks->model());
    expectSoundModel(*pLooks);
    // At first the list shows outfits of all sources. The mount and the skin are in the same model
    // but filtered out.
    EXPECT_EQ(columnOf(*pLooks, "name"), (QStringList{"Citizen", "Mage", "Odd"}));
    EXPECT_EQ(columnOf(*pLooks, "hasFirstAddon"), (QStringList{"true", "true", "false"}));
    EXPECT_EQ(columnOf(*pLooks, "hasSecondAddon"), (QStringList{"true", "false", "false"}));
    EXPECT_EQ(pLooks->headColor(), marok::shared::outfitColorFromIndex(0));

    // The remaining looks keep their order; Mage, which is a store outfit, is the one that goes.
    pLooks->setSourceFilter(P::Standard);
    EXPECT_EQ(columnOf(*pLooks, "name"), (QStringList{"Citizen", "Odd"})) << "source 5 counts as standard";
    pLooks->setSourceFilter(P::Store);
    EXPECT_EQ(columnOf(*pLooks, "name"), QStringList{"Mage"});
    EXPECT_EQ(columnOf(*pLooks, "offerID"), QStringList{"77"});

    // The source filter goes back to all before the kind changes, so the mount, which has source
    // 1, is not judged by the store filter.
    pLooks->setSourceFilter(P::All);
    pLooks->setTypeFilter(P::Mounts);
    EXPECT_EQ(columnOf(*pLooks, "name"), QStringList{"Horse"});
    // The colours follow the chosen kind: the second of the mount colours is 5, where the outfit's
    // would be 1.
    EXPECT_EQ(pLooks->torsoColor(), marok::shared::outfitColorFromIndex(5));
    pLooks->setTypeFilter(P::SummonSkins);
    EXPECT_EQ(columnOf(*pLooks, "isSummonSkin"), QStringList{"true"});
    // Summon skins have no colours in the page, and black is what the view gets for them.
    EXPECT_EQ(pLooks->legsColor(), QColor(Qt::black));

    struct TRefused
    {
        P::EQmlOutfitMountTypeFilter type;
        P::EQmlOutfitMountSourceFilter source;
    };
    // Three refusals: mounts have no standard source, skins have no store source, and 4 is no
    // source at all.
    for (const TRefused& c : {TRefused{P::Mounts, P::Standard}, TRefused{P::SummonSkins, P::Store},
                              TRefused{P::Outfits, static_cast<P::EQmlOutfitMountSourceFilter>(4)}}) {
        pLooks->setTypeFilter(c.type);
        // The spy is attached after the kind was changed, so that only the refused call could add
        // a signal to it.
        QSignalSpy sourceChanged(pLooks, &P::sourceFilterChanged);
        pLooks->setSourceFilter(c.source);
        // A refused value leaves the filter as it was, so the next round starts from all sources
        // again.
        EXPECT_EQ(pLooks->sourceFilter(), P::All);
        EXPECT_EQ(sourceChanged.count(), 0);
    }
}

TEST_F(CharacterInfoPagesTest, TitlesFilterByKindAndNameOrderWithoutCaseAndKnowTheirCurrentTitle)
{
    TCharacterTitlesInfoStorage page;
    page.currentTitle = 2;
    // Each title is id, name, description, permanent and unlocked. The list comes unsorted, with
    // beta before Alpha, so the order checked below is the proxy's work.
    page.titles = {{2, QStringLiteral("beta"), QStringLiteral("b"), false, false},
                   {1, QStringLiteral("Alpha"), QStringLiteral("a"), true, true},
                   {3, QStringLiteral("gamma"), QStringLiteral("g"), true, false}};
    show(CharacterInfoPageTitles);
    storage().setTitles(page);
    arrive(CharacterInfoPageTitles);
    auto* pTitles = qobject_cast<TCharacterTitlesInfoQmlData*>(m_tab.titlesInfo());
    ASSERT_NE(pTitles, nullptr);
    TTitlesSortProxyModel& titles = pTitles->proxy();
    expectSoundModel(titles.model());
    expectSoundModel(titles);
    EXPECT_EQ(pTitles->property("currentTitle").toString(), "beta");
    // Beta is worn but not unlocked, and that makes the current title inactive.
    EXPECT_FALSE(pTitles->property("isCurrentTitleActive").toBool());
    EXPECT_EQ(pTitles->currentTitleId(), 2u);
    EXPECT_EQ(columnOf(titles, "name"), (QStringList{"Alpha", "beta", "gamma"}));
    // Alpha is unlocked; beta is locked but is the current title; gamma is neither, so it cannot
    // be chosen.
    EXPECT_EQ(columnOf(titles, "canBeChosen"), (QStringList{"true", "true", "false"}));

    using T = TTitlesSortProxyModel;
    struct TCase
    {
        T::EQmlTitleFilter filter;
        QStringList all;
        QStringList withA;
    };
    // The two flags split the list twice. Beta is the one temporary title, Alpha the one unlocked
    // title. The third column equals the second because all three names contain an a, whatever its
    // case.
    const TCase cases[] = {
        {T::ShowAllTitles, {"Alpha", "beta", "gamma"}, {"Alpha", "beta", "gamma"}},
        {T::ShowPermanentTitles, {"Alpha", "gamma"}, {"Alpha", "gamma"}},
        {T::ShowTemporaryTitles, {"beta"}, {"beta"}},
        {T::ShowUnlockedTitles, {"Alpha"}, {"Alpha"}},
        {T::ShowLockedTitles, {"beta", "gamma"}, {"beta", "gamma"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.filter));
        titles.setTitleFilter(c.filter);
        // Clears the name filter left by the round before. With GAM still set, the first check
        // would see gamma at most.
        titles.setNameFilter(QString());
        EXPECT_EQ(columnOf(titles, "name"), c.all);
        titles.setNameFilter(QStringLiteral("A"));
        EXPECT_EQ(columnOf(titles, "name"), c.withA);
        titles.setNameFilter(QStringLiteral("GAM"));
        // Both filters apply together, so the expected list is the kind's own list cut down to
        // gamma. It is empty for temporary and for unlocked titles.
        EXPECT_EQ(columnOf(titles, "name"), c.all.filter("gamma"));
    }
    QSignalSpy filterChanged(&titles, &T::filterChanged);
    marok::test::TMessageCapture capture;
    // The value names none of the five filters, so the call is refused: a warning is logged and no
    // signal goes out.
    titles.setTitleFilter(static_cast<T::EQmlTitleFilter>(5));
    EXPECT_EQ(filterChanged.count(), 0);
    EXPECT_EQ(capture.warnings().size(), 1);

    // A current id the list lacks: a title is worn, but none can be named.
    page.currentTitle = 9;
    storage().setTitles(page);
    arrive(CharacterInfoPageTitles);
    // The page data is fetched again after the new page arrived, as the object from before need
    // not be the current one. The reference to its proxy is not used beyond this point for the
    // same reason.
    pTitles = qobject_cast<TCharacterTitlesInfoQmlData*>(m_tab.titlesInfo());
    ASSERT_NE(pTitles, nullptr);
    EXPECT_TRUE(pTitles->hasCurrentTitle());
    EXPECT_EQ(pTitles->property("currentTitle").toString(), qtTrId("charinfo_character_title_no_title"));
    // Id 0 stands for no title here, so the unknown 9 is not passed on to the interface.
    EXPECT_EQ(pTitles->currentTitleId(), 0u);
    // Without an entry there is no unlocked flag to read, and the title counts as active, so the
    // page does not mark it as lost.
    EXPECT_TRUE(pTitles->property("isCurrentTitleActive").toBool());
}

}  // namespace characterinfopages_test
