#pragma once

#include "input/keyentry.h"
#include "shared/clock/timeunits.h"

#include <QObject>

#include <optional>

namespace marok::input {

// Which of the tracked keys are held: at most one key that is no modifier, the tracked key
// pressed last, followed by the modifiers held when it was pressed. Keys count as held only
// while the application is the active one.
class TKeyboardStatusStorage : public QObject
{
    Q_OBJECT

public:
    explicit TKeyboardStatusStorage(QObject* pParent = nullptr);
    ~TKeyboardStatusStorage() override;

    // Oldest first.
    const TKeyEntries& getPressedKeys() const { return m_pressedKeys; }
    virtual bool isKeyPressed(int key, bool keypad) const;
    virtual void onKeyPressed(int key, bool keypad, Qt::KeyboardModifiers modifiers);
    // Releasing a held tracked key forgets every held key, the modifiers included.
    virtual void onKeyReleased(int key, bool keypad);
    // The held entry pressed last among `candidates`, key and keypad flag both.
    virtual std::optional<TKeyEntry> latestPressedKeyAmong(const TKeyEntries& candidates) const;
    virtual void releaseKeys(bool keypadOnly);
    // A different list forgets the held keys.
    virtual void setTrackedKeys(const TKeyEntries& trackedKeys);

Q_SIGNALS:
    void changed();
    // Asks the owner to look at the held keys again after this delay; the storage itself never
    // asks.
    void checkForChangeAfterDelay(::shared::TMilliseconds DelayMillis);

public Q_SLOTS:
    // A key released while another application has the keyboard never reaches us, so every
    // held key is forgotten when the application stops being the active one.
    void onApplicationStateChanged(Qt::ApplicationState NewState);

private:
    bool isTracked(const TKeyEntry& entry) const;

    TKeyEntries m_pressedKeys;
    TKeyEntries m_trackedKeys;
    bool m_active = true;
};

}  // namespace marok::input
