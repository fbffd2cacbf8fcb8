#pragma once

#include <QString>
#include <QUrl>

namespace marok::network {

// The "tcp://host:port" URL of a game-server route. IPv6 hosts come out bracketed; a host that
// is empty or not a valid host name, or a port outside 1..65535, gives an empty URL.
QUrl gameserverUrl(const QString& host, int port);

// Why a URL cannot be connected to (no host, or no port in 1..65535); empty when it can.
QString gameserverUrlProblem(const QUrl& url);

// Why a world name cannot be sent as the link's first line (a control character in it would
// let the name end the line early); empty when it can.
QString worldNameProblem(const QString& worldName);

}  // namespace marok::network
