// The cyclopedia's number fields: the bid limit of the houses tab's bid form and the gold donated
// to an area of the map tab, each confirmed before it goes out, and the own loot value of the item
// info tab, which counts as it is typed.
#include "fixturefield.h"
#include "housestabfixture.h"
#include "iteminfotabfixture.h"
#include "maptabfixture.h"

namespace marok::gamewindow::test::numberfields {

namespace {

// Eleven digits, as many as the bid and the price fields take.
constexpr qint64 MOST_BID = 99999999999;
// Nine digits, as many as the donation field takes.
constexpr qint64 MOST_DONATION = 999999999;
// Nine digits, as many as the own value field takes.
constexpr qint64 MOST_LOOT_VALUE = 999999999;

// The number `skipped` words after `lead` in the first request line that begins with it.
std::optional<qint64> numberInRequest(const QStringList& lines, const QString& lead, int skipped = 0)
{
    for (const QString& line : lines) {
        if (line.startsWith(lead))
            return line.mid(lead.size()).section(QLatin1Char(' '), skipped, skipped).toLongLong();
    }
    return std::nullopt;
}

// A field of a tab whose act the tab confirms first: the player says YES, and the number is read
// from the request that went.
template <class TFixture>
class TConfirmedField : public TFixtureField<TFixture>
{
public:
    QString shownText() override { return textOf(this->field()); }
    marok::gamewindow::test::TCyclopediaRequests& requests() { return *this->m_pRequests; }

protected:
    // The number `skipped` words after `lead` in what went while `act` ran and YES was said.
    std::optional<qint64> numberSentAfterYes(const std::function<void()>& act, const QString& lead, int skipped = 0)
    {
        marok::gamewindow::TMessageDialogController& confirmation = this->tab().confirmDialog();
        requests().take();
        act();
        if (dialogShows(confirmation))
            this->playerClicks(marok::test::findItemNamed(confirmation.dialogItem(), QStringLiteral("button0")));
        return numberInRequest(requests().take(), lead, skipped);
    }
};

// A field in the action form of one house of the houses tab, which the form's action opens.
class THouseFormField : public TConfirmedField<HousesTabTest>
{
public:
    THouseFormField(quint32 houseId, int action, const char* fieldName)
        : m_houseId(houseId)
        , m_actionName(QStringLiteral("houseAction%1").arg(action))
        , m_fieldName(QString::fromLatin1(fieldName))
    {
    }

    bool setUp() override
    {
        if (!TConfirmedField::setUp())
            return false;
        sendHouses();
        CyclopediaDialogTest::open(TCyclopediaDialogController::OPEN_HOUSES, m_houseId);
        return QTest::qWaitFor([this] { return item(m_actionName) != nullptr; }, marok::test::waitLimitMilliseconds());
    }

    void open() override
    {
        if (!item(QStringLiteral("houseActionForm"))->isVisible()) {
            playerClicks(item(m_actionName));
            fillForm();
        }
        ASSERT_TRUE(item(QStringLiteral("houseActionForm"))->isVisible());
    }
    QQuickItem* field() override { return item(m_fieldName); }
    QQuickItem* actButton() override { return item(QStringLiteral("formConfirm")); }

protected:
    // What the form needs besides the field, once it has opened.
    virtual void fillForm() { }

private:
    quint32 m_houseId;
    QString m_actionName;
    QString m_fieldName;
};

// The bid form of 1001 "Lantern Row 1" in Harbour, which is auctioned.
class THouseBidField : public THouseFormField
{
public:
    THouseBidField()
        : THouseFormField(1001, 1, "bidLimitField")
    {
    }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        // The bid's request: its action, the house, then the limit.
        return numberSentAfterYes(act, QStringLiteral("house 1 1001 "));
    }
};

// The transfer price in the transfer form of the character's own house 1002 "Old Granary", a guild
// hall, to Ann, on the first day the form offers.
class THouseTransferPriceField : public THouseFormField
{
public:
    THouseTransferPriceField()
        : THouseFormField(1002, 3, "transferPriceField")
    {
    }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        // The transfer's request: its action, the house, the date, then the price and the owner.
        return numberSentAfterYes(act, QStringLiteral("house 3 1002 "), 1);
    }

protected:
    void fillForm() override
    {
        playerClicks(item(QStringLiteral("newOwnerField")));
        playerPresses(Qt::Key_A, Qt::ControlModifier);
        playerTypes(QStringLiteral("Ann"));
        // The form keeps what it held when it was open last.
        if (!item(QStringLiteral("guildHallRead"))->property("checked").toBool())
            playerClicks(item(QStringLiteral("guildHallRead")));
    }
};

// The donation of area 1 "Harbour", chosen on the map.
class TAreaDonationField : public TConfirmedField<MapTabTest>
{
public:
    bool setUp() override
    {
        if (!TConfirmedField::setUp())
            return false;
        sendMapData();
        showMap();
        tab().selectArea(1);
        return QTest::qWaitFor([this] { return item(QStringLiteral("donationField")) != nullptr; },
                               marok::test::waitLimitMilliseconds());
    }

    void open() override { ASSERT_TRUE(field()->isVisible()); }
    QQuickItem* field() override { return item(QStringLiteral("donationField")); }
    QQuickItem* actButton() override { return item(QStringLiteral("donateButton")); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        return numberSentAfterYes(act, QStringLiteral("donate 1 "));
    }
};

// The own value of the pelt for a premium player: each typed digit is the value, so the click
// that ends the typing goes to the item's loot value frame beside it.
class TOwnLootValueField : public TFixtureField<ItemInfoTabTest>
{
public:
    bool setUp() override
    {
        if (!TFixtureField::setUp())
            return false;
        CyclopediaDialogTest::open(0);
        playerClicks(item(QStringLiteral("category%1").arg(CREATURE_PRODUCTS)));
        playerClicks(item(QStringLiteral("item%1_0").arg(BEAST_PELT)));
        setPremium(true);
        return tab().selectedAppearanceTypeId() == BEAST_PELT;
    }

    void open() override { ASSERT_TRUE(field()->isEnabled()); }
    QQuickItem* field() override { return item(QStringLiteral("customValueField")); }
    QString shownText() override { return textOf(field()); }
    QQuickItem* actButton() override { return item(QStringLiteral("lootValueFrame")); }

    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool) override
    {
        act();
        return m_services.pItemPriceStorage->getCustomSalePrice(BEAST_PELT);
    }
};

}  // namespace

std::vector<TFieldKind> cyclopediaFields()
{
    return {
        {"HouseBidLimit", 1, MOST_BID, [] { return std::make_unique<THouseBidField>(); }},
        {"HouseTransferPrice", 0, MOST_BID, [] { return std::make_unique<THouseTransferPriceField>(); }},
        {"MapAreaDonation", 1, MOST_DONATION, [] { return std::make_unique<TAreaDonationField>(); }},
        {"ItemOwnLootValue", 0, MOST_LOOT_VALUE, [] { return std::make_unique<TOwnLootValueField>(); }},
    };
}

}  // namespace marok::gamewindow::test::numberfields
