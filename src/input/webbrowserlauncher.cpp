/*
 * Looks for an installed program among the candidates and starts it with the page's address as its
 * one argument. Control splits on the program's file name: the desktop opener becomes a child
 * process followed through its signals, another browser is started detached. Failures in both
 * branches are logged with a shortened address and end in notOpened, which carries the full one;
 * success is not signalled.
 */
#include "input/webbrowserlauncher.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

namespace marok::input {

namespace {

Q_LOGGING_CATEGORY(WEB_BROWSER_LOG, "marok.input.webbrowser")

// The page as the log names it: without the parts an address can carry secrets in.
QString loggedAddress(const QUrl& url)
{
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

// open compares this with a bare file name, so it must hold no directory part.
const QString DESKTOP_OPENER = QStringLiteral("xdg-open");

// One argument, no shell: the address cannot become an option or a command.
void prepare(QProcess& process, const QString& program, const QUrl& url)
{
    process.setProgram(program);
    // toEncoded yields percent-encoded ASCII, so the Latin-1 conversion loses nothing.
    process.setArguments({QString::fromLatin1(url.toEncoded())});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
}

QString foundProgram()
{
    for (const QString& candidate : TWebBrowserLauncher::candidatePrograms()) {
        if (candidate.isEmpty())
            continue;
        // An absolute path is taken as it is; a bare name such as x-www-browser is searched for in
        // PATH, which gives an empty path when nothing matches.
        const QString path = QFileInfo(candidate).isAbsolute() ? candidate : QStandardPaths::findExecutable(candidate);
        if (!path.isEmpty() && QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

}  // namespace

TWebBrowserLauncher::TWebBrowserLauncher(QObject* pParent)
    : QObject(pParent)
{
}

TWebBrowserLauncher::~TWebBrowserLauncher() = default;

QStringList TWebBrowserLauncher::candidatePrograms()
{
    return {DESKTOP_OPENER, qEnvironmentVariable("DEFAULT_BROWSER"), qEnvironmentVariable("BROWSER"),
            QStringLiteral("x-www-browser")};
}

void TWebBrowserLauncher::open(const QUrl& url)
{
    const QString program = foundProgram();
    if (program.isEmpty()) {
        qCWarning(WEB_BROWSER_LOG) << "No web browser is known on this machine to open" << loggedAddress(url);
        Q_EMIT notOpened(url);
        return;
    }
    // The program found may be a full path, so its file name is compared; an opener named by path
    // in BROWSER is followed as a child too.
    if (QFileInfo(program).fileName() != DESKTOP_OPENER) {
        QProcess browser;
        prepare(browser, program, url);
        if (!browser.startDetached()) {
            qCWarning(WEB_BROWSER_LOG) << "The web browser" << program << "could not be started to open"
                                       << loggedAddress(url);
            Q_EMIT notOpened(url);
        }
        return;
    }
    auto* pProcess = new QProcess(this);
    prepare(*pProcess, program, url);
    // After a failed start QProcess emits no finished, so this handler has to report and free the
    // process itself; the two handlers thus signal a failure once.
    connect(pProcess, &QProcess::errorOccurred, this, [this, pProcess, program, url](QProcess::ProcessError error) {
        // A crash ends in finished as well.
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(WEB_BROWSER_LOG) << "The web browser" << program << "could not be started to open"
                                   << loggedAddress(url);
        Q_EMIT notOpened(url);
        pProcess->deleteLater();
    });
    connect(pProcess, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, pProcess, program, url](int exitCode, QProcess::ExitStatus status) {
                if (status != QProcess::NormalExit || exitCode != 0) {
                    qCWarning(WEB_BROWSER_LOG) << "The web browser" << program << "did not open" << loggedAddress(url)
                                               << "and ended with exit code" << exitCode;
                    Q_EMIT notOpened(url);
                }
                pProcess->deleteLater();
            });
    // Started last, with both handlers connected, so that an early failure is still heard.
    pProcess->start();
}

}  // namespace marok::input
