/*
 * Hands the collected samples to the uploader together with the renderer number fixed at
 * construction, then empties the shared history.
 */
#include "shared/survey/fpshistorycontroller.h"

#include "shared/survey/fpshistory.h"
#include "shared/survey/fpshistoryuploader.h"

namespace systemsurvey {

TFPSHistoryController::TFPSHistoryController(std::shared_ptr<TFPSHistoryUploader> pUploader,
                                             std::shared_ptr<TFPSHistory> pHistory, int renderer, QObject* pParent)
    : QObject(pParent)
    , m_pUploader(std::move(pUploader))
    , m_pHistory(std::move(pHistory))
    , m_renderer(renderer)
{
}

TFPSHistoryController::~TFPSHistoryController() = default;

void TFPSHistoryController::uploadHistoryAndClearIt()
{
    if (m_pHistory->size() == 0)
        return;
    // The uploader reads the history by reference, so clearing must come after this call or an
    // empty list would be sent.
    m_pUploader->uploadHistory(*m_pHistory, m_renderer);
    m_pHistory->clear();
}

}  // namespace systemsurvey
