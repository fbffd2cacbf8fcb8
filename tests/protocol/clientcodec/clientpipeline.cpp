#include "clientpipeline.h"

#include "main/testsupport.h"

namespace marok::test {

TTestRsaKey::TTestRsaKey()
{
    const QString keyFile = m_directory.filePath("key.pem");
    const TProcessResult generated = runProcess("openssl", {"genrsa", "-out", keyFile, "1024"});
    if (generated.exitCode != 0)
        return;
    const TProcessResult modulus = runProcess("openssl", {"rsa", "-in", keyFile, "-modulus", "-noout"});
    const QByteArray line = modulus.standardOutput.trimmed();
    if (modulus.exitCode == 0 && line.startsWith("Modulus="))
        m_modulus = QByteArray::fromHex(line.mid(8));
}

QByteArray TTestRsaKey::decrypt(const QByteArray& cipher) const
{
    return runProcess(
               "openssl",
               {"pkeyutl", "-decrypt", "-inkey", m_directory.filePath("key.pem"), "-pkeyopt", "rsa_padding_mode:none"},
               cipher)
        .standardOutput;
}

}  // namespace marok::test
