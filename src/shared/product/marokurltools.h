#pragma once

#include <QString>

namespace marok::shared {

// Rules that defuse web-address-like text before the client copies it: in every dotted chain
// of words each character outside a small allowed set becomes "?", so that a host name written
// with look-alike letters of another script cannot pass for the real one.
class TMarokUrlTools
{
public:
    virtual ~TMarokUrlTools() = default;

    virtual bool containsDisallowedCharacters(const QString& text) const;
    // Whether a run of non-space characters holds a dot; item weights such as 12.50 oz do not count.
    virtual bool containsLinkCandidate(const QString& text) const;
    virtual void replaceDisallowedCharacters(QString& text) const;
    // The text with its dotted word chains cleaned; everything else stays as it was.
    virtual QString sanitizeLinks(const QString& text) const;
};

}  // namespace marok::shared
