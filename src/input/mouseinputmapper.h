#pragma once

#include <QString>

#include <map>

namespace marok::input {

// The mouse bindings of one control scheme. The bindings themselves join the table with the
// mouse input; so far a table is known by its name.
struct TMouseMappingTable
{
    QString name;
};

// Turns mouse clicks into game actions by the selected control scheme's table, and decides
// which click loots by the loot scheme. Not a QObject: the controllers that take clicks share
// it.
class TMouseInputToGameActionMapper
{
public:
    virtual ~TMouseInputToGameActionMapper();

    // Replaces a table registered before under the same scheme number.
    void registerMappingTable(int scheme, TMouseMappingTable table);
    // Throws std::out_of_range "invalid map<K, T> key" for a scheme without a table; the
    // selection then stays as it was.
    void selectMappingTable(int scheme);
    // 0 before any selection.
    int getSelectedScheme() const { return m_selectedScheme; }
    const TMouseMappingTable& getSelectedTable() const;

    void setLootScheme(int lootScheme) { m_lootScheme = lootScheme; }
    int getLootScheme() const { return m_lootScheme; }

private:
    std::map<int, TMouseMappingTable> m_tables;
    int m_selectedScheme = 0;
    int m_lootScheme = 0;
};

// The three built-in control schemes, under the scheme numbers 1, 2 and 3.
void registerBuiltInControlSchemes(TMouseInputToGameActionMapper& mapper);

}  // namespace marok::input
