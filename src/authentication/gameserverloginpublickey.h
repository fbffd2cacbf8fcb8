#pragma once

#include <QByteArray>

namespace marok::config {
class TMarokConfig;
}

namespace marok::authentication {

// Length of the game server's login key modulus in hexadecimal digits (1024 bits).
inline constexpr int GAMESERVER_LOGIN_PUBLIC_KEY_HEX_DIGITS = 256;

// The modulus of the game server's login key from the configuration, most significant byte
// first, ready for ::shared::TRsaHelper::setPublicKey. Empty, with a log line, when the setting
// is not 256 hexadecimal digits.
QByteArray gameserverLoginPublicKeyModulus(const marok::config::TMarokConfig& config);

}  // namespace marok::authentication
