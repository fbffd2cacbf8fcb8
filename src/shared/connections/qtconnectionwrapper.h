#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

#include <memory>

class QTimer;

namespace shared {

// Turns a burst of source notifications into one `signal`, emitted in a later pass of the
// event loop. A new wrapper is asynchronous (zero-delay single-shot timer) and compressing:
// after the first notification further ones are only counted until the owner calls
// resetSignalCount(). Without compression every notification restarts the timer, so a burst
// still ends in one `signal`. GUI thread only.
//
//   auto* wrapper = new shared::TQtConnectionWrapper;
//   wrapper->connectSource(options, &TOptions::optionChanged);
//   connect(wrapper, &shared::TQtConnectionWrapper::signal, this, [this, wrapper] {
//       wrapper->resetSignalCount();
//       refresh();
//   });
class TQtConnectionWrapper : public QObject
{
    Q_OBJECT

public:
    TQtConnectionWrapper();
    ~TQtConnectionWrapper() override;

    // Creates the zero-delay timer when there is none.
    void makeAsynchronous();
    // Drops the timer: `signal` is then emitted from within onSignalEmitted.
    void makeSynchronous();
    bool isAsynchronous() const;

    void setCompressSignals(bool compress);
    bool compressSignals() const;

    // Notifications seen since the last reset.
    int signalCount() const;
    // Lets the next notification produce a new `signal`.
    void resetSignalCount();

    // Connects `sourceSignal` of `source` to onSignalEmitted and keeps the connection, so that
    // disconnectSources() (or the destructor) ends it.
    template <typename Source, typename SourceSignal>
    void connectSource(const Source* source, SourceSignal sourceSignal)
    {
        m_connectionManager.addConnection(connect(source, sourceSignal, this, &TQtConnectionWrapper::onSignalEmitted));
    }
    void disconnectSources();

Q_SIGNALS:
    void signal();

public Q_SLOTS:
    void onSignalEmitted();
    void onAsyncTimerTimeout();

private:
    std::unique_ptr<QTimer> m_pAsyncTimer;
    int m_signalCount = 0;
    bool m_compressSignals = true;
    TQtConnectionManager m_connectionManager;
};

}  // namespace shared
