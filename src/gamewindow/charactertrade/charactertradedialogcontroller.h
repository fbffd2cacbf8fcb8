#pragma once

#include "gamewindow/charactertrade/charactertradelistmodels.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"
#include "trade/charactertradedatatype.h"
#include "trade/charactertradeprotocolmessagehandler.h"
#include "trade/charactertradestorage.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class TOutfitQMLInformation;

// What the player chose for the auction: the bid, the end and the offered objects and
// highlights, with the limits the server allows.
class TCharacterAuctionConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int minimumBid READ minimumBid WRITE setMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(int minimumMinimumBid READ minimumMinimumBid NOTIFY configurationChanged)
    Q_PROPERTY(
        int auctionEndTimestamp READ auctionEndTimestamp WRITE setAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int selectedHighlightCount READ selectedHighlightCount NOTIFY selectedHighlightsChanged)
    Q_PROPERTY(int selectedItemCount READ selectedItemCount NOTIFY selectedItemsChanged)
    Q_PROPERTY(int minimumAuctionEndTimestamp READ minimumAuctionEndTimestamp NOTIFY configurationChanged)
    Q_PROPERTY(int maximumAuctionEndTimestamp READ maximumAuctionEndTimestamp NOTIFY configurationChanged)

public:
    using QObject::QObject;

    int minimumBid() const { return m_minimumBid; }
    int minimumMinimumBid() const { return m_minimumMinimumBid; }
    int auctionEndTimestamp() const { return m_auctionEndTimestamp; }
    int minimumAuctionEndTimestamp() const { return m_minimumAuctionEndTimestamp; }
    int maximumAuctionEndTimestamp() const { return m_maximumAuctionEndTimestamp; }
    int selectedHighlightCount() const { return int(m_pHighlights->size()); }
    int selectedItemCount() const { return int(m_pItems->size()); }
    // The view validates; these store what they get.
    void setMinimumBid(int Bid);
    void setAuctionEndTimestamp(int Timestamp);

    // The controller's side: the limits from the server's base data.
    void setMinimumMinimumBid(int bid) { m_minimumMinimumBid = bid; }
    void setAuctionEndRange(int minimum, int maximum)
    {
        m_minimumAuctionEndTimestamp = minimum;
        m_maximumAuctionEndTimestamp = maximum;
    }
    void storeMinimumBid(int bid) { m_minimumBid = bid; }
    void storeAuctionEnd(int timestamp) { m_auctionEndTimestamp = timestamp; }
    void reset();
    const std::shared_ptr<THighlightIdSet>& highlights() const { return m_pHighlights; }
    const std::shared_ptr<trade::THighlightedObjectSet>& items() const { return m_pItems; }

Q_SIGNALS:
    void configurationChanged();
    void selectedHighlightsChanged();
    void selectedItemsChanged();

private:
    int m_minimumBid = 0;
    int m_minimumMinimumBid = 0;
    int m_auctionEndTimestamp = 0;
    int m_minimumAuctionEndTimestamp = 0;
    int m_maximumAuctionEndTimestamp = 0;
    std::shared_ptr<THighlightIdSet> m_pHighlights = std::make_shared<THighlightIdSet>();
    std::shared_ptr<trade::THighlightedObjectSet> m_pItems = std::make_shared<trade::THighlightedObjectSet>();
};

// The character up for auction, as the server describes it.
class TQMLCharacterData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterVocation READ characterVocation NOTIFY characterDataChanged)
    Q_PROPERTY(int characterLevel READ characterLevel NOTIFY characterDataChanged)
    Q_PROPERTY(QString characterWorldType READ characterWorldType NOTIFY characterDataChanged)
    Q_PROPERTY(QObject* outfitConfiguration READ outfitConfiguration NOTIFY characterDataChanged)

public:
    explicit TQMLCharacterData(QObject* pParent = nullptr);
    ~TQMLCharacterData() override;

    QString characterName() const { return m_data.name; }
    QString characterVocation() const { return m_data.vocationText; }
    int characterLevel() const { return m_data.level; }
    QString characterWorldType() const { return m_data.worldTypeText; }
    QObject* outfitConfiguration() const;
    const trade::TCharacterTradeConfigurationData& data() const { return m_data; }
    // The record, then its outfit; each step signals.
    void setData(const trade::TCharacterTradeConfigurationData& data);

Q_SIGNALS:
    void characterDataChanged();

private:
    trade::TCharacterTradeConfigurationData m_data;
    std::unique_ptr<TOutfitQMLInformation> m_pOutfit;
};

// The auction of the own character: the sell conditions, the configuration of bid, end,
// objects and highlights, and the server's check before the player confirms. It enforces the
// limits the view shows (four objects, five highlights, only what the server offered, the bid
// and end inside the server's range) and confirms only the configuration the server checked.
class TCharacterTradeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* characterData READ characterData CONSTANT)
    Q_PROPERTY(QObject* auctionConfiguration READ auctionConfiguration CONSTANT)
    Q_PROPERTY(QObject* conditionsModel READ conditionsModel CONSTANT)
    Q_PROPERTY(QObject* highlightsModel READ highlightsModel CONSTANT)
    Q_PROPERTY(QObject* itemsModel READ itemsModel CONSTANT)
    Q_PROPERTY(QObject* confirmationsModel READ confirmationsModel CONSTANT)
    Q_PROPERTY(QObject* characterOverviewHighlightsModel READ characterOverviewHighlightsModel CONSTANT)
    Q_PROPERTY(QObject* characterOverviewItemsModel READ characterOverviewItemsModel CONSTANT)
    Q_PROPERTY(bool hasUnfulfilledConditions READ hasUnfulfilledConditions NOTIFY hasUnfulfilledConditionsChanged)
    Q_PROPERTY(bool hasConfirmationError READ hasConfirmationError NOTIFY hasConfirmationErrorChanged)

public:
    static const QUrl DIALOG_URL;
    static constexpr int MAXIMUM_ITEMS_COUNT = 4;
    static constexpr int MAXIMUM_HIGHLIGHT_COUNT = 5;
    // Highlight ids from here on stand for store objects: id - 65,535 is the object type.
    static constexpr quint32 STORE_ITEM_HIGHLIGHT_OFFSET = 65535;

    TCharacterTradeDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TCharacterTradeDialogController() override;

    void createDialogItem() override;
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    QObject* characterData() { return &m_characterData; }
    QObject* auctionConfiguration() { return &m_configuration; }
    QObject* conditionsModel() { return &m_conditions; }
    QObject* highlightsModel() { return &m_highlights; }
    QObject* itemsModel() { return &m_items; }
    QObject* confirmationsModel() { return &m_confirmations; }
    QObject* characterOverviewHighlightsModel() { return &m_overviewHighlights; }
    QObject* characterOverviewItemsModel() { return &m_overviewItems; }
    bool hasUnfulfilledConditions() const { return m_hasUnfulfilledConditions; }
    bool hasConfirmationError() const { return m_hasConfirmationError; }
    TCharacterAuctionConfiguration& configuration() { return m_configuration; }
    TQMLCharacterData& character() { return m_characterData; }
    // The configuration as the check and the confirmation send it.
    trade::TCharacterTradeAuctionConfiguration createConfigurationRequest() const;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showDialog() override;
    void requestClose();
    void closeButtonClicked();
    void addHighlight(int HighlightID);
    void removeHighlight(int HighlightID);
    void addItem(int ItemID, int UpgradeTier);
    void removeItem(int ItemID, int UpgradeTier);
    void requestConditions();
    void requestCheckConfiguration();
    void requestConfirmConfiguration();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void hasUnfulfilledConditionsChanged();
    void hasConfirmationErrorChanged();
    // The configuration changed after the server checked it: the view goes back to it.
    void checkedConfigurationOutdated();

private Q_SLOTS:
    void onInfoUpdated(marok::trade::ECharacterTradeDataType DataType);

private:
    std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> handler() const;
    void updateBaseData();
    void updateItemHighlights();
    void updateTextualHighlights();
    void updateConfirmations();
    void highlightsSelectionChanged();
    void itemsSelectionChanged();
    // Why the configuration may not be sent; empty when it may.
    QString configurationFault() const;
    QString objectName(quint16 typeId, QString* pDescription) const;

    TQMLCharacterData m_characterData;
    TCharacterAuctionConfiguration m_configuration;
    TCharacterTradeNotificationsAbstractListModel m_conditions;
    TTextualHighlightsSortProxyModel m_highlights;
    TItemHighlightsSortProxyModel m_items;
    TTextualHighlightsSortProxyModel m_overviewHighlights;
    TItemHighlightsSortProxyModel m_overviewItems;
    TCharacterTradeNotificationsAbstractListModel m_confirmations;
    bool m_hasUnfulfilledConditions = false;
    bool m_hasConfirmationError = false;
    ::shared::TQtConnectionManager m_connections;
    ::shared::TQtConnectionManager m_storageConnections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<trade::TCharacterTradeStorage> m_pStorage;
    // What the last check sent: the only configuration a confirmation may send.
    std::optional<trade::TCharacterTradeAuctionConfiguration> m_checkedRequest;
};

using TCharacterTradePart = TControllerPart<TCharacterTradeDialogController>;

// The auction dialog, publishing to the client's router and opened by its action 286.
std::unique_ptr<TCharacterTradePart> createCharacterTradePart(const TFeaturePartContext& context);

}  // namespace marok::gamewindow
