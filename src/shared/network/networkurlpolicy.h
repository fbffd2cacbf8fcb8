#pragma once

#include <QUrl>

namespace shared {

// Every request to a web service ends after this long without any data moving.
inline constexpr int DEFAULT_NETWORK_TRANSFER_TIMEOUT_MILLISECONDS = 30000;
// Every answer of a web service ends after this long, however slowly its data keep coming: the
// transfer timeout starts again with every byte.
inline constexpr int DEFAULT_NETWORK_ANSWER_DEADLINE_MILLISECONDS = 60000;
// The one status of an answer that a web service's user reads.
inline constexpr int HTTP_STATUS_OK = 200;

// Whether the client may send a request to this address: https to any host, plain http only
// to a loopback host (local test servers). Everything else (other schemes, local files,
// relative or broken URLs) is refused.
bool isAllowedServiceUrl(const QUrl& url);

// Whether the address names a document that ships with the client (qrc:) or lies on this
// machine (file:). Only documents the client or the user chose may be read from there.
bool isLocalDocumentUrl(const QUrl& url);

}  // namespace shared
