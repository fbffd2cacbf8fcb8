#pragma once

#include <QColor>

namespace marok::uihelpers {

// Colours of the character-status entries; RGB with alpha 255.
extern const QColor PROGRESS_BAR_COLOR;
extern const QColor SKILL_PROGRESS_BAR_COLOR;
extern const QColor NO_STAMINA_COLOR;
extern const QColor STAMINA_COLOR;
extern const QColor BONUS_STAMINA_COLOR;

}  // namespace marok::uihelpers
