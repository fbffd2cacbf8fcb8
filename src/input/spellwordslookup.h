#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::input {

// Finds the spell whose words a chat text is. The spell data lives above the input, so its
// owner implements this.
class ISpellWordsLookup
{
public:
    virtual ~ISpellWordsLookup() = default;
    // The text is trimmed first; 0 when no spell has those words.
    virtual quint16 spellIdByWords(const QString& text) const = 0;
};

}  // namespace marok::input
