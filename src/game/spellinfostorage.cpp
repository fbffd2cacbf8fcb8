#include "game/spellinfostorage.h"

namespace marok::game {

TSpellInfoStorage::TSpellInfoStorage(QObject* pParent) : QObject(pParent) {}

TSpellInfoStorage::~TSpellInfoStorage() = default;

}  // namespace marok::game
