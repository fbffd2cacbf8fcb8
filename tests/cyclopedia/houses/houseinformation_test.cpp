// A house part the house does not have reads as the empty part.
#include "cyclopedia/houseinformation.h"

#include <gtest/gtest.h>

namespace {

using namespace marok::cyclopedia;

// A house starts without auction, rental or transfer part, and each getter then returns a record
// of empty names and zeros, so callers need no check for presence. The test first reads all three
// parts of a fresh house, then sets a rental part, reads it back and removes it again.
TEST(HouseInformation, AbsentPartsReadAsEmptyPartsAndPresentOnesAsCopies)
{
    THouseInformation house;
    const THouseAuctionInfo auction = house.getAuctionInformation();
    EXPECT_TRUE(auction.highestBidderName.isEmpty());
    EXPECT_EQ(auction.ownLimitSet, 0);
    EXPECT_EQ(auction.bidErrorCode, 0);
    EXPECT_EQ(auction.auctionEnd, 0u);
    EXPECT_EQ(auction.remainingSeconds, 0);
    EXPECT_EQ(auction.highestBid, 0);
    EXPECT_EQ(auction.ownBidLimit, 0);
    const THouseRentalInfo rental = house.getRentalInformation();
    EXPECT_TRUE(rental.renterName.isEmpty());
    EXPECT_EQ(rental.paidUntil, 0u);
    EXPECT_EQ(rental.isOwnHouse, 0);
    EXPECT_EQ(rental.moveOutErrorCode, 0);
    EXPECT_EQ(rental.transferErrorCode, 0);
    const THouseTransferInfo transfer = house.getTransferInformation();
    EXPECT_TRUE(transfer.newOwnerName.isEmpty());
    EXPECT_EQ(transfer.transferTime, 0);
    EXPECT_EQ(transfer.newOwnerAccepted, 0);
    EXPECT_EQ(transfer.transferPrice, 0);
    EXPECT_EQ(transfer.offeredToPlayer, 0);
    EXPECT_EQ(transfer.acceptErrorCode + transfer.rejectErrorCode + transfer.cancelErrorCode, 0);

    // Just two fields are filled; the name and the time are what the getter must hand back.
    THouseRentalInfo rented;
    rented.renterName = "Renter";
    rented.paidUntil = 1700000000u;
    house.setRentalInformation(rented);
    EXPECT_EQ(house.getRentalInformation().renterName, "Renter");
    EXPECT_EQ(house.getRentalInformation().paidUntil, 1700000000u);
    // The parts are independent: setting the rent does not bring an auction part into being.
    EXPECT_TRUE(house.getAuctionInformation().highestBidderName.isEmpty());

    // Passing nullopt takes the part away, and the getter goes back to the empty record instead of
    // the last renter.
    house.setRentalInformation(std::nullopt);
    EXPECT_TRUE(house.getRentalInformation().renterName.isEmpty());
}

}  // namespace
