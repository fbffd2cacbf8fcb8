#pragma once

#include <QString>

namespace marok::shared {

// Rules that defuse web-address-like text before the client shows or copies it. The client
// makes one and shares it; its rewriting operations arrive with the chat that uses them.
class TMarokUrlTools
{
public:
    virtual ~TMarokUrlTools() = default;

    // Incoming chat texts pass through here; the rules are not filled in yet, so the text comes
    // back unchanged.
    virtual QString sanitizeLinks(const QString& text) const { return text; }
};

}  // namespace marok::shared
