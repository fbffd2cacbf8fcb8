#include "config/hotkeyconstants.h"

namespace marok::config {

// The copy follows the constant it copies in the same translation unit, so it is initialised
// after it.
const QString KNIGHT_HOTKEY_SET_NAME = QStringLiteral("Knight");
const QString PALADIN_HOTKEY_SET_NAME = QStringLiteral("Paladin");
const QString SORCERER_HOTKEY_SET_NAME = QStringLiteral("Sorcerer");
const QString DRUID_HOTKEY_SET_NAME = QStringLiteral("Druid");
const QString GLOBAL_SHORTCUTS_HOTKEY_SET_NAME = QStringLiteral("GlobalShortcuts");
const QString DEFAULT_HOTKEY_SET_NAME = KNIGHT_HOTKEY_SET_NAME;

const QStringList WALK_ACTION_NAMES = {QStringLiteral("GoNorth"), QStringLiteral("GoWest"), QStringLiteral("GoSouth"),
                                       QStringLiteral("GoEast")};

}  // namespace marok::config
