/*
 * Keeps the list of held keys, rebuilding it on each tracked press from that key and the event's
 * modifier flags, and emptying it on release, on loss of the active state or on a new tracked
 * list. The list is updated before changed() is emitted, so a slot that reads it sees the new
 * state.
 */
#include "input/keyboardstatusstorage.h"

#include <algorithm>
#include <array>
#include <utility>

namespace marok::input {

namespace {

// The order in which the held modifiers follow the key pressed last.
const std::array<std::pair<Qt::KeyboardModifier, int>, 4> MODIFIER_FLAG_KEYS = {{
    {Qt::ControlModifier, Qt::Key_Control},
    {Qt::AltModifier, Qt::Key_Alt},
    {Qt::ShiftModifier, Qt::Key_Shift},
    {Qt::MetaModifier, Qt::Key_Meta},
}};

bool isStatusModifierKey(int key)
{
    // AltGr lies outside the run from Shift to Alt and needs its own test.
    return (key >= Qt::Key_Shift && key <= Qt::Key_Alt) || key == Qt::Key_AltGr;
}

bool contains(const TKeyEntries& entries, const TKeyEntry& entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace

TKeyboardStatusStorage::TKeyboardStatusStorage(QObject* pParent)
    : QObject(pParent)
{
}

TKeyboardStatusStorage::~TKeyboardStatusStorage() = default;

bool TKeyboardStatusStorage::isKeyPressed(int key, bool keypad) const
{
    return contains(m_pressedKeys, {key, keypad});
}

void TKeyboardStatusStorage::onKeyPressed(int key, bool keypad, Qt::KeyboardModifiers modifiers)
{
    if (!m_active || !isTracked({key, keypad}))
        return;
    // The old list is kept for comparison, so an auto-repeat with the same modifiers emits
    // nothing. With Up and Ctrl held, pressing Right turns {Up, Ctrl} into {Right, Ctrl}.
    const TKeyEntries before = std::exchange(m_pressedKeys, {});
    if (!isStatusModifierKey(key))
        m_pressedKeys.emplace_back(key, keypad);
    for (const auto& [flag, modifierKey] : MODIFIER_FLAG_KEYS) {
        if (modifiers.testFlag(flag))
            m_pressedKeys.emplace_back(modifierKey, false);
    }
    if (m_pressedKeys != before)
        Q_EMIT changed();
}

void TKeyboardStatusStorage::onKeyReleased(int key, bool keypad)
{
    const TKeyEntry entry{key, keypad};
    if (!isTracked(entry) || !contains(m_pressedKeys, entry))
        return;
    // Another key that is still down returns only with its next press event.
    m_pressedKeys.clear();
    Q_EMIT changed();
}

std::optional<TKeyEntry> TKeyboardStatusStorage::latestPressedKeyAmong(const TKeyEntries& candidates) const
{
    // Searched from the back, newest first: in {Up, Ctrl} with both as candidates, Ctrl is found.
    const auto found = std::find_if(m_pressedKeys.rbegin(), m_pressedKeys.rend(),
                                    [&candidates](const TKeyEntry& entry) { return contains(candidates, entry); });
    if (found == m_pressedKeys.rend())
        return std::nullopt;
    return *found;
}

void TKeyboardStatusStorage::releaseKeys(bool keypadOnly)
{
    if (m_pressedKeys.empty())
        return;
    if (!keypadOnly) {
        m_pressedKeys.clear();
        Q_EMIT changed();
        return;
    }
    const auto kept = std::remove_if(m_pressedKeys.begin(), m_pressedKeys.end(),
                                     [](const TKeyEntry& entry) { return entry.second; });
    // No number block key was held, so nothing changed and no signal is due.
    if (kept == m_pressedKeys.end())
        return;
    m_pressedKeys.erase(kept, m_pressedKeys.end());
    Q_EMIT changed();
}

void TKeyboardStatusStorage::setTrackedKeys(const TKeyEntries& trackedKeys)
{
    // Setting an equal list again keeps the held keys; the same keys in another order count as a
    // different list.
    if (trackedKeys == m_trackedKeys)
        return;
    m_trackedKeys = trackedKeys;
    releaseKeys(false);
}

void TKeyboardStatusStorage::onApplicationStateChanged(Qt::ApplicationState NewState)
{
    m_active = NewState == Qt::ApplicationActive;
    if (!m_active)
        releaseKeys(false);
}

bool TKeyboardStatusStorage::isTracked(const TKeyEntry& entry) const
{
    return contains(m_trackedKeys, entry);
}

}  // namespace marok::input
