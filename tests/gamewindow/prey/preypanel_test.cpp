// One prey slot's panel and one hunting-task slot's controller: what they make of the slot's data
// (states, bonus, grade, times, races in order) and what they refuse to publish.
#include "preyviewfixture.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/prey/preybestiaryselectionmodel.h"
#include "gamewindow/prey/preyhuntingtaskraceinfomodel.h"
#include "gamewindow/prey/preyrenderinfo.h"
#include "gamewindow/prey/singlepreyhuntingtaskcontroller.h"
#include "shared/text/numbertext.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace preypanel_test {

using namespace marok::test::preyview;
using marok::gamewindow::TPreyDialogController;
using marok::gamewindow::TPreyRenderInfo;
using marok::gamewindow::TSinglePreyHuntingTaskController;
using marok::prey::EPreyBonusType;

// Fills single slots through the session's prey and hunting-task storages, builds a panel or
// controller straight on such a slot, and compares what it reports. The loops build a new object
// for each case, so they check how stored data is read. The tests that keep one object while the
// storage, clock or filter changes check that it follows along. No dialog page takes part: choices
// are caught at the panel's or controller's own signal, before any question is asked or bytes are
// written.
class PreyPanel : public PreyViewTest
{
protected:
    // The caller owns the panel, while the slot's data stays in the storage, so later storage
    // calls reach a panel that is already built. The session's clock is passed in because the
    // countdown tests move it.
    std::unique_ptr<TPreyRenderInfo> panel(int slot)
    {
        return std::make_unique<TPreyRenderInfo>(prey().getPreys().at(std::size_t(slot)),
                                                 m_pSession->getClockService());
    }

    std::unique_ptr<TSinglePreyHuntingTaskController> taskSlot(int slot)
    {
        return std::make_unique<TSinglePreyHuntingTaskController>(tasks().getHuntingTasks().at(std::size_t(slot)),
                                                                  m_pSession->getClockService());
    }

    // Reads the names in row order after sorting and filtering, so one list comparison checks
    // names, order and row count together.
    static QStringList rowNames(QAbstractItemModel& model)
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
            names << model.index(row, 0).data(Qt::UserRole + 2).toString();
        return names;
    }

    // Joins the wordings of one text, long one first, with the character 0x9c between them. The
    // panel's free-reroll text has this form when it has a short variant, so the order of the
    // variants matters in a comparison.
    static QString multi(const QStringList& variants) { return variants.join(QChar(0x9c)); }
};

TEST_F(PreyPanel, EveryStateGivesItsFlagsAndUnlockOption)
{
    const std::vector<marok::prey::TPreyMonsterInfo> offered = {{QStringLiteral("Grey Rat"), nullptr}};
    struct TCase
    {
        // Compared with the storage's state cast to int, so the table also pins the numeric values
        // of the states.
        int state;
        // Runs inside the loop, not when the table is built; all cases work on slot 0, so each
        // setter has to replace what the previous case left there.
        std::function<void()> enter;
        // locked, inactive, active, selecting, grid, bestiary
        std::array<bool, 6> flags;
    };
    // The flags overlap. States 3 and 5 count as inactive and selecting at once, while 4 and 6,
    // entered with a bonus, are selecting but not inactive.
    const TCase cases[] = {
        {0,
         [&] { prey().setLocked(0, marok::prey::EPreyUnlockOption::STORE); },
         {true, false, false, false, false, false}},
        {1, [&] { prey().setInactive(0); }, {false, true, false, false, false, false}},
        {2,
         [&] { prey().setActive(0, EPreyBonusType::XP_BONUS, 10, 1, offered.front()); },
         {false, false, true, false, false, false}},
        {3, [&] { prey().setGridSelection(0, offered); }, {false, true, false, true, true, false}},
        {4,
         [&] { prey().setGridSelectionChangeMonster(0, EPreyBonusType::XP_BONUS, 10, 1, offered); },
         {false, false, false, true, true, false}},
        {5, [&] { prey().setBestiarySelection(0, {GREY_RAT}); }, {false, true, false, true, false, true}},
        {6,
         [&] { prey().setBestiarySelectionChangeMonster(0, EPreyBonusType::XP_BONUS, 10, 1, {GREY_RAT}); },
         {false, false, false, true, false, true}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.state);
        testCase.enter();
        // Stops the test if the setter did not reach the expected state, because the flag checks
        // below would then say nothing about it.
        ASSERT_EQ(int(prey().getPreys()[0]->getState()), testCase.state);
        const auto pPanel = panel(0);
        const std::array<bool, 6> flags = {pPanel->isLocked(),        pPanel->isInactive(),
                                           pPanel->isActive(),        pPanel->isSelecting(),
                                           pPanel->isGridSelecting(), pPanel->isBestiarySelecting()};
        EXPECT_EQ(flags, testCase.flags);
        // Case 0 stores the STORE option in this same slot, so the later cases also show that the
        // option is not reported once the slot is no longer locked.
        EXPECT_EQ(pPanel->unlockOption(),
                  testCase.state == 0 ? TPreyRenderInfo::UNLOCK_OPTION_STORE : TPreyRenderInfo::UNLOCK_OPTION_NONE);
    }
}

TEST_F(PreyPanel, BonusTypesGradesAndTheirTexts)
{
    struct TCase
    {
        int type;
        QString icon;
        QString valueText;
        const char* typeText;
        QString description;
    };
    const TCase cases[] = {
        {0, "/images/prey-bonus-damage-boost.png", "+25%", "prey_bonus_type_damage_boost",
         englishText("prey_bonus_description_damage_boost").arg(25)},
        {1, "/images/prey-bonus-damage-reduction.png", "+25%", "prey_bonus_type_damage_reduction",
         englishText("prey_bonus_description_damage_reduction").arg(25)},
        {2, "/images/prey-bonus-improved-xp.png", "+25%", "prey_bonus_type_bonus_xp",
         englishText("prey_bonus_description_bonus_xp").arg(25)},
        {3, "/images/prey-bonus-improved-loot.png", "+25%", "prey_bonus_type_improved_loot",
         englishText("prey_bonus_description_improved_loot").arg(25)},
        {4, "/images/prey-bonus-none.png", "+??%", "prey_bonus_type_name_none",
         englishText("prey_bonus_description_name_none")},
        {5, "", "+25%", "prey_bonus_type_name_none", englishText("prey_bonus_description_name_none")},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.type);
        // The cast lets the table pass plain numbers, among them 5, which must still give defined
        // texts.
        prey().setActive(0, EPreyBonusType(testCase.type), 25, 3, {QStringLiteral("Grey Rat"), nullptr});
        const auto pPanel = panel(0);
        EXPECT_EQ(pPanel->bonusIcon(), testCase.icon);
        // The small icon is the same path with -small before the extension:
        // /images/prey-bonus-none.png becomes /images/prey-bonus-none-small.png. Without an icon
        // the small one is empty too.
        EXPECT_EQ(pPanel->bonusIconSmall(),
                  testCase.icon.isEmpty() ? QString() : QString(testCase.icon).replace(".png", "-small.png"));
        EXPECT_EQ(pPanel->bonusValueText(), testCase.valueText);
        EXPECT_EQ(pPanel->bonusTypeText(), englishText(testCase.typeText));
        EXPECT_EQ(pPanel->preyDescription(), testCase.description);
    }

    // The text has ten stars whatever the grade, the first ones filled: grade 3 gives three filled
    // and seven empty. 0 and 10 are the two ends.
    const std::pair<quint8, const char*> grades[] = {{0, "☆☆☆☆☆☆☆☆☆☆"}, {3, "★★★☆☆☆☆☆☆☆"}, {10, "★★★★★★★★★★"}};
    for (const auto& [grade, stars] : grades) {
        SCOPED_TRACE(grade);
        prey().setActive(0, EPreyBonusType::DAMAGE_BOOST, 25, grade, {QStringLiteral("Grey Rat"), nullptr});
        const auto pPanel = panel(0);
        EXPECT_EQ(pPanel->bonusGradeText(), QString::fromUtf8(stars));
        EXPECT_EQ(pPanel->maximumBonusGrade(), 10u);
    }
}

TEST_F(PreyPanel, TimeLeftAndFreeRerollCountdown)
{
    prey().setActive(0, EPreyBonusType::DAMAGE_BOOST, 25, 3, {QStringLiteral("Grey Rat"), nullptr});
    // Hours and minutes, with seconds cut off: 3599 s is 59 full minutes and shows 00:59, and 7200
    // s shows 02:00. Below 60 s a text replaces 00:00, and at 0 nothing is shown.
    const std::pair<qint64, QString> timesLeft[] = {{0, QString()},
                                                    {59, englishText("time_less_than_one_minute")},
                                                    {60, "00:01"},
                                                    {3599, "00:59"},
                                                    {7200, "02:00"}};
    for (const auto& [seconds, text] : timesLeft) {
        SCOPED_TRACE(seconds);
        prey().setTimeLeft(0, seconds);
        const auto pPanel = panel(0);
        EXPECT_EQ(pPanel->timeLeft(), text);
        // The bar is full at 7200 s, so 3599 s gives just under one half.
        EXPECT_DOUBLE_EQ(pPanel->timeLeftProgress(), double(seconds) / 7200.0);
    }

    const QString lessThanAMinute = multi(
        {englishText("time_less_than_one_minute"), englishText("time_less_than_one_minute_short")});
    // Unlike the time left, 0 has a text of its own here, and the texts in words carry a short
    // variant. 7260 s is two hours and one minute, hence 02:01.
    const std::tuple<qint64, QString, bool> rerolls[] = {
        {0, multi({englishText("prey_list_reroll_is_free"), englishText("prey_list_reroll_is_free_short")}), true},
        {59, lessThanAMinute, false},
        {61, "00:01", false},
        {7260, "02:01", false}};
    for (const auto& [seconds, text, free] : rerolls) {
        SCOPED_TRACE(seconds);
        prey().setTimeUntilFreeListReroll(0, seconds);
        const auto pPanel = panel(0);
        EXPECT_EQ(pPanel->timeToFreeListReroll(), text);
        // Only 0 is free: at 59 s the text already says less than a minute, but the reroll still
        // costs.
        EXPECT_EQ(pPanel->hasFreeListReroll(), free);
        // Measured against 72000 s, so 7260 s gives about 0.1, and the fraction falls to 0 as the
        // free reroll comes due.
        EXPECT_DOUBLE_EQ(pPanel->timeToFreeListRerollProgress(), double(seconds) / 72000.0);
    }

    // The due second itself counts as due; the countdown follows the clock.
    prey().setTimeUntilFreeListReroll(0, 30);
    // Built once and kept while the clock moves, with no storage call in between, so the answer
    // has to be worked out from the clock at each request.
    const auto pPanel = panel(0);
    // The clock takes milliseconds and the storage seconds, hence the factor 1000. One second is
    // still left here.
    m_services.pClock->setMilliseconds((NOW_SECONDS + 29) * 1000);
    EXPECT_FALSE(pPanel->hasFreeListReroll());
    m_services.pClock->setMilliseconds((NOW_SECONDS + 30) * 1000);
    EXPECT_TRUE(pPanel->hasFreeListReroll());
}

TEST_F(PreyPanel, BestiaryRacesInUseComeFirstAndTheFilterIgnoresCase)
{
    // Stored out of alphabetical order on purpose: with no race in use, the rows must come out
    // sorted by name.
    prey().setBestiarySelection(2, {GREY_RAT, CAVE_BEETLE, MARSH_TOAD});
    const auto pPanel = panel(2);
    // The reference is kept over the storage change and both filter changes below, so the panel
    // has to refill this model and not replace it.
    auto& selection = pPanel->bestiarySelection();
    EXPECT_EQ(rowNames(selection), (QStringList{"Cave Beetle", "Grey Rat", "Marsh Toad"}));

    // Connected before the storage changes, so that the one expected signal is counted.
    QSignalSpy rebuilt(pPanel.get(), &TPreyRenderInfo::bestiarySelectionDataChanged);
    prey().setHuntingTaskRaces({MARSH_TOAD});
    EXPECT_EQ(rebuilt.count(), 1);
    // Marsh Toad moves from last to first because a hunting task uses it; the other two stay
    // sorted by name.
    EXPECT_EQ(rowNames(selection), (QStringList{"Marsh Toad", "Cave Beetle", "Grey Rat"}));
    EXPECT_TRUE(selection.index(0, 0).data(Qt::UserRole + 3).toBool());

    // The match may lie anywhere in the name: BEET finds the second word of Cave Beetle.
    pPanel->setMonsterRacesFilter(QStringLiteral("BEET"));
    EXPECT_EQ(rowNames(selection), QStringList{"Cave Beetle"});
    // The race id has to stay with its row under a filter, since it is what a confirmed choice
    // hands on.
    EXPECT_EQ(selection.index(0, 0).data(Qt::UserRole + 1).toInt(), CAVE_BEETLE);
    pPanel->setMonsterRacesFilter(QString());
    EXPECT_EQ(selection.rowCount(), 3);
}

TEST_F(PreyPanel, ChoicesOutsideTheSlotsListsPublishNothing)
{
    prey().setGridSelection(1,
                            {{QStringLiteral("Grey Rat"), nullptr},
                             {QStringLiteral("Cave Beetle"), nullptr},
                             {QStringLiteral("Marsh Toad"), nullptr}});
    // Marsh Toad is left out although the static data knows it, so its refusal below depends on
    // this slot's list alone.
    prey().setBestiarySelection(2, {GREY_RAT, CAVE_BEETLE});
    const auto pGrid = panel(1);
    const auto pBestiary = panel(2);
    QSignalSpy gridPublished(pGrid.get(), &TPreyRenderInfo::publishGameAction);
    QSignalSpy bestiaryPublished(pBestiary.get(), &TPreyRenderInfo::publishGameAction);

    // 258 would reach the server as creature 2 once narrowed to a byte.
    for (const int index : {-1, 3, 258})
        pGrid->confirmGridPreyCreatureClicked(index);
    pBestiary->confirmBestiaryPreyCreatureClicked(MARSH_TOAD);
    pBestiary->confirmBestiaryPreyCreatureClicked(-1);
    EXPECT_EQ(gridPublished.count(), 0);
    EXPECT_EQ(bestiaryPublished.count(), 0);

    // The counterpart to the refusals: index 2 is the last valid one of three, and the same spies
    // now see one action each.
    pGrid->confirmGridPreyCreatureClicked(2);
    pBestiary->confirmBestiaryPreyCreatureClicked(CAVE_BEETLE);
    // Must hold before the recorded signal is read, as there would be no entry 0 otherwise.
    ASSERT_EQ(gridPublished.count(), 1);
    ASSERT_EQ(bestiaryPublished.count(), 1);
    const auto pList = std::dynamic_pointer_cast<marok::gameactions::TGameActionSelectPreyMonsterFromList>(
        gridPublished.at(0).at(0).value<std::shared_ptr<marok::gameactions::IGameAction>>());
    ASSERT_NE(pList, nullptr);
    // For a grid choice this getter carries the position in the list, not a race id: Marsh Toad is
    // race 3 but goes out as 2.
    EXPECT_EQ(pList->getRaceId(), 2u);

    // Both classes reject a null slot on construction, so a built object has its data.
    EXPECT_THROW(TPreyRenderInfo(nullptr), std::invalid_argument);
    EXPECT_THROW(TSinglePreyHuntingTaskController(nullptr), std::invalid_argument);
}

TEST_F(PreyPanel, HuntingTaskSlotStatesRewardsAndRaceChoice)
{
    struct TCase
    {
        const char* name;
        std::function<void()> enter;
        int state;
        // Follows the rewards in taskRace: a small hunt pays the rating and a big one three times
        // the rating, so rating 3 gives 3 or 9. Rewards exist for ratings 1 to 5 only, so rating 0
        // must give 0 tokens.
        int rewardTokens;
    };
    const TCase cases[] = {
        {"locked", [&] { tasks().setLocked(0, marok::prey::EPreyUnlockOption::STORE); }, TPreyDialogController::Locked,
         0},
        {"exhausted", [&] { tasks().setExhausted(0); }, TPreyDialogController::Exhausted, 0},
        {"grid", [&] { tasks().setSelection(0, {taskRace(GREY_RAT, "Grey Rat")}, true); },
         TPreyDialogController::SelectionGrid, 0},
        {"all", [&] { tasks().setSelection(0, {taskRace(GREY_RAT, "Grey Rat")}, false); },
         TPreyDialogController::SelectionAll, 0},
        {"running small", [&] { tasks().setRunning(0, taskRace(MARSH_TOAD, "Marsh Toad"), false, 300, 10, 3, false); },
         TPreyDialogController::Running, 3},
        {"finished big", [&] { tasks().setRunning(0, taskRace(MARSH_TOAD, "Marsh Toad"), true, 600, 600, 3, true); },
         TPreyDialogController::Finished, 9},
        {"rating without entry",
         [&] { tasks().setRunning(0, taskRace(MARSH_TOAD, "Marsh Toad"), true, 600, 1, 0, false); },
         TPreyDialogController::Running, 0},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        testCase.enter();
        const auto pSlot = taskSlot(0);
        EXPECT_EQ(pSlot->slotState(), testCase.state);
        EXPECT_EQ(pSlot->rewardTokens(), testCase.rewardTokens);
    }

    // The race list: races of prey slots first; a data change clears the filter; a race the
    // slot does not offer starts nothing.
    tasks().setSelection(0,
                         {taskRace(GREY_RAT, "Grey Rat"), taskRace(CAVE_BEETLE, "Cave Beetle"),
                          taskRace(MARSH_TOAD, "Marsh Toad", true, true)},
                         false);
    const auto pSlot = taskSlot(0);
    // Marsh Toad leads because it is marked as an active prey; the others follow by name.
    EXPECT_EQ(rowNames(pSlot->raceList()), (QStringList{"Marsh Toad", "Cave Beetle", "Grey Rat"}));
    pSlot->setRacesFilter(QStringLiteral("rAT"));
    EXPECT_EQ(rowNames(pSlot->raceList()), QStringList{"Grey Rat"});
    // The controller and its filter are kept while the offer shrinks to two races. Had the filter
    // stayed, only Grey Rat would remain, so two rows confirm the reset.
    tasks().setSelection(0, {taskRace(GREY_RAT, "Grey Rat"), taskRace(CAVE_BEETLE, "Cave Beetle")}, false);
    EXPECT_EQ(pSlot->raceList().filterText(), QString());
    EXPECT_EQ(pSlot->raceList().rowCount(), 2);
    int starts = 0;
    QObject::connect(pSlot.get(), &TSinglePreyHuntingTaskController::requestStartHunt, [&starts] { ++starts; });
    // Marsh Toad was on offer until the last change, so the check has to use the current list.
    pSlot->startPreyHuntTask(MARSH_TOAD, true);
    EXPECT_EQ(starts, 0);
    pSlot->startPreyHuntTask(CAVE_BEETLE, true);
    EXPECT_EQ(starts, 1);
}

}  // namespace preypanel_test
