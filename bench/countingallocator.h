#pragma once

// Replaces the global allocation functions (and, with glibc, malloc and its kin) with ones that
// count every allocation, so that a benchmark can report allocations per operation. Include from
// exactly one source file of a benchmark executable: replacement allocation functions may be
// defined only once.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

namespace marok::bench {

inline std::atomic<std::int64_t> g_allocationCount{0};
inline thread_local std::int64_t t_threadAllocationCount = 0;

inline void countAllocation()
{
    g_allocationCount.fetch_add(1, std::memory_order_relaxed);
    ++t_threadAllocationCount;
}

// Allocations since the program started.
inline std::int64_t allocationCount()
{
    return g_allocationCount.load(std::memory_order_relaxed);
}

// Allocations of the calling thread alone since it started: for work that runs on one thread
// beside others the program started for their own jobs.
inline std::int64_t threadAllocationCount()
{
    return t_threadAllocationCount;
}

// Time and allocations per frame of a benchmark whose iterations are frames, counted from
// `allocationsBefore`.
inline void reportPerFrame(benchmark::State& state, std::int64_t allocationsBefore)
{
    // Read before the counters below take their own memory.
    const std::int64_t allocations = allocationCount() - allocationsBefore;
    const double frames = double(state.iterations());
    state.counters["ns_per_frame"] = benchmark::Counter(frames / 1e9,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_frame"] = frames > 0 ? double(allocations) / frames : 0.0;
}

}  // namespace marok::bench

// C code and Qt's own containers allocate with malloc, not operator new: where the C library lets
// a program put its own malloc in front of its allocator (glibc, no address sanitizer, which
// brings its own), malloc counts, and operator new counts through it.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#if defined(__has_feature)
#if !__has_feature(address_sanitizer)
#define MAROK_BENCH_COUNTS_MALLOC 1
#endif
#else
#define MAROK_BENCH_COUNTS_MALLOC 1
#endif
#endif

#ifdef MAROK_BENCH_COUNTS_MALLOC
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pMemory, std::size_t size);
void __libc_free(void* pMemory);

void* malloc(std::size_t size) noexcept
{
    marok::bench::countAllocation();
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept
{
    marok::bench::countAllocation();
    return __libc_calloc(count, size);
}

void* realloc(void* pMemory, std::size_t size) noexcept
{
    marok::bench::countAllocation();
    return __libc_realloc(pMemory, size);
}

void free(void* pMemory) noexcept
{
    __libc_free(pMemory);
}
}
#endif

void* operator new(std::size_t size)
{
#ifndef MAROK_BENCH_COUNTS_MALLOC
    marok::bench::countAllocation();
#endif
    if (void* pMemory = std::malloc(size ? size : 1))
        return pMemory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    return operator new(size);
}

// The non-throwing forms too: memory Qt takes with them comes back through the plain delete
// below, so both sides must use the same heap.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}

void operator delete(void* pMemory, const std::nothrow_t&) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory, const std::nothrow_t&) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}
