// The details of one coin transaction: what a fresh record reads, what the server's message
// becomes, and that a copy stands on its own.
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "store/storemessageconversion.h"
#include "store/storerecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace transactiondetails_test {

using marok::store::TTransactionDetails;
namespace mpp = marok::protobuf::protocol;

// Checks the record of one transaction in three stages: its defaults, its conversion from a
// protobuf message, and its copying. The record has a single and a multi part side by side, and
// the type tells which one was filled; the other keeps its defaults. One message is built inline
// for the single case, while multiTransactionMessage builds the multi case with a chosen number of
// children. The expectations repeat the formulas of that builder, so the two have to be changed
// together.
TEST(TransactionDetailsRecord, AFreshRecordIsAnEmptySingleTransaction)
{
    const TTransactionDetails details;
    EXPECT_EQ(details.transactionId, 0U);
    // The type is already the single one before anything is filled in, so it does not tell a fresh
    // record from a converted sale.
    EXPECT_EQ(details.transactionType, TTransactionDetails::SINGLE_TRANSACTION);
    EXPECT_EQ(details.single.date, 0U);
    EXPECT_TRUE(details.single.description.isEmpty());
    EXPECT_TRUE(details.single.characterName.isEmpty());
    EXPECT_EQ(details.single.coinBalanceChange, 0);
    EXPECT_EQ(details.single.piecePrice, 0);
    EXPECT_EQ(details.single.goldBalanceChange, 0);
    EXPECT_TRUE(details.multi.characterName.isEmpty());
    // One sum stands for three checks. The amounts are compared as unsigned, so a small value left
    // in one is not cancelled by another.
    EXPECT_EQ(details.multi.totalCoins + details.multi.soldCoins + details.multi.coinsRemainingInMarket, 0U);
    EXPECT_EQ(details.multi.piecePrice, 0);
    EXPECT_EQ(details.multi.receivedGold, 0);
    EXPECT_TRUE(details.multi.childTransactions.empty());
}

TEST(TransactionDetailsConversion, ASaleKeepsItsSignAndLeavesTheMultiPartEmpty)
{
    mpp::GameserverMessageTransactionDetails message;
    message.set_transaction_id(77);
    message.set_type(mpp::SINGLE_TRANSACTION);
    // The message owns the part behind this pointer, so it is valid as long as the message lives.
    auto* pSingle = message.mutable_single_transaction();
    pSingle->set_date(1700000000);
    pSingle->set_description("Sold coins");
    pSingle->set_character_name("Ilsa Varn");
    pSingle->set_coin_balance_change(-250);
    // Above the signed 32-bit limit of 2147483647. Squeezed into such a type it would read
    // -94967296.
    pSingle->set_piece_price(4200000000ULL);
    // The cast comes before the shift because an int cannot be shifted by 40. The result,
    // -1099511627776, has 32 zero low bits, so a cut to 32 bits would show up as 0.
    pSingle->set_gold_balance_change(-(qint64(1) << 40));

    const TTransactionDetails details = marok::store::convertTransactionDetails(message);
    EXPECT_EQ(details.transactionId, 77U);
    EXPECT_EQ(details.transactionType, TTransactionDetails::SINGLE_TRANSACTION);
    EXPECT_EQ(details.single.date, 1700000000U);
    EXPECT_EQ(details.single.description, QStringLiteral("Sold coins"));
    EXPECT_EQ(details.single.characterName, QStringLiteral("Ilsa Varn"));
    EXPECT_EQ(details.single.coinBalanceChange, qint64(-250));
    EXPECT_EQ(details.single.piecePrice, qint64(4200000000LL));
    EXPECT_EQ(details.single.goldBalanceChange, -(qint64(1) << 40));
    EXPECT_TRUE(details.multi.childTransactions.empty());
    EXPECT_TRUE(details.multi.characterName.isEmpty());
}

// Builds amounts that agree with each other: 600 sold and 400 left make 1000, and 600 at 35000
// give 21000000. No transaction id is set.
mpp::GameserverMessageTransactionDetails multiTransactionMessage(int childCount)
{
    mpp::GameserverMessageTransactionDetails message;
    message.set_type(mpp::MULTI_TRANSACTION);
    auto* pMulti = message.mutable_multi_transaction();
    pMulti->set_character_name("Ilsa Varn");
    pMulti->set_total_coins(1000);
    pMulti->set_sold_coins(600);
    pMulti->set_coins_remaining_in_market(400);
    pMulti->set_piece_price(35000);
    pMulti->set_received_gold(21000000);
    for (int index = 0; index < childCount; ++index) {
        auto* pChild = pMulti->add_child_transaction_details();
        // Dates fall as the index rises: with three children the offsets are 180, 120 and 60
        // seconds. Sorting by date would therefore reverse the list and be noticed.
        pChild->set_date(1700000000 + 60 * (childCount - index));
        pChild->set_description("part " + std::to_string(index));
        pChild->set_currency(index % 2 == 0 ? mpp::GOLD : mpp::MAROK_COINS);
        // Even children are gold with a gain, odd ones coins with a loss. Three children give
        // 35000, -2 and 105000, so both signs go through the conversion.
        pChild->set_balance_change(index % 2 == 0 ? 35000 * (index + 1) : -(index + 1));
    }
    return message;
}

TEST(TransactionDetailsConversion, ChildrenKeepTheServersOrderAndNoneGiveAnEmptyList)
{
    const TTransactionDetails withChildren = marok::store::convertTransactionDetails(multiTransactionMessage(3));
    EXPECT_EQ(withChildren.transactionType, TTransactionDetails::MULTI_TRANSACTION);
    EXPECT_EQ(withChildren.multi.characterName, QStringLiteral("Ilsa Varn"));
    EXPECT_EQ(withChildren.multi.totalCoins, 1000U);
    EXPECT_EQ(withChildren.multi.soldCoins, 600U);
    EXPECT_EQ(withChildren.multi.coinsRemainingInMarket, 400U);
    EXPECT_EQ(withChildren.multi.piecePrice, 35000);
    EXPECT_EQ(withChildren.multi.receivedGold, 21000000);
    // An ASSERT, because the loop below indexes the list and must not run past a shorter one.
    ASSERT_EQ(withChildren.multi.childTransactions.size(), 3U);
    // Newest first, as the server sent them: the dates are not sorted.
    for (int index = 0; index < 3; ++index) {
        const auto& child = withChildren.multi.childTransactions[std::size_t(index)];
        EXPECT_EQ(child.description, QStringLiteral("part %1").arg(index));
        EXPECT_EQ(child.date, quint32(1700000000 + 60 * (3 - index)));
        // The record holds the currency as a plain number, 1 for a gold child and 0 for a coin
        // child. The literals are written out so that a change of these numbers fails here.
        EXPECT_EQ(child.currency, index % 2 == 0 ? 1 : 0);
        EXPECT_EQ(child.balanceChange, index % 2 == 0 ? 35000 * (index + 1) : -(index + 1));
    }
    EXPECT_TRUE(withChildren.single.description.isEmpty()) << "the single part keeps its defaults";

    // With no children the builder's loop does not run, and the multi part is still converted,
    // with an empty list.
    EXPECT_TRUE(marok::store::convertTransactionDetails(multiTransactionMessage(0)).multi.childTransactions.empty());
}

TEST(TransactionDetailsRecord, ACopyOutlivesItsSource)
{
    // Held on the heap so that the source can be destroyed before the copy is read.
    auto pSource = std::make_unique<TTransactionDetails>(
        marok::store::convertTransactionDetails(multiTransactionMessage(2)));
    const TTransactionDetails copy = *pSource;
    // From here on the source is gone. A copy that merely pointed into it would now read freed
    // memory, while one with its own strings and children still gives the right texts.
    pSource.reset();
    EXPECT_EQ(copy.multi.characterName, QStringLiteral("Ilsa Varn"));
    ASSERT_EQ(copy.multi.childTransactions.size(), 2U);
    EXPECT_EQ(copy.multi.childTransactions[1].description, QStringLiteral("part 1"));
}

}  // namespace transactiondetails_test
