#include "quickloot/quicklootblackwhiteliststorage.h"

namespace marok::quickloot {

TQuickLootBlackWhitelistStorage::TQuickLootBlackWhitelistStorage(QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("lootBlackWhitelist"), pParent)
{
}

TQuickLootBlackWhitelistStorage::~TQuickLootBlackWhitelistStorage() = default;

bool TQuickLootBlackWhitelistStorage::containsObjectType(quint16 /*objectTypeId*/) const
{
    return false;
}

}  // namespace marok::quickloot
