#pragma once

#include "shared/clock/nextframeupdatable.h"

#include "config/retainedjsonsection.h"

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The impact analyser's damage and healing samples; a per-character section.
class TImpactStorage
    : public marok::config::TRetainedJsonSection
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TImpactStorage(QObject* pParent = nullptr);
    ~TImpactStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    // The samples are not recorded yet, so a reset has nothing to clear.
    virtual void reset();
};

}  // namespace marok::cyclopedia
