// The prey dialog's pages over a filled session: every question with its price and balance, and
// every yes as the bytes the server would read.
#include "preyviewfixture.h"

#include "gamewindow/prey/preyrenderinfo.h"
#include "gamewindow/prey/singlepreyhuntingtaskcontroller.h"
#include "store/storegameactions.h"

#include <gtest/gtest.h>

namespace preyscenario_test {

using namespace marok::test::preyview;
using marok::gamewindow::TMessageDialogController;
using marok::gamewindow::TPreyRenderInfo;
using marok::gamewindow::TSinglePreyHuntingTaskController;

// Plays clicks through the whole dialog over the world that fillPreyWorld sets up. A click on a
// slot's controller makes its page ask a question or act at once; a yes goes through the router
// and protocol handler to the message queue, where the bytes are caught as hex. In these bodies
// the first byte is eb for preys and ba for hunting tasks, the second is the slot and the third
// the operation. No server answers, so balances and slot states change only when a test sets them.
class PreyScenario : public PreyViewTest
{
protected:
    // The base creates the session and the dialog first; filling the world needs both the storages
    // and the player data of that session.
    void SetUp() override
    {
        PreyViewTest::SetUp();
        fillPreyWorld();
    }

    // The cast is unchecked and the list belongs to the page, so the slot must be 0 to 2; the
    // tests that read slot data assert a size of 3 first.
    TPreyRenderInfo& panel(int slot) { return *static_cast<TPreyRenderInfo*>(preyPage().preyList().at(slot)); }
    TSinglePreyHuntingTaskController& taskSlot(int slot)
    {
        return *static_cast<TSinglePreyHuntingTaskController*>(tasksPage().slotControllers().at(slot));
    }

    // Labels in the order the dialog shows its buttons, so the comparisons check the order as
    // well.
    QStringList yesNo() const { return {englishText("yes"), englishText("no")}; }
    QStringList cancelOnly() const { return {englishText("cancel")}; }
};

TEST_F(PreyScenario, PreySlotsAskBeforeTheySpendAndSendTheirSlotsChoice)
{
    // Tab 0 holds the preys and tab 1 the hunting tasks.
    openOn(0);
    ASSERT_EQ(preyPage().preyList().size(), 3);

    // 1. The active slot; its due free reroll asks the free text.
    EXPECT_EQ(panel(0).bonusGradeText(), QString::fromUtf8("★★★☆☆☆☆☆☆☆"));
    EXPECT_EQ(panel(0).bonusValueText(), "+25%");
    EXPECT_EQ(panel(0).timeLeft(), "02:00");
    EXPECT_DOUBLE_EQ(panel(0).timeLeftProgress(), 1.0);
    panel(0).listRerollClicked();
    EXPECT_EQ(messageOf(preyPage().listRerollConfirmation()), englishText("prey_confirm_list_reroll_free"));
    EXPECT_EQ(buttonsOf(preyPage().listRerollConfirmation()), yesNo());
    EXPECT_EQ(yes(preyPage().listRerollConfirmation()), QStringList{"eb0000"});

    // 2. Slot 1 cannot pay the list: cancel only. Its creature 2 goes as index 2.
    panel(1).listRerollClicked();
    // Gold is bank plus inventory, 1,000 + 500 = 1,500, below the price of 2,000, and the free
    // reroll is still 7,260 s away. This text names the gold first and the price second.
    EXPECT_EQ(messageOf(preyPage().listRerollConfirmation()),
              englishText("prey_confirm_list_reroll_not_possible").arg("1,500", "2,000"));
    EXPECT_EQ(buttonsOf(preyPage().listRerollConfirmation()), cancelOnly());
    EXPECT_EQ(sentDuring([&] { panel(1).confirmGridPreyCreatureClicked(2); }), QStringList{"eb010202"});

    // 3. Slot 2's bestiary: the hunted race first, then the filter.
    auto& selection = panel(2).bestiarySelection();
    EXPECT_EQ(selection.index(0, 0).data(Qt::UserRole + 2).toString(), "Marsh Toad");
    panel(2).setMonsterRacesFilter(QStringLiteral("BEET"));
    ASSERT_EQ(selection.rowCount(), 1);
    EXPECT_EQ(selection.index(0, 0).data(Qt::UserRole + 2).toString(), "Cave Beetle");
    // Race 4464 is 0x1170 and goes out low byte first, as 70 11, after slot 02 and operation 04.
    // Choosing a creature asks no question.
    EXPECT_EQ(sentDuring([&] { panel(2).confirmBestiaryPreyCreatureClicked(CAVE_BEETLE); }), QStringList{"eb02047011"});

    // 4. Wildcards: a bonus reroll of 1 from 5, choosing with the last 5, locking, unlocking.
    panel(0).rerollPreyBonusClicked();
    EXPECT_EQ(
        messageOf(preyPage().bonusRerollConfirmation()),
        englishText("prey_confirm_use_prey_wildcard").arg("1", "5", englishText("currency_view_preywildcard_tooltip")));
    // The yes only sends; the wildcard count stays at 5, which the next question relies on.
    EXPECT_EQ(yes(preyPage().bonusRerollConfirmation()), QStringList{"eb0001"});
    panel(0).choosePreyClicked();
    // The price of 5 equals the whole stock, so the text for the last wildcards is used, and it
    // names a single amount.
    EXPECT_EQ(
        messageOf(preyPage().choosePreyConfirmation()),
        englishText("prey_confirm_use_prey_wildcard_last").arg("5", englishText("currency_view_preywildcard_tooltip")));
    EXPECT_EQ(yes(preyPage().choosePreyConfirmation()), QStringList{"eb0003"});
    panel(0).autoExtendPreydClicked(TPreyRenderInfo::LOCK_PREY);
    EXPECT_EQ(messageOf(preyPage().lockPreyConfirmation()),
              englishText("prey_confirm_enable_auto_prey_extension_description")
                  .arg(englishText("prey_lock_prey"), "5", englishText("currency_view_preywildcard_tooltip")));
    // Operation 05 carries the chosen extension type as a last byte, 02 for locking.
    EXPECT_EQ(yes(preyPage().lockPreyConfirmation()), QStringList{"eb000502"});
    // Stands in for the server's answer. With the type already set, choosing it again sends
    // nothing, while switching it off sends at once with no question.
    prey().setAutomaticExtendType(0, marok::prey::EPreyAutomaticExtendType::LOCK_PREY);
    EXPECT_EQ(sentDuring([&] { panel(0).autoExtendPreydClicked(TPreyRenderInfo::LOCK_PREY); }), QStringList{});
    EXPECT_EQ(sentDuring([&] { panel(0).autoExtendPreydClicked(TPreyRenderInfo::NOT_EXTENDING); }),
              QStringList{"eb000500"});

    // 5. An open question keeps its slot while another slot asks something else.
    panel(0).rerollPreyBonusClicked();
    panel(1).listRerollClicked();
    // Slot 0 must still be the second byte, although slot 1 asked for a list reroll in the
    // meantime.
    EXPECT_EQ(yes(preyPage().bonusRerollConfirmation()), QStringList{"eb0001"});
}

TEST_F(PreyScenario, ConfirmationTextsFollowPricesAndBalances)
{
    openOn(0);
    const QString currency = englishText("currency_view_preywildcard_tooltip");
    // One dialog serves every list reroll question of this page, so each click below replaces its
    // text and buttons.
    auto& listQuestion = preyPage().listRerollConfirmation();

    // Exactly the price in gold is enough; one less is not.
    player().setInventoryGoldBalance(1000);
    // Runs the pending events, so that whatever the balance change has queued is done before the
    // click.
    QTest::qWait(0);
    panel(1).listRerollClicked();
    // The bank still holds 1,000, so 1,000 more in the inventory meets the price exactly.
    EXPECT_EQ(messageOf(listQuestion), englishText("prey_confirm_list_reroll_normal").arg("2,000", "2,000"));
    EXPECT_EQ(buttonsOf(listQuestion), yesNo());
    EXPECT_EQ(yes(listQuestion), QStringList{"eb0100"});
    player().setInventoryGoldBalance(1500);
    QTest::qWait(0);
    panel(1).listRerollClicked();
    // The case above has equal amounts and cannot show their order; 2,000 against 2,500 can.
    EXPECT_EQ(messageOf(listQuestion), englishText("prey_confirm_list_reroll_normal").arg("2,000", "2,500"))
        << "the price, then the gold";
    player().setInventoryGoldBalance(999);
    QTest::qWait(0);
    panel(1).listRerollClicked();
    EXPECT_EQ(messageOf(listQuestion), englishText("prey_confirm_list_reroll_not_possible").arg("1,999", "2,000"));
    // Cancel closes the refused question and must leave the queue untouched.
    EXPECT_EQ(sentDuring([&] {
                  listQuestion.onDialogButtonClicked(
                      QVariant::fromValue(int(marok::gamewindow::TMessageDialogButton::CANCEL)), false);
              }),
              QStringList{});

    // Too few wildcards for choosing: the not-possible text with the cancel button.
    prey().setPreyWildcardAmount(4);
    panel(1).choosePreyClicked();
    EXPECT_EQ(messageOf(preyPage().choosePreyConfirmation()),
              englishText("prey_confirm_use_prey_wildcard_not_possible").arg(currency));
    EXPECT_EQ(buttonsOf(preyPage().choosePreyConfirmation()), cancelOnly());

    // A slot beyond the list: never the free text, never an extension.
    preyPage().onRequestListReroll(7);
    EXPECT_NE(messageOf(listQuestion), englishText("prey_confirm_list_reroll_free"));
    EXPECT_EQ(sentDuring([&] {
                  preyPage().onRequestChangeAutoExtendType(7, marok::prey::EPreyAutomaticExtendType::NOT_EXTENDING);
              }),
              QStringList{});

    // The prices the panels show.
    EXPECT_EQ(preyPage().preyWildcards(), "4");
    // The price text holds several variants separated by 0x9c; only the first, the long one, is
    // compared.
    EXPECT_EQ(preyPage().listRerollPrice().split(QChar(0x9c)).first(), "2,000");
    // Follows from the values set above: 1,999 gold is below 2,000 and 4 wildcards are below 5,
    // but a bonus reroll costs just 1.
    EXPECT_TRUE(preyPage().listRerollTooExpensive());
    EXPECT_TRUE(preyPage().choosePreyTooExpensive());
    EXPECT_FALSE(preyPage().bonusRerollTooExpensive());
}

TEST_F(PreyScenario, HuntingTasksAskOnceAndSendTheirOperations)
{
    openOn(1);
    ASSERT_EQ(tasksPage().slotControllers().size(), 3);
    // All hunting-task questions share this one dialog, whichever slot asks, which is why a newer
    // question takes the place of an open one.
    auto& question = tasksPage().confirmation();

    // A big hunt at rating 3 pays three times the rating, so 9 tokens.
    EXPECT_EQ(taskSlot(1).rewardTokens(), 9);
    EXPECT_EQ(taskSlot(1).rewardRating(), 3);
    EXPECT_EQ(taskSlot(2).slotState(), marok::gamewindow::TPreyDialogController::Locked);

    taskSlot(0).rerollRaces();
    EXPECT_EQ(messageOf(question), englishText("prey_confirm_list_reroll_free"));
    EXPECT_EQ(yes(question), QStringList{"ba0000"});
    EXPECT_EQ(yes(question), QStringList{}) << "a question's yes sends once";

    taskSlot(0).selectAllRaces();
    EXPECT_EQ(
        messageOf(question),
        englishText("prey_confirm_use_prey_wildcard_last").arg("5", englishText("currency_view_preywildcard_tooltip")));
    EXPECT_EQ(yes(question), QStringList{"ba0002"});

    taskSlot(0).startPreyHuntTask(MARSH_TOAD, true);
    EXPECT_EQ(messageOf(question), englishText("preyhuntingtask_confirm_start_task"));
    // After operation 03 comes the flag for a big hunt, 01, and then race 3 as two bytes, low byte
    // first.
    EXPECT_EQ(yes(question), QStringList{"ba0003010300"});

    taskSlot(1).cancelHuntingTask();
    // Here the price comes first, then the gold, even though 1,500 does not cover 2,000.
    EXPECT_EQ(messageOf(question), englishText("preyhuntingtask_confirm_cancel_task").arg("2,000", "1,500"));
    // A newer question replaces the older one's yes.
    taskSlot(1).rerollReward();
    EXPECT_EQ(
        messageOf(question),
        englishText("prey_confirm_use_prey_wildcard").arg("1", "5", englishText("currency_view_preywildcard_tooltip")));
    // Operation 01 rerolls the reward; 04 in its place would mean that the replaced cancel
    // question had answered.
    EXPECT_EQ(yes(question), QStringList{"ba0101"});
    taskSlot(1).cancelHuntingTask();
    EXPECT_EQ(yes(question), QStringList{"ba0104"});

    // Claiming costs nothing and goes out directly, without a question.
    const QStringList claim = sentDuring([&] { taskSlot(1).claimReward(); });
    EXPECT_EQ(claim, QStringList{"ba0105"});

    // With more gold than the price the question names the price, then the gold.
    tasks().setTimeUntilFreeListReroll(0, 600);
    player().setBankGoldBalance(0);
    player().setInventoryGoldBalance(1500);
    QTest::qWait(0);
    taskSlot(0).rerollRaces();
    // The bank was emptied, so the gold is the 1,500 in the inventory, and the 600 s wait rules
    // out the free text.
    EXPECT_EQ(messageOf(question), englishText("prey_confirm_list_reroll_normal").arg("1,000", "1,500"));
    EXPECT_EQ(buttonsOf(question), yesNo());
    // The same bytes as for the free reroll: the message does not carry the price.
    EXPECT_EQ(yes(question), QStringList{"ba0000"});

    // Without enough gold the list reroll of a slot whose free reroll waits is refused.
    player().setInventoryGoldBalance(999);
    QTest::qWait(0);
    taskSlot(0).rerollRaces();
    EXPECT_EQ(messageOf(question), englishText("prey_confirm_list_reroll_not_possible").arg("999", "1,000"));
    EXPECT_EQ(buttonsOf(question), cancelOnly());
}

TEST_F(PreyScenario, StoreLinksOpenTheStoreWhereTheyPoint)
{
    openOn(0);
    prey().setLocked(1, marok::prey::EPreyUnlockOption::PREMIUM_OR_STORE);
    // Opens the dialog again after slot 1 has become locked, so the unlock clicks act on a slot in
    // that state.
    openOn(0);
    // Drops what opening the dialog may have published, so that only the clicks below count.
    m_publishedActions.clear();
    preyPage().getMorePreyWildcardsClicked();
    panel(1).unlockPermanentlyClicked();
    panel(1).unlockWithPermiumClicked();
    tasksPage().onConfirmUnlockPermanently(2);
    m_pDialog->getMorePreyWildcardsClicked();

    // Pairs each open type with the deeplink that belongs to it: the category for type 1, the
    // offer for the other types. Actions of other kinds are skipped.
    std::vector<std::pair<int, int>> links;
    for (const auto& pAction : m_publishedActions)
        if (const auto pOpen = std::dynamic_pointer_cast<marok::gameactions::TGameActionOpenStore>(pAction)) {
            const auto parameters = pOpen->getParameters();
            links.emplace_back(parameters.openType,
                               parameters.openType == 1 ? parameters.categoryDeeplink : parameters.offerDeeplink);
        }
    // In click order. The page and the dialog must lead to the same wildcard link, so the first
    // and last entries are equal, while a prey slot and a hunting-task slot unlock through
    // different offers.
    const std::vector<std::pair<int, int>> expected = {{3, 1}, {3, 0}, {1, 0}, {3, 14}, {3, 1}};
    EXPECT_EQ(links, expected);
}

}  // namespace preyscenario_test
