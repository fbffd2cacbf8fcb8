#include "authentication/gameserverloginpublickey.h"

#include "config/marokconfig.h"

#include <QRegularExpression>
#include <QtDebug>

namespace marok::authentication {

QByteArray gameserverLoginPublicKeyModulus(const marok::config::TMarokConfig& config)
{
    static const QRegularExpression hexDigits(
        QStringLiteral("^[0-9A-Fa-f]{%1}$").arg(GAMESERVER_LOGIN_PUBLIC_KEY_HEX_DIGITS));
    const QString text =
        config.getString(marok::config::NETWORK_SECTION, marok::config::GAMESERVER_LOGIN_PUBLIC_KEY_KEY, QString())
            .trimmed();
    if (!hexDigits.match(text).hasMatch()) {
        qWarning().noquote() << QStringLiteral("Setting %1/%2 is not a key of %3 hexadecimal digits")
                                    .arg(marok::config::NETWORK_SECTION, marok::config::GAMESERVER_LOGIN_PUBLIC_KEY_KEY)
                                    .arg(GAMESERVER_LOGIN_PUBLIC_KEY_HEX_DIGITS);
        return {};
    }
    return QByteArray::fromHex(text.toLatin1());
}

}  // namespace marok::authentication
