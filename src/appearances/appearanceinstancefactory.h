#pragma once

#include "appearances/appearancetype.h"

#include <QObject>

#include <memory>

namespace marok::appearances {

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

    // Server data names types the catalogue may not have: those read as an empty type of the
    // category instead of failing.
    virtual const TAppearanceType& getAppearanceType(int category, TAppearanceType::ID id) const;

private:
    std::shared_ptr<TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<TAppearanceInstanceTracker> m_pAppearanceInstanceTracker;
};

}  // namespace marok::appearances
