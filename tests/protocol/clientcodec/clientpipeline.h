#pragma once

#include "network/unencryptedrawmessagestream.h"
#include "protocol/gameserversendroad.h"
#include "protocol/protobufclientmessagetranslator.h"
#include "protocol/protocolclientmessageprocessor.h"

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

// The send road of a session, with its stages open to the tests: messages are written into
// packets here and never leave, as no connection is attached.
struct TClientPipeline
{
    explicit TClientPipeline(const QByteArray& rsaModulus = {},
                             const marok::appearances::TAppearanceTypeSets& sets = {})
        : road(nullptr, rsaModulus, sets)
    {
    }

    marok::protocol::TGameserverSendRoad road;
    marok::network::TUnencryptedRawMessageStream* const pStream = &road.messageStream();
    marok::protocol::TProtobufClientMessageTranslator* const pTranslator = &road.translator();
    marok::protocol::TProtocolClientMessageProcessor* const pProcessor = &road.clientMessageProcessor();
};

}  // namespace marok::test
