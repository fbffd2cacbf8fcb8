#pragma once

#include "shared/clock/nextframeupdatable.h"

#include "config/retainedjsonsection.h"

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The experience analyser's samples and gauges; a per-character section.
class TProgressStorage
    : public marok::config::TRetainedJsonSection
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TProgressStorage(QObject* pParent = nullptr);
    ~TProgressStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    // The experience series are not recorded yet, so the reset only announces them empty.
    virtual void reset();

Q_SIGNALS:
    void experienceDataChanged();
    void experienceDataReset();
};

}  // namespace marok::cyclopedia
