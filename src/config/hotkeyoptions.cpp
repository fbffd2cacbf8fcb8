/*
 * Stores the named hotkey sets, each with bindings per chat mode and action-bar mappings, and
 * remembers which set is current. Most changes go through hotkeySetCreatingIfMissing(), so writing
 * to an unknown name creates that set, whereas the const lookups return something empty and create
 * nothing. The free functions work on a single binding list: occupiedKeySequences() finds the keys
 * that are taken, also by turning the character with a modifier, and sameBindings() compares two
 * lists regardless of order.
 */
#include "config/hotkeyoptions.h"

#include "config/hotkeyconstants.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace marok::config {

namespace {

// Gives one prefix per enabled modifier, never combinations such as "Ctrl+Shift+". The texts also
// serve as keys for rotatedArrowKeySequences().
QStringList rotationPrefixes(bool rotateWithCtrl, bool rotateWithShift, bool rotateWithAlt)
{
    QStringList prefixes;
    if (rotateWithCtrl) {
        prefixes.append(QStringLiteral("Ctrl+"));
    }
    if (rotateWithShift) {
        prefixes.append(QStringLiteral("Shift+"));
    }
    if (rotateWithAlt) {
        prefixes.append(QStringLiteral("Alt+"));
    }
    return prefixes;
}

// Portable text reads the same in every language and on every platform, so the fixed English names
// "Ctrl+" and "Left" can be parsed.
QKeySequence portableKeySequence(const QString& text)
{
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

// The arrow keys under one rotation prefix, parsed once: every set and chat mode the options
// load asks for them, and parsing key sequence text is slow.
const std::vector<QKeySequence>& rotatedArrowKeySequences(const QString& prefix)
{
    // Filled for all three prefixes on the first call, 12 sequences in all, whichever modifiers
    // that call asked for.
    static const std::map<QString, std::vector<QKeySequence>> SEQUENCES_BY_PREFIX = [] {
        std::map<QString, std::vector<QKeySequence>> sequences;
        for (const QString& knownPrefix : rotationPrefixes(true, true, true)) {
            for (const char* arrowKey : {"Left", "Right", "Up", "Down"})
                sequences[knownPrefix].push_back(portableKeySequence(knownPrefix + QLatin1String(arrowKey)));
        }
        return sequences;
    }();
    // at() throws std::out_of_range for an unknown prefix, so callers must pass one made by
    // rotationPrefixes().
    return SEQUENCES_BY_PREFIX.at(prefix);
}

}  // namespace

// Collects the bound keys, the walking keys combined with each rotation modifier, and the arrow
// keys with each modifier. With W bound to "GoNorth" and rotation by Ctrl and Shift, that is W,
// Ctrl+W, Shift+W and eight arrow combinations, 11 in all.
std::set<QKeySequence> occupiedKeySequences(const THotkeyBindingList& bindings, bool rotateWithCtrl,
                                            bool rotateWithShift, bool rotateWithAlt)
{
    const QStringList prefixes = rotationPrefixes(rotateWithCtrl, rotateWithShift, rotateWithAlt);
    std::set<QKeySequence> occupied;
    for (const auto& [keySequence, setting] : bindings) {
        // A binding without a key occupies nothing, and with a prefix it would leave a modifier
        // without a key.
        if (keySequence.isEmpty()) {
            continue;
        }
        occupied.insert(keySequence);
        if (WALK_ACTION_NAMES.contains(setting.gameActionName)) {
            const QString keyText = keySequence.toString(QKeySequence::PortableText);
            for (const QString& prefix : prefixes) {
                occupied.insert(portableKeySequence(prefix + keyText));
            }
        }
    }
    // The arrow keys are reserved for every enabled modifier even if no binding uses them. With no
    // modifier enabled, only the bound keys remain.
    for (const QString& prefix : prefixes) {
        const std::vector<QKeySequence>& arrowKeys = rotatedArrowKeySequences(prefix);
        occupied.insert(arrowKeys.begin(), arrowKeys.end());
    }
    return occupied;
}

bool sameBindings(const THotkeyBindingList& first, const THotkeyBindingList& second)
{
    // The sizes must be compared before the maps are built, since a map keeps one entry per key: a
    // list holding F1 twice would otherwise equal a list holding the same F1 binding once.
    if (first.size() != second.size()) {
        return false;
    }
    // Maps sort by key, so F1, F2 and F2, F1 count as the same bindings.
    const std::map<QKeySequence, TMarokHotkeyActionSetting> firstByKey(first.begin(), first.end());
    const std::map<QKeySequence, TMarokHotkeyActionSetting> secondByKey(second.begin(), second.end());
    return firstByKey == secondByKey;
}

THotkeySet& THotkeyOptions::hotkeySetCreatingIfMissing(const QString& setName)
{
    return m_hotkeySets[setName];
}

// Selecting an unknown name creates an empty set for it, so that the current name refers to an
// existing set after this call.
void THotkeyOptions::setCurrentHotkeySetName(const QString& name)
{
    m_currentHotkeySetName = name;
    hotkeySetCreatingIfMissing(name);
}

// The index refers to the order of hotkeySetNameList(), as does currentHotkeySetIndex(). It is
// valid only until a set is added, renamed or removed. Anything out of range, such as the -1 for
// "not found", leaves the selection as it is.
void THotkeyOptions::selectHotkeySetByIndex(int index)
{
    const QStringList names = hotkeySetNameList();
    if (index >= 0 && index < names.size()) {
        setCurrentHotkeySetName(names.at(index));
    }
}

int THotkeyOptions::currentHotkeySetIndex() const
{
    return hotkeySetNameList().indexOf(m_currentHotkeySetName);
}

void THotkeyOptions::addHotkey(const QString& setName, uint8_t chatMode, const QKeySequence& keySequence,
                               const TMarokHotkeyActionSetting& setting)
{
    THotkeyBindingList& bindings = hotkeySetCreatingIfMissing(setName).bindings[chatMode];
    // Removes any older binding of the key first, so that adding through here keeps one binding
    // per key and chat mode. A key bound again moves to the end of the list.
    bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                  [&](const THotkeyBinding& binding) { return binding.first == keySequence; }),
                   bindings.end());
    bindings.emplace_back(keySequence, setting);
}

// Uses find() at both levels, so removing from an unknown set or mode does nothing and creates
// neither.
void THotkeyOptions::removeHotkey(const QString& setName, uint8_t chatMode, const QKeySequence& keySequence)
{
    const auto set = m_hotkeySets.find(setName);
    if (set == m_hotkeySets.end()) {
        return;
    }
    const auto mode = set->second.bindings.find(chatMode);
    if (mode == set->second.bindings.end()) {
        return;
    }
    THotkeyBindingList& bindings = mode->second;
    bindings.erase(std::remove_if(bindings.begin(), bindings.end(),
                                  [&](const THotkeyBinding& binding) { return binding.first == keySequence; }),
                   bindings.end());
}

void THotkeyOptions::clearHotkeys(const QString& setName, uint8_t chatMode)
{
    // Erases the mode's whole entry rather than emptying its list. The set itself is created if it
    // was missing.
    hotkeySetCreatingIfMissing(setName).bindings.erase(chatMode);
}

void THotkeyOptions::setHotkeysOfMode(const QString& setName, uint8_t chatMode, const THotkeyBindingList& bindings)
{
    // Replaces the list as given, without the check for repeated keys that addHotkey() makes;
    // other chat modes keep their bindings.
    hotkeySetCreatingIfMissing(setName).bindings[chatMode] = bindings;
}

void THotkeyOptions::setAllHotkeys(const QString& setName, const THotkeyBindingsPerChatMode& bindings)
{
    // Replaces the bindings of all chat modes, including modes missing from the argument, but
    // keeps the action-bar mappings.
    hotkeySetCreatingIfMissing(setName).bindings = bindings;
}

void THotkeyOptions::setActionBarMappings(const QString& setName, const TActionBarMappings& mappings)
{
    hotkeySetCreatingIfMissing(setName).actionBarMappings = mappings;
}

void THotkeyOptions::setHotkeySet(const QString& setName, THotkeySet hotkeySet)
{
    // Not through operator[]: a new name would first get an empty set made only to be replaced.
    m_hotkeySets.insert_or_assign(setName, std::move(hotkeySet));
}

// Returns a copy of the bindings alone, which stays usable while the options change; hotkeySet()
// lends the whole set without copying.
THotkeyBindingsPerChatMode THotkeyOptions::getHotkeySet(const QString& setName) const
{
    const auto set = m_hotkeySets.find(setName);
    return set == m_hotkeySets.end() ? THotkeyBindingsPerChatMode() : set->second.bindings;
}

TActionBarMappings THotkeyOptions::getActionBarMappings(const QString& setName) const
{
    const auto set = m_hotkeySets.find(setName);
    return set == m_hotkeySets.end() ? TActionBarMappings() : set->second.actionBarMappings;
}

THotkeySet THotkeyOptions::getCompleteHotkeySet(const QString& setName) const
{
    return hotkeySet(setName);
}

const THotkeySet& THotkeyOptions::hotkeySet(const QString& setName) const
{
    // One shared empty set, so an unknown name can also be answered by reference. A reference to a
    // stored set shows later changes to it and ends when the set is erased, as renameHotkeySet()
    // does.
    static const THotkeySet none;
    const auto set = m_hotkeySets.find(setName);
    return set == m_hotkeySets.end() ? none : set->second;
}

// Lends the list without copying. An unknown set and a mode without bindings look the same to the
// caller: both give the empty list.
const THotkeyBindingList& THotkeyOptions::hotkeysOfMode(const QString& setName, uint8_t chatMode) const
{
    static const THotkeyBindingList none;
    const auto set = m_hotkeySets.find(setName);
    if (set == m_hotkeySets.end()) {
        return none;
    }
    const auto mode = set->second.bindings.find(chatMode);
    return mode == set->second.bindings.end() ? none : mode->second;
}

// Moves bindings and mappings to the new name. A set already stored under that name is
// overwritten, and the current set name is not changed here.
void THotkeyOptions::renameHotkeySet(const QString& oldName, const QString& newName)
{
    const auto oldSet = m_hotkeySets.find(oldName);
    if (oldSet == m_hotkeySets.end() || oldName == newName) {
        return;
    }
    // Copied out before the erase, which destroys the stored set and invalidates the iterator.
    const THotkeySet moved = oldSet->second;
    m_hotkeySets.erase(oldSet);
    m_hotkeySets[newName] = moved;
}

std::set<QString> THotkeyOptions::hotkeySetNames() const
{
    std::set<QString> names;
    for (const auto& entry : m_hotkeySets) {
        names.insert(entry.first);
    }
    return names;
}

QStringList THotkeyOptions::hotkeySetNameList() const
{
    QStringList names;
    for (const auto& entry : m_hotkeySets) {
        names.append(entry.first);
    }
    return names;
}

// Searches the current set only. The whole setting has to be equal, so the same action with
// another smartMode value is not found. Passing through a set gives the keys sorted and without
// repeats.
std::vector<QKeySequence> THotkeyOptions::keySequencesForAction(uint8_t chatMode,
                                                                const TMarokHotkeyActionSetting& setting) const
{
    const auto set = m_hotkeySets.find(m_currentHotkeySetName);
    if (set == m_hotkeySets.end()) {
        return {};
    }
    const auto mode = set->second.bindings.find(chatMode);
    if (mode == set->second.bindings.end()) {
        return {};
    }
    std::set<QKeySequence> matching;
    for (const auto& [keySequence, boundSetting] : mode->second) {
        if (boundSetting == setting) {
            matching.insert(keySequence);
        }
    }
    return std::vector<QKeySequence>(matching.begin(), matching.end());
}

// For an unknown set or a mode without bindings, the result still contains the arrow keys of the
// enabled rotation modifiers.
std::set<QKeySequence> THotkeyOptions::blockedKeySequences(const QString& setName, uint8_t chatMode,
                                                           bool rotateWithCtrl, bool rotateWithShift,
                                                           bool rotateWithAlt) const
{
    return occupiedKeySequences(hotkeysOfMode(setName, chatMode), rotateWithCtrl, rotateWithShift, rotateWithAlt);
}

// The current set name and both switches count as well, so options with equal sets but a different
// selection are unequal.
bool THotkeyOptions::operator==(const THotkeyOptions& other) const
{
    return m_currentHotkeySetName == other.m_currentHotkeySetName
        && m_autoSwitchHotkeyPreset == other.m_autoSwitchHotkeyPreset
        && m_showStaticHotkeysFirst == other.m_showStaticHotkeysFirst && m_hotkeySets == other.m_hotkeySets;
}

}  // namespace marok::config
