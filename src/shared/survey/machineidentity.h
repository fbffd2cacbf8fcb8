#pragma once

#include <QString>
#include <QStringList>

namespace shared {

// This machine's identifier: 40 lower-case hex digits of a salted SHA-1 over the hardware
// addresses of all network interfaces. Computed once per process. Sent as "clientID" with
// statistics and as "HardwareID" in crash reports.
QString machineIdentifier();
// The identifier for the given hardware addresses, in interface order.
QString machineIdentifierFromHardwareAddresses(const QStringList& hardwareAddresses);

// 1 Windows, 2 macOS, 3 Linux, 0 anything else.
quint8 currentOperatingSystem();
quint8 operatingSystemCode(const QString& productType, const QString& kernelType);

}  // namespace shared
