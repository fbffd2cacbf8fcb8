// Messages on their own arena live as long as any pointer to them, and arenas that reuse
// freed blocks start from empty messages.
#include "protocol/arenaenvelope.h"

#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"

#include <gtest/gtest.h>

using marok::protobuf::protocol::MapField;

namespace {

// Far more than the largest arena block, so that the message spans many blocks.
constexpr int INSTANCE_COUNT = 20000;

std::shared_ptr<MapField> bigField(quint32 firstTypeId)
{
    auto pField = marok::protocol::makeArenaMessage<MapField>();
    for (int i = 0; i < INSTANCE_COUNT; ++i)
        pField->add_appearance_instances()->set_type_id(firstTypeId + quint32(i));
    return pField;
}

void expectBigField(const MapField& field, quint32 firstTypeId)
{
    ASSERT_EQ(field.appearance_instances_size(), INSTANCE_COUNT);
    for (int i = 0; i < INSTANCE_COUNT; ++i)
        ASSERT_EQ(field.appearance_instances(i).type_id(), firstTypeId + quint32(i)) << i;
}

}  // namespace

TEST(ArenaMessages, LiveAsLongAsAnyPointerAndStartEmptyOnReusedBlocks)
{
    std::shared_ptr<MapField> pKept;
    {
        const std::shared_ptr<MapField> pField = bigField(1);
        pKept = pField;
    }
    expectBigField(*pKept, 1);
    pKept.reset();

    for (quint32 round = 0; round < 3; ++round) {
        auto pFresh = marok::protocol::makeArenaMessage<MapField>();
        EXPECT_EQ(pFresh->appearance_instances_size(), 0);
        EXPECT_FALSE(pFresh->has_skip_count());
        const std::shared_ptr<MapField> pField = bigField(100 * round);
        expectBigField(*pField, 100 * round);
    }
}

TEST(ArenaMessages, PartsCopiedOutOutliveTheArena)
{
    MapField copy;
    {
        const std::shared_ptr<MapField> pField = bigField(7);
        copy = std::move(*pField);
    }
    expectBigField(copy, 7);
}
