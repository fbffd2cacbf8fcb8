#pragma once

#include "shared/clock/nextframeupdatable.h"
#include "shared/geometry/worldmapcuboid.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::input {
class IGameAction;
}

namespace marok::effects {

class TNumericalEffect;

// The graphical and numerical effects shown on the map; it keeps at most the configured number.
class TEffectStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit TEffectStorage(quint32 MaximumNumberOfEffects, QObject* pParent = nullptr);
    ~TEffectStorage() override;

    // Finished numerical effects go.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    quint32 getMaximumNumberOfEffects() const { return m_maximumNumberOfEffects; }
    // The map window the effects must lie in; effects outside it are dropped. It holds no
    // effects yet, so only the volume is kept.
    virtual void setVolume(const marok::worldmap::TWorldMapCuboid& volume);
    marok::worldmap::TWorldMapCuboid getVolume() const { return m_volume; }
    // A number on a field where another of its colour started just before joins that one;
    // otherwise it is kept while the storage is below its capacity.
    virtual void addNumericalEffect(std::shared_ptr<TNumericalEffect> pEffect);
    const std::vector<std::shared_ptr<TNumericalEffect>>& getNumericalEffects() const { return m_numericalEffects; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    quint32 m_maximumNumberOfEffects;
    marok::worldmap::TWorldMapCuboid m_volume;
    std::vector<std::shared_ptr<TNumericalEffect>> m_numericalEffects;
};

}  // namespace marok::effects
