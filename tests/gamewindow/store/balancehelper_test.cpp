// The balances every view binds: what each source gives, when the helper speaks, and what it
// keeps between sessions.
#include "gamesessiondouble.h"

#include "exaltation/exaltationstorage.h"
#include "game/gamesessionmetainfo.h"
#include "game/playerdata.h"
#include "gamewindow/store/qmlstorebalance.h"
#include "gamewindow/store/storeandresourcebalancehelpercontroller.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preystorage.h"
#include "store/storestorage.h"
#include "tournament/tournamentinformationstorage.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace balancehelper_test {

using marok::gamewindow::TStoreAndResourceBalanceHelperController;
using Helper = TStoreAndResourceBalanceHelperController;

// Every signal of the helper, counted.
struct THelperSignals
{
    // Made after connecting in most tests, so that the values taken over on connecting are not
    // counted.
    explicit THelperSignals(Helper& helper)
        : gold(&helper, &Helper::goldBalanceChanged)
        , store(&helper, &Helper::storeBalanceChanged)
        , vouchers(&helper, &Helper::tournamentTicketVouchersChanged)
        , wildcards(&helper, &Helper::preyWildcardsChanged)
        , tokens(&helper, &Helper::preyHuntingTaskTokensChanged)
        , exalted(&helper, &Helper::exaltedCurrencyBalanceChanged)
    {
    }
    // Lets a test show that no other signal came along with the expected one, or that the helper
    // was silent altogether.
    int total() const
    {
        return gold.count() + store.count() + vouchers.count() + wildcards.count() + tokens.count() + exalted.count();
    }
    QSignalSpy gold, store, vouchers, wildcards, tokens, exalted;
};

// Gives each test a session with all the storages that the helper reads, and a helper that is not
// connected yet, so a test decides what is set before and what after connecting.
class BalanceHelper : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // Supplies an exaltation storage in case initialising the session made none.
        if (!m_pSession->getExaltationStorage())
            m_pSession->setExaltationStorage(std::make_shared<marok::exaltation::TExaltationStorage>());
        // The tests use these storages without checking them. A failure here keeps the test body
        // from running.
        ASSERT_TRUE(m_pSession->getPlayerData() && m_pSession->getStoreStorage() && m_pSession->getPreyStorage()
                    && m_pSession->getPreyHuntingTaskStorage() && m_pSession->getTournamentInformationStorage()
                    && m_pSession->getExaltationStorage());
    }

    // Sets gold the way the server's balance messages do, and lets the player data announce it.
    void setGold(quint64 bank, quint64 inventory, quint64 guildBank = 0, bool withGuildBank = false)
    {
        const auto pPlayerData = m_pSession->getPlayerData();
        pPlayerData->setBankGoldBalance(bank);
        pPlayerData->setInventoryGoldBalance(inventory);
        // Set on request alone, because receiving a figure is what makes hasGuildBankGoldBalance()
        // true.
        if (withGuildBank)
            pPlayerData->setGuildBankGoldBalance(guildBank);
        // The player data announces from the event loop, so the events have to run once before the
        // helper can know the new gold. Bank and inventory are both set by then and arrive as one
        // change.
        QTest::qWait(0);
    }

    // Members are destroyed from the last to the first: the helper goes before the session, and
    // the session before the services it was built with.
    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
    Helper m_helper;
};

// Views can bind before a session exists, so storeBalance() must already give an object and not
// null. It counts as updating rather than as a real balance of 0.
TEST_F(BalanceHelper, BeforeAnySessionTheStoreBalanceIsInvalidAndUpdatingAndTheDustLimitIs100)
{
    const auto* pBalance = qobject_cast<marok::store::TQmlStoreBalance*>(m_helper.storeBalance());
    ASSERT_NE(pBalance, nullptr);
    EXPECT_FALSE(pBalance->isValid());
    EXPECT_TRUE(pBalance->isUpdating());
    EXPECT_EQ(pBalance->totalBalanceString(), QStringLiteral("0"));
    EXPECT_EQ(m_helper.exaltedDustMaximum(), 100);
    EXPECT_EQ(m_helper.totalGoldBalance(), 0u);
}

// The price is a signed int while the gold is unsigned 64-bit, so a negative price is possible and
// has to be affordable. Compared directly as unsigned, -5 would turn into a huge number.
struct TAffordCase
{
    const char* name;
    quint64 bank;
    quint64 inventory;
    quint64 guildBank;
    int price;
    bool affordable;
};

class BalanceHelperAfford
    : public BalanceHelper
    , public ::testing::WithParamInterface<TAffordCase>
{
};

TEST_P(BalanceHelperAfford, PaysWithBankAndInventoryGoldButNotTheGuildBank)
{
    const TAffordCase& c = GetParam();
    m_helper.connectToGameSession(m_pSession);
    // A guild bank of 0 in the table means that none is sent at all.
    setGold(c.bank, c.inventory, c.guildBank, c.guildBank != 0);
    EXPECT_EQ(m_helper.canAffordWithTotalGoldBalance(c.price), c.affordable);
}

// The sum must stay 64-bit: 5000000000 cut to 32 bits would be 705032704, less than the price of
// 2147483647. In the guild bank case 600 is set against 1000, and the 10000 does not help. The
// names become part of the test names, so they must be unique and contain no spaces.
INSTANTIATE_TEST_SUITE_P(
    Prices, BalanceHelperAfford,
    ::testing::Values(TAffordCase{"ZeroWithoutGold", 0, 0, 0, 0, true},
                      TAffordCase{"NegativeWithoutGold", 0, 0, 0, -5, true},
                      TAffordCase{"BankAndInventoryTogether", 600, 500, 0, 1000, true},
                      TAffordCase{"GuildBankDoesNotCount", 600, 0, 10000, 1000, false},
                      TAffordCase{"ExactlyTheTotal", 999, 1, 0, 1000, true},
                      TAffordCase{"LargestPriceAgainstHugeGold", 5000000000ULL, 0, 0, 2147483647, true}),
    [](const ::testing::TestParamInfo<TAffordCase>& info) { return std::string(info.param.name); });

TEST_F(BalanceHelper, GoldIsWrittenInEnglishGroupsAndAnnouncedOnlyWhenItChanges)
{
    m_helper.connectToGameSession(m_pSession);
    THelperSignals spies(m_helper);
    setGold(1234567, 1000);
    EXPECT_EQ(m_helper.bankGoldBalanceString(), QStringLiteral("1,234,567"));
    EXPECT_EQ(m_helper.inventoryGoldBalanceString(), QStringLiteral("1,000"));
    // The total is 1234567 + 1000. Two amounts changed, yet the signal came a single time, because
    // setGold() lets the events run after both.
    EXPECT_EQ(m_helper.totalGoldBalanceString(), QStringLiteral("1,235,567"));
    EXPECT_EQ(spies.gold.count(), 1);

    // A player data change that leaves the gold alone, as a fight sends many.
    m_pSession->getPlayerData()->setLevel(m_pSession->getPlayerData()->getLevel() + 1);
    QTest::qWait(0);
    EXPECT_EQ(spies.gold.count(), 1);

    // The guild bank's first figure tells that the player has one; it is not part of the total.
    setGold(1234567, 1000, 10000, true);
    EXPECT_EQ(m_helper.guildBankGoldBalance(), 10000u);
    EXPECT_EQ(m_helper.totalGoldBalance(), 1235567u);
    EXPECT_TRUE(m_helper.hasGuildBankGoldBalance());
    // The guild bank's figure is announced with the same gold signal, although the total stays at
    // 1235567.
    EXPECT_EQ(spies.gold.count(), 2);
    EXPECT_EQ(spies.total(), 2);
}

// Connecting to null drops the old session but keeps its last values, so bound views do not fall
// back to zero.
TEST_F(BalanceHelper, AnEmptySessionKeepsEveryValueAndSaysNothing)
{
    m_helper.connectToGameSession(m_pSession);
    setGold(600, 500);
    m_pSession->getPreyStorage()->setPreyWildcardAmount(7);
    // The QPointer turns null if the object is deleted, so the later comparison shows that the
    // same balance object is both still in use and still alive.
    const QPointer<QObject> balanceBefore = m_helper.storeBalance();
    THelperSignals spies(m_helper);

    m_helper.connectToGameSession(nullptr);
    EXPECT_EQ(spies.total(), 0);
    EXPECT_EQ(m_helper.totalGoldBalance(), 1100u);
    EXPECT_EQ(m_helper.preyWildcards(), 7);
    EXPECT_EQ(m_helper.storeBalance(), balanceBefore.data());

    // The old session's storages no longer reach it.
    m_pSession->getPreyStorage()->setPreyWildcardAmount(9);
    EXPECT_EQ(m_helper.preyWildcards(), 7);
}

// Each real change brings a new balance object instead of altering the old one. A change that
// shows nothing new has to keep the object, or views would rebind for no reason.
TEST_F(BalanceHelper, TheStoreBalanceIsReplacedOnlyWhenShownValuesOrTheUpdatingStateChange)
{
    const auto pStorage = m_pSession->getStoreStorage();
    // Set before connecting, so the first object must already carry these amounts: 1500 in total,
    // 250 of them confirmed.
    pStorage->setBalance(marok::store::TStoreBalance{1500, 250, 100, 0, true});
    pStorage->setBalanceUpdating(false);
    m_helper.connectToGameSession(m_pSession);
    const auto* pFirst = qobject_cast<marok::store::TQmlStoreBalance*>(m_helper.storeBalance());
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->totalBalanceString(), QStringLiteral("1,500"));
    EXPECT_EQ(pFirst->confirmedBalance(), 250);
    EXPECT_FALSE(pFirst->isUpdating());
    THelperSignals spies(m_helper);

    // The same amounts again, and a change of the reserved coins alone.
    pStorage->setBalance(marok::store::TStoreBalance{1500, 250, 100, 0, true});
    // The signal is sent by hand, so the helper has to look again even if the setter finds nothing
    // to announce. It is the helper's own comparison that keeps it silent.
    Q_EMIT pStorage->balanceChanged();
    pStorage->setBalance(marok::store::TStoreBalance{1500, 250, 300, 0, true});
    Q_EMIT pStorage->balanceChanged();
    EXPECT_EQ(spies.store.count(), 0);
    EXPECT_EQ(m_helper.storeBalance(), pFirst);

    // The updating state alone is a change.
    pStorage->setBalanceUpdating(true);
    Q_EMIT pStorage->balanceUpdatingChanged();
    EXPECT_EQ(spies.store.count(), 1);
    const auto* pSecond = qobject_cast<marok::store::TQmlStoreBalance*>(m_helper.storeBalance());
    ASSERT_NE(pSecond, nullptr);
    EXPECT_NE(pSecond, pFirst);
    EXPECT_TRUE(pSecond->isUpdating());

    // Amounts above 32 bits stay whole.
    pStorage->setBalance(marok::store::TStoreBalance{5000000000LL, 250, 300, 0, true});
    Q_EMIT pStorage->balanceChanged();
    const auto* pThird = qobject_cast<marok::store::TQmlStoreBalance*>(m_helper.storeBalance());
    EXPECT_EQ(pThird->totalBalance(), 5000000000LL);
    EXPECT_EQ(pThird->totalBalanceString(), QStringLiteral("5,000,000,000"));
}

// These storages announce directly from their setters, unlike the player data, so no event loop
// has to run between a setter and the checks.
TEST_F(BalanceHelper, EachOtherCurrencyIsCopiedFromItsStorageAndAnnouncedOnceWhenItDiffers)
{
    m_helper.connectToGameSession(m_pSession);
    THelperSignals spies(m_helper);
    m_pSession->getTournamentInformationStorage()->setTicketVoucherBalance(3);
    m_pSession->getPreyStorage()->setPreyWildcardAmount(12);
    m_pSession->getPreyHuntingTaskStorage()->setTokenAmount(40);
    const auto pExaltation = m_pSession->getExaltationStorage();
    pExaltation->setExaltedDust(55);
    pExaltation->setCurrentDustLimit(120);
    pExaltation->setExaltedSlivers(600);
    // The remainder is 4464, an amount that fits into 16 bits.
    pExaltation->setExaltedCores(70000 % 65536);
    EXPECT_EQ(m_helper.tournamentTicketVouchers(), 3);
    EXPECT_EQ(m_helper.preyWildcards(), 12);
    EXPECT_EQ(m_helper.preyHuntingTaskTokens(), 40);
    EXPECT_EQ(m_helper.exaltedDustBalance(), 55);
    EXPECT_EQ(m_helper.exaltedDustMaximum(), 120);
    EXPECT_EQ(m_helper.exaltedSliversCount(), 600);
    EXPECT_EQ(m_helper.exaltedCoreCount(), 70000 % 65536);
    EXPECT_EQ(spies.vouchers.count(), 1);
    EXPECT_EQ(spies.wildcards.count(), 1);
    EXPECT_EQ(spies.tokens.count(), 1);
    // Dust, dust limit, slivers and cores share one signal, and each of the four setters causes it
    // once.
    EXPECT_EQ(spies.exalted.count(), 4);

    // Repeating a value says nothing.
    Q_EMIT m_pSession->getPreyStorage()->preyWildcardAmountChanged();
    // The storage speaks, but the helper compares with its own copies, finds them equal and stays
    // silent.
    Q_EMIT pExaltation->exaltedCurrencyBalanceChanged();
    EXPECT_EQ(spies.wildcards.count(), 1);
    EXPECT_EQ(spies.exalted.count(), 4);
}

// The new session's amount is set before the helper is connected, so no later signal can bring it:
// the helper has to read the storages while connecting. Going from 5 to 2 is announced once.
TEST_F(BalanceHelper, ANewSessionBringsItsOwnValuesAtOnce)
{
    m_helper.connectToGameSession(m_pSession);
    m_pSession->getPreyStorage()->setPreyWildcardAmount(5);
    auto pNext = std::make_shared<marok::test::TGameSessionDouble>(m_services);
    pNext->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    // SetUp() prepares the first session alone, so the second gets its exaltation storage here.
    pNext->setExaltationStorage(std::make_shared<marok::exaltation::TExaltationStorage>());
    pNext->getPreyStorage()->setPreyWildcardAmount(2);
    THelperSignals spies(m_helper);
    m_helper.connectToGameSession(pNext);
    EXPECT_EQ(m_helper.preyWildcards(), 2);
    EXPECT_EQ(spies.wildcards.count(), 1);
    EXPECT_EQ(m_helper.getGameSession(), pNext);
}

}  // namespace balancehelper_test
