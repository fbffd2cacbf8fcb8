#pragma once

#include "network/unencryptedrawmessagestream.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "protocol/protocolclientmessageprocessor.h"
#include "protocol/protocolwriter.h"
#include "shared/crypto/rsahelper.h"
#include "shared/io/iodevicewriter.h"

#include <QTemporaryDir>

#include <memory>

namespace marok::test {

// A 1024-bit RSA key pair made by openssl for this test run only.
class TTestRsaKey
{
public:
    TTestRsaKey();
    bool isValid() const { return !m_modulus.isEmpty(); }
    const QByteArray& modulus() const { return m_modulus; }
    // Raw decryption by openssl, for checking what the client encrypted.
    QByteArray decrypt(const QByteArray& cipher) const;

private:
    QTemporaryDir m_directory;
    QByteArray m_modulus;
};

// The send side of a session: translator and client-message processor over one buffer.
struct TClientPipeline
{
    explicit TClientPipeline(const QByteArray& rsaModulus = {},
                             const marok::appearances::TAppearanceTypeSets& sets = {})
    {
        if (!rsaModulus.isEmpty())
            pRsa->setPublicKey(rsaModulus);
        pTranslator = std::make_shared<marok::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<marok::protocol::TProtobufObjectPositionHelper>(), sets,
            std::make_shared<marok::protocol::TProtocolWriter>(
                std::make_shared<marok::shared::TIODeviceWriter>(QDataStream::LittleEndian, *pStream)),
            pRsa);
        pProcessor = std::make_shared<marok::protocol::TProtocolClientMessageProcessor>(pTranslator, *pStream);
    }

    std::unique_ptr<marok::network::TUnencryptedRawMessageStream> pStream =
        std::make_unique<marok::network::TUnencryptedRawMessageStream>();
    std::shared_ptr<::shared::TRsaHelper> pRsa = std::make_shared<::shared::TRsaHelper>();
    std::shared_ptr<marok::protocol::TProtobufClientMessageTranslator> pTranslator;
    std::shared_ptr<marok::protocol::TProtocolClientMessageProcessor> pProcessor;
};

}  // namespace marok::test
