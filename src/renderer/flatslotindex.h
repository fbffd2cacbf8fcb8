#pragma once

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace marok::renderer {

// Finds the slot of a dense list by a 32-bit hash of its key: open addressing with linear probing
// over one flat table of (hash, slot) cells. The caller owns the keys and tells with a predicate
// whether a slot holds the key looked for; removing a slot needs only its hash and number, so no
// key is asked again. Removal shifts the following cells back, so the table never fills with
// tombstones.
class TFlatSlotIndex
{
public:
    static constexpr std::uint32_t NO_SLOT = 0xffffffffu;

    std::size_t size() const { return m_size; }

    void clear()
    {
        m_cells.clear();
        m_size = 0;
    }

    // The first slot of that hash for which `holdsKey(slot)` is true, or NO_SLOT.
    template <class HoldsKey>
    std::uint32_t find(quint32 hash, HoldsKey&& holdsKey) const
    {
        if (m_size == 0)
            return NO_SLOT;
        const std::size_t mask = m_cells.size() - 1;
        for (std::size_t cell = home(hash); m_cells[cell].slot != NO_SLOT; cell = (cell + 1) & mask) {
            if (m_cells[cell].hash == hash && holdsKey(m_cells[cell].slot))
                return m_cells[cell].slot;
        }
        return NO_SLOT;
    }

    // Asks the processor to fetch the first cell a lookup or erasure of `hash` reads.
    void prefetch(quint32 hash) const
    {
        if (!m_cells.empty())
            __builtin_prefetch(&m_cells[home(hash)]);
    }

    // The caller makes sure that no slot of an equal key is indexed already.
    void insert(quint32 hash, std::uint32_t slot)
    {
        // At most half full: probes stay short.
        if ((m_size + 1) * 2 > m_cells.size())
            grow();
        place(TCell{hash, slot});
        ++m_size;
    }

    // Forgets the slot, indexed under `hash`; nothing when it is not indexed.
    void erase(quint32 hash, std::uint32_t slot)
    {
        if (m_size == 0)
            return;
        const std::size_t mask = m_cells.size() - 1;
        std::size_t hole = home(hash);
        while (m_cells[hole].slot != slot) {
            if (m_cells[hole].slot == NO_SLOT)
                return;
            hole = (hole + 1) & mask;
        }
        // Moves back every following cell of the run that may sit at the hole.
        for (std::size_t next = (hole + 1) & mask; m_cells[next].slot != NO_SLOT; next = (next + 1) & mask) {
            const std::size_t wanted = home(m_cells[next].hash);
            // Distances along the probe order, modulo the table size.
            if (((next - wanted) & mask) >= ((next - hole) & mask)) {
                m_cells[hole] = m_cells[next];
                hole = next;
            }
        }
        m_cells[hole] = TCell();
        --m_size;
    }

private:
    struct TCell
    {
        quint32 hash = 0;
        std::uint32_t slot = NO_SLOT;
    };

    std::size_t home(quint32 hash) const
    {
        // Fibonacci hashing spreads hashes whose low bits repeat.
        return std::size_t((quint64(hash) * 0x9e3779b97f4a7c15ull) >> m_shift) & (m_cells.size() - 1);
    }

    void place(const TCell& placed)
    {
        const std::size_t mask = m_cells.size() - 1;
        std::size_t cell = home(placed.hash);
        while (m_cells[cell].slot != NO_SLOT)
            cell = (cell + 1) & mask;
        m_cells[cell] = placed;
    }

    void grow()
    {
        std::vector<TCell> old;
        old.swap(m_cells);
        const std::size_t capacity = old.empty() ? 16 : old.size() * 2;
        m_cells.assign(capacity, TCell());
        int bits = 0;
        while ((std::size_t(1) << bits) < capacity)
            ++bits;
        m_shift = 64 - bits;
        for (const TCell& cell : old) {
            if (cell.slot != NO_SLOT)
                place(cell);
        }
    }

    std::vector<TCell> m_cells;
    std::size_t m_size = 0;
    int m_shift = 64;
};

}  // namespace marok::renderer
