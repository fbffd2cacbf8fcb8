#include "input/mouseinputmapper.h"

#include <stdexcept>

namespace marok::input {

namespace {

const TMouseMappingTable NO_TABLE;

}  // namespace

TMouseInputToGameActionMapper::~TMouseInputToGameActionMapper() = default;

void TMouseInputToGameActionMapper::registerMappingTable(int scheme, TMouseMappingTable table)
{
    m_tables[scheme] = std::move(table);
}

void TMouseInputToGameActionMapper::selectMappingTable(int scheme)
{
    if (m_tables.find(scheme) == m_tables.end())
        throw std::out_of_range("invalid map<K, T> key");
    m_selectedScheme = scheme;
}

const TMouseMappingTable& TMouseInputToGameActionMapper::getSelectedTable() const
{
    const auto found = m_tables.find(m_selectedScheme);
    return found == m_tables.end() ? NO_TABLE : found->second;
}

void registerBuiltInControlSchemes(TMouseInputToGameActionMapper& mapper)
{
    mapper.registerMappingTable(1, {QStringLiteral("classic")});
    mapper.registerMappingTable(2, {QStringLiteral("legacy")});
    mapper.registerMappingTable(3, {QStringLiteral("left smart click")});
}

}  // namespace marok::input
