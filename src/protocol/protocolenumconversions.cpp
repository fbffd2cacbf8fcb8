#include "protocol/protocolenumconversions.h"

#include <stdexcept>

namespace marok::protocol {

namespace {

int lookUp(const std::map<int, int>& table, int value)
{
    const auto found = table.find(value);
    if (found == table.end())
        throw std::runtime_error("unhandled enum value");
    return found->second;
}

const TEnumBimap connectionTypeConversion{{0, static_cast<int>(marok::network::EConnectionType::Protected)},
                                          {1, static_cast<int>(marok::network::EConnectionType::Unprotected)}};

}  // namespace

TEnumBimap::TEnumBimap(std::initializer_list<std::pair<int, int>> pairs)
{
    for (const auto& [protocolValue, clientValue] : pairs) {
        m_forward[protocolValue] = clientValue;
        m_reverse[clientValue] = protocolValue;
    }
}

int TEnumBimap::toClient(int protocolValue) const
{
    return lookUp(m_forward, protocolValue);
}

int TEnumBimap::toProtocol(int clientValue) const
{
    return lookUp(m_reverse, clientValue);
}

marok::network::EConnectionType convertConnectionType(int protocolValue)
{
    return static_cast<marok::network::EConnectionType>(connectionTypeConversion.toClient(protocolValue));
}

int convertConnectionTypeToProtocol(marok::network::EConnectionType connectionType)
{
    return connectionTypeConversion.toProtocol(static_cast<int>(connectionType));
}

}  // namespace marok::protocol
