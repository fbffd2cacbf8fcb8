#pragma once

#include <QObject>

#include <memory>

namespace systemsurvey {

class TFPSHistory;
class TFPSHistoryUploader;

// Sends the collected FPS history and starts a new one.
class TFPSHistoryController : public QObject
{
    Q_OBJECT

public:
    TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> pUploader, std::shared_ptr<TFPSHistory> pHistory,
                          int renderer, QObject* pParent = nullptr);
    ~TFPSHistoryController() override;

public Q_SLOTS:
    // Nothing without samples. The samples go whatever the upload's outcome.
    void uploadHistoryAndClearIt();

private:
    std::shared_ptr<TFPSHistoryUploader> m_pUploader;
    std::shared_ptr<TFPSHistory> m_pHistory;
    int m_renderer = 0;
};

}  // namespace systemsurvey
