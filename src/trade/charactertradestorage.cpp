#include "trade/charactertradestorage.h"

namespace marok::trade {

TCharacterTradeStorage::TCharacterTradeStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCharacterTradeStorage::~TCharacterTradeStorage() = default;

}  // namespace marok::trade
