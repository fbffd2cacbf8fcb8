#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace shared {
class IClockService;
}
namespace marok::protobuf::protocol {
class GameclientMessageEditGuildMessage;
class GameclientMessageEditList;
class GameclientMessageEditText;
class GameserverMessageEditGuildMessage;
class GameserverMessageEditList;
class GameserverMessageEditText;
}  // namespace marok::protobuf::protocol

namespace marok::game {

// Opens the server's text and list editors and sends what the player wrote.
class TEditTextProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TEditTextProtocolMessageHandler(
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent = nullptr);
    ~TEditTextProtocolMessageHandler() override;

    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleEditTextMessage(const marok::protobuf::protocol::GameserverMessageEditText& Message);
    virtual void handleEditListMessage(const marok::protobuf::protocol::GameserverMessageEditList& Message);
    virtual void handleEditGuildMessageMessage(
        const marok::protobuf::protocol::GameserverMessageEditGuildMessage& Message);

Q_SIGNALS:
    void sendEditText(const marok::protobuf::protocol::GameclientMessageEditText& Message);
    void sendEditList(const marok::protobuf::protocol::GameclientMessageEditList& Message);
    void sendEditGuildMessage(const marok::protobuf::protocol::GameclientMessageEditGuildMessage& Message);

private:
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::game
