// Messages on their own arena live as long as any pointer to them, and arenas that reuse
// freed blocks or a dropped message's arena start from empty messages.
#include "protocol/arenaenvelope.h"

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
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

TEST(ArenaMessagePool, ReusesOnlyDroppedMessagesAndHandsThemOutEmpty)
{
    using marok::protobuf::protocol::GameserverMessage;
    using marok::protobuf::protocol::GameserverMessageTalk;
    using marok::protobuf::protocol::GameserverMessageUnknown;
    std::shared_ptr<GameserverMessage> pHeld;
    {
        marok::protocol::TArenaMessagePool<GameserverMessage> pool;
        auto pFirst = pool.make();
        pFirst->set_type(marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
        pFirst->mutable_meta_data()->set_sequence_number(7);
        pFirst->MutableExtension(GameserverMessageUnknown::extension)->set_opcode(0xFE);
        const GameserverMessage* pFirstAddress = pFirst.get();
        pFirst.reset();

        // The dropped one comes back as new: no type, metadata or body of the message before.
        auto pSecond = pool.make();
        EXPECT_EQ(pSecond.get(), pFirstAddress);
        EXPECT_FALSE(pSecond->has_type());
        EXPECT_FALSE(pSecond->has_meta_data());
        EXPECT_FALSE(pSecond->HasExtension(GameserverMessageUnknown::extension));

        // A message still held is never handed out again.
        pSecond->mutable_meta_data()->set_sequence_number(9);
        auto pThird = pool.make();
        EXPECT_NE(pThird.get(), pSecond.get());
        pThird->mutable_meta_data()->set_sequence_number(10);
        EXPECT_EQ(pSecond->meta_data().sequence_number(), 9u);

        // A message that outgrew the largest block is not kept; one of any size comes out empty.
        pThird.reset();
        auto pLarge = pool.make();
        pLarge->MutableExtension(GameserverMessageTalk::extension)->set_text(std::string(200000, 'x'));
        pLarge.reset();
        EXPECT_FALSE(pool.make()->HasExtension(GameserverMessageTalk::extension));
        pHeld = std::move(pSecond);
    }
    // The pool is gone; the message held past it still lives and is freed by its last pointer.
    EXPECT_EQ(pHeld->meta_data().sequence_number(), 9u);
    pHeld.reset();
}
