#pragma once

#include "shared/logging/fpsdropslogger.h"

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

#include <memory>

namespace shared {
class IClockService;
}

namespace systemsurvey {
class TFPSHistory;
class TFPSHistoryController;
}  // namespace systemsurvey

namespace marok::client {

// FPS tracking, while the login says the account takes part: the sampled FPS history with its
// uploads, and the frame-drop logger. The sample and upload timers stay; while tracking is off
// they reach nothing.
class TFpsTracking : public QObject
{
    Q_OBJECT

public:
    struct TSettings
    {
        // FPSHISTORY "sampleRateMsec" and "uploadRateSec" as the configuration gives them.
        qint64 sampleRateMilliseconds = 1000;
        qint64 uploadRateSeconds = 60;
        // URLS "fpsHistoryRecipient".
        QUrl recipient;
        int renderer = 0;
        // The graphics settings a frame-spike report carries, read when it is built.
        marok::logging::TFrameSpikeGraphicsSettingsReader readGraphicsSettings;
    };

    explicit TFpsTracking(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TFpsTracking() override;

    // A new history, controller and logger; the timers start again with the settings' rates.
    // The logger pauses while the process-wide dialog stack shows a dialog.
    void activate(const TSettings& settings);
    // Releases them; unsent samples are lost.
    void deactivate();
    bool isActive() const { return m_pHistory != nullptr; }

    // One frame, under the frame driver's mutex: counted in the history's counter, and its
    // duration handed to the frame-drop logger.
    void countFrame(qint64 frameDurationMilliseconds);

    systemsurvey::TFPSHistory* getHistory() const { return m_pHistory.get(); }
    systemsurvey::TFPSHistoryController* getHistoryController() const { return m_pHistoryController.get(); }
    marok::logging::FPSDropsLogger* getFrameDropsLogger() const { return m_pFrameDropsLogger.get(); }
    const QTimer& getSampleTimer() const { return m_sampleTimer; }
    const QTimer& getUploadTimer() const { return m_uploadTimer; }

public Q_SLOTS:
    // Sends the history now and starts a new one; nothing while tracking is off.
    void uploadHistory();

private:
    void sampleHistory();

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<systemsurvey::TFPSHistory> m_pHistory;
    std::unique_ptr<systemsurvey::TFPSHistoryController> m_pHistoryController;
    std::unique_ptr<marok::logging::FPSDropsLogger> m_pFrameDropsLogger;
    QTimer m_sampleTimer;
    QTimer m_uploadTimer;
};

}  // namespace marok::client
