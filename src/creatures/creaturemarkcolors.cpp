/*
 * Defines the mark colours as namespace-scope objects built during static initialisation, so
 * static initialisers elsewhere cannot count on them being ready.
 */
#include "creatures/creaturemarkcolors.h"

namespace marok::creatures {

const QColor CREATURE_MARK_HIGHLIGHT_COLOR(Qt::white);
const QColor CREATURE_MARK_ATTACK_COLOR(Qt::red);
const QColor CREATURE_MARK_ATTACK_HIGHLIGHT_COLOR(255, 128, 128, 255);
const QColor CREATURE_MARK_FOLLOW_COLOR(Qt::green);
const QColor CREATURE_MARK_FOLLOW_HIGHLIGHT_COLOR(128, 255, 128, 255);

}  // namespace marok::creatures
