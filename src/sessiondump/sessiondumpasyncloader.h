#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace marok::sessiondump {

// Loads a session dump from a file or by download. Reading the session-dump format is not
// built yet: every load ends with loadingFailed, on the next event-loop turn, so that a
// playback ends like a session whose connection failed instead of waiting forever.
class TSessiondumpAsyncLoader : public QObject
{
    Q_OBJECT

public:
    explicit TSessiondumpAsyncLoader(QUrl Url, QObject* pParent = nullptr);
    ~TSessiondumpAsyncLoader() override;

    const QUrl& getUrl() const { return m_url; }
    virtual void startLoading();

Q_SIGNALS:
    void loadingFailed(QString ErrorDescription);

private:
    QUrl m_url;
};

}  // namespace marok::sessiondump
