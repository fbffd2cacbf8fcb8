#pragma once

#include "sprites/spritesheetmetadata.h"

#include <QRect>
#include <QtGlobal>

namespace marok::sprites {

// Where one sprite lies: its sheet and its rectangle in the sheet. Shared between the frame
// groups and sprite infos that draw it.
struct TSpriteFromSpritesheetInfo
{
    quint32 m_SpriteID = 0;
    TSpritesheetID m_SpritesheetID;
    QRect m_Rect;
    int m_Width = 0;
    int m_Height = 0;
    // Drawn without an alpha channel.
    bool m_Opaque = false;
};

}  // namespace marok::sprites
