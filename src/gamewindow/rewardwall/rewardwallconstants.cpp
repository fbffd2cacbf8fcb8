/*
 * Defines the four text colours of the reward wall's hover texts, parsed from hex strings during
 * static initialisation.
 */
#include "gamewindow/rewardwall/rewardwallconstants.h"

namespace marok::gamewindow {

const QColor BONUS_LOCKED_TEXT_COLOR(QStringLiteral("#D33C3C"));
const QColor BONUS_ACTIVE_TEXT_COLOR(QStringLiteral("#44AD25"));
const QColor REWARD_ACTIVE_TEXT_COLOR(QStringLiteral("#C0C0C0"));
const QColor REWARD_INACTIVE_TEXT_COLOR(QStringLiteral("#707070"));

}  // namespace marok::gamewindow
