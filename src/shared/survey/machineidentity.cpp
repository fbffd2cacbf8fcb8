/*
 * Derives a stable identifier for the machine from its network hardware addresses and maps Qt's
 * system names to a small numeric code. In both cases a function that takes its inputs as
 * arguments does the work, and a thin wrapper supplies this machine's values.
 */
#include "shared/survey/machineidentity.h"

#include <QCryptographicHash>
#include <QNetworkInterface>
#include <QSysInfo>

namespace shared {

namespace {

// Fixed for all installations and versions, so that identifiers stay comparable.
const char MACHINE_IDENTIFIER_SALT[] = "7c2f4e1a-93b5-4d08-b6e2-5a1c8f03d9e7";

}  // namespace

QString machineIdentifierFromHardwareAddresses(const QStringList& hardwareAddresses)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The size less one leaves out the terminating null; hashing it too would change every
    // identifier.
    hash.addData(MACHINE_IDENTIFIER_SALT, int(sizeof(MACHINE_IDENTIFIER_SALT) - 1));
    // The addresses are hashed in list order, so the same addresses in another order give another
    // identifier. An empty address adds nothing.
    for (const QString& address : hardwareAddresses)
        hash.addData(address.toLocal8Bit());
    return QString::fromLatin1(hash.result().toHex());
}

QString machineIdentifier()
{
    // The lambda runs on the first call only, so interfaces that appear later do not change the
    // identifier within a process.
    static const QString s_identifier = [] {
        QStringList addresses;
        for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces())
            addresses.append(networkInterface.hardwareAddress());
        return machineIdentifierFromHardwareAddresses(addresses);
    }();
    return s_identifier;
}

quint8 operatingSystemCode(const QString& productType, const QString& kernelType)
{
    if (productType == QLatin1String("windows"))
        return 1;
    if (productType == QLatin1String("osx") || productType == QLatin1String("darwin"))
        return 2;
    // On Linux the product type names the distribution, so the kernel type is what identifies the
    // system.
    if (kernelType == QLatin1String("linux"))
        return 3;
    return 0;
}

quint8 currentOperatingSystem()
{
    return operatingSystemCode(QSysInfo::productType(), QSysInfo::kernelType());
}

}  // namespace shared
