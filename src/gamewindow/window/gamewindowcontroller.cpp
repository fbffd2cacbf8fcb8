#include "gamewindow/window/gamewindowcontroller.h"

#include "cyclopedia/staticcontentinformation.h"
#include "game/webinformationuploaders.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "uihelpers/staticmonsters.h"

#include <limits>

namespace marok::gamewindow {

namespace {

// A race id past the tables' 16 bits names no monster.
QString raceName(qint32 raceId, cyclopedia::TStaticMonsterData (*lookUp)(quint16))
{
    if (raceId <= 0 || raceId > std::numeric_limits<quint16>::max())
        return {};
    return lookUp(quint16(raceId)).m_name;
}

}  // namespace

TGameWindowController::TGameWindowController(const QUrl& clientServicesUrl,
                                             std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                             std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pBoostedCreatureRequestUploader(std::make_unique<game::TBoostedCreatureRequestUploader>(
          clientServicesUrl, std::make_unique<::shared::TJsonDocumentHttpPostSender>(), pFileSystemHelper, pClock))
    , m_pLiveInformationRequestUploader(std::make_unique<game::TLiveInformationRequestUploader>(
          clientServicesUrl, std::make_unique<::shared::TJsonDocumentHttpPostSender>(), pFileSystemHelper, pClock))
{
    connect(m_pLiveInformationRequestUploader.get(), &game::TLiveInformationRequestUploader::newLiveInformationReceived,
            this, &TGameWindowController::liveInformationChanged);
    connect(m_pBoostedCreatureRequestUploader.get(), &game::TBoostedCreatureRequestUploader::boostedCreatureReceived,
            this, &TGameWindowController::boostedCreatureRaceChanged);
}

TGameWindowController::~TGameWindowController() = default;

int TGameWindowController::boostedCreatureRace() const
{
    return m_pBoostedCreatureRequestUploader->getInformation().CreatureRaceId;
}

QString TGameWindowController::boostedCreatureName() const
{
    return raceName(boostedCreatureRace(), &uihelpers::staticMonsterData);
}

int TGameWindowController::boostedBossRace() const
{
    return m_pBoostedCreatureRequestUploader->getInformation().BossRaceId;
}

QString TGameWindowController::boostedBossName() const
{
    return raceName(boostedBossRace(), &uihelpers::staticBossData);
}

void TGameWindowController::showStartScreen()
{
    m_pLiveInformationRequestUploader->requestUpdate();
    m_pLiveInformationRequestUploader->getTimer().start(LIVE_INFORMATION_INTERVAL_MSEC);
    m_pBoostedCreatureRequestUploader->requestUpdate();
}

}  // namespace marok::gamewindow
