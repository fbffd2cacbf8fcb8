#include "game/statusbarstorage.h"

namespace marok::game {

TStatusbarStorage::TStatusbarStorage(QObject* pParent)
    : QObject(pParent)
{
}

TStatusbarStorage::~TStatusbarStorage() = default;

}  // namespace marok::game
