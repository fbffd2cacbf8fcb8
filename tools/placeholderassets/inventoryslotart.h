#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

// The pictures an empty equipment slot shows, one outline per slot name, by their file names
// under the resource root.
std::vector<std::pair<QString, QImage>> drawInventorySlotArt();
