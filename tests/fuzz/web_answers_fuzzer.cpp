// Feeds arbitrary bodies to the readers of the web services' answers, each reached as the
// network's reply reaches it: the uploader's judge of the body (JSON, "errorCode") and then the
// reader of the answer, which keeps what it read. The first byte chooses the reader; for the
// answers the client caches, bit 3 gives the body to the cache file instead, read at the next
// request. Any crash, sanitizer report or escaping exception is a finding.
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/loginrequestuploader.h"
#include "fuzzcoreapplication.h"
#include "fuzzmemoryfiles.h"
#include "game/webinformationuploaders.h"
#include "news/events/eventsuploader.h"
#include "news/newsrequestuploader.h"
#include "news/newsstorage.h"
#include "shared/clock/clockservice.h"
#include "shared/crash/crashreportdata.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "shared/product/marokfilesystemhelper.h"
#include "shared/randomhints/randomhints.h"
#include "shared/survey/fpshistoryuploader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace web_answers_fuzzer {

const QUrl SERVICE(QStringLiteral("https://service.marok.invalid/"));

// The services' uploaders, kept across inputs as the client keeps them: a reader that carries a
// value from one answer into its handling of the next is on the fuzzed path too. None has a
// sender: a request it would post is dropped.
struct TFuzzedServices
{
    TFuzzedServices()
        : pFiles(std::make_shared<marok::fuzz::TFuzzMemoryFiles>())
        , pHelper(std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(base.path()), pFiles))
        , pClock(std::make_shared<::shared::TClockService>())
        , login(SERVICE, std::make_shared<marok::authentication::TAuthenticationJsonDocumentHelper>(), nullptr, pClock,
                nullptr)
        , events(nullptr, SERVICE, pHelper, pClock)
        , news(nullptr, SERVICE, pHelper, pClock, std::make_shared<marok::news::TNewsStorage>(pClock))
        , boostedCreature(SERVICE, nullptr, pHelper, pClock)
        , liveInformation(SERVICE, nullptr, pHelper, pClock)
        , fpsHistory(SERVICE, std::make_shared<systemsurvey::TFPSHistoryToJsonConverter>(), nullptr)
    {
    }

    // The installation's folder; its files are all in memory.
    QTemporaryDir base;
    std::shared_ptr<marok::fuzz::TFuzzMemoryFiles> pFiles;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pHelper;
    std::shared_ptr<::shared::TClockService> pClock;
    marok::authentication::TLoginRequestUploader login;
    marok::news::TEventsUploader events;
    marok::news::TNewsRequestUploader news;
    marok::game::TBoostedCreatureRequestUploader boostedCreature;
    marok::game::TLiveInformationRequestUploader liveInformation;
    systemsurvey::TFPSHistoryUploader fpsHistory;
};

void answer(::shared::TJsonDocumentUploaderBase& uploader, const QByteArray& body)
{
    uploader.onFinished(QNetworkReply::NoError, QString(), body);
}

// The cache file `write` names holds the body; the uploader's next request reads it.
void answerFromCache(TFuzzedServices& services, const QByteArray& body,
                     void (marok::shared::TMarokFileSystemHelper::*write)(const QJsonDocument&) const,
                     const std::function<void()>& request)
{
    services.pFiles->clear();
    // Written as the helper names the file, then overwritten with the raw body.
    (services.pHelper.get()->*write)(QJsonDocument());
    for (const QString& path : services.pFiles->paths())
        services.pFiles->setFile(path, body);
    request();
}

}  // namespace web_answers_fuzzer

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace web_answers_fuzzer;
    if (size == 0)
        return 0;
    static TFuzzedServices services;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    const bool fromCache = (data[0] & 8) != 0;
    switch (data[0] % 8) {
    case 0:
        answer(services.login, body);
        break;
    case 1:
        if (fromCache)
            answerFromCache(services, body, &marok::shared::TMarokFileSystemHelper::writeEventSchedule,
                            [] { services.events.requestUpdate(); });
        else
            answer(services.events, body);
        break;
    case 2:
        if (fromCache)
            answerFromCache(services, body, &marok::shared::TMarokFileSystemHelper::writeCompendium,
                            [] { services.news.requestNews({}); });
        else
            answer(services.news, body);
        break;
    case 3:
        if (fromCache)
            answerFromCache(services, body, &marok::shared::TMarokFileSystemHelper::writeBoostedCreature,
                            [] { services.boostedCreature.requestUpdate(); });
        else
            answer(services.boostedCreature, body);
        break;
    case 4:
        if (fromCache)
            answerFromCache(services, body, &marok::shared::TMarokFileSystemHelper::writeOnlineNumbers,
                            [] { services.liveInformation.requestUpdate(); });
        else
            answer(services.liveInformation, body);
        break;
    case 5:
        ::shared::selectRandomHint(::shared::parseHints(body), QDateTime::currentDateTimeUtc());
        break;
    case 6:
        ::shared::TCrashReportData{body};
        break;
    default:
        answer(services.fpsHistory, body);
        break;
    }
    // What the readers queued, as the client's event loop would deliver it.
    QCoreApplication::processEvents();
    return 0;
}
