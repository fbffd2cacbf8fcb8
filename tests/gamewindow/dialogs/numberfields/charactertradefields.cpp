// The character auction's minimum bid, at least 500 here; Next on the configuration step checks
// the auction with the server, which carries the bid.
#include "charactertradedialogfixture.h"
#include "fixturefield.h"

#include <limits>

namespace marok::gamewindow::test::numberfields {

namespace {

constexpr qint64 LOWEST_BID = 500;

class TMinimumBidField : public TFixtureField<CharacterTradeDialogTest>
{
public:
    bool setUp() override
    {
        m_pEventFilterManager = makeClientEventFilterManager();
        if (!TFixtureField::setUp())
            return false;
        CharacterTradeDialogTest::open();
        arriveBaseData(quint32(LOWEST_BID));
        arriveHighlights();
        return true;
    }

    void open() override
    {
        QQuickItem* pDialog = dialog().dialogItem();
        ASSERT_NE(pDialog, nullptr);
        // From the conditions on, or back from the check of the last row.
        const int configuration = pDialog->property("stepConfiguration").toInt();
        const int step = pDialog->property("step").toInt();
        if (step < configuration)
            playerClicks(item(QStringLiteral("nextButton")));
        else if (step > configuration)
            playerClicks(item(QStringLiteral("previousButton")));
        ASSERT_EQ(pDialog->property("step").toInt(), configuration);
    }
    QQuickItem* field() override { return item(QStringLiteral("minimumBidField")); }
    QString shownText() override { return textOf(field()); }
    QQuickItem* actButton() override { return item(QStringLiteral("nextButton")); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        // The check's body: the end's time stamp, then the bid's four bytes.
        const QString check = QStringLiteral("7602");
        for (const QString& body : sentDuring(act)) {
            if (body.startsWith(check))
                return littleEndianNumber(body.mid(check.size()), 4, 4);
        }
        return std::nullopt;
    }
};

}  // namespace

std::vector<TFieldKind> characterTradeFields()
{
    return {{"CharacterAuctionMinimumBid", LOWEST_BID, std::numeric_limits<qint32>::max(),
             [] { return std::make_unique<TMinimumBidField>(); }}};
}

}  // namespace marok::gamewindow::test::numberfields
