#pragma once

#include "creatures/creatureicons.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QString>
#include <QtGlobal>

namespace marok::worldmap {

// What the HUD over one creature shows this frame, and where.
struct TCreatureHUDRenderInfo
{
    quint32 creatureId = 0;
    TWorldMapSubfieldCoordinate position{0, 0, 0};
    quint8 showCreatureName = 1;
    QString name;
    quint8 healthPercent = 255;
    quint8 manaPercent = 255;
    quint8 manaShieldPercent = 0;
    quint8 showHealthBar = 0;
    quint8 showManaBar = 0;
    quint8 showManaShieldBar = 0;
    quint8 isOwnCharacter = 0;
    quint8 showBars = 1;
    quint8 showArcs = 0;
    float arcOpacity = 1.0f;
    float arcDistance = 1.0f;
    float arcHeight = 1.0f;
    quint16 arcWidth = 10;
    // A drawn upper floor covers the creature's field.
    quint8 isHiddenByUpperFloor = 0;
    quint8 healthColorBrightness = 255;
    float scaleFactor = 1.0f;
    marok::creatures::TCreatureIcons icons;
};

}  // namespace marok::worldmap
