#pragma once

#include "shared/clock/nextframeupdatable.h"

#include "config/retainedjsonsection.h"

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The damage-input analyser's samples and settings; a per-character section.
class TDamageInputStorage
    : public marok::config::TRetainedJsonSection
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TDamageInputStorage(QObject* pParent = nullptr);
    ~TDamageInputStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    // The samples are not recorded yet, so the reset only announces the empty totals and graph.
    virtual void reset();

Q_SIGNALS:
    void damageTakenDataChanged();
    void damageTakenGraphChanged();
};

}  // namespace marok::cyclopedia
