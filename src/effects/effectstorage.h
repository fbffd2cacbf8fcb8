#pragma once

#include "shared/clock/nextframeupdatable.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/geometry/worldmapcuboid.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QObject>
#include <QtGlobal>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace marok::appearances {
class TEffectInstance;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::effects {

class TNumericalEffect;

// The graphical and numerical effects shown on the map. Both kinds share one capacity; what
// arrives beyond it is dropped. Every frame advances them and drops the finished ones.
class TEffectStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    using TEffectPointer = std::shared_ptr<appearances::TEffectInstance>;
    using TNumericalEffects = std::deque<std::shared_ptr<TNumericalEffect>>;

    explicit TEffectStorage(quint32 MaximumNumberOfEffects, QObject* pParent = nullptr);
    ~TEffectStorage() override;

    virtual quint32 getEffectCount() const;
    virtual void addEffect(TEffectPointer pEffect);
    virtual void removeEffect(const TEffectPointer& pEffect);
    // Empty past the end.
    virtual TEffectPointer getEffect(quint32 index) const;
    // The effects whose field, moved by their floor's distance from the volume's lowest floor,
    // lies in the volume, in order.
    virtual std::vector<TEffectPointer> getEffectsInVolume(const worldmap::TWorldMapCuboid& volume) const;
    // The same into a vector the caller keeps, so a frame reuses its capacity.
    virtual void getEffectsInVolume(const worldmap::TWorldMapCuboid& volume, std::vector<TEffectPointer>& inside) const;
    virtual std::vector<TEffectPointer> getEffects() const;
    virtual void addTutorialEffect(TEffectPointer pEffect);
    // Gone from the effects at once.
    virtual void removeTutorialEffects();
    // Merged into a number already on the field when it can be, else stored within capacity.
    virtual void addNumericalEffect(std::shared_ptr<TNumericalEffect> pEffect);
    virtual quint32 getNumericalEffectCount() const;
    // Every stored number, field by field.
    std::vector<std::shared_ptr<TNumericalEffect>> getNumericalEffects() const;
    virtual TNumericalEffects::const_iterator numericalEffectsBegin(const worldmap::TWorldMapCoordinate& field) const;
    virtual TNumericalEffects::const_iterator numericalEffectsEnd(const worldmap::TWorldMapCoordinate& field) const;
    // In x, then y, then z order.
    virtual std::vector<worldmap::TWorldMapCoordinate> getNumericalEffectFields(int zMin, int zMax) const;
    virtual bool hasNumericalEffects(const worldmap::TWorldMapCoordinate& field) const;
    virtual quint32 getTotalCount() const;
    // Advances everything to the frame time and drops what finished.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;
    virtual void removeFinished();
    virtual void removeEffectsAt(const worldmap::TWorldMapCoordinate& field, quint16 appearanceTypeId);
    // The effects of the type drawn at exactly that point, such as a field effect lifted by its
    // field's elevation.
    virtual void removeEffectsAtPosition(const worldmap::TWorldMapSubfieldCoordinate& position,
                                         quint16 appearanceTypeId);
    virtual quint32 getCapacity() const;
    virtual void updateEffects(qint64 now);
    virtual void updateNumericalEffects(qint64 now);
    virtual void removeFinishedEffects();
    virtual void removeFinishedNumericalEffects();

    quint32 getMaximumNumberOfEffects() const { return m_capacity; }
    // The map window the renderer shows.
    virtual void setVolume(const marok::worldmap::TWorldMapCuboid& volume);
    marok::worldmap::TWorldMapCuboid getVolume() const { return m_volume; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::vector<TEffectPointer> m_effects;
    std::vector<TEffectPointer> m_tutorialEffects;
    quint32 m_capacity;
    std::map<worldmap::TWorldMapCoordinate, TNumericalEffects> m_numericalEffects;
    quint32 m_numericalCount = 0;
    marok::worldmap::TWorldMapCuboid m_volume;
};

}  // namespace marok::effects
