/*
 * Stands between the market dialog's QML and the game session: QML reads the properties and calls
 * the public slots, while the protected slots take in new item details, offers, history and offer
 * counts. Filter state is shared out. The list proxy holds the locker-only flag, m_choice holds
 * the tier and classification indexes, and the controller itself keeps the selected category, type
 * and tier. Offer rows are owned here in three pairs of tables, each tied to two named dialog
 * properties. The session arrives through connectToGameSession and may be absent, so code that
 * needs one has to test for it first.
 */
#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/itemlists/appearancetypelistmodelsortfilterproxy.h"
#include "gamewindow/itemlists/tierandclassificationchoice.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "market/displaymarketoffer.h"
#include "market/marketrecords.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <vector>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TPlayerData;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::market {

// Display objects are read by QML until it lets go of the list: they go by deleteLater.
struct TDisplayMarketOfferLaterDeleter
{
    // Clearing or shrinking a TDisplayMarketOffers vector therefore only schedules the deletion:
    // the objects stay valid until control returns to the event loop. unique_ptr does not call the
    // deleter for a null pointer.
    void operator()(TDisplayMarketOffer* pOffer) const;
};
using TDisplayMarketOffers = std::vector<std::unique_ptr<TDisplayMarketOffer, TDisplayMarketOfferLaterDeleter>>;

// The market dialog: the list of tradeable items with its filters, the selected item's offers,
// details and statistics, the history and the own offers, and the offer form. The server opens
// and closes it; the player's requests go to the session's market handler.
class TMarketController : public marok::gamewindow::TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showStoreDeeplink READ showStoreDeeplink NOTIFY selectedCategoryChanged)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged)
    Q_PROPERTY(QList<QObject*> categories READ categories NOTIFY categoriesModelChanged)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
                   enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
                   enableTierSelectionChanged)
    Q_PROPERTY(
        int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY indexOfSelectedTierChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)

public:
    static const QUrl DIALOG_URL;
    static constexpr int MAXIMUM_ACTIVE_OFFERS = 100;
    static constexpr int COIN_PURCHASE_ACTION = 174;
    static constexpr int POTIONS_CATEGORY = 10;
    static constexpr int RUNES_CATEGORY = 12;

    // The category list is a list of plain pointers, and destroying a QList does not delete what
    // its pointers refer to. The objects must stay alive for as long as the controller hands them
    // out through categories().
    TMarketController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                      std::shared_ptr<marok::config::TClientOptions> pClientOptions, QList<QObject*> categories);
    ~TMarketController() override;

    // The new session, or none: the open dialog goes either way.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);

    void createDialogItem() override;
    void destroyDialogItem() override;

    QString selectedCategoryName() const;
    bool showStoreDeeplink() const;
    // The flag lives in the list proxy and has no copy here, so the property's NOTIFY signal has
    // to follow changes made in the proxy.
    bool showLockerOnly() const { return m_itemList.showLockerOnly(); }
    QList<QObject*> categories() const { return m_categories; }
    // The property is declared CONSTANT, so QML bindings do not read it again. The same model has
    // to be returned for the controller's whole life, and changes to its rows must reach the view
    // through the model's own signals.
    QVariant appearanceTypeListModel() const;
    bool enableTierAndClassificationSelection() const { return m_choice.selectionEnabled(); }
    bool enableTierSelection() const { return m_choice.tierEnabled(); }
    // Property setter: QML can call it by plain assignment, and bindings on the property refresh
    // through enableTierSelectionChanged.
    void setEnableTierSelection(bool enable);
    int indexOfSelectedTier() const { return m_choice.tierIndex(); }
    void setIndexOfSelectedTier(int index);
    int indexOfSelectedClassification() const { return m_choice.classificationIndex(); }
    void setIndexOfSelectedClassification(int index);
    QStringList availableTiers() const { return m_choice.tiers(); }
    QStringList availableClassifications() const { return m_choice.classifications(); }

    // Hands out the member itself, not a copy: changes made through the reference act on the live
    // list, and the reference must not outlive the controller.
    marok::gamewindow::TAppearanceTypeListModelSortFilterProxy& itemList() { return m_itemList; }
    marok::gamewindow::TMessageDialogController& messageDialog() { return m_messageDialog; }
    quint16 selectedAppearanceTypeId() const { return m_selectedAppearanceTypeId; }
    int selectedCategory() const { return m_selectedCategory; }

Q_SIGNALS:
    // Notifies two properties, selectedCategoryName and showStoreDeeplink, so one emission after a
    // category change refreshes both.
    void selectedCategoryChanged();
    void categoriesModelChanged();
    // The action travels as a shared_ptr, so a receiver can keep it beyond the emission. A queued
    // connection also needs this argument type registered with Qt's meta-type system.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void disconnectFromControllerRequest();
    void itemListSelectionRequest(int Index);
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void enableTierSelectionChanged();

public Q_SLOTS:
    // The adjacent bool parameters are told apart by position only. Swapping two of them still
    // compiles and runs, so a caller must keep exactly this order, which the other filter slots
    // share.
    void onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                                  bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void onMarketFilterSelected(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation,
                                bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // Both arguments come as int, but the selection is stored as quint16 and quint8, which hold at
    // most 65535 and 255.
    void onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier);
    // An offer is named by timestamp and identifier together, here and in onMarketOfferAccept, so
    // both values have to be passed back unchanged.
    void onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier);
    void onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount);
    // The price for one piece is 64-bit because an int ends at 2147483647; the amount stays an int
    // throughout the interface.
    void onMarketOfferMaximumAmountRequest(const QString& OfferTypeString, qlonglong PiecePrice);
    void onMarketOfferCreate(const QString& OfferTypeString, int Amount, qlonglong PiecePrice,
                             bool CreateAnonymousOffer);
    void onClassificationFilterWasSelected(int SelectedIndex, const QString& NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, const QString& NameFilter, bool FilterByLevel,
                                 bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                 bool ShowLockerOnly);
    void onMarketHistoryOpened();
    void onMarketOwnOffersOpened();
    void onMarketRefreshOffers();
    void onCloseButtonPressed();
    void onGetCoinsButtonClicked();
    void onStoreDeeplinkClicked();
    QString getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice) const;
    QString getMarketFeeMultistring(int Amount, qlonglong PiecePrice) const;
    QString getTotalPriceOrProfitMultistring(const QString& OfferTypeString, int Amount, qlonglong PiecePrice) const;
    void showDialog() override;
    void closeDialog() override;
    void showMarketMessage(const QString& Message);

protected Q_SLOTS:
    // Argument types are written with their full namespace because moc records them as spelled.
    // String-based connections and queued delivery look the type up by that text.
    void onMarketItemDetailsChanged(const marok::market::TMarketItemDetails& NewItemDetails);
    void onMarketOffersChanged(const marok::market::TMarketOfferList& NewMarketOffers);
    void onMarketHistoryChanged(const marok::market::TMarketOfferList& NewHistoryOffers);
    void onMarketOwnOffersChanged(const marok::market::TMarketOfferList& NewOwnOffers);
    void onActiveOfferCountChanged(marok::market::TActiveOfferCount NewOfferCount);
    void onMessageDialogOkay();
    void onMarketOptionsChagend();
    void onShowLockerOnlyChanged();
    void onOpenMarketDialogRequested();

private:
    // Asks for the classification choice and the captions.
    friend class marok::gamewindow::TTierAndClassificationChoice<TMarketController>;

    // One pair of offer tables: the two dialog properties and the rows behind them.
    struct TOfferTables
    {
        // Only the pointers are stored, so the names must be string literals or otherwise outlive
        // the struct.
        const char* buyProperty;
        const char* sellProperty;
        // Owns the rows, while the dialog property deals in plain pointers to them. Rows must not
        // be dropped while the property is going to keep listing them past the next turn of the
        // event loop.
        TDisplayMarketOffers buyOffers;
        TDisplayMarketOffers sellOffers;
    };

    void fillItemList();
    void clearDetails();
    void setItemProperty(const char* name, const QVariant& value);
    // This and the next two methods take the table pair as an argument, so the same code can serve
    // m_offers, m_history and m_ownOffers.
    void emptyOfferTables(TOfferTables& tables);
    void rebuildOfferTables(TOfferTables& tables, const TMarketOfferList& offers);
    void releaseOfferTables(TOfferTables& tables);
    void updateCanCreateNewOffer(TActiveOfferCount count);
    // Packs the four flags into one value, which applyCategoryFilter can compare with the filter
    // already set on the list.
    marok::gamewindow::TAppearanceTypeFilter buildFilter(bool filterByLevel, bool filterByVocation,
                                                         bool onlyOneHandWeapons, bool onlyTwoHandWeapons) const;
    // m_choice reaches into this class through the friend declaration above, so renaming or
    // changing what it calls here breaks the template's instantiation.
    marok::appearances::TObjectFilterSelection classificationSelection() const;
    QStringList classificationCaptions() const;
    QStringList tierCaptions() const;
    marok::appearances::TObjectFilterSelection tierSelection() const;
    // Needs a session as well as an enabled choice. If the choice is still enabled when the
    // session is gone, this yields false although the enableTierAndClassificationSelection
    // property still reads true.
    bool selectionAvailable() const { return m_choice.selectionEnabled() && m_pGameSession; }
    // Sets category, filter and depot-only flag on the list when any of them differs.
    void applyCategoryFilter(int category, const marok::gamewindow::TAppearanceTypeFilter& filter, bool showLockerOnly);
    void applyFilterChoice(const QString& nameFilter, const marok::gamewindow::TAppearanceTypeFilter& filter,
                           bool showLockerOnly);
    void reselect();
    // The visible row of the type with that tier (0 for none); -1 when the list hides it.
    int findItemListRow(quint16 typeId, int tier) const;

    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    QList<QObject*> m_categories;
    marok::gamewindow::TAppearanceTypeListModelSortFilterProxy m_itemList;
    marok::gamewindow::TMessageDialogController m_messageDialog;
    // Declared before m_connections and so destroyed after it: session and player data are still
    // held while the connection manager is torn down.
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
    ::shared::TQtConnectionManager m_connections;
    quint16 m_selectedAppearanceTypeId = 0;
    // Kept apart from m_selectedTier, so that an item with tier 0 differs from one without a tier.
    // findItemListRow takes a single number instead, where 0 stands for none.
    bool m_selectedHasTier = false;
    quint8 m_selectedTier = 0;
    // Starts at -1, which marks that no category has been selected yet.
    int m_selectedCategory = -1;
    // Filled by position: buy property, sell property, then the two empty row lists. Exchanging
    // the names would show buy offers in the sell table.
    TOfferTables m_offers{"buyOffersModel", "sellOffersModel", {}, {}};
    TOfferTables m_history{"historicBuyOffersModel", "historicSellOffersModel", {}, {}};
    TOfferTables m_ownOffers{"ownBuyOffersModel", "ownSellOffersModel", {}, {}};
    // Declared last because it receives the controller itself: the other members are already
    // constructed by then, and they are destroyed only after it.
    marok::gamewindow::TTierAndClassificationChoice<TMarketController> m_choice{*this};
};

using TMarketPart = marok::gamewindow::TControllerPart<TMarketController>;

// The market dialog over the client's options, with the market's categories.
std::unique_ptr<TMarketPart> createMarketPart(const marok::gamewindow::TFeaturePartContext& context,
                                              std::shared_ptr<marok::config::TClientOptions> pClientOptions);

}  // namespace marok::market
