/*
 * Builds one JSON document from the account and the options bytes and hands it to the shared
 * uploader, at most once per object. The uploader is created with its HTTP post sender in the
 * constructor, and m_uploaded is the only state that changes between calls.
 */
#include "config/clientoptionsuploader.h"

#include "shared/network/jsondocumentuploaderbase.h"
#include "shared/survey/machineidentity.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <utility>

namespace marok::config {

namespace {

constexpr int CLIENT_OPTIONS_DATA_TYPE = 4;

}  // namespace

TClientOptionsUploader::TClientOptionsUploader(QUrl receiverUrl)
    : m_receiverUrl(std::move(receiverUrl))
    , m_pUploader(std::make_shared<::shared::TJsonDocumentUploaderBase>(
          nullptr, std::make_unique<::shared::TJsonDocumentHttpPostSender>()))
{
}

TClientOptionsUploader::~TClientOptionsUploader() = default;

void TClientOptionsUploader::upload(const QString& account, const QByteArray& compressedOptions)
{
    // Later calls return here even when the account or the options differ from those of the first.
    if (m_uploaded)
        return;
    const QJsonObject document{{QStringLiteral("dataType"), CLIENT_OPTIONS_DATA_TYPE},
                               {QStringLiteral("clientID"), ::shared::machineIdentifier()},
                               {QStringLiteral("account"), account},
                               {QStringLiteral("config"), QString::fromUtf8(compressedOptions)}};
    m_pUploader->upload(m_receiverUrl, QJsonDocument(document));
    // Set only after the call above has returned: if it threw, the flag would stay false and a
    // later call would post.
    m_uploaded = true;
}

}  // namespace marok::config
