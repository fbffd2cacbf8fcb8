/*
 * Holds the state behind the controls page: switches and a delay that QML writes straight into the
 * members, and two schemes that it reaches by row number. For a MEMBER property moc generates the
 * comparison, the write and the changed signal, so those have no setters here. The schemes need
 * methods because a row must first be looked up. Changes stay in the page until
 * applyToClientOptions writes them out.
 */
#pragma once

#include "config/optionschemes.h"
#include "gamewindow/framework/optionpageqmlwrapperbase.h"

#include <QStringList>

namespace marok::config {

// Keyboard delay, the rotation keys, the control and loot schemes and the drag of stacks.
class TControlsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList controlSchemeListModel READ controlSchemeListModel CONSTANT)
    Q_PROPERTY(QStringList lootSchemeListModel READ lootSchemeListModel CONSTANT)
    Q_PROPERTY(uint defaultKeyboardDelayMillis READ defaultKeyboardDelayMillis CONSTANT)
    Q_PROPERTY(bool useDefaultKeyboardDelay MEMBER m_useDefaultKeyboardDelay NOTIFY changed)
    Q_PROPERTY(uint keyboardDelayMillis MEMBER m_keyboardDelayMillis NOTIFY changed)
    Q_PROPERTY(bool rotateWithAlt MEMBER m_rotateWithAlt NOTIFY changed)
    Q_PROPERTY(bool rotateWithCtrl MEMBER m_rotateWithCtrl NOTIFY changed)
    Q_PROPERTY(bool rotateWithShift MEMBER m_rotateWithShift NOTIFY changed)
    Q_PROPERTY(uint controlSchemeIndex READ controlSchemeIndex WRITE setControlSchemeIndex NOTIFY changed)
    Q_PROPERTY(uint lootSchemeIndex READ lootSchemeIndex WRITE setLootSchemeIndex NOTIFY changed)
    Q_PROPERTY(bool ctrlToDragStacks MEMBER m_ctrlToDragStacks NOTIFY changed)

public:
    // Offered to QML as a fixed value; the page does not put it into m_keyboardDelayMillis, even
    // while m_useDefaultKeyboardDelay is true.
    static constexpr uint DEFAULT_KEYBOARD_DELAY_MILLIS = 250;

    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

    static QStringList controlSchemeListModel() { return controlSchemeTexts(); }
    static QStringList lootSchemeListModel() { return lootSchemeTexts(); }
    static uint defaultKeyboardDelayMillis() { return DEFAULT_KEYBOARD_DELAY_MILLIS; }
    // A row outside the list is logged and changes nothing.
    uint controlSchemeIndex() const;
    void setControlSchemeIndex(uint index);
    uint lootSchemeIndex() const;
    void setLootSchemeIndex(uint index);

    // For C++ callers; QML reads the rotation members through the properties above.
    bool rotateWithAlt() const { return m_rotateWithAlt; }
    bool rotateWithCtrl() const { return m_rotateWithCtrl; }
    bool rotateWithShift() const { return m_rotateWithShift; }
    EControlScheme controlScheme() const { return m_controlScheme; }
    ELootScheme lootScheme() const { return m_lootScheme; }
    // The basic page's reset of both schemes, announced once.
    void setSchemes(EControlScheme controlScheme, ELootScheme lootScheme);

Q_SIGNALS:
    // Shared by every property that can change, so one emission makes QML read them all again.
    void changed();

private:
    // A member of the class, as the table takes pointers to the private fields below.
    static const TOptionPageBindings<TControlsQMLOptionsPage>& bindings();

    // These values stand until the first load; applying before it would write them to the client
    // options, a delay of 0 included.
    bool m_useDefaultKeyboardDelay = false;
    uint m_keyboardDelayMillis = 0;
    bool m_rotateWithAlt = false;
    bool m_rotateWithCtrl = false;
    bool m_rotateWithShift = false;
    EControlScheme m_controlScheme = EControlScheme::Classic;
    ELootScheme m_lootScheme = ELootScheme::Right;
    bool m_ctrlToDragStacks = false;
};

}  // namespace marok::config
