#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class TJsonDocumentUploaderBase;
}

namespace marok::config {

// Sends the client's complete options once, while the login service asks for option tracking.
// A fresh activation of tracking makes a fresh uploader.
class TClientOptionsUploader
{
public:
    explicit TClientOptionsUploader(QUrl receiverUrl);
    virtual ~TClientOptionsUploader();

    // Posts "dataType" 4, "clientID", "account" and "config" unless this uploader posted
    // before. A failed post counts as the one upload: nothing is retried.
    virtual void upload(const QString& account, const QByteArray& compressedOptions);

    bool hasUploaded() const { return m_uploaded; }
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> getUploader() const { return m_pUploader; }

private:
    QUrl m_receiverUrl;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    bool m_uploaded = false;
};

}  // namespace marok::config
