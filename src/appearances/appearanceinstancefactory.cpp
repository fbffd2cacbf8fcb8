#include "appearances/appearanceinstancefactory.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <stdexcept>

namespace marok::appearances {

TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
                                                       QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pAppearanceInstanceTracker(std::make_shared<TAppearanceInstanceTracker>())
{
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

std::shared_ptr<TAppearanceInstanceTracker> TAppearanceInstanceFactory::getAppearanceInstanceTracker() const
{
    return m_pAppearanceInstanceTracker;
}

std::shared_ptr<TAppearanceInstance> TAppearanceInstanceFactory::createFromProtocol(
    const marok::protobuf::protocol::AppearanceInstance& protocolInstance,
    const marok::worldmap::TWorldMapCoordinate& coordinate, qint64 animationStartTime) const
{
    const quint32 typeId = protocolInstance.type_id();
    if (!m_pAppearancesManager || typeId > 0xFFFF
        || !m_pAppearancesManager->hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, TAppearanceType::ID(typeId)))
        return nullptr;
    return std::make_shared<TPatternObjectAppearanceInstance>(
        m_pAppearancesManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, TAppearanceType::ID(typeId)), coordinate,
        TAnimationInfo{quint64(qMax<qint64>(animationStartTime, 0)), 0});
}

const TAppearanceType& TAppearanceInstanceFactory::getAppearanceType(int category, TAppearanceType::ID id) const
{
    try {
        if (m_pAppearancesManager && m_pAppearancesManager->hasAppearanceType(category, id))
            return m_pAppearancesManager->getAppearanceType(category, id);
    } catch (const std::out_of_range&) {
        // No catalogue loaded yet, or a category it does not have.
    }
    // Instances of it draw nothing: its only frame group has no sprites.
    static const TAppearanceType FALLBACK_TYPE = [] {
        TAppearanceType type;
        type.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, TSpriteInfo());
        return type;
    }();
    return FALLBACK_TYPE;
}

}  // namespace marok::appearances
