#include "sessiondump/sessiondumpasyncloader.h"

#include <QTimer>

#include <utility>

namespace marok::sessiondump {

TSessiondumpAsyncLoader::TSessiondumpAsyncLoader(QUrl Url, QObject* pParent)
    : QObject(pParent)
    , m_url(std::move(Url))
{
}

TSessiondumpAsyncLoader::~TSessiondumpAsyncLoader() = default;

void TSessiondumpAsyncLoader::startLoading()
{
    const QString description = QStringLiteral(
                                    "Session dump '%1' could not be loaded: session dumps cannot be read yet")
                                    .arg(m_url.toDisplayString());
    QTimer::singleShot(0, this, [this, description] { Q_EMIT loadingFailed(description); });
}

}  // namespace marok::sessiondump
