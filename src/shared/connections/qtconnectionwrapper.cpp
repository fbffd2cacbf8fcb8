#include "shared/connections/qtconnectionwrapper.h"

#include <QTimer>

#include <limits>

namespace shared {

TQtConnectionWrapper::TQtConnectionWrapper()
    : QObject(nullptr)
{
    makeAsynchronous();
    m_compressSignals = true;
}

TQtConnectionWrapper::~TQtConnectionWrapper()
{
    m_connectionManager.disconnectAll();
    m_pAsyncTimer.reset();
}

void TQtConnectionWrapper::makeAsynchronous()
{
    if (m_pAsyncTimer)
        return;
    m_pAsyncTimer = std::make_unique<QTimer>();
    m_pAsyncTimer->setSingleShot(true);
    m_pAsyncTimer->setInterval(0);
    connect(m_pAsyncTimer.get(), &QTimer::timeout, this, &TQtConnectionWrapper::signal);
}

void TQtConnectionWrapper::makeSynchronous()
{
    m_pAsyncTimer.reset();
}

bool TQtConnectionWrapper::isAsynchronous() const
{
    return m_pAsyncTimer != nullptr;
}

void TQtConnectionWrapper::setCompressSignals(bool compress)
{
    m_compressSignals = compress;
}

bool TQtConnectionWrapper::compressSignals() const
{
    return m_compressSignals;
}

int TQtConnectionWrapper::signalCount() const
{
    return m_signalCount;
}

void TQtConnectionWrapper::resetSignalCount()
{
    m_signalCount = 0;
}

void TQtConnectionWrapper::disconnectSources()
{
    m_connectionManager.disconnectAll();
}

void TQtConnectionWrapper::onSignalEmitted()
{
    const int previousCount = m_signalCount;
    if (m_signalCount < std::numeric_limits<int>::max())
        ++m_signalCount;
    if (m_compressSignals && previousCount != 0)
        return;
    if (m_pAsyncTimer)
        m_pAsyncTimer->start();
    else
        Q_EMIT signal();
}

void TQtConnectionWrapper::onAsyncTimerTimeout()
{
    Q_EMIT signal();
}

}  // namespace shared
