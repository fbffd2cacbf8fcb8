#include "game/spellinfostorage.h"

namespace marok::game {

TSpellInfoStorage::TSpellInfoStorage(QObject* pParent) : QObject(pParent) {}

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

}  // namespace marok::game
