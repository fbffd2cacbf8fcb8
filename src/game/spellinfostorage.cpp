#include "game/spellinfostorage.h"

namespace marok::game {

TSpellInfoStorage::TSpellInfoStorage(QObject* pParent)
    : QObject(pParent)
{
}

TSpellInfoStorage::~TSpellInfoStorage() = default;

void TSpellInfoStorage::setSpellDataModifications(TSpellDataModifications Modifications)
{
    m_spellDataModifications = std::move(Modifications);
    Q_EMIT spellModificationsApplied();
}

void TSpellInfoStorage::clearSpellDataModifications()
{
    m_spellDataModifications.clear();
}

ESpell TSpellInfoStorage::spellIdByWords(const QString& text) const
{
    return m_spellIdsByWords.value(text.trimmed(), 0);
}

void TSpellInfoStorage::setSpellWords(QHash<QString, ESpell> spellIdsByWords)
{
    m_spellIdsByWords = std::move(spellIdsByWords);
}

}  // namespace marok::game
