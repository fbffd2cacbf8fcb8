#pragma once

#include <QColor>

namespace marok::creatures {

// The marks of the highlighted, attacked and followed creatures; the light variants mark the
// attacked or followed creature while it is also the highlighted one.
extern const QColor CREATURE_MARK_HIGHLIGHT_COLOR;
extern const QColor CREATURE_MARK_ATTACK_COLOR;
extern const QColor CREATURE_MARK_ATTACK_HIGHLIGHT_COLOR;
extern const QColor CREATURE_MARK_FOLLOW_COLOR;
extern const QColor CREATURE_MARK_FOLLOW_HIGHLIGHT_COLOR;

}  // namespace marok::creatures
