#pragma once

#include "config/hotkeyactionsetting.h"
#include "gameactions/gameaction.h"

#include <QKeySequence>
#include <QMetaObject>
#include <QObject>
#include <QtGlobal>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
}

namespace marok::config {
class TClientOptions;
}

namespace marok::gameactions {
class TGameActionTryToSwitchHotkeySet;
}

namespace marok::input {

class IChatModeSource;
class ISpellWordsLookup;
class TKeyboardShortcutHandlerEventFilter;

// Turns the player's hotkeys into game actions: keeps the bindings of the current hotkey set
// for the current chat mode, resolves a pressed binding into an action, throttles held keys
// per action type and switches hotkey sets when asked. The client makes one; sessions keep it
// for the hotkey-related actions of their handlers.
class TKeyboardShortcutHandler : public QObject
{
    Q_OBJECT

public:
    // Without client options the handler has no bindings and listens to nothing.
    explicit TKeyboardShortcutHandler(std::shared_ptr<marok::config::TClientOptions> pClientOptions = nullptr,
                                      std::shared_ptr<IChatModeSource> pChatModeSource = nullptr,
                                      std::shared_ptr<::shared::IClockService> pClock = nullptr,
                                      const ISpellWordsLookup* pSpellWordsLookup = nullptr, QObject* pParent = nullptr);
    ~TKeyboardShortcutHandler() override;

    // Installed and removed by whoever routes the keyboard to the game window.
    TKeyboardShortcutHandlerEventFilter* getEventFilter() const { return m_pEventFilter.get(); }

    // Set while a dialog or a widget holds the keyboard focus: then only the actions allowed
    // with the focus taken are published.
    bool isRestricted() const { return m_restricted; }
    void setRestricted(bool restricted) { m_restricted = restricted; }

    // Set while the tutorial's overlay holds the screen: then only the actions that leave the
    // session (the logout, the change of character) are published.
    bool isLeavingOnly() const { return m_leavingOnly; }
    void setLeavingOnly(bool leavingOnly) { m_leavingOnly = leavingOnly; }

    const std::map<QKeySequence, marok::config::TMarokHotkeyActionSetting>& getBindings() const { return m_bindings; }

    // Whether the press was consumed: true only when an action was published.
    bool onShortcutPressed(const QKeySequence& keySequence, bool isAutoRepeat);

    // The action a binding publishes; empty for a walk name, an unknown name or an empty setting.
    std::shared_ptr<gameactions::IGameAction> gameActionForSetting(
        const marok::config::TMarokHotkeyActionSetting& setting) const;

    // How often a held key repeats an action of that type; none when it does not repeat.
    static std::optional<qint64> repeatIntervalMilliseconds(int gameActionType);

public Q_SLOTS:
    void onHotkeyOptionsChanged();
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public:
    virtual void switchToHotkeySet(const gameactions::TGameActionTryToSwitchHotkeySet& gameAction);
    virtual void selectNextHotkeySet();
    virtual void selectPreviousHotkeySet();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void reloadBindings();
    void selectHotkeySetWithOffset(int offset);
    void publishHotkeySetSwitched(const QString& setName, bool toStatusLine);

    std::vector<QMetaObject::Connection> m_connections;
    std::unique_ptr<TKeyboardShortcutHandlerEventFilter> m_pEventFilter;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<IChatModeSource> m_pChatModeSource;
    std::shared_ptr<::shared::IClockService> m_pClock;
    const ISpellWordsLookup* m_pSpellWordsLookup;
    std::map<QKeySequence, qint64> m_lastRepeatTimes;
    std::map<QKeySequence, marok::config::TMarokHotkeyActionSetting> m_bindings;
    bool m_restricted = false;
    bool m_leavingOnly = false;
};

}  // namespace marok::input
