#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class IClockService;
}
namespace marok::game {
class TBoostedCreatureRequestUploader;
class TLiveInformationRequestUploader;
}  // namespace marok::game
namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::gamewindow {

// The game window's controller. So far it holds the start screen's web information: the
// boosted creature and boss, and the live numbers, fetched whenever the start screen shows.
class TGameWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int boostedCreatureRace READ boostedCreatureRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedCreatureName READ boostedCreatureName NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(int boostedBossRace READ boostedBossRace NOTIFY boostedCreatureRaceChanged)
    Q_PROPERTY(QString boostedBossName READ boostedBossName NOTIFY boostedCreatureRaceChanged)

public:
    static constexpr int LIVE_INFORMATION_INTERVAL_MSEC = 600000;

    // The uploaders post to the client web service's address, each through a sender of its own.
    TGameWindowController(const QUrl& clientServicesUrl,
                          std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                          std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TGameWindowController() override;

    int boostedCreatureRace() const;
    QString boostedCreatureName() const;
    int boostedBossRace() const;
    QString boostedBossName() const;

    marok::game::TBoostedCreatureRequestUploader& getBoostedCreatureRequestUploader() const
    {
        return *m_pBoostedCreatureRequestUploader;
    }
    marok::game::TLiveInformationRequestUploader& getLiveInformationRequestUploader() const
    {
        return *m_pLiveInformationRequestUploader;
    }

public Q_SLOTS:
    // The live numbers first, repeating every ten minutes from now on, then the boosted creature.
    void showStartScreen();

Q_SIGNALS:
    void liveInformationChanged();
    void boostedCreatureRaceChanged();

private:
    std::unique_ptr<marok::game::TBoostedCreatureRequestUploader> m_pBoostedCreatureRequestUploader;
    std::unique_ptr<marok::game::TLiveInformationRequestUploader> m_pLiveInformationRequestUploader;
};

}  // namespace marok::gamewindow
