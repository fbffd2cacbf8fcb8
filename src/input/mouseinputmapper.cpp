#include "input/mouseinputmapper.h"

#include <stdexcept>

namespace marok::input {

namespace {

const TMouseMappingTable NO_TABLE;

}  // namespace

TMouseInputToGameActionMapper::~TMouseInputToGameActionMapper() = default;

void TMouseInputToGameActionMapper::registerMappingTable(int scheme, TMouseMappingTable table)
{
    m_Tables[scheme] = std::move(table);
}

void TMouseInputToGameActionMapper::selectMappingTable(int scheme)
{
    if (m_Tables.find(scheme) == m_Tables.end())
        throw std::out_of_range("invalid map<K, T> key");
    m_SelectedScheme = scheme;
}

const TMouseMappingTable& TMouseInputToGameActionMapper::getSelectedTable() const
{
    const auto found = m_Tables.find(m_SelectedScheme);
    return found == m_Tables.end() ? NO_TABLE : found->second;
}

void registerBuiltInControlSchemes(TMouseInputToGameActionMapper& mapper)
{
    mapper.registerMappingTable(1, {QStringLiteral("classic")});
    mapper.registerMappingTable(2, {QStringLiteral("legacy")});
    mapper.registerMappingTable(3, {QStringLiteral("left smart click")});
}

}  // namespace marok::input
