#pragma once

#include "game/spelltable.h"
#include "input/spellwordslookup.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace marok::game {

// What a server-sent modification changes of a spell.
enum class ESpellModification : int {
    ManaCost = 0,
    CooldownMilliseconds = 1,
    SecondaryGroupCooldownMilliseconds = 2,
};

// The current character's spell changes: per spell, the modifications in message order.
using TSpellDataModifications = std::unordered_map<ESpell, std::vector<std::pair<ESpellModification, qint32>>>;

// Typed text split into a spell and what follows its words; spell 0 when none was recognised.
struct TParsedSpellFormula
{
    ESpell spellId = 0;
    QString parameter;
};

// Walks the static spell table in ascending id order, handing out modified copies.
class TSpellInfoIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TSpellInfo;
    using difference_type = std::ptrdiff_t;
    using pointer = const TSpellInfo*;
    using reference = const TSpellInfo&;

    TSpellInfoIterator(const TSpellDataModifications* pModifications, TStaticSpellInfoMap::const_iterator position);

    const TSpellInfo& operator*() const;
    const TSpellInfo* operator->() const { return &**this; }
    TSpellInfoIterator& operator++();
    bool operator==(const TSpellInfoIterator& other) const { return m_position == other.m_position; }
    bool operator!=(const TSpellInfoIterator& other) const { return !(*this == other); }

private:
    const TSpellDataModifications* m_pModifications;
    TStaticSpellInfoMap::const_iterator m_position;
    mutable std::optional<TSpellInfo> m_cachedSpellInfo;
};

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

    // Throws std::out_of_range for an id without a row: for ids the caller must know. Ids from
    // the server or from user data go through findSpellInfo.
    virtual TSpellInfo getSpellInfo(ESpell spell) const;
    virtual std::optional<TSpellInfo> findSpellInfo(ESpell spell) const;
    virtual int getSpellCount() const;
    virtual TSpellInfoIterator begin() const;
    virtual TSpellInfoIterator end() const;
    // Replaces the modifications, not merging them, and always announces it.
    virtual void setSpellDataModifications(TSpellDataModifications Modifications);
    // A new session starts from the static values; readers see them the next time they ask.
    virtual void clearSpellDataModifications();
    // What the player speaks to cast the spell; empty for an unknown id.
    virtual QString composeSpellFormula(ESpell spell, const QString& parameter) const;
    // The spell with the longest words that begin the text (the lowest id among equals), where
    // only a spell with parameter hints may be followed by more text.
    virtual TParsedSpellFormula parseSpellFormula(const QString& text) const;

    const TSpellDataModifications& getSpellDataModifications() const { return m_spellDataModifications; }

    // The spell the chat text casts, as parseSpellFormula reads it; 0 when none.
    ESpell spellIdByWords(const QString& text) const override;

Q_SIGNALS:
    void spellModificationsApplied();

private:
    TSpellDataModifications m_spellDataModifications;
};

// A copy of the record with the modifications of its id applied, later pairs winning.
TSpellInfo applySpellDataModifications(const TSpellInfo& spellInfo, const TSpellDataModifications& modifications);
// Only the cooldown of that copy, for readers that ask every frame and must not copy the record.
qint64 modifiedSpellCooldown(const TSpellInfo& spellInfo, const TSpellDataModifications& modifications);

}  // namespace marok::game
