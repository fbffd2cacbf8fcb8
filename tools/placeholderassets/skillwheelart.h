#pragma once

#include <QImage>
#include <QString>

#include <utility>
#include <vector>

// The skill wheel dialog's art: the wheel's backdrop and rim, the four corners of the large
// perks with their lit and level faces, the level marker and the augmentation icons, by their
// file names under the resource root.
std::vector<std::pair<QString, QImage>> drawSkillWheelArt();
