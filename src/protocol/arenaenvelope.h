#pragma once

#include "protocol/arenablockpool.h"

#include <google/protobuf/arena.h>

#include <cstddef>
#include <memory>

namespace marok::protocol {

namespace detail {

// One allocation holds the arena, its first block and the message. A message and everything
// in it come from the arena, so a full map is a few dozen block allocations, not one per
// field and object, and destroying it frees the blocks without walking the tree.
template <class TMessage>
class TArenaMessageHolder
{
public:
    TArenaMessageHolder()
        : m_arena(options(m_initialBlock))
        , m_pMessage(google::protobuf::Arena::CreateMessage<TMessage>(&m_arena))
    {
    }
    TArenaMessageHolder(const TArenaMessageHolder&) = delete;
    TArenaMessageHolder& operator=(const TArenaMessageHolder&) = delete;

    TMessage* message() const { return m_pMessage; }

private:
    // Small messages fit the first block: a ping or an unknown opcode with its metadata takes
    // under 300 bytes of it, the arena's own header included. Most messages are that small, so
    // a larger block would mostly be bytes every message allocates and never writes. Large ones
    // grow from here in the pool's sizes, 1 KiB doubling up to 64 KiB.
    static constexpr std::size_t INITIAL_BLOCK_BYTES = 512;

    static google::protobuf::ArenaOptions options(char* pInitialBlock)
    {
        google::protobuf::ArenaOptions arenaOptions;
        arenaOptions.initial_block = pInitialBlock;
        arenaOptions.initial_block_size = INITIAL_BLOCK_BYTES;
        arenaOptions.max_block_size = MAX_ARENA_BLOCK_BYTES;
        arenaOptions.block_alloc = &allocateArenaBlock;
        arenaOptions.block_dealloc = &freeArenaBlock;
        return arenaOptions;
    }

    // Declared before the arena: the arena's first block must outlive it.
    alignas(std::max_align_t) char m_initialBlock[INITIAL_BLOCK_BYTES];
    google::protobuf::Arena m_arena;
    TMessage* m_pMessage;
};

}  // namespace detail

// A new, empty message on its own arena behind an ordinary shared pointer: the pointer keeps
// the arena alive, and the message is never deleted on its own.
template <class TMessage>
std::shared_ptr<TMessage> makeArenaMessage()
{
    auto pHolder = std::make_shared<detail::TArenaMessageHolder<TMessage>>();
    TMessage* pMessage = pHolder->message();
    return std::shared_ptr<TMessage>(std::move(pHolder), pMessage);
}

}  // namespace marok::protocol
