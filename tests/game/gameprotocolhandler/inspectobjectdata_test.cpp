// The inspection record made field by field.
#include "game/inspectobjectdata.h"

#include <gtest/gtest.h>

namespace inspectobjectdata_test {

using marok::gamewindow::TInspectObjectData;

// Each argument has a distinct value, so mixing up two fields of the same type, such as name and
// count text, would fail.
TEST(InspectObjectData, TheConstructorCopiesEveryFieldInOrder)
{
    const std::vector<std::pair<QString, QString>> details{{QStringLiteral("Armor"), QStringLiteral("8")},
                                                           {QStringLiteral("Weight"), QStringLiteral("42.00 oz")}};
    // A typed null pointer; the record accepts it and keeps it as null.
    const auto pAppearance = std::shared_ptr<marok::appearances::TAppearanceInstance>();
    const TInspectObjectData record(QStringLiteral("rusty helm"), 1, details, pAppearance, QStringLiteral("2"), {4, 9});
    EXPECT_EQ(record.name, QStringLiteral("rusty helm"));
    EXPECT_EQ(record.inventoryPosition, 1);
    EXPECT_EQ(record.details, details);
    EXPECT_EQ(record.appearanceInstance, nullptr);
    EXPECT_EQ(record.countText, QStringLiteral("2"));
    EXPECT_EQ(record.values, (std::vector<quint32>{4, 9}));

    const TInspectObjectData empty(QString(), TInspectObjectData::NO_INVENTORY_POSITION, {}, nullptr, QString(), {});
    EXPECT_TRUE(empty.details.empty());
    EXPECT_TRUE(empty.values.empty());
    // A default record must carry the marker for no position and not 0 or a leftover value, so
    // that it is never taken for an item in a slot.
    EXPECT_EQ(TInspectObjectData().inventoryPosition, TInspectObjectData::NO_INVENTORY_POSITION);
}

}  // namespace inspectobjectdata_test
