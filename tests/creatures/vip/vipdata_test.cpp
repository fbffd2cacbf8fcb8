// The VIP records that lookups return when nothing is found, and the null test that tells them
// from real entries: every field but the group list counts.

#include "creatures/vipstorage.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using marok::creatures::TVipData;

TEST(VipData, IsNullComparesEveryFieldButTheGroups)
{
    EXPECT_TRUE(marok::creatures::emptyVipData().isNull());
    EXPECT_TRUE(TVipData().isNull());

    TVipData onlyGroups;
    onlyGroups.groups = {1, 2};
    EXPECT_TRUE(onlyGroups.isNull()) << "the group list is not compared";

    const std::vector<std::function<void(TVipData&)>> changes = {
        [](TVipData& data) { data.characterId = 7; },
        [](TVipData& data) { data.name = QStringLiteral("Ava"); },
        [](TVipData& data) { data.description = QStringLiteral("guild"); },
        [](TVipData& data) { data.icon = 3; },
        [](TVipData& data) { data.notifyOnLogin = true; },
        [](TVipData& data) { data.state = marok::creatures::VIP_STATE_ONLINE; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        TVipData data;
        changes[i](data);
        EXPECT_FALSE(data.isNull()) << "change " << i;
    }
}

TEST(VipData, NotFoundGroupIs255WithoutNameAndNotEditable)
{
    const marok::creatures::TVipGroup& group = marok::creatures::notFoundVipGroup();
    EXPECT_EQ(group.id, 255);
    EXPECT_TRUE(group.name.isEmpty());
    EXPECT_FALSE(group.editable);
}

}  // namespace
