#include "quickloot/quicklootblackwhiteliststorage.h"

namespace marok::quickloot {

TQuickLootBlackWhitelistStorage::TQuickLootBlackWhitelistStorage(QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("lootBlackWhitelist"), pParent)
{
}

TQuickLootBlackWhitelistStorage::~TQuickLootBlackWhitelistStorage() = default;

}  // namespace marok::quickloot
