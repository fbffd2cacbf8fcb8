#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QRect>
#include <QtGlobal>

namespace marok::sprites {

// Where one sprite lies: its sheet and its rectangle in the sheet. Shared between the frame
// groups and sprite infos that draw it.
struct TSpriteFromSpritesheetInfo
{
    quint32 m_spriteID = 0;
    TSpritesheetID m_spritesheetID;
    QRect m_rect;
    int m_width = 0;
    int m_height = 0;
    // Drawn without an alpha channel.
    bool m_opaque = false;
};

}  // namespace marok::sprites
