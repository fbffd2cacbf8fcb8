#pragma once

#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::sound {

// The effect sounds of the session waiting to be played: those due now and those held back
// by the impact delay.
class TSoundStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TSoundStorage(qint64 ImpactDelay, QObject* pParent = nullptr);
    ~TSoundStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    qint64 getImpactDelay() const { return m_impactDelay; }

private:
    qint64 m_impactDelay;
};

}  // namespace marok::sound
