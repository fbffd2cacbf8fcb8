#pragma once

#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <utility>

namespace marok::creatures {
class TCreatureMovementSpeedCalculator;
}
namespace shared {
class IClockService;
}

namespace marok::worldmap {

// The map fields the server has revealed to the session. Walking creatures take their step
// times from the speed calculator and their animation times from the session clock.
class TWorldMapStorage : public QObject, public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    // Fields kept before and after the area the server sends, on one axis.
    using TMargins = std::pair<qint32, qint32>;

    TWorldMapStorage(
        std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> pCreatureMovementSpeedCalculator,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TWorldMapStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> getCreatureMovementSpeedCalculator() const
    {
        return m_pCreatureMovementSpeedCalculator;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

    virtual void setHorizontalMargins(qint32 before, qint32 after);
    virtual void setVerticalMargins(qint32 before, qint32 after);
    TMargins getHorizontalMargins() const { return m_horizontalMargins; }
    TMargins getVerticalMargins() const { return m_verticalMargins; }

private:
    std::shared_ptr<marok::creatures::TCreatureMovementSpeedCalculator> m_pCreatureMovementSpeedCalculator;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    // Until the session sets them: one field before and two after, as the viewport keeps.
    TMargins m_horizontalMargins{1, 2};
    TMargins m_verticalMargins{1, 2};
};

}  // namespace marok::worldmap
