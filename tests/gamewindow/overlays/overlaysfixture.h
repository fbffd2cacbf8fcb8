#pragma once

#include "gamesessiondouble.h"

#include "main/quickviewfixture.h"
#include "protocol/protocolmessagequeue.h"

#include "protobuf/protocol/envelopes.pb.h"

#include <QQuickItem>

#include <memory>

namespace marok::gamewindow::test {

// The game window's overlays with their real views in a window and a session double whose
// storages the real handlers fill from server messages.
class OverlaysTest : public marok::test::QuickViewTest
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<marok::test::TGameSessionDouble> makeSession();
    // The overlay's view from the component library, shown in the window at (8, 8).
    QQuickItem* createOverlayItem(const char* fileName, qreal width, qreal height);
    // Sends one server body through the session's queue, which hands it to the handlers at once.
    template <typename Body>
    void receive(const Body& body)
    {
        auto pEnvelope = std::make_shared<marok::protobuf::protocol::GameserverMessage>();
        pEnvelope->set_type(
            static_cast<marok::protobuf::protocol::GAMESERVER_MESSAGE_TYPE>(Body::kExtensionFieldNumber));
        *pEnvelope->MutableExtension(Body::extension) = body;
        m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pEnvelope);
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TGameSessionDouble> m_pSession;
};

}  // namespace marok::gamewindow::test
