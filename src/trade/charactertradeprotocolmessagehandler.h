#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::trade {
class TCharacterTradeStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageCharacterTradeConfigurationAction;
class GameserverMessageCharacterTradeConfiguration;
}  // namespace marok::protobuf::protocol

namespace marok::trade {

// An object the player chose as a highlight of the auction.
struct TCharacterTradeChosenItem
{
    quint16 objectTypeId = 0;
    quint8 upgradeTier = 0;
};

// What the player configured for the auction, for the check and the confirmation.
struct TCharacterTradeAuctionConfiguration
{
    quint32 minimumBid = 0;
    quint32 auctionEndTimestamp = 0;
    std::vector<TCharacterTradeChosenItem> items;
    std::vector<TCharacterTradeChosenItem> storeItems;
    std::vector<quint16> highlightIds;
};

// Keeps the character trade settings in step with the server and sends the dialog's requests.
// A server value outside its enumeration throws std::runtime_error "unhandled enum value".
class TCharacterTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TCharacterTradeProtocolMessageHandler(std::shared_ptr<TCharacterTradeStorage> pCharacterTradeStorage,
                                                   QObject* pParent = nullptr);
    ~TCharacterTradeProtocolMessageHandler() override;

    std::shared_ptr<TCharacterTradeStorage> getCharacterTradeStorage() const { return m_pCharacterTradeStorage; }

    virtual void requestBaseData();
    // Empties the highlights first, so the dialog shows empty lists until the answer arrives.
    virtual void requestHighlights();
    // Empties the summary first, for the same reason.
    virtual void checkConfiguration(const TCharacterTradeAuctionConfiguration& configuration);
    virtual void confirmConfiguration(const TCharacterTradeAuctionConfiguration& configuration);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleCharacterTradeConfigurationMessage(
        const marok::protobuf::protocol::GameserverMessageCharacterTradeConfiguration& Message);

Q_SIGNALS:
    void sendCharacterTradeConfigurationAction(
        const marok::protobuf::protocol::GameclientMessageCharacterTradeConfigurationAction& Message);

private:
    void sendAction(int action, const TCharacterTradeAuctionConfiguration* pConfiguration);

    std::shared_ptr<TCharacterTradeStorage> m_pCharacterTradeStorage;
};

}  // namespace marok::trade
