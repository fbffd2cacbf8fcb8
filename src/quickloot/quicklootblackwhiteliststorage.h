#pragma once

#include "config/retainedjsonsection.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::quickloot {

// The object types that quick loot skips or takes; a per-character section.
class TQuickLootBlackWhitelistStorage : public marok::config::TRetainedJsonSection
{
    Q_OBJECT

public:
    explicit TQuickLootBlackWhitelistStorage(QObject* pParent = nullptr);
    ~TQuickLootBlackWhitelistStorage() override;

    // Whether the type is on the list that the mode selects (black or white). The lists are not
    // modelled yet, so no type is on them.
    virtual bool containsObjectType(quint16 objectTypeId) const;
};

}  // namespace marok::quickloot
