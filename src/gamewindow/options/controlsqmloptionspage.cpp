/*
 * Moves the controls page's values to and from the client options and translates the two schemes
 * to and from the row numbers QML uses. The plain switches and the delay go through one binding
 * table, while the schemes have their own calls on the options. A std::logic_error from a row
 * lookup is caught and logged in the index methods and does not reach QML. Both index setters end
 * in setSchemes, which decides whether there is a change to announce.
 */
#include "gamewindow/options/controlsqmloptionspage.h"

#include <QtDebug>

#include <climits>
#include <stdexcept>

namespace marok::config {

const TOptionPageBindings<TControlsQMLOptionsPage>& TControlsQMLOptionsPage::bindings()
{
    using TPage = TControlsQMLOptionsPage;
    // Built once, at the first call, and used by both load and store, so one row covers both
    // directions for a field. The rows are grouped by the member's type, bool before uint.
    static const TOptionPageBindings<TPage> table{
        {
            {&TPage::m_useDefaultKeyboardDelay, EClientOption::KeyboardDelayUseDefault},
            {&TPage::m_rotateWithAlt, EClientOption::RotateWithAlt},
            {&TPage::m_rotateWithCtrl, EClientOption::RotateWithCtrl},
            {&TPage::m_rotateWithShift, EClientOption::RotateWithShift},
            {&TPage::m_ctrlToDragStacks, EClientOption::DragAndDropDefaultActionIsMoveAll, true},
        },
        {
            {&TPage::m_keyboardDelayMillis, EClientOption::KeyboardDelayMs},
        },
        {},
    };
    return table;
}

void TControlsQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    bindings().load(*this, options);
    m_controlScheme = options.getControlScheme();
    m_lootScheme = options.getLootScheme();
    // One signal after every field is set, so that QML reads a complete page. The schemes are
    // assigned directly above because setSchemes would announce them on its own.
    Q_EMIT changed();
}

void TControlsQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    bindings().store(*this, options);
    options.setControlScheme(m_controlScheme);
    options.setLootScheme(m_lootScheme);
}

uint TControlsQMLOptionsPage::controlSchemeIndex() const
{
    try {
        return static_cast<uint>(FindControlSchemeListModelIndex(m_controlScheme));
    } catch (const std::logic_error& error) {
        qWarning() << "The control scheme has no row:" << error.what();
        // QML shows row 0, but m_controlScheme keeps its value, and that is what applying still
        // writes.
        return 0;
    }
}

void TControlsQMLOptionsPage::setControlSchemeIndex(uint index)
{
    try {
        // A -1 from QML arrives as 4294967295; capped at INT_MAX it stays a large positive row,
        // where a plain cast would make it negative. The lookup runs before setSchemes, so a throw
        // leaves both fields alone.
        setSchemes(FindControlSchemeForListModelIndex(static_cast<int>(qMin<uint>(index, INT_MAX))), m_lootScheme);
    } catch (const std::logic_error& error) {
        qWarning() << "Ignored control scheme row" << index << ":" << error.what();
    }
}

uint TControlsQMLOptionsPage::lootSchemeIndex() const
{
    try {
        return static_cast<uint>(FindLootSchemeListModelIndex(m_lootScheme));
    } catch (const std::logic_error& error) {
        qWarning() << "The loot scheme has no row:" << error.what();
        return 0;
    }
}

void TControlsQMLOptionsPage::setLootSchemeIndex(uint index)
{
    try {
        setSchemes(m_controlScheme, FindLootSchemeForListModelIndex(static_cast<int>(qMin<uint>(index, INT_MAX))));
    } catch (const std::logic_error& error) {
        qWarning() << "Ignored loot scheme row" << index << ":" << error.what();
    }
}

void TControlsQMLOptionsPage::setSchemes(EControlScheme controlScheme, ELootScheme lootScheme)
{
    if (controlScheme == m_controlScheme && lootScheme == m_lootScheme)
        return;
    // Both fields are written before the signal, so a receiver never sees a new control scheme
    // beside an old loot scheme.
    m_controlScheme = controlScheme;
    m_lootScheme = lootScheme;
    Q_EMIT changed();
}

}  // namespace marok::config
