// One item-list entry: its count texts, its tooltip and its place in the list.
#include "container/qmlitemslotdata.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using marok::container::TQMLItemSlotData;

// The same number serves as both type IDs, so these tests do not tell the two apart.
std::unique_ptr<TQMLItemSlotData> makeSlot(quint16 typeId, qint32 count, const QString& name)
{
    auto pSlot = std::make_unique<TQMLItemSlotData>();
    pSlot->setTypeIDs(typeId, typeId);
    pSlot->setCount(count);
    pSlot->setName(name);
    return pSlot;
}

TEST(ItemSlotData, CountsAndTooltip)
{
    struct TCase
    {
        qint32 count;
        QString name;
        int cumulative;
        QString tooltip;
    };
    // The cumulative count stops at 255, while the tooltip keeps the full number: 1500 gives 255
    // and the text 1,500x with a thousands separator. The rows 255 and 300 lie on either side of
    // that limit. Without a name there is no tooltip at all, whatever the count.
    const TCase CASES[] = {
        {1500, QStringLiteral("gold coin"), 255, QStringLiteral("1,500x gold coin")},
        {1500, QString(), 255, QString()},
        {300, QStringLiteral("arrow"), 255, QStringLiteral("300x arrow")},
        {255, QStringLiteral("arrow"), 255, QStringLiteral("255x arrow")},
        {1, QStringLiteral("<b>shield</b>"), 1, QStringLiteral("1x <b>shield</b>")},
    };
    for (const auto& c : CASES) {
        const auto pSlot = makeSlot(3031, c.count, c.name);
        EXPECT_EQ(pSlot->getCumulativeCount(), c.cumulative) << c.count;
        EXPECT_EQ(pSlot->getTooltipString(), c.tooltip) << c.count;
    }
}

TEST(ItemSlotData, NamesEqualButForCaseOrderByTypeID)
{
    // The names are compared without case first, so sword and Sword tie and the lower type ID, 10,
    // goes ahead of 20. Axe has the highest ID, 99, and still comes first, because the ID only
    // breaks ties. No entry is less than itself, as sorting requires.
    const auto pLowerHigh = makeSlot(20, 1, QStringLiteral("sword"));
    const auto pUpperLow = makeSlot(10, 1, QStringLiteral("Sword"));
    const auto pAxe = makeSlot(99, 1, QStringLiteral("Axe"));
    EXPECT_TRUE(marok::container::itemSlotDataLess(pUpperLow.get(), pLowerHigh.get()));
    EXPECT_FALSE(marok::container::itemSlotDataLess(pLowerHigh.get(), pUpperLow.get()));
    EXPECT_TRUE(marok::container::itemSlotDataLess(pAxe.get(), pUpperLow.get()));
    EXPECT_FALSE(marok::container::itemSlotDataLess(pUpperLow.get(), pUpperLow.get()));
}

}  // namespace
