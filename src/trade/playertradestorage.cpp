#include "trade/playertradestorage.h"

namespace marok::trade {

TPlayerTradeStorage::TPlayerTradeStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPlayerTradeStorage::~TPlayerTradeStorage() = default;

}  // namespace marok::trade
