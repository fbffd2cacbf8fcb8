#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace marok::protocol {

// A first-in first-out list of messages that keeps its memory: a queue that is emptied after
// each message, as a dispatch does, takes and gives back the same slots and allocates nothing
// once it has held its most messages at a time. (A std::deque frees and takes a node every few
// dozen messages however few it holds.)
template <typename T>
class TMessageFifo
{
public:
    bool empty() const { return m_head == m_items.size(); }
    std::size_t size() const { return m_items.size() - m_head; }

    void push(T item) { m_items.push_back(std::move(item)); }

    // The first message; the list must not be empty.
    T take()
    {
        T item = std::move(m_items[m_head]);
        ++m_head;
        if (m_head == m_items.size()) {
            m_items.clear();
            m_head = 0;
        } else if (m_head >= COMPACT_AFTER && 2 * m_head >= m_items.size()) {
            // A list that is never emptied drops the slots taken once they are the larger part.
            m_items.erase(m_items.begin(), m_items.begin() + static_cast<std::ptrdiff_t>(m_head));
            m_head = 0;
        }
        return item;
    }

private:
    static constexpr std::size_t COMPACT_AFTER = 64;

    std::vector<T> m_items;
    std::size_t m_head = 0;
};

}  // namespace marok::protocol
