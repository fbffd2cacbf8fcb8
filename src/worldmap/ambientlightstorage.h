#pragma once

#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::worldmap {

// The light of the world outside any light source, and the time a change of it takes.
class TAmbientLightStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TAmbientLightStorage(qint64 AmbientLightChangeDuration, QObject* pParent = nullptr);
    ~TAmbientLightStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    qint64 getAmbientLightChangeDuration() const { return m_ambientLightChangeDuration; }

private:
    qint64 m_ambientLightChangeDuration;
};

}  // namespace marok::worldmap
