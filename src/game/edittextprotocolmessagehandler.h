#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
}  // namespace marok::appearances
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

// The server's identifier of one edit request; the answer carries it back unchanged.
using TEditIdentifier = quint32;

// Which name list the server asks to edit, numbered as on the wire.
enum class EEditListType : quint8 { UNKNOWN = 0, HOUSE_GUESTS = 1, HOUSE_SUBOWNERS = 2, NAME_DOOR = 3 };

// Throws std::invalid_argument "Invalid enum value" outside 0-3.
EEditListType toEditListType(int value);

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

    // Sends the edited list; a list type outside 0-3 throws std::invalid_argument "Invalid enum
    // value" and sends nothing.
    void sendEditListAnswer(TEditIdentifier EditIdentifier, const QString& Text, EEditListType EditListType);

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
    void requestEditTextDialog(marok::game::TEditIdentifier EditIdentifier, const QString& Text,
                               size_t MaximumTextLength,
                               std::shared_ptr<marok::appearances::TObjectAppearanceInstance> pAppearanceInstance,
                               const QString& TextAuthor, bool RecentlyTraded, const QString& TextDate);
    void requestEditListDialog(marok::game::TEditIdentifier EditIdentifier, const QString& Text,
                               marok::game::EEditListType EditListType);
    void requestEditGuildMessageDialog(const QString& Text);

private:
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::game
