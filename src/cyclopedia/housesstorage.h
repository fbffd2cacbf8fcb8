#pragma once

#include "cyclopedia/staticcontentinformation.h"

#include <QObject>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace marok::cyclopedia {

// One house of the static house list with what the server said about it.
struct THouseListEntry
{
    TStaticHouseData m_staticData;
    // 2 until the server names the house in one of the character's house lists (0 or 1).
    int m_listMarker = 2;
};

// The houses the cyclopedia shows, with their auctions and rents.
class THousesStorage : public QObject
{
    Q_OBJECT

public:
    explicit THousesStorage(std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~THousesStorage() override;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    // One entry per house of the static house list, in its order; empty until the list is built.
    virtual const std::vector<THouseListEntry>& getHouses() const { return m_houses; }

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::vector<THouseListEntry> m_houses;
};

}  // namespace marok::cyclopedia
