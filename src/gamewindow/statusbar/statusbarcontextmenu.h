#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TStatusbarStorage;
}

namespace marok::gamewindow {

// The character's status-bar storage at the moment an entry is chosen; null without a session.
using TStatusBarStorageSource = std::function<std::shared_ptr<game::TStatusbarStorage>()>;

// Fills the program's context menu with the bar's positions and styles (the current ones left
// out), the nine show flags and the two options of bar and panel, and shows it. A choice
// changes the storage the source gives then and announces it as the user's change; nothing
// happens without a context menu.
void showStatusBarContextMenu(const game::TStatusbarStorage& storage,
                              const std::shared_ptr<config::TClientOptions>& pClientOptions, QObject* pContext,
                              TStatusBarStorageSource currentStorage);

}  // namespace marok::gamewindow
