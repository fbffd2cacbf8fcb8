#pragma once

#include "input/spellwordslookup.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <unordered_map>
#include <utility>
#include <vector>

namespace marok::game {

// A spell's identifier, as the protocol numbers spells.
using ESpell = quint16;

// What a server-sent modification changes of a spell.
enum class ESpellModification : int {
    ManaCost = 0,
    CooldownMilliseconds = 1,
    SecondaryGroupCooldownMilliseconds = 2,
};

// The current character's spell changes: per spell, the modifications in message order.
using TSpellDataModifications = std::unordered_map<ESpell, std::vector<std::pair<ESpellModification, qint32>>>;

// The records of the static spell table with the current character's server-sent modifications
// applied. The client makes one before any session and hands every session a plain pointer to it.
class TSpellInfoStorage
    : public QObject
    , public marok::input::ISpellWordsLookup
{
    Q_OBJECT

public:
    explicit TSpellInfoStorage(QObject* pParent = nullptr);
    ~TSpellInfoStorage() override;

    // Replaces the modifications, not merging them, and always announces it.
    virtual void setSpellDataModifications(TSpellDataModifications Modifications);
    // A new session starts from the static values; readers see them the next time they ask.
    virtual void clearSpellDataModifications();
    const TSpellDataModifications& getSpellDataModifications() const { return m_spellDataModifications; }

    // The spell whose words are the trimmed text; 0 when none. Matching is exact.
    ESpell spellIdByWords(const QString& text) const override;
    // The words of every known spell; filled from the static spell table.
    void setSpellWords(QHash<QString, ESpell> spellIdsByWords);

Q_SIGNALS:
    void spellModificationsApplied();

private:
    TSpellDataModifications m_spellDataModifications;
    QHash<QString, ESpell> m_spellIdsByWords;
};

}  // namespace marok::game
