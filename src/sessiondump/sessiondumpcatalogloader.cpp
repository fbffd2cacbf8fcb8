#include "sessiondump/sessiondumpcatalogloader.h"

#include "shared/network/networkurlpolicy.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>

namespace marok::sessiondump {

void TSessiondumpCatalogLoader::onDownloadSuccess(QUrl Url, QByteArray Data)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(Data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        qCritical().noquote()
            << QStringLiteral("Sessiondump catalog '%1' could not be parsed to json").arg(Url.toString());
        return;
    }
    auto pCatalog = std::make_shared<TSessiondumpCatalog>();
    pCatalog->parseJson(document);
    // A catalogue from the network must not point the client at local files or plain http.
    pCatalog->removeEntriesIf([](const TSessiondumpCatalogEntry& entry) {
        const bool hintsAllowed = !entry.hasHints || ::shared::isAllowedServiceUrl(entry.hintsUrl);
        if (::shared::isAllowedServiceUrl(entry.url) && hintsAllowed)
            return false;
        qWarning().noquote() << QStringLiteral(
                                    "Sessiondump catalog entry '%1' is dropped: only https addresses are played")
                                    .arg(entry.url.toDisplayString());
        return true;
    });
    Q_EMIT catalogAvailable(pCatalog);
}

void TSessiondumpCatalogLoader::onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString)
{
    Q_UNUSED(Code)
    qCritical().noquote()
        << QStringLiteral("Sessiondump catalog '%1' could not be downloaded: %2").arg(Url.toString(), ErrorString);
}

}  // namespace marok::sessiondump
