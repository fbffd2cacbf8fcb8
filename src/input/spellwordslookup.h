#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::input {

// Finds the spell a chat text casts: its words, and for a spell that takes one, a parameter. The
// spell data lives above the input, so its owner implements this.
class ISpellWordsLookup
{
public:
    virtual ~ISpellWordsLookup() = default;
    // The text is trimmed first and compared without regard to case; 0 when it casts no spell.
    virtual quint16 spellIdByWords(const QString& text) const = 0;
};

}  // namespace marok::input
