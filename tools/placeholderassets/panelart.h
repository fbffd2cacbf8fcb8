#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

// The art of the minimap panel (crosshair, compass rose, time display, buttons) and of the hit
// points and mana bars, by their file names under the resource root.
std::vector<std::pair<QString, QImage>> drawPanelArt();
