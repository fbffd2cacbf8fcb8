#pragma once

#include "shared/clock/nextframeupdatable.h"
#include "shared/geometry/worldmapcuboid.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::input {
class IGameAction;
}

namespace marok::effects {

// The graphical and numerical effects shown on the map; it keeps at most the configured number.
class TEffectStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TEffectStorage(quint32 MaximumNumberOfEffects, QObject* pParent = nullptr);
    ~TEffectStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    quint32 getMaximumNumberOfEffects() const { return m_maximumNumberOfEffects; }
    // The map window the effects must lie in; effects outside it are dropped. It holds no
    // effects yet, so only the volume is kept.
    virtual void setVolume(const marok::worldmap::TWorldMapCuboid& volume);
    marok::worldmap::TWorldMapCuboid getVolume() const { return m_volume; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    quint32 m_maximumNumberOfEffects;
    marok::worldmap::TWorldMapCuboid m_volume;
};

}  // namespace marok::effects
