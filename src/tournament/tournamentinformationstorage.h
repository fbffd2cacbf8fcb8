#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::tournament {

// The tournament's phases and the player's standing. It runs on a clock of its own.
class TTournamentInformationStorage : public QObject
{
    Q_OBJECT

public:
    explicit TTournamentInformationStorage(std::shared_ptr<::shared::IClockService> pClockService,
                                           QObject* pParent = nullptr);
    ~TTournamentInformationStorage() override;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::tournament
