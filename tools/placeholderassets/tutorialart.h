#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

// The tutorial's art: the six hint pictures of the hint dialog and the strip of the mouse that
// the overlay's trail animation moves, by their file names under the resource root.
std::vector<std::pair<QString, QImage>> drawTutorialArt();
