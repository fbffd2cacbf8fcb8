#pragma once

#include "renderer/appearanceinstancespritedrawcommandinfo.h"

#include <QMatrix4x4>
#include <QtGlobal>

#include <vector>

namespace marok::renderer {

// What a world-map item drew last: per sorted sprite record its sprite, place and highlight,
// and the view they were drawn under. A frame whose records and view equal it would draw the
// same picture again. It keeps its capacity, so that comparing a frame allocates nothing once
// it has seen a frame as large.
class TDrawnSpriteRecords
{
public:
    // Whether `records` under `view` differ from what was kept; they are kept from then on.
    // Records without a sprite draw nothing and count as absent.
    bool keepIfChanged(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& records,
                       const QMatrix4x4& view);
    // The next call reports a change whatever it is given.
    void forget();

private:
    struct TDrawn
    {
        const void* pSprite = nullptr;
        qint32 pixelX = 0;
        qint32 pixelY = 0;
        qint32 highlightMode = 0;

        bool operator==(const TDrawn& other) const
        {
            return pSprite == other.pSprite && pixelX == other.pixelX && pixelY == other.pixelY
                && highlightMode == other.highlightMode;
        }
    };

    std::vector<TDrawn> m_drawn;
    QMatrix4x4 m_view;
    bool m_known = false;
};

}  // namespace marok::renderer
