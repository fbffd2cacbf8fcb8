#pragma once

#include "config/hotkeyset.h"

#include <QString>
#include <QStringList>

#include <map>
#include <set>
#include <vector>

namespace marok::config {

// The named hotkey sets, the one in force and how the client switches between them.
class THotkeyOptions
{
public:
    QString currentHotkeySetName() const { return m_currentHotkeySetName; }
    // Makes `name` current, adding an empty set of that name when there is none.
    void setCurrentHotkeySetName(const QString& name);
    // Positions refer to hotkeySetNameList(); an index outside it changes nothing.
    void selectHotkeySetByIndex(int index);
    int currentHotkeySetIndex() const;

    bool autoSwitchHotkeyPreset() const { return m_autoSwitchHotkeyPreset; }
    void setAutoSwitchHotkeyPreset(bool enabled) { m_autoSwitchHotkeyPreset = enabled; }
    bool showStaticHotkeysFirst() const { return m_showStaticHotkeysFirst; }
    void setShowStaticHotkeysFirst(bool enabled) { m_showStaticHotkeysFirst = enabled; }

    // Replaces any earlier binding of the key sequence and appends the new one at the end.
    void addHotkey(const QString& setName, uint8_t chatMode, const QKeySequence& keySequence,
                   const TMarokHotkeyActionSetting& setting);
    void removeHotkey(const QString& setName, uint8_t chatMode, const QKeySequence& keySequence);
    // Leaves the set without the mode until a binding is added to it again.
    void clearHotkeys(const QString& setName, uint8_t chatMode);
    void setHotkeysOfMode(const QString& setName, uint8_t chatMode, const THotkeyBindingList& bindings);
    void setAllHotkeys(const QString& setName, const THotkeyBindingsPerChatMode& bindings);
    void setActionBarMappings(const QString& setName, const TActionBarMappings& mappings);
    // Adds or replaces a whole set.
    void setHotkeySet(const QString& setName, THotkeySet hotkeySet);

    // Copies; unknown names give an empty map, empty mappings and a new set respectively.
    THotkeyBindingsPerChatMode getHotkeySet(const QString& setName) const;
    TActionBarMappings getActionBarMappings(const QString& setName) const;
    THotkeySet getCompleteHotkeySet(const QString& setName) const;
    // The set of that name without a copy, an empty set for an unknown name; valid until the
    // options change.
    const THotkeySet& hotkeySet(const QString& setName) const;
    // The bindings of that set and mode without a copy, empty when either is missing; valid
    // until the options change.
    const THotkeyBindingList& hotkeysOfMode(const QString& setName, uint8_t chatMode) const;

    void renameHotkeySet(const QString& oldName, const QString& newName);
    std::set<QString> hotkeySetNames() const;
    // Sorted by UTF-16 code units, so capitals come before lower-case letters.
    QStringList hotkeySetNameList() const;
    bool hasHotkeySets() const { return !m_hotkeySets.empty(); }

    // In the current set and that chat mode, the keys bound to an equal setting, in key order.
    std::vector<QKeySequence> keySequencesForAction(uint8_t chatMode, const TMarokHotkeyActionSetting& setting) const;

    // The keys an entry of that set and mode may not take: every bound key and, for the walk
    // actions, the same key with each rotation modifier that is switched on, plus the arrow
    // keys with those modifiers.
    std::set<QKeySequence> blockedKeySequences(const QString& setName, uint8_t chatMode, bool rotateWithCtrl,
                                               bool rotateWithShift, bool rotateWithAlt) const;

    bool operator==(const THotkeyOptions& other) const;
    bool operator!=(const THotkeyOptions& other) const { return !(*this == other); }

private:
    THotkeySet& hotkeySetCreatingIfMissing(const QString& setName);

    QString m_currentHotkeySetName;
    bool m_autoSwitchHotkeyPreset = true;
    bool m_showStaticHotkeysFirst = true;
    std::map<QString, THotkeySet> m_hotkeySets;
};

// The key sequences that the bindings occupy, including those the rotation modifiers derive
// from walk keys and arrow keys. Empty key sequences are left out.
std::set<QKeySequence> occupiedKeySequences(const THotkeyBindingList& bindings, bool rotateWithCtrl,
                                            bool rotateWithShift, bool rotateWithAlt);

}  // namespace marok::config
