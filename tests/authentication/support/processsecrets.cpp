/*
 * Makes the key material of the fake servers by running openssl, and caches it in function-local
 * statics. A failed step yields an empty secret, which callers detect with isValid().
 */
#include "processsecrets.h"

#include "main/testfiles.h"
#include "main/testsupport.h"

#include <QString>
#include <QTemporaryDir>

namespace marok::test {

namespace {

TProcessSecret makeKeyPair()
{
    const TProcessResult key = runProcess(QStringLiteral("openssl"), {"genrsa", "1024"});
    if (key.exitCode != 0)
        return {};
    // Feeds the key in through standard input, so it needs no file.
    const TProcessResult modulus = runProcess(QStringLiteral("openssl"), {"rsa", "-modulus", "-noout"},
                                              key.standardOutput);
    const QByteArray line = modulus.standardOutput.trimmed();
    if (modulus.exitCode != 0 || !line.startsWith("Modulus="))
        return {};
    // Skips the 8 characters of "Modulus="; 1024 bits leave 256 hexadecimal digits.
    return {key.standardOutput, line.mid(8)};
}

TProcessSecret makeCertificate()
{
    QTemporaryDir directory;
    if (!directory.isValid())
        return {};
    const QString keyPath = directory.filePath(QStringLiteral("key.pem"));
    const QString certificatePath = directory.filePath(QStringLiteral("certificate.pem"));
    // The address is also a subjectAltName, since the client connects to an IP address; -nodes
    // leaves the key without a passphrase.
    const TProcessResult openssl = runProcess(QStringLiteral("openssl"),
                                              {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                                               "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                                               keyPath, "-out", certificatePath});
    if (openssl.exitCode != 0)
        return {};
    // Both files are read into memory before the directory is deleted on return.
    return {readBytes(keyPath), readBytes(certificatePath)};
}

}  // namespace

const TProcessSecret& gameServerKeyPair()
{
    // Initialised once, so a failure is kept as well and not retried.
    static const TProcessSecret secret = makeKeyPair();
    return secret;
}

const TProcessSecret& loginServiceCertificate()
{
    static const TProcessSecret secret = makeCertificate();
    return secret;
}

}  // namespace marok::test
