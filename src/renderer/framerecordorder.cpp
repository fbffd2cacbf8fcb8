#include "renderer/framerecordorder.h"

#include <algorithm>

namespace marok::renderer {

namespace {

// A frame's keys have 50 bits, so the index of its record fits below them in one 64-bit value.
constexpr int INDEX_BITS = 14;
constexpr quint64 INDEX_MASK = (quint64(1) << INDEX_BITS) - 1;
constexpr quint64 KEY_LIMIT = quint64(1) << (64 - INDEX_BITS);
constexpr std::size_t MOVES_PER_RECORD = 4;
// Above every packed key: a hidden record, or one already placed.
constexpr quint64 LEFT_OUT = ~quint64(0);

}  // namespace

void TFrameRecordOrder::order(const TRecords& records, const std::vector<quint32>& changedSlots, TRecords& shown)
{
    const std::size_t count = records.size();
    bool packable = count <= (std::size_t(1) << INDEX_BITS);
    // A shown list of another length than the last one made is not that list.
    bool sameKeys = packable && m_remembersLastOrder && count == m_lastKeys.size()
        && shown.size() == m_lastOrder.size();
    // One sequential pass packs each shown record's key with its index into a dense list, so
    // that the passes in the previous order below read 8 bytes a record rather than the record.
    m_keys.resize(count);
    for (std::size_t index = 0; packable && index < count; ++index) {
        const TAppearanceInstanceSpriteDrawCommandInfoCompact& record = records[index];
        packable = record.m_sortKey < KEY_LIMIT;
        const quint64 key = record.m_hidden != 0 ? LEFT_OUT : record.m_sortKey << INDEX_BITS | index;
        m_keys[index] = key;
        if (sameKeys) {
            sameKeys = key == m_lastKeys[index];
            // Should a key differ further on, the whole shown list is made anew anyway.
            if (sameKeys && key != LEFT_OUT && record.m_highlightMode != m_lastHighlights[index]) {
                shown[m_shownAt[index]].m_highlightMode = record.m_highlightMode;
                m_lastHighlights[index] = record.m_highlightMode;
            }
        }
    }
    if (!packable) {
        sortSpriteDrawCommandInfos(records, shown);
        forget();
        return;
    }
    if (sameKeys)
        copyChanged(records, changedSlots, shown);
    else
        orderAnew(records, shown);
}

void TFrameRecordOrder::forget()
{
    m_remembersLastOrder = false;
    m_lastKeys.clear();
    m_lastOrder.clear();
}

void TFrameRecordOrder::copyChanged(const TRecords& records, const std::vector<quint32>& changedSlots, TRecords& shown)
{
    for (const quint32 slot : changedSlots) {
        if (slot < records.size() && m_keys[slot] != LEFT_OUT) {
            shown[m_shownAt[slot]] = records[slot];
            m_lastHighlights[slot] = records[slot].m_highlightMode;
        }
    }
}

void TFrameRecordOrder::orderAnew(const TRecords& records, TRecords& shown)
{
    const std::size_t count = records.size();
    // Kept before the passes below use m_keys up.
    m_lastKeys = m_keys;
    // The shown records in the previous frame's order first, the others after: from one frame
    // to the next few records change place, so an insertion sort has little to move.
    m_scratch.clear();
    for (const quint64 value : m_lastOrder) {
        const auto index = std::size_t(value & INDEX_MASK);
        if (index < count && m_keys[index] != LEFT_OUT) {
            m_scratch.push_back(m_keys[index]);
            m_keys[index] = LEFT_OUT;
        }
    }
    for (const quint64 value : m_keys) {
        if (value != LEFT_OUT)
            m_scratch.push_back(value);
    }
    // Past a few moves per record the order is new (a moved view, a changed floor) and a full
    // sort is cheaper.
    std::size_t movesLeft = MOVES_PER_RECORD * m_scratch.size();
    for (std::size_t next = 1; next < m_scratch.size() && movesLeft > 0; ++next) {
        const quint64 value = m_scratch[next];
        std::size_t at = next;
        for (; at > 0 && m_scratch[at - 1] > value && movesLeft > 0; --at, --movesLeft)
            m_scratch[at] = m_scratch[at - 1];
        m_scratch[at] = value;
    }
    if (movesLeft == 0)
        std::sort(m_scratch.begin(), m_scratch.end());

    // Copied into the shown list slot by slot: a shared pointer assigned the one it holds
    // leaves the count alone, so a slot that shows the same sprite as last frame costs no atomics.
    shown.resize(m_scratch.size());
    m_shownAt.resize(count);
    m_lastHighlights.resize(count);
    for (std::size_t at = 0; at < m_scratch.size(); ++at) {
        const auto slot = std::size_t(m_scratch[at] & INDEX_MASK);
        shown[at] = records[slot];
        m_shownAt[slot] = quint32(at);
        m_lastHighlights[slot] = records[slot].m_highlightMode;
    }
    m_lastOrder.swap(m_scratch);
    m_remembersLastOrder = true;
}

}  // namespace marok::renderer
