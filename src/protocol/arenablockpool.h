#pragma once

#include <cstddef>

namespace marok::protocol {

// Block allocation for message arenas. A full map fills a few dozen blocks and frees them all
// at once; handed straight back to the heap they would be trimmed back to the system and
// faulted in again for the next map. Blocks are made in power-of-two sizes, from the arenas'
// own growth sizes up to a few times the largest block, and kept for reuse by the thread that
// frees them, a bounded number per size; anything larger goes to the heap.
void* allocateArenaBlock(std::size_t bytes);
void freeArenaBlock(void* pBlock, std::size_t bytes);

// The largest block an arena grows to; the pool keeps blocks up to this size.
constexpr std::size_t MAX_ARENA_BLOCK_BYTES = 64 * 1024;

}  // namespace marok::protocol
