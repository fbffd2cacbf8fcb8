/*
 * Carries a termination signal from the signal handler into the Qt event loop through a socket
 * pair. The handler writes the signal's number to end 1, a notifier wakes on end 0, and the slot
 * reads the byte and emits the Qt signal.
 */
#include "client/terminationsignalwatcher.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace marok::client {

namespace {

constexpr int WATCHED_SIGNALS[] = {SIGTERM, SIGINT};
// At namespace scope because a signal handler gets no object to work on; -1 means that no pair is
// open.
int signalPipe[2] = {-1, -1};

void writeSignalNumber(int signalNumber)
{
    // Async-signal-safe: one byte, errno kept for the code the signal interrupted.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // The write end is non-blocking, so a full buffer drops the byte rather than hanging the
    // interrupted code.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = savedErrno;
}

}  // namespace

TTerminationSignalWatcher::TTerminationSignalWatcher(QObject* pParent)
    : QObject(pParent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        qWarning() << "The termination signals are not watched: no pipe for them:" << qt_error_string(errno);
        return;
    }
    ::fcntl(signalPipe[1], F_SETFL, O_NONBLOCK);
    // The pair and its notifier are ready before the handlers go in, so a signal that arrives at
    // once already has somewhere to go.
    m_pNotifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TTerminationSignalWatcher::onSignalPipeReadable);
    struct sigaction action = {};
    action.sa_handler = &writeSignalNumber;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : WATCHED_SIGNALS)
        ::sigaction(signalNumber, &action, nullptr);
    m_watching = true;
}

TTerminationSignalWatcher::~TTerminationSignalWatcher()
{
    if (!m_watching)
        return;
    // The default actions come back before the descriptors are closed; otherwise a late signal
    // would write to a closed descriptor.
    for (const int signalNumber : WATCHED_SIGNALS)
        std::signal(signalNumber, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TTerminationSignalWatcher::onSignalPipeReadable()
{
    unsigned char number = 0;
    // Takes one byte per activation; if more are waiting, the notifier fires again.
    if (::read(signalPipe[0], &number, 1) == 1)
        Q_EMIT terminationRequested(int(number));
}

}  // namespace marok::client
