#pragma once

#include "input/gameaction.h"
#include "input/playermovementintent.h"
#include "shared/clock/timeunits.h"

#include <QObject>
#include <QSet>

#include <memory>

namespace marok::chat {
class TChatModeManager;
}
namespace marok::config {
class TClientOptions;
}

// The keyboard half of the input pipeline: which keys are held, the key events that change
// that, and what the held keys mean for the player's movement. The key handling itself joins
// these classes with the input pipeline; so far they hold their collaborators and no key.

namespace marok::input {

// The keys held now. Keys are only held while the application is active.
class TKeyboardStatusStorage : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardStatusStorage(QObject* pParent = nullptr);
    ~TKeyboardStatusStorage() override;

    bool isApplicationActive() const { return m_applicationActive; }
    QSet<int> heldKeys() const { return m_heldKeys; }

Q_SIGNALS:
    void changed();
    // Asks the owner to look at the held keys again after this delay.
    void checkForChangeAfterDelay(::shared::TMilliseconds Delay);

public Q_SLOTS:
    // Held keys are forgotten when the application stops being the active one.
    void onApplicationStateChanged(Qt::ApplicationState State);

private:
    bool m_applicationActive = true;
    QSet<int> m_heldKeys;
};

// Feeds the key events of the window into the keyboard status storage.
class TKeyEventHandler : public QObject
{
    Q_OBJECT

public:
    explicit TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
                              QObject* pParent = nullptr);
    ~TKeyEventHandler() override;

private:
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
};

// Records a key combination for the hotkey options.
class TRecordKeyboardShortcutHandler : public QObject
{
    Q_OBJECT

public:
    explicit TRecordKeyboardShortcutHandler(QObject* pParent = nullptr);
    ~TRecordKeyboardShortcutHandler() override;
};

// Reads the held keys as the player's wish to walk or turn.
class TPlayerMovementInputInterpreter
{
public:
    // The chat mode manager decides whether letter keys walk or type.
    TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
                                    std::shared_ptr<marok::config::TClientOptions> pOptions,
                                    std::shared_ptr<marok::chat::TChatModeManager> pChatModeManager);
    virtual ~TPlayerMovementInputInterpreter();

    // Empty while no held key means a movement.
    virtual std::shared_ptr<TPlayerMovementIntent> interpretHeldKeys() const;

private:
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::shared_ptr<marok::chat::TChatModeManager> m_pChatModeManager;
};

// The movement intent that the held keys describe, for the game action that carries it.
class TKeyboardInputToGameActionConverter
{
public:
    explicit TKeyboardInputToGameActionConverter(std::shared_ptr<TPlayerMovementInputInterpreter> pInterpreter);
    virtual ~TKeyboardInputToGameActionConverter();

    // Empty while the held keys describe no movement.
    virtual std::shared_ptr<TPlayerMovementIntent> currentPlayerMovementIntent() const;

private:
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter;
};

}  // namespace marok::input
