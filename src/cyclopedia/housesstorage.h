#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::cyclopedia {

// The houses the cyclopedia shows, with their auctions and rents.
class THousesStorage : public QObject
{
    Q_OBJECT

public:
    explicit THousesStorage(std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~THousesStorage() override;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::cyclopedia
