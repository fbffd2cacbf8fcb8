// Fetches one web answer the way the client does and says how it ended, for the tests that watch
// its memory from outside:
//   web_answer_probe login <config.ini> <e-mail>   the login of the configured login service
//   web_answer_probe download <url>                the client's download pool
//   web_answer_probe recording <url>               the recording loader
// It prints {"ready": true} before it asks, {"outcome": ..., "text": ...} once the answer ended,
// and exits when its standard input closes, so that its peak memory can be read before.
#include "authentication/authenticationtypes.h"
#include "authentication/loginrequestuploader.h"
#include "config/marokconfig.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "shared/clock/clockservice.h"
#include "shared/network/downloadpool.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Writes one compact JSON object per line, so a reader can take the output line by line. The flush
// is needed because output to a pipe is buffered in blocks: the process stays alive after its last
// line, and the reader would wait for text still held here.
void say(const QJsonObject& line)
{
    const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fflush(stdout);
}

// The network error stays 0, Qt's value for no error, where the caller has no code to give, as on
// success or from the recording loader.
void sayOutcome(const QString& outcome, const QString& text, int networkError = 0)
{
    say(QJsonObject{{"outcome", outcome}, {"text", text}, {"network_error", networkError}});
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's own name counts as the first argument, so this asks for a kind and a target. A
    // login without its e-mail passes here but matches no branch below and ends with the same code
    // 2.
    if (arguments.size() < 3)
        return 2;
    const QString kind = arguments.at(1);

    // Stays until the test closes the standard input.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&application, &input] {
        char buffer[256];
        // 0 means the other side closed the input, a negative result is an error, and both end the
        // program. Bytes that do arrive are thrown away.
        if (::read(STDIN_FILENO, buffer, sizeof(buffer)) <= 0) {
            // A closed input stays readable for good, so the notifier would fire again and again
            // until the loop has ended.
            input.setEnabled(false);
            application.quit();
        }
    });

    // Declared outside the branches so that the chosen one lives until the event loop returns. The
    // order matters too: locals are destroyed in reverse, so the uploader goes before the
    // configuration it was made from.
    std::unique_ptr<marok::config::TMarokConfig> pConfig;
    std::unique_ptr<marok::authentication::TLoginRequestUploader> pUploader;
    std::unique_ptr<shared::TDownloadPool> pPool;
    std::unique_ptr<marok::sessiondump::TSessiondumpAsyncLoader> pLoader;
    if (kind == QLatin1String("login") && arguments.size() >= 4) {
        pConfig = std::make_unique<marok::config::TMarokConfig>(
            std::make_unique<QSettings>(arguments.at(2), QSettings::IniFormat));
        pUploader = marok::authentication::makeLoginRequestUploader(*pConfig, std::make_shared<shared::TClockService>(),
                                                                    nullptr);
        auto* pLogin = pUploader.get();
        // Serves both failure signals. It takes nothing from them and asks the uploader for its
        // last error instead.
        const auto failed = [pLogin] {
            sayOutcome(QStringLiteral("failed"), pLogin->getLastErrorText(), int(pLogin->getLastNetworkError()));
        };
        QObject::connect(pLogin, &marok::authentication::TLoginRequestUploader::loginFailed, failed);
        QObject::connect(pLogin, &marok::authentication::TLoginRequestUploader::loginFailedDueToInvalidServerResponse,
                         failed);
        QObject::connect(pLogin, &marok::authentication::TLoginRequestUploader::loginSuccessful,
                         [] { sayOutcome(QStringLiteral("succeeded"), QString()); });
        // The zero timer holds the request back until the event loop runs, which is after the
        // ready line was written. The arguments can be captured by reference because main outlives
        // the loop.
        QTimer::singleShot(0, pLogin, [pLogin, &arguments] {
            marok::authentication::TAccountLoginData login;
            login.email = arguments.at(3);
            login.password = QStringLiteral("x");
            pLogin->uploadLoginRequest(login);
        });
    } else if (kind == QLatin1String("download")) {
        pPool = std::make_unique<shared::TDownloadPool>(1, std::make_unique<shared::QNetworkAccessManagerWrapper>());
        // The text of a successful download is its size in bytes: 1024 bytes received read as
        // "1024".
        QObject::connect(pPool.get(), &shared::TDownloadPool::success, [](const QUrl&, const QByteArray& data) {
            sayOutcome(QStringLiteral("succeeded"), QString::number(data.size()));
        });
        QObject::connect(pPool.get(), &shared::TDownloadPool::failed,
                         [](const QUrl&, QNetworkReply::NetworkError code, const QString& text) {
                             sayOutcome(QStringLiteral("failed"), text, int(code));
                         });
        const QUrl url(arguments.at(2));
        // The address is copied because it belongs to this branch and is gone when the timer
        // fires. The pool's pointer belongs to main and can be referred to.
        QTimer::singleShot(0, pPool.get(), [&pPool, url] { pPool->download(url); });
    } else if (kind == QLatin1String("recording")) {
        // The loader gets its address here and is only told to start later. Its error signal
        // brings a text and no code.
        pLoader = std::make_unique<marok::sessiondump::TSessiondumpAsyncLoader>(QUrl(arguments.at(2)));
        QObject::connect(pLoader.get(), &marok::sessiondump::TSessiondumpAsyncLoader::sessiondumpLoadingError,
                         [](const QString& text) { sayOutcome(QStringLiteral("failed"), text); });
        QObject::connect(pLoader.get(), &marok::sessiondump::TSessiondumpAsyncLoader::finished,
                         [] { sayOutcome(QStringLiteral("succeeded"), QString()); });
        QTimer::singleShot(0, pLoader.get(), [&pLoader] { pLoader->startLoading(); });
    } else {
        return 2;
    }
    // Written once the signals are connected and the request is queued but not yet sent.
    say(QJsonObject{{"ready", true}});
    return application.exec();
}
