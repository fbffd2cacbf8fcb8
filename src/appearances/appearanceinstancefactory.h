#pragma once

#include "appearances/appearancetype.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::protobuf::protocol {
class AppearanceInstance;
}

namespace marok::appearances {

class TAppearanceInstance;
class TAppearanceInstanceTracker;
class TAppearancesManager;

// Makes every appearance instance of the client from the types of the appearances manager.
// The client makes one and shares it with every game session.
class TAppearanceInstanceFactory : public QObject
{
    Q_OBJECT

public:
    explicit TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
                                        QObject* pParent = nullptr);
    ~TAppearanceInstanceFactory() override;

    // Never null: made with the factory.
    std::shared_ptr<TAppearanceInstanceTracker> getAppearanceInstanceTracker() const;

    // The object instance the server describes, to stand on the field at the coordinate, its
    // animation starting at the given time. Empty for a type the appearances do not know.
    virtual std::shared_ptr<TAppearanceInstance> createFromProtocol(
        const marok::protobuf::protocol::AppearanceInstance& protocolInstance,
        const marok::worldmap::TWorldMapCoordinate& coordinate, qint64 animationStartTime) const;

    // Server data names types the catalogue may not have: those read as an empty type of the
    // category instead of failing.
    virtual const TAppearanceType& getAppearanceType(int category, TAppearanceType::ID id) const;

private:
    std::shared_ptr<TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
};

}  // namespace marok::appearances
