#include "appearances/appearanceinstancefactory.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"
#include "appearances/worldmapappearanceinstance.h"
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
    Q_UNUSED(coordinate);
    Q_UNUSED(animationStartTime);
    const quint32 typeId = protocolInstance.type_id();
    if (!m_pAppearancesManager || typeId > 0xFFFF
        || !m_pAppearancesManager->hasAppearanceType(APPEARANCE_CATEGORY_OBJECTS, TAppearanceType::ID(typeId)))
        return nullptr;
    return std::make_shared<TWorldMapAppearanceInstance>(
        m_pAppearancesManager->getAppearanceType(APPEARANCE_CATEGORY_OBJECTS, TAppearanceType::ID(typeId)));
}

const TAppearanceType& TAppearanceInstanceFactory::getAppearanceType(int category, TAppearanceType::ID id) const
{
    try {
        if (m_pAppearancesManager && m_pAppearancesManager->hasAppearanceType(category, id))
            return m_pAppearancesManager->getAppearanceType(category, id);
    } catch (const std::out_of_range&) {
        // No catalogue loaded yet, or a category it does not have.
    }
    static const TAppearanceType FALLBACK_TYPE;
    return FALLBACK_TYPE;
}

}  // namespace marok::appearances
