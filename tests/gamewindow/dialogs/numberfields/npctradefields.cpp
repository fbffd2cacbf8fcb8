// The NPC trade's amount over the live trade with Dara, who sells Ayla at most 28 helms.
#include "fixturefield.h"
#include "serverbodies.h"
#include "tradelivefixture.h"

#include "gamewindow/npctrade/npctradecontroller.h"

namespace marok::gamewindow::test::numberfields {

namespace {

// Too small for the table's five-digit and group-separator cases, so the rows type 1, 28, 29 and
// 0, each with and without Return.
constexpr qint64 MOST_HELMS = 28;

class TNpcTradeAmountField : public TFixtureField<TradeLiveViewTest>
{
public:
    bool setUp() override
    {
        if (!TFixtureField::setUp())
            return false;
        const bool opened = QTest::qWaitFor([&] { return trade() != nullptr; }, marok::test::waitLimitMilliseconds());
        EXPECT_TRUE(opened) << "the NPC trade did not open";
        // The && keeps trade() from being dereferenced when the wait ran out and it is still null.
        return opened && waitForItem(*trade(), QStringLiteral("npcTradeGood_130")) != nullptr;
    }

    void open() override { playerClicks(widgetItem("npcTradeGood_130")); }
    QQuickItem* field() override { return widgetItem("npcTradeAmountField"); }
    QString shownText() override { return textOf(field()); }
    QQuickItem* actButton() override { return widgetItem("npcTradeOkButton"); }

    // Offset 3 counts from after the opcode, in bytes, not hex digits: an amount of 28 arrives
    // there as 1c00 and reads as 0 * 256 + 28.
    std::optional<qint64> valueSentBy(const std::function<void()>& act, bool waitForIt) override
    {
        // The purchase body: the helm's type and subtype, then the amount's two bytes.
        return littleEndianInBodySentBy(m_server, act, waitForIt, QStringLiteral("7a"), 3, 2);
    }

private:
    // Looked up anew on each call; null while the widget is absent or of another type.
    TNPCTradeController* trade() const
    {
        return qobject_cast<TNPCTradeController*>(m_pWidgets->serverWidget(SERVER_WIDGET_NPC_TRADE));
    }
    QQuickItem* widgetItem(const char* objectName) const
    {
        // Without a trade this gives null, which the test's assertions on field() and actButton()
        // report.
        return trade() != nullptr ? findItem(trade()->getWidgetQuickItem(), QString::fromLatin1(objectName)) : nullptr;
    }
};

}  // namespace

std::vector<TFieldKind> npcTradeFields()
{
    // The rows share one fixture, so open() selects the good again before each.
    return {{"NpcTradeAmount", 1, MOST_HELMS, [] { return std::make_unique<TNpcTradeAmountField>(); }}};
}

}  // namespace marok::gamewindow::test::numberfields
