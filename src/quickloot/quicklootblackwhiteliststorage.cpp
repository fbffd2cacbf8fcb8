#include "quickloot/quicklootblackwhiteliststorage.h"

namespace marok::quickloot {

TQuickLootBlackWhitelistStorage::TQuickLootBlackWhitelistStorage(QObject* pParent)
    : QObject(pParent)
{
}

TQuickLootBlackWhitelistStorage::~TQuickLootBlackWhitelistStorage() = default;

}  // namespace marok::quickloot
