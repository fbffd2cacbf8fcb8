#pragma once

#include "config/retainedjsonsection.h"

#include <memory>

namespace marok::config {

// The action bars of one character; a per-character section.
class TActionBarOptions : public TRetainedJsonSection
{
    Q_OBJECT

public:
    explicit TActionBarOptions(QObject* pParent = nullptr);
    ~TActionBarOptions() override;
};

}  // namespace marok::config
