#pragma once

#include <QByteArray>

namespace marok::test {

// A secret the fake servers of a test process share. Each is made with openssl at its first use
// and kept for the rest of the process: making its key is most of what a fake server's start
// costs, and what a test needs is a secret its client and its server share, not one of its own.
struct TProcessSecret
{
    // Empty, as the public part, when openssl could not make the secret.
    QByteArray privateKeyPem;
    QByteArray publicPart;

    bool isValid() const { return !privateKeyPem.isEmpty() && !publicPart.isEmpty(); }
};

// The fake game server's 1024-bit RSA key pair; the public part is the modulus in hexadecimal.
const TProcessSecret& gameServerKeyPair();

// The fake login service's self-signed certificate for 127.0.0.1; the public part is the
// certificate in PEM.
const TProcessSecret& loginServiceCertificate();

}  // namespace marok::test
