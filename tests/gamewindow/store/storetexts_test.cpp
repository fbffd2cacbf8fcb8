// The store's computed texts: sale notes and badges, history amounts, pages, placeholders, and
// server texts that must stay text.
#include "gamewindow/store/qmlstorehistory.h"
#include "gamewindow/store/qmlstoreobjects.h"
#include "gamewindow/store/qmlstoreoffer.h"
#include "gamewindow/store/storetexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTranslator>

#include <gtest/gtest.h>

namespace storetexts_test {

using marok::store::TStoreOfferConfigurationData;

// Shows each text id with its arguments, so that the tests see which text was chosen and with
// what; the placeholder of "premium" gets a real template.
class TStoreTextIds : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QByteArray id(sourceText);
        // Tested before the prefix below, which this id matches as well.
        if (id == "store_description_placeholder_premium")
            return QStringLiteral("%1 days of premium");
        // A null string stands for a placeholder without a translation; the "{nothing|1}" case
        // depends on it.
        if (id.startsWith("store_description_placeholder_"))
            return QString();
        // All seven arguments are laid out in order, so a swapped or absent one shows up in the
        // compared string.
        if (id == "store_offer_sale_description")
            return QStringLiteral("[sale %1 %2 %3 -%4% %5 %6 x%7]");
        if (id == "store_offer_sale_short")
            return QStringLiteral("-%1% ");
        // A text that is used without an argument keeps its literal "(%1)", which makes the
        // absence of an argument visible too.
        return QString::fromLatin1(id) + QStringLiteral("(%1)");
    }
    bool isEmpty() const override { return false; }
};

class StoreTexts : public ::testing::Test
{
protected:
    void SetUp() override { QCoreApplication::installTranslator(&m_translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&m_translator); }

    // `secondsLeft` counts from the moment of the call, and a negative value would give a sale
    // that is already over. The quantity of 3 is what later appears as "x3".
    static TStoreOfferConfigurationData saleQuantity(quint32 price, quint32 basePrice, int state, qint64 secondsLeft)
    {
        TStoreOfferConfigurationData quantity;
        quantity.offerId = 77;
        quantity.quantity = 3;
        quantity.price = price;
        quantity.basePrice = basePrice;
        quantity.highlightState = state;
        quantity.canBeBought = true;
        quantity.saleEnd = quint32(QDateTime::currentSecsSinceEpoch() + secondsLeft);
        return quantity;
    }

    TStoreTextIds m_translator;
};

TEST_F(StoreTexts, SaleNotesAndBadges)
{
    // 190800 seconds. The five extra hours keep the result at two whole days even if some seconds
    // pass between building the quantity and reading the clock.
    const qint64 twoDaysFiveHours = 2 * 86400 + 5 * 3600;
    const auto onSale = saleQuantity(75, 100, 2, twoDaysFiveHours);
    EXPECT_TRUE(marok::store::isStoreQuantityOnSale(onSale));
    // 75 instead of 100 saves 25 of 100, so 25 percent.
    EXPECT_EQ(marok::store::storeDiscountPercent(onSale), 25);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(marok::store::storeRemainingSaleTimeLong(onSale.saleEnd, now),
              QStringLiteral("store_offer_sale_timed_day_plural(2)"));
    // The expected "(%1)" is literal: the short minutes text is chosen without being given a
    // number.
    EXPECT_EQ(marok::store::storeRemainingSaleTimeShort(quint32(now + 30 * 60), now),
              QStringLiteral("store_offer_sale_timed_minutes_short(%1)"));
    // One second after the end the text is empty, not a negative time.
    EXPECT_TRUE(marok::store::storeRemainingSaleTimeShort(quint32(now - 1), now).isEmpty());
    EXPECT_EQ(marok::store::storeSaleTextShort(onSale, now),
              QStringLiteral("-25% store_offer_sale_timed_day_short(2)"));

    // State and end date equal those of the quantity on sale; only the price, now the same as the
    // base price, stops it from counting as a sale.
    const auto fullPrice = saleQuantity(100, 100, 2, twoDaysFiveHours);
    EXPECT_FALSE(marok::store::isStoreQuantityOnSale(fullPrice));
    EXPECT_TRUE(marok::store::storeSaleTextShort(fullPrice, now).isEmpty());

    marok::store::TStoreOfferData offer;
    offer.name = "<b>Mana</b>";
    offer.quantityConfigurations = {onSale, fullPrice};
    const marok::store::TQmlStoreOffer qmlOffer(offer, nullptr);
    // The %1 in the expected string is filled with the date by the same function the offer's text
    // is compared through, so the test does not depend on the machine's date format.
    EXPECT_EQ(qmlOffer.getDescription(),
              QStringLiteral("[sale %1 store_offer_sale_timed_day_plural(2) store_coin_amount_plural(75) -25% "
                             "store_coin_amount_plural(100) &lt;b&gt;Mana&lt;/b&gt; x3]")
                  .arg(marok::store::storeDateText(onSale.saleEnd)))
        << "one note for the one quantity on sale, the name as text";
    EXPECT_TRUE(qmlOffer.canBeBought());
    EXPECT_FALSE(qmlOffer.oneOrMoreQuantitiesDisabled());
}

TEST_F(StoreTexts, HistoryAmountsAndPages)
{
    // For type 0 the sign of the amount decides between negative and positive. Types 1 and 2 share
    // one transaction type whatever the sign, and differ only in the text around the amount.
    const struct
    {
        const char* name;
        quint8 historyType;
        qint64 amount;
        QString changeText;
        int transactionType;
    } entries[] = {
        {"spent", 0, -250, "-250", marok::store::TQmlTransactionHistoryEntry::TRANSACTION_TYPE_NEGATIVE},
        {"earned", 0, 1500, "+1,500", marok::store::TQmlTransactionHistoryEntry::TRANSACTION_TYPE_POSITIVE},
        {"gift", 1, -40, "store_transaction_gift(-40)",
         marok::store::TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND},
        {"refund", 2, 40, "store_transaction_refund(+40)",
         marok::store::TQmlTransactionHistoryEntry::TRANSACTION_TYPE_GIFT_OR_REFUND},
    };
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.name);
        marok::store::TTransactionHistoryEntry record;
        record.historyType = entry.historyType;
        record.amount = entry.amount;
        record.description = "<img src=x>";
        const marok::store::TQmlTransactionHistoryEntry qmlEntry(record);
        EXPECT_EQ(qmlEntry.getChangeText(), entry.changeText);
        EXPECT_EQ(int(qmlEntry.getTransactionType()), entry.transactionType);
        EXPECT_EQ(qmlEntry.getDescription(), QStringLiteral("&lt;img src=x&gt;"));
    }

    // Pages count from zero, so page 2 of 3 is the last. The row with a count of 0 matters because
    // the fields are unsigned: 0 - 1 would wrap to 4294967295 and make a next page seem to exist.
    const struct
    {
        quint32 current;
        quint32 count;
        bool next;
        bool previous;
    } pages[] = {{0, 1, false, false}, {0, 0, false, false}, {0, 3, true, false}, {2, 3, false, true}};
    for (const auto& page : pages) {
        SCOPED_TRACE(testing::Message() << "page " << page.current << " of " << page.count);
        marok::store::TTransactionHistoryPage record;
        record.currentPage = page.current;
        record.pageCount = page.count;
        const marok::store::TQmlStoreTransactionHistoryPage qmlPage(record);
        EXPECT_EQ(qmlPage.canLoadNextPage(), page.next);
        EXPECT_EQ(qmlPage.canLoadPreviousPage(), page.previous);
    }
}

// In the third case only the inner "{premium|1}" is replaced, by "1 days of premium". The result
// again has the form of a placeholder, "{premium|1 days of premium}", and must stay as it is.
TEST_F(StoreTexts, PlaceholdersAreFilledOnceAndServerTextsStayText)
{
    const struct
    {
        const char* name;
        QString text;
        QString expected;
    } cases[] = {
        {"known key with argument", "{premium|30}\nline", "30 days of premium<br/>line"},
        {"unknown key stays", "{nothing|1} and {premium|7}", "{nothing|1} and 7 days of premium"},
        {"argument that looks like a placeholder is not scanned again", "{premium|{premium|1}}",
         "{premium|1 days of premium}"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(marok::store::replaceStorePlaceholders(entry.text), entry.expected);
    }

    TStoreOfferConfigurationData blocked;
    // The reason holds both markup and a line break: the markup comes out escaped while the <br/>
    // made from the break does not, so escaping has to happen before the break is replaced.
    blocked.disabledReasons = {"<img src=x>\nnot yet"};
    const marok::store::TQmlStoreOfferQuantityConfiguration quantity(blocked);
    EXPECT_EQ(quantity.getDisabledReasons(), QStringList{"&lt;img src=x&gt;<br/>not yet"});
}

}  // namespace storetexts_test
