/*
 * Presents the store to QML as properties, invokable methods and slots, and holds the state behind
 * them: the lists, the selection and the featured pictures. Much of the public surface passes
 * through to three parts held by unique pointers, which the inline accessors dereference without a
 * check, so the parts must exist for as long as the controller is used. The session is
 * exchangeable and may be absent, so whatever reaches the server or the store data has to cope
 * with null. Changes reach the view through the notify signals, which the code that changes a
 * value has to emit.
 */
#pragma once

#include "creatures/creaturesex.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/store/storenotices.h"
#include "gamewindow/store/storepurchaseflow.h"
#include "gamewindow/store/storetransactionhistory.h"
#include "shared/connections/qtconnectionmanager.h"
#include "store/storerecords.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace marok::config {
// Forward declarations are enough here because the header uses these types only through pointers
// and references. A source file that calls into them needs their own headers.
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::store {
class TDynamicallyLoadedImageManager;
class TQmlStoreCategory;
class TQmlStoreOffer;
class TStoreDescriptionManager;
class TStoreProtocolMessageHandler;
class TStoreStorage;
}  // namespace marok::store

namespace marok::gamewindow {

class TCharacterWorldTransferDialogController;
class TGenericEnterTextDialogController;
class THirelingConfigurationDialogController;
class TMainCharacterChangeDialogController;
class TMarketCoinTransactionDetailsDialogController;
class TMessageDialogController;
class TStorePurchaseConfirmationDialogController;
class TStorePurchaseSuccessDialogController;
class TTransferCreditsDialogController;

// The in-game store: categories, the home page with its featured offers, a category's or a
// search's offers, the transaction history, and every step of a purchase with its sub-dialogs.
// The store data stays in the session's store storage; the server opens the dialog, and every
// request goes through the session's store handler. The purchase steps, the transaction history
// and the message boxes are parts of their own that the dialog owns and shows through.
class TStoreDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ categoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QString selectedCategoryName READ selectedCategoryName NOTIFY selectedCategoryChanged)
    Q_PROPERTY(QList<QObject*> availableOffers READ availableOffers NOTIFY availableOffersChanged)
    Q_PROPERTY(QObject* transactionPage READ transactionPage NOTIFY transactionPageChanged)
    Q_PROPERTY(bool transactionHistoryLoading READ transactionHistoryLoading NOTIFY transactionHistoryLoadingChanged)
    Q_PROPERTY(QStringList sortOrderModel READ sortOrderModel CONSTANT)
    Q_PROPERTY(int selectedSortOrderIndex READ selectedSortOrderIndex WRITE setSelectedSortOrderIndex NOTIFY
                   selectedSortOrderIndexChanged)
    Q_PROPERTY(QStringList filterTagsModel READ filterTagsModel NOTIFY filterTagsChanged)
    Q_PROPERTY(int selectedFilterTagIndex READ selectedFilterTagIndex WRITE setSelectedFilterTagIndex NOTIFY
                   selectedFilterTagIndexChanged)
    Q_PROPERTY(
        int selectedOfferIndex READ selectedOfferIndex WRITE setSelectedOfferIndex NOTIFY selectedOfferIndexChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager CONSTANT)
    Q_PROPERTY(QObject* searchResultCategory READ searchResultCategory CONSTANT)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)
    Q_PROPERTY(int displayTimePerFeature READ displayTimePerFeature NOTIFY displayTimePerFeatureChanged)
    Q_PROPERTY(QStringList featuredOffers READ featuredOffers NOTIFY featuredOffersChanged)
    // The same pictures by their names, as the image manager fetches them.
    Q_PROPERTY(QStringList featuredOfferImages READ featuredOfferImages NOTIFY featuredOffersChanged)
    Q_PROPERTY(int featuredOfferIndex READ featuredOfferIndex NOTIFY featuredOfferIndexChanged)

public:
    // A QUrl is built at run time, so this constant is defined in a source file. Static objects of
    // other source files must not read it while they are being initialised, as the order between
    // files is not fixed.
    static const QUrl DIALOG_URL;
    // The home page's fixed, untranslated category name.
    static const QString HOME_CATEGORY;
    // In milliseconds, the unit QTimer takes: 2000 is two seconds.
    static constexpr int VIEW_EVENT_DELAY_MSEC = 2000;
    // Taken from the part that owns the value, so the two cannot drift apart. The name length and
    // the fighting state below follow the same pattern.
    static constexpr int TRANSACTION_HISTORY_PAGE_SIZE = TStoreTransactionHistory::PAGE_SIZE;
    // The purchase flow hands this same limit to its name dialog, so a view that reads it here
    // agrees with the dialog.
    static constexpr int MAXIMUM_CHARACTER_NAME_LENGTH = TStorePurchaseFlow::MAXIMUM_CHARACTER_NAME_LENGTH;
    static constexpr int GET_COINS_ACTION = 174;
    static constexpr int TOURNAMENT_TICKET_CONFIGURATION_ACTION = 224;
    static constexpr int PLAYER_STATE_FIGHTING = TStorePurchaseFlow::PLAYER_STATE_FIGHTING;

    // Nanoseconds of a clock that never goes back, for how long the store stays open.
    using TMonotonicClock = std::function<qint64()>;

    // No session is passed in; it comes later through connectToGameSession. The shared pointers
    // are taken by value, so the controller can hold its own share of the image manager and the
    // options.
    TStoreDialogController(std::shared_ptr<marok::store::TDynamicallyLoadedImageManager> pImageManager,
                           std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                           QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Declared here and defined in a source file, because m_pSearchResultCategory holds a type
    // that is only forward declared in this header. A unique pointer needs the complete type
    // wherever it is destroyed.
    ~TStoreDialogController() override;

    // The new primary session, or none: the open store closes either way.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    // The steady clock unless a test gives its own.
    void setMonotonicClock(TMonotonicClock clock);

    void createDialogItem() override;

    QList<QObject*> categoryList() const { return m_categoryList; }
    QString selectedCategoryName() const { return m_selectedCategoryName; }
    QList<QObject*> availableOffers() const { return m_availableOffers; }
    QObject* transactionPage() const;
    bool transactionHistoryLoading() const;
    QStringList sortOrderModel() const { return m_sortOrderModel; }
    int selectedSortOrderIndex() const;
    void setSelectedSortOrderIndex(int index);
    QStringList filterTagsModel() const;
    int selectedFilterTagIndex() const;
    void setSelectedFilterTagIndex(int index);
    int selectedOfferIndex() const { return m_selectedOfferIndex; }
    void setSelectedOfferIndex(int index);
    QObject* dynamicallyLoadedImageManager() const;
    QObject* searchResultCategory() const;
    bool smoothTextureFiltering() const;
    int displayTimePerFeature() const { return m_displayTimePerFeature; }
    QStringList featuredOffers() const { return m_featuredOffers; }
    QStringList featuredOfferImages() const { return m_featuredOfferImages; }
    int featuredOfferIndex() const { return m_featuredOfferIndex; }

    // The sub-dialogs, for the client's tests and views.
    TStorePurchaseConfirmationDialogController& purchaseConfirmationDialog() const
    {
        // The reference stays valid only while the purchase flow exists, so callers should not
        // keep it beyond the controller. The accessors below have the same limit, each with the
        // part it goes through.
        return m_pPurchaseFlow->confirmationDialog();
    }
    // A const method can hand out a changeable dialog because const covers the unique pointer
    // here, not the object it points to.
    TGenericEnterTextDialogController& characterNameDialog() const { return m_pPurchaseFlow->characterNameDialog(); }
    TCharacterWorldTransferDialogController& worldTransferDialog() const
    {
        return m_pPurchaseFlow->worldTransferDialog();
    }
    TMainCharacterChangeDialogController& mainCharacterDialog() const { return m_pPurchaseFlow->mainCharacterDialog(); }
    THirelingConfigurationDialogController& hirelingDialog() const { return m_pPurchaseFlow->hirelingDialog(); }
    TMessageDialogController& extraConfirmationDialog() const { return m_pPurchaseFlow->extraConfirmationDialog(); }
    TTransferCreditsDialogController& transferCreditsDialog() const { return m_pPurchaseFlow->transferCreditsDialog(); }
    TMessageDialogController& storeMessageDialog() const { return m_pNotices->messageDialog(); }
    TMessageDialogController& storeInformationDialog() const { return m_pNotices->informationDialog(); }
    TStorePurchaseSuccessDialogController& purchaseSuccessDialog() const { return m_pPurchaseFlow->successDialog(); }
    TMarketCoinTransactionDetailsDialogController& transactionDetailsDialog() const
    {
        return m_pTransactionHistory->detailsDialog();
    }
    marok::store::TStoreDescriptionManager& descriptionManager() const { return *m_pDescriptionManager; }
    bool viewEventsSent() const { return m_viewEventsSent; }
    qint64 openTimeNanoseconds() const { return m_openTimeNanoseconds; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void requestJumpToOfferWithID(int QmlOfferID);
    Q_INVOKABLE void selectCategory(const QString& CategoryName);
    Q_INVOKABLE void requestSearch(const QString& SearchString);
    Q_INVOKABLE void openGetCoinsUrl();
    Q_INVOKABLE void openTransactionHistory();
    Q_INVOKABLE void nextTransactionPage();
    Q_INVOKABLE void previousTransactionPage();
    // QML hands ids over as int. TStorePurchaseFlow::buyOffer takes the same int and looks up no
    // id of zero or below, so such a value ends in a logged warning there.
    Q_INVOKABLE void buyOffer(int QmlOfferID);
    Q_INVOKABLE void tryOutfitForCurrentOffer();
    Q_INVOKABLE void requestTransferCredits();
    Q_INVOKABLE void requestTransactionDetailsAndShowPage(int TransactionID);
    Q_INVOKABLE void requestTradeCharacter();

Q_SIGNALS:
    // Qt does not raise notify signals by itself. Code that changes a member behind a property has
    // to emit the matching signal after the change, or bindings in QML keep the old value.
    void categoryListChanged();
    void selectedCategoryChanged();
    void availableOffersChanged();
    void transactionPageChanged();
    void transactionHistoryLoadingChanged();
    void selectedSortOrderIndexChanged();
    void filterTagsChanged();
    void selectedFilterTagIndexChanged();
    void selectedOfferIndexChanged();
    void displayTimePerFeatureChanged();
    void featuredOffersChanged();
    void featuredOfferIndexChanged();
    // The action travels as a shared pointer, so a receiver can keep it after the emission without
    // agreeing with the others on who deletes it.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void showDialog() override;
    void closeDialog() override;
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void getNextFeaturedOffer();
    void getPreviousFeaturedOffer();
    void onFeaturedOfferClicked();

private Q_SLOTS:
    void onStoreImageBaseUrlChanged(const QUrl& BaseUrl);
    void onCategoriesChanged();
    void onHomePageChanged();
    void onOffersChanged(marok::store::TOfferID PreselectedOfferID);
    void onSearchResultsChanged(bool MoreResultsAvailable);
    void onEmptySearchResultReceived();
    void onTransactionHistoryChanged();
    void onTransferSuccessNotification(const QString& Message);
    void onTransferErrorNotification(const QString& Message);
    void onTransactionHistoryErrorNotification(const QString& Message);
    void onInformationNotification(const QString& Message);
    void onViewEventTimeoutElapsed();
    // The purchase flow emits its purchaseSent signal before it marks the purchase as pending in
    // the storage. A slot called directly by that signal therefore still finds the flag unset.
    void onPurchaseSent(marok::store::TOfferID offerId);
    void onActiveFilterTagChanged();

private:
    // The store handler and storage of the session, or null.
    marok::store::TStoreProtocolMessageHandler* handler() const;
    // The result is borrowed and may be null. Between two events it is better to keep the id and
    // look the offer up again, as the purchase flow does.
    const marok::store::TStoreOfferData* findOffer(marok::store::TOfferID offerId) const;
    // The purchase flow has a connectHandler of its own that takes a connection manager as second
    // argument, so its connections can be kept together with the dialog's for the same session.
    void connectHandler(marok::store::TStoreProtocolMessageHandler& handler);
    void connectStorage(marok::store::TStoreStorage& storage);
    void openStoreAt(const marok::store::TStoreOpenParameters& parameters);
    void setSelectedCategoryName(const QString& name);
    void refreshOffers();
    void selectOfferWithId(marok::store::TOfferID offerId);
    void rebuildFeaturedOffers();
    void setFeaturedOfferIndex(int index);
    // The view events of every quantity of the offer, unless they went out for this selection.
    void sendViewEvents(const marok::store::TStoreOfferData& offer);
    void closeSubDialogs();
    int sortValueOfText(const QString& text) const;

    std::shared_ptr<marok::store::TDynamicallyLoadedImageManager> m_pImageManager;
    // Held by shared pointer, the form in which the purchase flow and the confirmation dialog take
    // it, so that an offer still on display can keep its manager alive.
    std::shared_ptr<marok::store::TStoreDescriptionManager> m_pDescriptionManager;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    // The purchase flow keeps a plain reference to the notices it is given. Members are destroyed
    // in reverse order of declaration, so standing before the flow lets this one outlive it; keep
    // that order.
    std::unique_ptr<TStoreNotices> m_pNotices;
    std::unique_ptr<TStorePurchaseFlow> m_pPurchaseFlow;
    std::unique_ptr<TStoreTransactionHistory> m_pTransactionHistory;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    // A share of its own, so the storage lives on while the controller holds it, even if the
    // session has already let go.
    std::shared_ptr<marok::store::TStoreStorage> m_pStoreStorage;
    std::unique_ptr<marok::store::TQmlStoreCategory> m_pSearchResultCategory;
    // This list and the next hold plain pointers and own nothing: clearing them deletes no object,
    // and an entry is valid only while its real owner keeps it.
    QList<QObject*> m_categoryList;
    QList<QObject*> m_availableOffers;
    // The property over this list is CONSTANT and has no notify signal, so the list has to be
    // complete before QML reads it. A later change would not reach the view.
    QStringList m_sortOrderModel;
    QString m_selectedCategoryName;
    // Starts at -1, outside the range of a list, so that the first entry, index 0, does not pass
    // for selected before a choice is made.
    int m_selectedOfferIndex = -1;
    bool m_viewEventsSent = false;
    // Needs 64 bits: a signed 32-bit count of nanoseconds would overflow after about 2.1 seconds,
    // while this one lasts some 292 years.
    qint64 m_openTimeNanoseconds = 0;
    // Calling an empty std::function throws std::bad_function_call, so a clock has to be set
    // before the time is read.
    TMonotonicClock m_monotonicClock;
    // As a member the timer is destroyed with the controller, so no timeout can follow that.
    QTimer m_viewTimer;
    // Starts at 0, an id that the purchase flow's buyOffer does not look up.
    marok::store::TOfferID m_pendingSelection = 0;
    // This list and the next describe the same pictures and share one notify signal and one index.
    // They have to be rebuilt together and in the same order, before featuredOffersChanged is
    // emitted.
    QStringList m_featuredOffers;
    QStringList m_featuredOfferImages;
    int m_displayTimePerFeature = 0;
    // Like the offer index, -1 points at no entry until a value is set.
    int m_featuredOfferIndex = -1;
};

using TStorePart = TControllerPart<TStoreDialogController>;

// The store dialog over the client's store images and options, publishing to and hearing the
// client's router.
std::unique_ptr<TStorePart> createStorePart(const TFeaturePartContext& context,
                                            std::shared_ptr<marok::store::TDynamicallyLoadedImageManager> pImageManager,
                                            std::shared_ptr<marok::config::TClientOptions> pClientOptions);

}  // namespace marok::gamewindow
