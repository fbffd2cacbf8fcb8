#pragma once

#include "sessiondump/sessiondumpcatalog.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace marok::sessiondump {

// Turns a downloaded catalogue into a TSessiondumpCatalog and announces it. Its slots fit the
// success and failure signals of a download service. Entries of a downloaded catalogue must be
// https addresses (plain http only to this machine); others are dropped with a warning.
class TSessiondumpCatalogLoader : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void catalogAvailable(std::shared_ptr<marok::sessiondump::TSessiondumpCatalog> pSessiondumpCatalog);

private Q_SLOTS:
    void onDownloadSuccess(QUrl Url, QByteArray Data);
    void onDownloadFailed(QUrl Url, QNetworkReply::NetworkError Code, QString ErrorString);
};

}  // namespace marok::sessiondump
