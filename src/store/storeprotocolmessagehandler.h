#pragma once

#include "store/storerecords.h"
#include "tournament/tournamentinformationtypes.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace marok::market {
class TMarketStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageBuyStoreOffer;
class GameclientMessageGetOfferDescription;
class GameclientMessageGetTransactionDetails;
class GameclientMessageGetTransactionHistory;
class GameclientMessageOpenTransactionHistory;
class GameclientMessageRequestStoreCategories;
class GameclientMessageRequestStoreOffers;
class GameclientMessageStoreEvent;
class GameclientMessageTransferCurrency;
class GameserverMessageCreditBalance;
class GameserverMessageLoginSuccess;
class GameserverMessageOfferDescription;
class GameserverMessageRequestPurchaseData;
class GameserverMessageSetStoreButtonDeeplink;
class GameserverMessageStoreButtonIndicators;
class GameserverMessageStoreCategories;
class GameserverMessageStoreError;
class GameserverMessageStoreOffers;
class GameserverMessageStoreSuccess;
class GameserverMessageTransactionDetails;
class GameserverMessageTransactionHistory;
class GameserverMessageUpdatingShopBalance;
}  // namespace marok::protobuf::protocol

namespace marok::store {

class TStoreStorage;

// Keeps the store storage in step with the server, asks the store dialogs to show what the
// server answered, and sends the player's store requests.
class TStoreProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The hireling sexes a purchase may name.
    static constexpr int HIRELING_SEX_MALE = 1;
    static constexpr int HIRELING_SEX_FEMALE = 2;

    TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage,
                                 std::shared_ptr<marok::market::TMarketStorage> pMarketStorage,
                                 QObject* pParent = nullptr);
    ~TStoreProtocolMessageHandler() override;

    std::shared_ptr<TStoreStorage> getStoreStorage() const { return m_pStoreStorage; }
    std::shared_ptr<marok::market::TMarketStorage> getMarketStorage() const { return m_pMarketStorage; }

    // The player's requests. Those that can throw (std::runtime_error "unhandled enum value")
    // send nothing when they do.
    virtual void openStore(const TStoreOpenParameters& parameters);
    virtual void buyOffer(TOfferID offerId);
    virtual void buyCharacterNameChange(TOfferID offerId, const QString& newName);
    virtual void buyCharacterWorldTransfer(TOfferID offerId, const QString& worldName);
    virtual void buyMainCharacterChange(TOfferID offerId, const QString& characterName);
    virtual void confirmPurchase(TOfferID offerId);
    virtual void buyHireling(TOfferID offerId, const QString& hirelingName, int sex);
    virtual void buyTournamentTicket(TOfferID offerId, const QString& regionName, unsigned char vocationNameIndex,
                                     const QString& startingLocationName);
    virtual void openTransactionHistory(int entriesPerPage);
    virtual void requestTransactionHistoryPage(int entriesPerPage, int page);
    // An amount outside 1..4294967295 is refused with a warning: its low 32 bits would name
    // another amount.
    virtual void transferCredits(const QString& recipient, TStoreCredits amount);
    virtual void requestOfferDescription(TOfferID offerId);
    virtual void sendViewOfferEvent(TOfferID offerId);
    virtual void sendFilterUsedEvent(const QString& filterTag);
    virtual void sendSortUsedEvent(int sortOrder);
    virtual void sendStoreClosedEvent(qint64 openSeconds);
    virtual bool isSearchRefreshedAfterPurchase() const { return m_searchRefreshedAfterPurchase; }
    virtual void setStoreDialogOpen(bool open);
    virtual void requestTransactionDetails(int transactionId);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleLoginSuccessMessage(const marok::protobuf::protocol::GameserverMessageLoginSuccess& Message);
    virtual void handleStoreCategoriesMessage(
        const marok::protobuf::protocol::GameserverMessageStoreCategories& Message);
    virtual void handleStoreOffersMessage(const marok::protobuf::protocol::GameserverMessageStoreOffers& Message);
    virtual void handleRequestPurchaseDataMessage(
        const marok::protobuf::protocol::GameserverMessageRequestPurchaseData& Message);
    virtual void handleCreditBalanceMessage(const marok::protobuf::protocol::GameserverMessageCreditBalance& Message);
    virtual void handleUpdatingShopBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageUpdatingShopBalance& Message);
    virtual void handleTransactionHistoryMessage(
        const marok::protobuf::protocol::GameserverMessageTransactionHistory& Message);
    virtual void handleStoreSuccessMessage(const marok::protobuf::protocol::GameserverMessageStoreSuccess& Message);
    virtual void handleStoreErrorMessage(const marok::protobuf::protocol::GameserverMessageStoreError& Message);
    virtual void handleSetStoreButtonDeeplinkMessage(
        const marok::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink& Message);
    virtual void handleStoreButtonIndicatorsMessage(
        const marok::protobuf::protocol::GameserverMessageStoreButtonIndicators& Message);
    virtual void handleOfferDescriptionMessage(
        const marok::protobuf::protocol::GameserverMessageOfferDescription& Message);
    virtual void handleTransactionDetailsMessage(
        const marok::protobuf::protocol::GameserverMessageTransactionDetails& Message);

Q_SIGNALS:
    void sendRequestStoreCategories(const marok::protobuf::protocol::GameclientMessageRequestStoreCategories& Message);
    void sendRequestStoreOffers(const marok::protobuf::protocol::GameclientMessageRequestStoreOffers& Message);
    void sendBuyStoreOffer(const marok::protobuf::protocol::GameclientMessageBuyStoreOffer& Message);
    void sendOpenTransactionHistory(const marok::protobuf::protocol::GameclientMessageOpenTransactionHistory& Message);
    void sendGetTransactionHistory(const marok::protobuf::protocol::GameclientMessageGetTransactionHistory& Message);
    void sendTransferCurrency(const marok::protobuf::protocol::GameclientMessageTransferCurrency& Message);
    void sendStoreEvent(const marok::protobuf::protocol::GameclientMessageStoreEvent& Message);
    void sendGetOfferDescription(const marok::protobuf::protocol::GameclientMessageGetOfferDescription& Message);
    void sendRequestTransactionDetails(
        const marok::protobuf::protocol::GameclientMessageGetTransactionDetails& Message);

    void requestOpenStoreDialog();
    void requestCharacterNameChangeInputDialog(marok::store::TOfferID OfferIDForCharacterNameChange);
    void requestCharacterWorldChangeInputDialog(marok::store::TOfferID OfferIDForWorldChange,
                                                marok::store::TWorldTransferInformation WorldTransferInformation);
    void requestMainCharacterChangeInputDialog(
        marok::store::TOfferID OfferIDForMainCharChange,
        std::vector<marok::store::TPossibleMainCharacterInformation> PossibleMainCharInfo);
    void requestHirelingInputDialog(marok::store::TOfferID OfferIDForHireling);
    void requestConfirmationDialog(marok::store::TOfferID Offer, QString Message);
    void requestPurchaseSuccessNotification(QString Message);
    void requestTransferSuccessNotification(QString Message);
    void requestPurchaseErrorNotification(QString Message);
    void requestTransferErrorNotification(QString Message);
    void requestTransactionHistoryErrorNotification(QString Message);
    void requestInformationNotification(QString Message);
    void requestTournamentTicketConfigurationDialog(
        marok::store::TOfferID OfferID, QString CharacterName,
        marok::tournament::TTournamentInfoTicketConfigurationData TicketConfig, bool IsLateRegistration);
    void storeImageBaseUrlChanged(QUrl BaseUrlForShopImages);
    void storeButtonDeeplinkChanged(marok::store::TStoreOpenParameters StoreDeeplink);
    void storeButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);
    void storeOfferDescriptionReceived(marok::store::TOfferID OfferID,
                                       marok::store::TStoreOfferDescription Description);

private:
    // Asks the page the player looked at again after a purchase ended, while the dialog is open.
    void refreshAfterPurchase();
    void sendPurchase(const marok::protobuf::protocol::GameclientMessageBuyStoreOffer& message);

    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    std::shared_ptr<marok::market::TMarketStorage> m_pMarketStorage;
    bool m_searchRefreshedAfterPurchase = false;
    bool m_storeDialogOpen = false;
};

}  // namespace marok::store
