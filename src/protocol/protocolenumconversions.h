#pragma once

#include "network/connectiontypes.h"

#include <QtGlobal>

#include <initializer_list>
#include <map>
#include <utility>

namespace marok::protocol {

// A two-way table of (protocol value, client value) pairs; a lookup that finds no pair throws
// std::runtime_error "unhandled enum value". Built once before main and only read afterwards.
class TEnumBimap
{
public:
    TEnumBimap(std::initializer_list<std::pair<int, int>> pairs);

    int toClient(int protocolValue) const;
    int toProtocol(int clientValue) const;

private:
    std::map<int, int> m_forward;
    std::map<int, int> m_reverse;
};

// The protocol's CONNECTION_TYPE and the network layer's connection type.
marok::network::EConnectionType convertConnectionType(int protocolValue);
int convertConnectionTypeToProtocol(marok::network::EConnectionType connectionType);

}  // namespace marok::protocol
