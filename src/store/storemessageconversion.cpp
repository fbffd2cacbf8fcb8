/*
 * Copies protobuf store messages into the store's own records, one function per message kind. Each
 * converter fills a local record and returns it by value, so an exception from a range check
 * leaves the caller with no half-filled result. The range helpers at the top work on plain int and
 * let a value through unchanged; they differ in the exception they throw. Nested messages are read
 * through protobuf's getters, which give a default instance for an unset part, so absent data
 * arrives as zeros, false and empty text.
 */
#include "store/storemessageconversion.h"

#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/shared_store_services.pb.h"
#include "protobuf/protocol/shared_store_transactions.pb.h"
#include "protocol/protocolenumconversions.h"
#include "protocol/protocolstructureconversions.h"

#include <QDebug>

#include <stdexcept>

namespace marok::store {

namespace {

// Protobuf text fields hold UTF-8, which is also what fromStdString decodes, so names with accents
// survive the copy.
QString storeMessageText(const std::string& text)
{
    return QString::fromStdString(text);
}

// An identity over first..last; anything else throws std::runtime_error "unhandled enum value".
int checkedStoreRange(int value, int first, int last)
{
    // Both ends are allowed: with 0 and 3, the values 0 to 3 pass and -1 or 4 throws.
    if (value < first || value > last)
        throw std::runtime_error("unhandled enum value");
    return value;
}

// Has a fixed lower end of 0 and its own exception type, so swapping it for checkedStoreRange
// would change what callers have to catch.
int checkedStoreInvalidArgumentRange(int value, int last)
{
    if (value < 0 || value > last)
        throw std::invalid_argument("Invalid enum value");
    return value;
}

}  // namespace

// Categories and offer quantities share this check, so both accept the same states, 0 to 3.
int checkedStoreHighlightState(int value)
{
    return checkedStoreInvalidArgumentRange(value, 3);
}

int checkedStoreSortOrder(int value)
{
    return checkedStoreRange(value, 0, 3);
}

// Fills only what the message carries: subcategories stays empty and parentName blank, so placing
// the node in the tree is left to the caller.
TStoreCategory convertStoreCategory(const marok::protobuf::protocol::StoreCategory& category)
{
    TStoreCategory record;
    record.name = storeMessageText(category.name());
    // The check sees the full int before the cast narrows it; cast first, 256 would wrap to 0 and
    // pass as a valid state.
    record.highlightState = quint8(checkedStoreHighlightState(category.state()));
    for (const std::string& identifier : category.image_identifiers())
        record.imageIdentifiers.push_back(storeMessageText(identifier));
    return record;
}

// Builds the whole offer in one pass. One bad enumeration value in a product, a quantity or the
// offer itself abandons the entire offer, whereas a bad reason index costs just that reason.
TStoreOfferData convertStoreOffer(const marok::protobuf::protocol::StoreOffer& offer,
                                  const google::protobuf::RepeatedPtrField<std::string>& reasonTable)
{
    TStoreOfferData record;
    for (const auto& product : offer.store_products())
        record.products.push_back(
            {storeMessageText(product.name()), marok::protocol::convertStoreVisualisation(product.visualisation())});
    for (const auto& configuration : offer.store_offer_quantity_configurations()) {
        TStoreOfferConfigurationData quantity;
        quantity.offerId = configuration.offer_id();
        quantity.quantity = configuration.quantity();
        quantity.price = configuration.price();
        quantity.basePrice = configuration.base_price();
        quantity.highlightState = checkedStoreHighlightState(configuration.highlight_state());
        quantity.canBeBought = configuration.can_be_bought();
        quantity.saleEnd = configuration.sale_valid_until();
        quantity.currency = marok::protocol::convertStoreCurrency(configuration.currency());
        // Reasons are looked up only for a quantity that cannot be bought; for a buyable one the
        // list stays empty even if the message names some.
        if (!quantity.canBeBought) {
            for (const quint32 index : configuration.disabled_reasons()) {
                // The signed table size is cast to match the unsigned index. With a table of 3
                // texts, 0 to 2 are looked up and 3 is skipped; an empty table skips every index.
                // The test also keeps the later int cast of the index within range.
                if (index >= quint32(reasonTable.size())) {
                    qWarning().noquote() << "Store offer" << quantity.offerId << "names disabled reason" << index
                                         << "of a table of" << reasonTable.size() << "; it is skipped";
                    // Later reasons are still read, so a quantity can end up not buyable with
                    // fewer reasons than the server named, or none.
                    continue;
                }
                quantity.disabledReasons.push_back(storeMessageText(reasonTable.Get(int(index))));
            }
        }
        record.quantityConfigurations.push_back(std::move(quantity));
    }
    record.name = storeMessageText(offer.name());
    record.visualisation = marok::protocol::convertStoreVisualisation(offer.visualisation());
    // Throws std::runtime_error outside 0 to 2, unlike the highlight states of the same offer,
    // which throw std::invalid_argument.
    record.tryOnMode = checkedStoreRange(offer.try_on(), 0, 2);
    record.filterTag = storeMessageText(offer.offer_text());
    record.popularity = offer.popularity();
    // The offer's date serves as its newness; TStoreOfferComparator puts the larger number first.
    record.newness = offer.date();
    record.needsUserConfiguration = offer.needs_user_configuration();
    return record;
}

// The conditions are copied as separate flags and not weighed here, so whether a transfer may go
// ahead is for the user of the record to decide. Target worlds keep the server's order, locked
// ones included.
TWorldTransferInformation convertWorldTransferInformation(
    const marok::protobuf::protocol::StoreServiceTypeCharacterWorldTransfer& transfer)
{
    TWorldTransferInformation information;
    information.expressTransfer = transfer.express_transfer();
    const auto& conditions = transfer.conditions();
    information.hasRedSkull = conditions.has_red_skull();
    information.hasBlackSkull = conditions.has_black_skull();
    information.isGuildLeader = conditions.is_guild_leader();
    information.isHouseOwner = conditions.is_house_owner();
    information.hasCoinOffers = conditions.has_coin_offers();
    for (const auto& world : transfer.world_transfer_target_worlds())
        information.targetWorlds.push_back({storeMessageText(world.world_name()), world.premium_world(),
                                            world.locked_for_transfer(),
                                            marok::protocol::convertWorldType(world.pvp_type())});
    return information;
}

marok::tournament::TTournamentInfoTicketConfigurationData convertRestrictedTicketConfiguration(
    const marok::protobuf::protocol::StoreServiceTypeRestrictedTournamentTicket& ticket)
{
    marok::tournament::TTournamentInfoTicketConfigurationData configuration;
    for (const std::string& region : ticket.regions())
        configuration.RestrictedRegions.insert(storeMessageText(region));
    // Each vocation goes through convertVocation before it is narrowed to quint8, so the
    // configuration holds converted values and not the protocol's numbers.
    for (const int vocation : ticket.vocations())
        configuration.Vocations.insert(quint8(marok::protocol::convertVocation(vocation)));
    for (const std::string& location : ticket.starting_locations())
        configuration.StartingLocations.insert(storeMessageText(location));
    return configuration;
}

TTransactionHistoryPage convertTransactionHistory(
    const marok::protobuf::protocol::GameserverMessageTransactionHistory& message)
{
    TTransactionHistoryPage page;
    page.currentPage = message.current_page();
    page.pageCount = message.page_count();
    for (const auto& entry : message.entries()) {
        TTransactionHistoryEntry record;
        record.transactionId = entry.transaction_id();
        record.time = entry.timestamp();
        // Checked as an int before narrowing, for the same reason as a category's state; 0 to 2
        // pass.
        record.historyType = quint8(checkedStoreInvalidArgumentRange(entry.history_type(), 2));
        record.amount = entry.amount();
        record.description = storeMessageText(entry.description());
        record.currency = marok::protocol::convertStoreCurrency(entry.currency());
        record.detailsAvailable = entry.details_available();
        page.entries.push_back(std::move(record));
    }
    return page;
}

TTransactionDetails convertTransactionDetails(
    const marok::protobuf::protocol::GameserverMessageTransactionDetails& message)
{
    TTransactionDetails details;
    details.transactionId = message.transaction_id();
    // After this check the type can only be 0 or 1, which is why the code below the single branch
    // needs no test of its own.
    details.transactionType = checkedStoreRange(message.type(), 0, 1);
    if (details.transactionType == TTransactionDetails::SINGLE_TRANSACTION) {
        const auto& single = message.single_transaction();
        details.single.date = single.date();
        details.single.description = storeMessageText(single.description());
        details.single.characterName = storeMessageText(single.character_name());
        // Widened with its sign: a sale is negative.
        details.single.coinBalanceChange = qint64(single.coin_balance_change());
        details.single.piecePrice = qint64(single.piece_price());
        details.single.goldBalanceChange = single.gold_balance_change();
        // Leaves multi at its defaults; in the other case single keeps its defaults. Readers must
        // look at transactionType first.
        return details;
    }
    const auto& multi = message.multi_transaction();
    details.multi.characterName = storeMessageText(multi.character_name());
    details.multi.totalCoins = multi.total_coins();
    details.multi.soldCoins = multi.sold_coins();
    details.multi.coinsRemainingInMarket = multi.coins_remaining_in_market();
    details.multi.piecePrice = qint64(multi.piece_price());
    details.multi.receivedGold = qint64(multi.received_gold());
    // The number of parts is known up front, so the vector allocates once. Parts are then built in
    // place, as TChildTransactionDetails has no default constructor to fill in afterwards.
    details.multi.childTransactions.reserve(std::size_t(multi.child_transaction_details_size()));
    for (const auto& child : multi.child_transaction_details())
        details.multi.childTransactions.emplace_back(child.date(), storeMessageText(child.description()),
                                                     checkedStoreRange(child.currency(), 0, 1), child.balance_change());
    return details;
}

}  // namespace marok::store
