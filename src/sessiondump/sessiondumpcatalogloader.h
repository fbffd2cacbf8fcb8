#pragma once

#include "sessiondump/sessiondumpcatalog.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace marok::sessiondump {

// Turns a downloaded catalogue into a TSessiondumpCatalog and announces it. Its slots fit the
// success and failure signals of a download service. Entries of a downloaded catalogue must be
// https addresses (plain http only to this machine); others are dropped with a warning. A
// bundled (qrc:) or local (file:) catalogue may also name bundled and local dumps.
class TSessiondumpCatalogLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The catalogue of `data` as read from `source`, with the entries `source` may name; empty,
    // with the reason in `error`, when the data is no JSON. Logs nothing but the dropped entries.
    static std::shared_ptr<TSessiondumpCatalog> loadCatalog(const QUrl& source, const QByteArray& data, QString& error);
    // The same for a document already parsed.
    static std::shared_ptr<TSessiondumpCatalog> loadCatalog(const QUrl& source, const QJsonDocument& document);

Q_SIGNALS:
    void catalogAvailable(std::shared_ptr<marok::sessiondump::TSessiondumpCatalog> pSessiondumpCatalog);

private Q_SLOTS:
    void onDownloadSuccess(QUrl Url, QByteArray Data);
    void onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
};

}  // namespace marok::sessiondump
