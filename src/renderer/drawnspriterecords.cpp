/*
 * Compares a frame's sprite records with the ones kept last and overwrites them in the same pass.
 */
#include "renderer/drawnspriterecords.h"

namespace marok::renderer {

bool TDrawnSpriteRecords::keepIfChanged(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& records,
                                        const QMatrix4x4& view)
{
    bool changed = !m_known || view != m_view;
    m_known = true;
    m_view = view;
    // Compared in place, written from the first difference on.
    std::size_t count = 0;
    for (const TAppearanceInstanceSpriteDrawCommandInfoCompact& record : records) {
        if (!record.m_pSpriteInfo)
            continue;
        const TDrawn drawn{record.m_pSpriteInfo.get(), record.m_pixelX, record.m_pixelY, record.m_highlightMode};
        if (count < m_drawn.size()) {
            // After the first difference the comparison is skipped and the rest is just written.
            if (!changed && m_drawn[count] == drawn) {
                ++count;
                continue;
            }
            m_drawn[count] = drawn;
        } else {
            m_drawn.push_back(drawn);
        }
        changed = true;
        ++count;
    }
    if (count != m_drawn.size()) {
        // A frame that only lost records at its end matches up to here, so the shorter count is
        // itself the change.
        m_drawn.resize(count);
        changed = true;
    }
    return changed;
}

void TDrawnSpriteRecords::forget()
{
    // The kept records stay, so their capacity is used again.
    m_known = false;
}

}  // namespace marok::renderer
