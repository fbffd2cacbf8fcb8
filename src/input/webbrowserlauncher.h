#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

namespace marok::input {

// Hands a web page to the desktop's browser and tells when none took it. The desktop's opener runs
// as a child whose end is watched: it starts with no complaint where no browser is installed and
// only its exit status says that it found none, which a detached start never sees. A browser named
// directly starts on its own, so that it outlives the client; only a failed start is told of it.
// What the program prints is dropped, as it names the page with everything its address carries.
class TWebBrowserLauncher : public QObject
{
    Q_OBJECT

public:
    explicit TWebBrowserLauncher(QObject* pParent = nullptr);
    // Ends a desktop's opener still running; the browser it started lives on.
    ~TWebBrowserLauncher() override;

    // The programs tried, in this order, the first one found opening the page: the desktop's
    // opener, the browsers the user names in DEFAULT_BROWSER and BROWSER, then the system's
    // default browser.
    static QStringList candidatePrograms();

    void open(const QUrl& url);

Q_SIGNALS:
    // No program was found, it could not start, or the desktop's opener ended with an error or a
    // crash.
    void notOpened(QUrl Url);
};

}  // namespace marok::input
