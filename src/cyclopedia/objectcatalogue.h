#pragma once

#include <QtGlobal>

#include <vector>

namespace marok::cyclopedia {

// Every object type the session knows a record of, for requests that cover them all.
class IObjectCatalogue
{
public:
    virtual ~IObjectCatalogue() = default;
    virtual std::vector<quint16> listObjectTypes() const = 0;
};

}  // namespace marok::cyclopedia
