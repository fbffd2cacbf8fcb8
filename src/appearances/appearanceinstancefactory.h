#pragma once

#include "appearances/animationinfo.h"
#include "appearances/appearancetype.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/objectappearanceinstancetypeid.h"
#include "appearances/outfitconfiguration.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QObject>
#include <QtGlobal>

#include <map>
#include <memory>
#include <set>

namespace marok::protobuf::protocol {
class AppearanceInstance;
class Outfit;
}  // namespace marok::protobuf::protocol

namespace marok::appearances {

class TAppearanceInstance;
class TAppearanceInstanceTracker;
class TAppearancesManager;
class TContainerObjectAppearanceInstance;
class TCumulativeObjectAppearanceInstance;
class TExpireObjectAppearanceInstance;
class TFieldEffectInstance;
class TLiquidObjectAppearanceInstance;
class TMissileEffectInstance;
class TObjectAppearanceInstance;
class TObjectOutfitAppearanceInstance;
class TOutfitAppearanceInstance;
class TTutorialFieldEffectInstance;
class TUpgradeableObjectAppearanceInstance;
class TWearoutObjectAppearanceInstance;

// The class of instance the factory makes of an object on the map.
enum class EObjectInstanceClass {
    Pattern,
    Hangable,
    Liquid,
    Cumulative,
    Container,
    ShowOffSocket,
    Upgradeable,
    Wearout,
    Expire,
};

// The class of the object the server describes, of the given type (its id's type). A creature is
// not the factory's to make and is not told apart.
EObjectInstanceClass objectInstanceClass(const marok::protobuf::protocol::AppearanceInstance& protocolInstance,
                                         const TAppearanceType& type);
// The class of an object of the type that carries no state of its own.
EObjectInstanceClass plainObjectInstanceClass(const TAppearanceType& type);
// Whether the instance is of exactly that class, not of one derived from it.
bool isOfObjectInstanceClass(const TAppearanceInstance& instance, EObjectInstanceClass objectClass);

// Makes every appearance instance of the client from the types of the appearances manager,
// counted by its tracker. An unknown object, effect or missile id gives an instance of an
// empty type that draws nothing; an unknown outfit id cannot become an outfit and throws
// std::invalid_argument "invalid frame group requested" (createFromOutfitMessage, fed by the
// server, gives an empty pointer instead).
class TAppearanceInstanceFactory : public QObject
{
    Q_OBJECT

public:
    explicit TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
                                        QObject* pParent = nullptr);
    ~TAppearanceInstanceFactory() override;

    // A hangable instance for a type that hangs, else a plain one patterned by the coordinate.
    virtual std::shared_ptr<TObjectAppearanceInstance> createObject(TAppearanceType::ID id,
                                                                    const worldmap::TWorldMapCoordinate& coordinate,
                                                                    const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TCumulativeObjectAppearanceInstance> createCumulativeObject(
        TAppearanceType::ID id, quint8 count, const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TLiquidObjectAppearanceInstance> createLiquidObject(
        TAppearanceType::ID id, ELiquidType liquidType, const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TContainerObjectAppearanceInstance> createContainerObject(
        TAppearanceType::ID id, bool hasCategories, const std::set<EObjectCategory>& categories, bool hasCount,
        quint32 count, const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TFieldEffectInstance> createFieldEffect(TAppearanceType::ID id,
                                                                    const worldmap::TWorldMapCoordinate& coordinate,
                                                                    quint8 elevation,
                                                                    const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TMissileEffectInstance> createMissile(
        TAppearanceType::ID id, const worldmap::TWorldMapCoordinate& from, quint8 fromElevation,
        const worldmap::TWorldMapCoordinate& to, quint8 toElevation, const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TUpgradeableObjectAppearanceInstance> createUpgradeableObject(
        TAppearanceType::ID id, quint8 tier, const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TWearoutObjectAppearanceInstance> createWearoutObject(
        TAppearanceType::ID id, quint32 charges, bool unused, const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TExpireObjectAppearanceInstance> createExpireObject(
        TAppearanceType::ID id, qint64 remainingMilliseconds, bool unused, bool countdownStopped,
        const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TObjectAppearanceInstance> createObjectFromTypeID(
        const TObjectAppearanceInstanceTypeID& typeID, const TAnimationInfo& animationInfo) const;
    // Customizable when the outfit has a colour mask, or addon rows and an addon is chosen.
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfit(TAppearanceType::ID id, quint8 direction,
                                                                    const TOutfitConfiguration& configuration,
                                                                    const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TOutfitAppearanceInstance> createCustomizableOutfit(
        const TAppearanceType& type, quint8 direction, const TOutfitConfiguration& configuration,
        const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TOutfitAppearanceInstance> createOutfitById(TAppearanceType::ID id, quint8 direction,
                                                                        const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TOutfitAppearanceInstance> createPlainOutfit(const TAppearanceType& type, quint8 direction,
                                                                         const TAnimationInfo& animationInfo) const;
    virtual std::shared_ptr<TOutfitAppearanceInstance> createObjectOutfit(TAppearanceType::ID objectId,
                                                                          const TAnimationInfo& animationInfo) const;
    // The look the server describes; empty without a look or for an outfit id the
    // appearances do not know (logged).
    virtual std::shared_ptr<TOutfitAppearanceInstance> createFromOutfitMessage(
        const marok::protobuf::protocol::Outfit& outfit, quint8 direction) const;
    // The object instance the server describes, to stand on the field at the coordinate, its
    // animation counting from the given time (negative times count from 0).
    virtual std::shared_ptr<TAppearanceInstance> createFromProtocol(
        const marok::protobuf::protocol::AppearanceInstance& protocolInstance,
        const marok::worldmap::TWorldMapCoordinate& coordinate, qint64 animationStartTime) const;
    // An unknown id gives the empty type of the category.
    virtual const TAppearanceType& getAppearanceType(int category, TAppearanceType::ID id) const;
    virtual bool hasAppearanceType(int category, TAppearanceType::ID id) const;
    // Never null: made with the factory.
    virtual std::shared_ptr<TAppearanceInstanceTracker> getAppearanceInstanceTracker() const;
    // Kind 0 and 1, the tutorial's two markers; empty for any other kind.
    virtual std::shared_ptr<TTutorialFieldEffectInstance> createTutorialFieldEffect(
        int kind, const worldmap::TWorldMapCoordinate& coordinate) const;

private:
    std::shared_ptr<TAppearancesManager> m_pAppearancesManager;
    std::map<int, TAppearanceType> m_fallbackTypes;
    std::shared_ptr<TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
};

}  // namespace marok::appearances
