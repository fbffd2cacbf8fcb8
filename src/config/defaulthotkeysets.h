#pragma once

#include "config/hotkeyoptions.h"
#include "config/hotkeyset.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace marok::config {

// The preset hotkey sets the client ships with. The options store takes the global shortcuts
// from here to complete every loaded set, and recreates the vocation presets from here when a
// document holds no set at all.
class IDefaultHotkeySets
{
public:
    virtual ~IDefaultHotkeySets() = default;

    // The default set of that name, an empty set for a name without defaults; valid as long as
    // this object. The options complete every set they load with the global shortcuts: the sets
    // are built once and lent, not copied for each load.
    virtual const THotkeySet& defaultHotkeySet(const QString& setName) const = 0;

    const THotkeyBindingsPerChatMode& defaultBindings(const QString& setName) const
    {
        return defaultHotkeySet(setName).bindings;
    }
};

// Where the embedded default hotkey document lives among the resources.
inline const QString DEFAULT_HOTKEY_SETS_RESOURCE_PATH = QStringLiteral(":/config/defaulthotkeysets.json");

// Registers the embedded default hotkey document; the configuration is a static library, so
// nothing registers it by itself. Called by the functions below; calling it again does no harm.
void initDefaultHotkeySetResources();

// Reads a default hotkey document (UTF-8 JSON in the layout of "hotkeyOptions") and gives
// every vocation preset the global shortcuts, a global shortcut replacing a preset's own
// binding of the same key. Throws std::runtime_error "Json parse error for global shortcuts".
THotkeyOptions defaultHotkeyOptionsFromDocument(const QByteArray& utf8Json);

// The presets built into the client, parsed once on first use.
std::shared_ptr<const IDefaultHotkeySets> standardDefaultHotkeySets();

// A copy of the built-in set of that name; an empty set for a name without defaults.
THotkeySet defaultGlobalShortcuts(const QString& setName);
THotkeyBindingsPerChatMode defaultGlobalShortcutsBindings(const QString& setName);

}  // namespace marok::config
