#pragma once

#include "protocol/arenablockpool.h"

#include <google/protobuf/arena.h>

#include <atomic>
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
    // Frees everything made on the arena, its later blocks included, and makes a new, empty
    // message on the first block: a message as a new holder would give, without allocating one.
    void renew()
    {
        m_arena.Reset();
        m_pMessage = google::protobuf::Arena::CreateMessage<TMessage>(&m_arena);
    }
    // The bytes of the blocks the arena holds, the first one included.
    std::size_t bytesHeld() const { return static_cast<std::size_t>(m_arena.SpaceAllocated()); }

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

// A message kept for reuse, with the shape its objects were made for.
template <class TMessage>
struct TKeptArenaMessage
{
    TArenaMessageHolder<TMessage> holder;
    unsigned shape = 0;
};

// Where a dropped message waits for the next one of its kind. Shared by the recycler and the
// deleters of the messages it handed out, which may run on any thread and after the recycler
// is gone; the last of them frees what is still kept.
template <class TMessage>
class TArenaMessageSlot
{
public:
    explicit TArenaMessageSlot(std::size_t keptBytesLimit)
        : m_keptBytesLimit(keptBytesLimit)
    {
    }
    TArenaMessageSlot(const TArenaMessageSlot&) = delete;
    TArenaMessageSlot& operator=(const TArenaMessageSlot&) = delete;
    ~TArenaMessageSlot() { delete m_pKept.load(std::memory_order_acquire); }

    TKeptArenaMessage<TMessage>* take() { return m_pKept.exchange(nullptr, std::memory_order_acq_rel); }

    // A message that has grown past the limit is freed: one huge page must not stay resident
    // for as long as the reader lives. Of two messages dropped in turn the later one is kept.
    void keep(TKeptArenaMessage<TMessage>* pMessage)
    {
        if (pMessage->holder.bytesHeld() > m_keptBytesLimit) {
            delete pMessage;
            return;
        }
        delete m_pKept.exchange(pMessage, std::memory_order_acq_rel);
    }

private:
    const std::size_t m_keptBytesLimit;
    std::atomic<TKeptArenaMessage<TMessage>*> m_pKept{nullptr};
};

template <class TMessage>
class TReturnToSlot
{
public:
    TReturnToSlot(std::shared_ptr<TArenaMessageSlot<TMessage>> pSlot, TKeptArenaMessage<TMessage>* pMessage)
        : m_pSlot(std::move(pSlot))
        , m_pMessage(pMessage)
    {
    }

    void operator()(TMessage*) const { m_pSlot->keep(m_pMessage); }

private:
    std::shared_ptr<TArenaMessageSlot<TMessage>> m_pSlot;
    TKeptArenaMessage<TMessage>* m_pMessage;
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

// Messages of one large kind, such as a page of thousands of offers, each on its own arena.
// The last message handed out is taken back once its last user has dropped it, and the next
// one is read into it after Clear(), which keeps the elements of its lists, its sub-messages
// and the capacity of its texts: a page is not built again from nothing. While the last one is
// still held, a new one is made as makeArenaMessage does, so a message in use is never written.
//
// `shape` names what the objects of a message were made for, when objects made for one
// reading must not be handed to another (number-only parts placed outside the arena's
// ownership, say); a kept message of another shape is freed instead of reused.
template <class TMessage>
class TArenaMessageRecycler
{
public:
    // A dropped message whose arena holds more than `keptBytesLimit` bytes is freed.
    explicit TArenaMessageRecycler(std::size_t keptBytesLimit)
        : m_pSlot(std::make_shared<detail::TArenaMessageSlot<TMessage>>(keptBytesLimit))
    {
    }

    // Makes a kept message ready for reading; Clear() unless the reader of the kind overwrites
    // some parts in place itself.
    using TPrepare = void (*)(TMessage&);

    std::shared_ptr<TMessage> make(unsigned shape = 0, TPrepare prepare = &clear)
    {
        std::unique_ptr<detail::TKeptArenaMessage<TMessage>> pKept(m_pSlot->take());
        if (pKept && pKept->shape == shape)
            prepare(*pKept->holder.message());
        else
            pKept = std::make_unique<detail::TKeptArenaMessage<TMessage>>();
        pKept->shape = shape;
        TMessage* pMessage = pKept->holder.message();
        // The deleter owns the message from here on, also when making the pointer throws.
        return std::shared_ptr<TMessage>(pMessage, detail::TReturnToSlot<TMessage>(m_pSlot, pKept.release()));
    }

private:
    static void clear(TMessage& message) { message.Clear(); }

    std::shared_ptr<detail::TArenaMessageSlot<TMessage>> m_pSlot;
};

// Messages of the small kinds, which come one after another and are dropped as soon as their
// handlers have seen them: while nobody but the pool holds the last message made, the next one
// is made on its arena, reset, and handed out through the same holder. Reading a message so
// costs no allocation at all, while the message is as new as one from makeArenaMessage: nothing
// of an earlier message's kind, lists or texts is kept. While the last one is still held, or once
// its arena has grown past the largest block, a new holder is made and kept instead; a large one
// so stays resident only until the next message is read.
//
// The pool sees that a message was dropped from the holder's use count alone, so nobody may keep
// a weak pointer to a message to lock later: it would see the next one.
template <class TMessage>
class TArenaMessagePool
{
public:
    std::shared_ptr<TMessage> make()
    {
        if (m_pKept && m_pKept.use_count() == 1) {
            // Whatever the last user of the message did with it happened before it let go.
            std::atomic_thread_fence(std::memory_order_acquire);
            if (m_pKept->bytesHeld() <= MAX_ARENA_BLOCK_BYTES)
                m_pKept->renew();
            else
                m_pKept.reset();
        } else {
            m_pKept.reset();
        }
        if (!m_pKept)
            m_pKept = std::make_shared<detail::TArenaMessageHolder<TMessage>>();
        return std::shared_ptr<TMessage>(m_pKept, m_pKept->message());
    }

private:
    std::shared_ptr<detail::TArenaMessageHolder<TMessage>> m_pKept;
};

}  // namespace marok::protocol
