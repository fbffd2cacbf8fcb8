#pragma once

#include <QString>
#include <QStringList>

namespace marok::config {

// Hotkey preset names and walking action names.
extern const QString KNIGHT_HOTKEY_SET_NAME;
extern const QString PALADIN_HOTKEY_SET_NAME;
extern const QString SORCERER_HOTKEY_SET_NAME;
extern const QString DRUID_HOTKEY_SET_NAME;
// The preset of the global shortcuts: the default bindings of every set that is not a
// vocation preset.
extern const QString GLOBAL_SHORTCUTS_HOTKEY_SET_NAME;
// A copy of KNIGHT_HOTKEY_SET_NAME: the current set after the presets were recreated.
extern const QString DEFAULT_HOTKEY_SET_NAME;

// Walking action names: the hotkey actions that walk one field in a main direction, in this
// order: "GoNorth", "GoWest", "GoSouth", "GoEast".
extern const QStringList WALK_ACTION_NAMES;

}  // namespace marok::config
