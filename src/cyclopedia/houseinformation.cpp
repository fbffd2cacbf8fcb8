#include "cyclopedia/houseinformation.h"

namespace marok::cyclopedia {

const THouseAuctionInfo THouseInformation::EMPTY_AUCTION_INFO;
const THouseRentalInfo THouseInformation::EMPTY_RENTAL_INFO;
const THouseTransferInfo THouseInformation::EMPTY_TRANSFER_INFO;

}  // namespace marok::cyclopedia
