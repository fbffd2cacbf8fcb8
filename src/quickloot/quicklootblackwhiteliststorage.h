#pragma once

#include <QObject>

#include <memory>

namespace marok::quickloot {

// The object types that quick loot skips or takes; a per-character section.
class TQuickLootBlackWhitelistStorage : public QObject
{
    Q_OBJECT

public:
    explicit TQuickLootBlackWhitelistStorage(QObject* pParent = nullptr);
    ~TQuickLootBlackWhitelistStorage() override;
};

}  // namespace marok::quickloot
