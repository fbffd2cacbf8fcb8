#include "game/outfitdialogstorage.h"

namespace marok::game {

TOutfitDialogStorage::TOutfitDialogStorage(QObject* pParent)
    : QObject(pParent)
{
}

TOutfitDialogStorage::~TOutfitDialogStorage() = default;

}  // namespace marok::game
