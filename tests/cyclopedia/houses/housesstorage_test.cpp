// The houses storage: built from the static house list, written in brackets that announce a
// batch once, with transfer and move-out only on top of a rent, and the state texts of the
// houses tab.
#include "cyclopedia/housesstorage.h"
#include "main/fakeclock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace housesstorage_test {

using namespace marok::cyclopedia;

// These tests drive a houses storage that is built from a clock and a list of static houses made
// by this helper, which fills in just the id, the name and the town. States are written through
// the setters, and signal spies count what is announced: house changes through a begin and end
// bracket or a reset, the other values through their own signals. Transfer and move-out need a
// rent set before them, so the cases that use them call the setters in that order. The
// table-driven tests build a new storage for each case.
TStaticHouseData staticHouse(quint32 id, const QString& town)
{
    TStaticHouseData house;
    house.m_id = id;
    house.m_name = QStringLiteral("House %1").arg(id);
    house.m_town = town;
    return house;
}

// Three houses in two towns, so one town occurs twice and the list is not in alphabetical order.
class HousesStorage : public ::testing::Test
{
protected:
    // The clock is declared before the storage because members are initialised in that order and
    // the storage takes it. Its value of 1'000'000 counts as second 1000 in the auction check
    // below.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(1'000'000);
    THousesStorage m_houses{m_pClock,
                            {staticHouse(1001, "Harbour"), staticHouse(1002, "Ashford"), staticHouse(1003, "Harbour")}};
};

TEST_F(HousesStorage, EveryStaticHouseStartsUnknownAndTheTownsAreDistinctAndSorted)
{
    ASSERT_EQ(m_houses.getHouses().size(), 3u);
    for (const THouseInformation& house : m_houses.getHouses()) {
        EXPECT_EQ(house.getState(), Unknown);
        EXPECT_TRUE(house.isAvailable());
        EXPECT_EQ(house.getListMarker(), 2);
        EXPECT_EQ(house.getStateText(), "updating");
    }
    // Harbour appears twice in the static list and comes first there; the result names it once,
    // after Ashford.
    EXPECT_EQ(m_houses.getTowns(), (QStringList{"Ashford", "Harbour"}));
    EXPECT_EQ(m_houses.getRentAdjustment(), 1.0);
    // An id that is not in the list yields a house with placeholder texts instead of an error.
    EXPECT_EQ(m_houses.getHouse(77).getStaticData().m_name, "dummy_unknown");
    EXPECT_EQ(m_houses.getHouse(77).getStaticData().m_town, "dummy_unknown");
}

// Writes outside a bracket take effect but stay silent, and a bracket with several writes gives
// one signal at its end.
TEST_F(HousesStorage, ABracketAnnouncesItsBatchOnceAndNothingWithoutIt)
{
    QSignalSpy changed(&m_houses, &THousesStorage::houseInformationChanged);

    // Ending a bracket that was never begun announces nothing.
    m_houses.endHouseUpdate();
    m_houses.setHouseUnoccupied(1001);
    // This marker is still 1 after the bracket, although house 1002 is rented out in between.
    m_houses.setHouseListMarker(1002, 1);
    EXPECT_EQ(changed.count(), 0);

    m_houses.beginHouseUpdate();
    m_houses.setHouseAvailable(1001, false);
    m_houses.setHouseRented(1002, "Mira", 5000, 1, 0, 2);
    m_houses.setHouseAuctioned(1003, "", 0, 0, 999, 0, 0);
    m_houses.endHouseUpdate();
    // The first call closed the bracket, so the second has nothing left to announce and the count
    // stays at 1.
    m_houses.endHouseUpdate();

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_houses.getHouse(1002).getListMarker(), 1);
    EXPECT_EQ(m_houses.getHouse(1002).getRentalInformation().transferErrorCode, 2);
    // The auction ends at second 999 and the clock stands at second 1000, so the remaining time is
    // -1; it is not cut off at 0.
    EXPECT_EQ(m_houses.getHouse(1003).getAuctionInformation().remainingSeconds, 999 - 1000)
        << "an auction already ended";
}

TEST_F(HousesStorage, TransferAndMoveOutExtendOnlyARent)
{
    struct TCase
    {
        const char* name;
        std::function<void(THousesStorage&)> before;
        std::function<void(THousesStorage&)> extend;
        // A null pointer means that the extension has to succeed.
        const char* error;
    };
    const auto transfer = [](THousesStorage& h) { h.setHouseTransferPending(1001, 60, "Tolk", 1, 7000, 0, 0, 0, 0); };
    const auto moveOut = [](THousesStorage& h) { h.setHouseMoveOutPending(1001, 90, 3); };
    const auto rent = [](THousesStorage& h) { h.setHouseRented(1001, "Mira", 5000, 1, 0, 0); };
    const auto unoccupied = [](THousesStorage& h) { h.setHouseUnoccupied(1001); };
    const TCase cases[] = {
        {"transfer of an unknown house", [](THousesStorage&) {}, transfer,
         "TransferPending state must extend rented state"},
        {"transfer of a free house", unoccupied, transfer, "TransferPending state must extend rented state"},
        {"move-out of a free house", unoccupied, moveOut, "MoveOutPending state must extend rented state"},
        {"transfer of a rented house", rent, transfer, nullptr},
        {"move-out of a rented house", rent, moveOut, nullptr},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case gets its own storage, so a rent from one case cannot make the next one pass.
        THousesStorage houses(m_pClock, {staticHouse(1001, "Harbour")});
        testCase.before(houses);
        // Taken after the preparation, so a refused extension is compared with the state it was
        // applied to.
        const EHouseState stateBefore = houses.getHouse(1001).getState();
        if (testCase.error != nullptr) {
            try {
                testCase.extend(houses);
                ADD_FAILURE() << "no exception";
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), testCase.error);
            }
            // The check happens before anything is written: after the exception the house has the
            // state it had before.
            EXPECT_EQ(houses.getHouse(1001).getState(), stateBefore);
            continue;
        }
        testCase.extend(houses);
        // The extension is laid over the rent, so the renter stays readable while the state is no
        // longer Rented.
        EXPECT_EQ(houses.getHouse(1001).getRentalInformation().renterName, "Mira") << "the rent stays";
        EXPECT_NE(houses.getHouse(1001).getState(), Rented);
    }
}

// The renovation flag is kept apart from the state: a reset sets the state back to Unknown and
// drops rent and move-out, but an unavailable house stays unavailable.
TEST_F(HousesStorage, ResettingForgetsTheStatesButKeepsTheRenovationFlags)
{
    m_houses.setHouseAvailable(1001, false);
    m_houses.setHouseRented(1001, "Mira", 5000, 1, 0, 0);
    m_houses.setHouseMoveOutPending(1001, 90, 3);
    // The spy is created after the setup, so it counts what resetHouses emits and nothing from the
    // writes above.
    QSignalSpy changed(&m_houses, &THousesStorage::houseInformationChanged);

    m_houses.resetHouses();

    // A reset announces itself and needs no bracket around it.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_houses.getHouse(1001).getState(), Unknown);
    EXPECT_FALSE(m_houses.getHouse(1001).isAvailable());
    EXPECT_TRUE(m_houses.getHouse(1001).getRentalInformation().renterName.isEmpty());
    EXPECT_EQ(m_houses.getHouse(1001).getMoveOutInformation(), std::make_pair(0, quint8(0)));
}

// The state text carries markup for the auction colour, so a renter's name has to be escaped or it
// would be read as markup too.
TEST_F(HousesStorage, StateTextsNameTheRenterEscapedAndColourTheAuction)
{
    struct TCase
    {
        const char* name;
        std::function<void(THousesStorage&)> set;
        QString text;
    };
    // The two auction cases differ in bidder and highest bid: with an empty name and 0 the no-bid
    // text is appended, with "Tolk" and 900 it is left out. The renovation case sets no state at
    // all, so the flag takes precedence over the "updating" text of an unknown house.
    const TCase cases[] = {
        {"auction without a bid", [](THousesStorage& h) { h.setHouseAuctioned(1001, "", 0, 0, 5000, 0, 0); },
         "<font color=\"#00f000\">houses_state_auctioned</font> houses_state_auctioned_no_bits"},
        {"auction with a bid", [](THousesStorage& h) { h.setHouseAuctioned(1001, "Tolk", 0, 0, 5000, 900, 0); },
         "<font color=\"#00f000\">houses_state_auctioned</font>"},
        {"free", [](THousesStorage& h) { h.setHouseUnoccupied(1001); }, "houses_state_unoccupied"},
        {"rented", [](THousesStorage& h) { h.setHouseRented(1001, "<b>Mira</b>", 1, 0, 0, 0); },
         "houses_state_rented_by &lt;b&gt;Mira&lt;/b&gt;"},
        {"moving out",
         [](THousesStorage& h) {
             // The rent has to come first, as a move-out on a free house throws; the text stays
             // that of a rented house.
             h.setHouseRented(1001, "Mira", 1, 0, 0, 0);
             h.setHouseMoveOutPending(1001, 1, 0);
         },
         "houses_state_rented_by Mira"},
        {"under renovation", [](THousesStorage& h) { h.setHouseAvailable(1001, false); },
         "houses_scheduled_for_renovation"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        THousesStorage houses(m_pClock, {staticHouse(1001, "Harbour")});
        testCase.set(houses);
        EXPECT_EQ(houses.getHouse(1001).getStateText(), testCase.text);
    }
}

TEST_F(HousesStorage, TheRentFactorIsAnnouncedOnlyWhenItChangesAndTheInfoEveryTime)
{
    QSignalSpy rent(&m_houses, &THousesStorage::rentAdjusmentPercentChanaged);
    QSignalSpy info(&m_houses, &THousesStorage::characterHousesInfoChanged);
    QSignalSpy limits(&m_houses, &THousesStorage::housesLimitsChanged);

    // The factor is 1.0 from the start, so this call is no change and emits nothing; the following
    // 0.8 gives the one signal.
    m_houses.setRentAdjustment(1.0);
    m_houses.setRentAdjustment(0.8);
    m_houses.setCharacterHousesInfo(3, 1, 0, 0);
    // The same four values again still emit, which makes the count 2.
    m_houses.setCharacterHousesInfo(3, 1, 0, 0);
    m_houses.setHousesLimits(1, 2, 3);

    EXPECT_EQ(rent.count(), 1);
    EXPECT_DOUBLE_EQ(m_houses.getRentAdjustment(), 0.8);
    EXPECT_EQ(info.count(), 2);
    EXPECT_EQ(limits.count(), 1);
    EXPECT_EQ(m_houses.getHousesLimits(), (std::array<quint8, 3>{1, 2, 3}));
}

}  // namespace housesstorage_test
