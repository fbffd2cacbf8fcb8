#include "sessiondump/sessiondumpcatalogloader.h"

#include "shared/network/networkurlpolicy.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

namespace marok::sessiondump {

std::shared_ptr<TSessiondumpCatalog> TSessiondumpCatalogLoader::loadCatalog(const QUrl& source, const QByteArray& data,
                                                                            QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        return nullptr;
    }
    return loadCatalog(source, document);
}

std::shared_ptr<TSessiondumpCatalog> TSessiondumpCatalogLoader::loadCatalog(const QUrl& source,
                                                                            const QJsonDocument& document)
{
    auto pCatalog = std::make_shared<TSessiondumpCatalog>();
    pCatalog->parseJson(document);
    // A catalogue from the network must not point the client at local files or plain http; one
    // that came with the client or from the user's disk may.
    const bool localNamesAllowed = ::shared::isLocalDocumentUrl(source);
    const auto allowed = [localNamesAllowed](const QUrl& url) {
        return ::shared::isAllowedServiceUrl(url) || (localNamesAllowed && ::shared::isLocalDocumentUrl(url));
    };
    const QString rule = localNamesAllowed ? QStringLiteral("only https addresses and absolute local file names")
                                           : QStringLiteral("only https addresses");
    pCatalog->removeEntriesIf([&allowed, &rule](const TSessiondumpCatalogEntry& entry) {
        if (allowed(entry.url) && (!entry.hasHints || allowed(entry.hintsUrl)))
            return false;
        qWarning().noquote() << QStringLiteral("Sessiondump catalog entry '%1' is dropped: %2 are played")
                                    .arg(entry.url.toDisplayString(), rule);
        return true;
    });
    return pCatalog;
}

void TSessiondumpCatalogLoader::onDownloadSuccess(QUrl Url, QByteArray Data)
{
    QString error;
    const auto pCatalog = loadCatalog(Url, Data, error);
    if (!pCatalog) {
        qCritical().noquote()
            << QStringLiteral("Sessiondump catalog '%1' could not be parsed to json").arg(Url.toString());
        return;
    }
    Q_EMIT catalogAvailable(pCatalog);
}

void TSessiondumpCatalogLoader::onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    Q_UNUSED(Code)
    qCritical().noquote()
        << QStringLiteral("Sessiondump catalog '%1' could not be downloaded: %2").arg(Url.toString(), ErrorString);
}

}  // namespace marok::sessiondump
