/*
 * Serves spell data from a static table with per-spell modifications laid over it at the time of
 * reading. Single lookups and the iterator both pass through applySpellDataModifications and hand
 * out modified copies, so the table itself is never changed and a copy taken earlier does not
 * follow later modifications. Parsing of spoken formulas reads the static table directly, because
 * modifications only touch mana cost and cooldowns.
 */
#include "game/spellinfostorage.h"

#include <stdexcept>

namespace marok::game {

// A modification replaces the field and is not added to it: a cooldown of 2000 with a
// CooldownMilliseconds value of 1000 becomes 1000. A spell without an entry comes back unchanged,
// and kinds not handled in the switch are ignored.
TSpellInfo applySpellDataModifications(const TSpellInfo& spellInfo, const TSpellDataModifications& modifications)
{
    TSpellInfo modified = spellInfo;
    const auto entry = modifications.find(spellInfo.id);
    if (entry == modifications.end())
        return modified;
    for (const auto& [kind, value] : entry->second) {
        switch (kind) {
        case ESpellModification::ManaCost:
            modified.manaCost = value;
            break;
        case ESpellModification::CooldownMilliseconds:
            modified.cooldown = static_cast<qint64>(value);
            break;
        case ESpellModification::SecondaryGroupCooldownMilliseconds:
            modified.secondaryGroupCooldown = static_cast<qint64>(value);
            break;
        default:
            break;
        }
    }
    return modified;
}

// Gives the same cooldown as applySpellDataModifications but spares copying the whole TSpellInfo.
// The two must stay in step if the meaning of a cooldown modification changes.
qint64 modifiedSpellCooldown(const TSpellInfo& spellInfo, const TSpellDataModifications& modifications)
{
    qint64 cooldown = spellInfo.cooldown;
    const auto entry = modifications.find(spellInfo.id);
    if (entry == modifications.end())
        return cooldown;
    for (const auto& [kind, value] : entry->second) {
        if (kind == ESpellModification::CooldownMilliseconds)
            cooldown = static_cast<qint64>(value);
    }
    return cooldown;
}

TSpellInfoIterator::TSpellInfoIterator(const TSpellDataModifications* pModifications,
                                       TStaticSpellInfoMap::const_iterator position)
    : m_pModifications(pModifications)
    , m_position(position)
{
}

// The modified copy is made on the first access and kept, so repeated access to one position is
// cheap. The returned reference lives in the iterator and must not be used after the iterator
// advances or is destroyed.
const TSpellInfo& TSpellInfoIterator::operator*() const
{
    if (!m_cachedSpellInfo)
        m_cachedSpellInfo = applySpellDataModifications(m_position->second, *m_pModifications);
    return *m_cachedSpellInfo;
}

TSpellInfoIterator& TSpellInfoIterator::operator++()
{
    ++m_position;
    // Without the reset the iterator would keep returning the previous spell.
    m_cachedSpellInfo.reset();
    return *this;
}

TSpellInfoStorage::TSpellInfoStorage(QObject* pParent)
    : QObject(pParent)
{
}

TSpellInfoStorage::~TSpellInfoStorage() = default;

TSpellInfo TSpellInfoStorage::getSpellInfo(ESpell spell) const
{
    const TStaticSpellInfoMap& spells = getStaticSpellInfoMap();
    const auto found = spells.find(spell);
    // For ids that must exist; findSpellInfo answers an unknown id with an empty optional instead.
    if (found == spells.end())
        throw std::out_of_range("invalid map<K, T> key");
    return applySpellDataModifications(found->second, m_spellDataModifications);
}

std::optional<TSpellInfo> TSpellInfoStorage::findSpellInfo(ESpell spell) const
{
    const TStaticSpellInfoMap& spells = getStaticSpellInfoMap();
    const auto found = spells.find(spell);
    if (found == spells.end())
        return std::nullopt;
    return applySpellDataModifications(found->second, m_spellDataModifications);
}

int TSpellInfoStorage::getSpellCount() const
{
    return static_cast<int>(getStaticSpellInfoMap().size());
}

TSpellInfoIterator TSpellInfoStorage::begin() const
{
    // The iterator points at this storage's modifications, so it must not outlive the storage.
    return TSpellInfoIterator(&m_spellDataModifications, getStaticSpellInfoMap().begin());
}

TSpellInfoIterator TSpellInfoStorage::end() const
{
    return TSpellInfoIterator(&m_spellDataModifications, getStaticSpellInfoMap().end());
}

void TSpellInfoStorage::setSpellDataModifications(TSpellDataModifications Modifications)
{
    if (&Modifications != &m_spellDataModifications)
        m_spellDataModifications = std::move(Modifications);
    // Emitted on every call, even if the new set equals the old one.
    Q_EMIT spellModificationsApplied();
}

// Silent: only setSpellDataModifications emits spellModificationsApplied.
void TSpellInfoStorage::clearSpellDataModifications()
{
    m_spellDataModifications.clear();
}

QString TSpellInfoStorage::composeSpellFormula(ESpell spell, const QString& parameter) const
{
    const std::optional<TSpellInfo> spellInfo = findSpellInfo(spell);
    if (!spellInfo)
        return {};
    // A spell without parameter hints takes no parameter, so one that was passed is dropped.
    if (spellInfo->parameterHints.isEmpty())
        return spellInfo->formula;
    return spellInfo->formula + QLatin1Char(' ') + parameter.trimmed();
}

// Finds the spell with the longest formula that starts the text, ignoring case. If "ab" takes a
// parameter and "ab cd" does too, "ab cd ef" matches both; the longer one wins and leaves "ef" as
// the parameter.
TParsedSpellFormula TSpellInfoStorage::parseSpellFormula(const QString& text) const
{
    const QString trimmed = text.trimmed();
    // The answer when nothing matches: id 0 with the whole trimmed text.
    TParsedSpellFormula result{0, trimmed};
    int bestLength = 0;
    for (const auto& [id, spellInfo] : getStaticSpellInfoMap()) {
        const QString& words = spellInfo.formula;
        // Requiring a strictly longer formula makes the result independent of map order except for
        // equal lengths, where the first one stays. It also skips empty formulas, which would
        // match any text.
        if (words.size() <= bestLength || !trimmed.startsWith(words, Qt::CaseInsensitive))
            continue;
        const QString rest = trimmed.mid(words.size()).trimmed();
        // A spell that takes no parameter matches only when nothing follows its words.
        if (spellInfo.parameterHints.isEmpty() && !rest.isEmpty())
            continue;
        result = TParsedSpellFormula{id, rest};
        bestLength = words.size();
    }
    return result;
}

ESpell TSpellInfoStorage::spellIdByWords(const QString& text) const
{
    return parseSpellFormula(text).spellId;
}

}  // namespace marok::game
