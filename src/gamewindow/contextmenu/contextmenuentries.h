#pragma once

#include <QObject>

#include <functional>

namespace marok::gamewindow {

class TContextMenuController;

// The process-wide context menu, cleared for a new menu; null when there is none.
TContextMenuController* clearedSharedContextMenu();

// Adds an entry to the menu whose click runs `choose` while `pContext` lives. A checkable entry
// shows `checked`.
void addMenuEntry(TContextMenuController& menu, const QString& text, QObject* pContext, std::function<void()> choose);
void addCheckableMenuEntry(TContextMenuController& menu, const char* textId, bool checked, QObject* pContext,
                           std::function<void()> choose);
void addCheckableMenuEntry(TContextMenuController& menu, const QString& text, bool checked, QObject* pContext,
                           std::function<void()> choose);
// A checkable entry that hands its new state to `toggle` while `pContext` lives.
void addToggleMenuEntry(TContextMenuController& menu, const QString& text, bool checked, QObject* pContext,
                        std::function<void(bool)> toggle);

}  // namespace marok::gamewindow
