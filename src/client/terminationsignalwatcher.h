#pragma once

#include <QObject>

class QSocketNotifier;

namespace marok::client {

// Turns SIGTERM and SIGINT into a Qt signal on the GUI thread, so that a system asking the
// client to end gets the orderly close (options saved, session ended) rather than the default
// end. The handler only writes the signal's number to a pipe; one watcher per process.
class TTerminationSignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit TTerminationSignalWatcher(QObject* pParent = nullptr);
    // Gives the signals their default action back.
    ~TTerminationSignalWatcher() override;

    // Whether the handlers are installed; false (and logged) when the pipe could not be made.
    bool isWatching() const { return m_watching; }

Q_SIGNALS:
    void terminationRequested(int SignalNumber);

private:
    void onSignalPipeReadable();

    QSocketNotifier* m_pNotifier = nullptr;
    bool m_watching = false;
};

}  // namespace marok::client
