#pragma once

#include "store/storerecords.h"
#include "tournament/tournamentinformationtypes.h"

#include <google/protobuf/repeated_field.h>

#include <string>
#include <vector>

namespace marok::protobuf::protocol {
class GameserverMessageTransactionDetails;
class GameserverMessageTransactionHistory;
class StoreCategory;
class StoreOffer;
class StoreServiceTypeCharacterWorldTransfer;
class StoreServiceTypeRestrictedTournamentTicket;
}  // namespace marok::protobuf::protocol

namespace marok::store {

// The store's server messages as the store's records. Every enumeration is range-checked:
// highlight states and history types throw std::invalid_argument "Invalid enum value", other
// kinds std::runtime_error ("unhandled enum value", or the currency's own text).

int checkedStoreHighlightState(int value);
int checkedStoreSortOrder(int value);

TStoreCategory convertStoreCategory(const marok::protobuf::protocol::StoreCategory& category);
// `reasonTable` is the message's table of disabled-reason texts; an index beyond it is skipped
// with a warning.
TStoreOfferData convertStoreOffer(const marok::protobuf::protocol::StoreOffer& offer,
                                  const google::protobuf::RepeatedPtrField<std::string>& reasonTable);
TWorldTransferInformation convertWorldTransferInformation(
    const marok::protobuf::protocol::StoreServiceTypeCharacterWorldTransfer& transfer);
marok::tournament::TTournamentInfoTicketConfigurationData convertRestrictedTicketConfiguration(
    const marok::protobuf::protocol::StoreServiceTypeRestrictedTournamentTicket& ticket);
TTransactionHistoryPage convertTransactionHistory(
    const marok::protobuf::protocol::GameserverMessageTransactionHistory& message);
TTransactionDetails convertTransactionDetails(
    const marok::protobuf::protocol::GameserverMessageTransactionDetails& message);

}  // namespace marok::store
