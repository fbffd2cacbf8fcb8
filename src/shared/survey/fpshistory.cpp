/*
 * Freezes the frame counter's figures into time-stamped samples and keeps them in memory until
 * they are cleared. The counter is shared, so the code that counts frames through fpsCounter()
 * feeds the next sample.
 */
#include "shared/survey/fpshistory.h"

#include "shared/clock/clockservice.h"
#include "shared/survey/fpscounter.h"

namespace systemsurvey {

TFPSHistory::TFPSHistory(std::shared_ptr<TFPSCounter> pCounter, std::shared_ptr<::shared::IClockService> pClock,
                         QObject* pParent)
    : QObject(pParent)
    , m_pCounter(std::move(pCounter))
    , m_pClock(std::move(pClock))
{
}

TFPSHistory::~TFPSHistory() = default;

void TFPSHistory::addSample(const QDateTime& timestamp)
{
    m_samples.push_back({m_pCounter->maximumFPS(), m_pCounter->minimumFPS(), m_pCounter->averageFPS(), timestamp});
}

void TFPSHistory::clear()
{
    m_samples.clear();
}

std::size_t TFPSHistory::size() const
{
    return m_samples.size();
}

const std::vector<TFPSSample>& TFPSHistory::samples() const
{
    return m_samples;
}

TFPSCounter& TFPSHistory::fpsCounter() const
{
    return *m_pCounter;
}

void TFPSHistory::sampleCurrentFPSInformationAndClearFPSCounter()
{
    // The sample has to be taken before the reset, which wipes the figures it reads.
    addSample(m_pClock->currentDateTime());
    m_pCounter->reset();
}

}  // namespace systemsurvey
