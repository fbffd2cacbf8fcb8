#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QNetworkReply;
class QNetworkRequest;

namespace shared {

// Every request to a web service ends after this long without any data moving.
inline constexpr int DEFAULT_NETWORK_TRANSFER_TIMEOUT_MILLISECONDS = 30000;
// Every answer of a web service ends after this long, however slowly its data keep coming: the
// transfer timeout starts again with every byte.
inline constexpr int DEFAULT_NETWORK_ANSWER_DEADLINE_MILLISECONDS = 60000;
// The most of a JSON post's answer that the client reads, unless its user sets another limit: an
// answer of a web service is a small document.
inline constexpr qint64 DEFAULT_POST_ANSWER_LIMIT_BYTES = 4 * 1024 * 1024;
// The most of a downloaded document that the client reads, unless its user sets another limit.
inline constexpr qint64 DEFAULT_DOWNLOAD_LIMIT_BYTES = 8 * 1024 * 1024;
// The one status of an answer that a web service's user reads.
inline constexpr int HTTP_STATUS_OK = 200;

// Whether the client may send a request to this address: https to any host, plain http only
// to a loopback host (local test servers). Everything else (other schemes, local files,
// relative or broken URLs) is refused.
bool isAllowedServiceUrl(const QUrl& url);

// Whether the address names a document that ships with the client (qrc:) or lies on this
// machine (file:). Only documents the client or the user chose may be read from there.
bool isLocalDocumentUrl(const QUrl& url);

// Makes the reply of `request` ask before it follows a redirect: see `followAllowedRedirectsOnly`.
void requestVerifiedRedirects(QNetworkRequest& request);
// Lets the reply of a request made with `requestVerifiedRedirects` follow a redirect only to an
// address that passes `isAllowedServiceUrl`, as a first address must. Any other target ends the
// reply (it reports OperationCanceledError) after `onRefused` heard why; the refusal is logged.
void followAllowedRedirectsOnly(QNetworkReply* pReply, std::function<void(const QString& reason)> onRefused);

}  // namespace shared
