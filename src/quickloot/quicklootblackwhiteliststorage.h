#pragma once

#include "config/retainedjsonsection.h"

#include <QObject>

#include <memory>

namespace marok::quickloot {

// The object types that quick loot skips or takes; a per-character section.
class TQuickLootBlackWhitelistStorage : public marok::config::TRetainedJsonSection
{
    Q_OBJECT

public:
    explicit TQuickLootBlackWhitelistStorage(QObject* pParent = nullptr);
    ~TQuickLootBlackWhitelistStorage() override;
};

}  // namespace marok::quickloot
