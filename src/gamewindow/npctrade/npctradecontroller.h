#pragma once

#include "gamewindow/sidebar/sidebarwidgetcontrollerwithfocushandling.h"
#include "trade/npctradeoffer.h"

#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace marok::config {
struct TNpcTradeOptions;
}
namespace marok::game {
class TPlayerData;
}
namespace marok::trade {
class TNPCTradeStorage;
struct TPlayerGoodsChange;
}  // namespace marok::trade

namespace marok::gamewindow {

class TMessageDialogController;
class TTraderInventorySortFilterProxyModel;
struct TTradableGood;

// The sidebar widget of the goods of the NPC the character trades with: what the NPC sells or
// buys, the amount the character can trade of the chosen good, its total price and the balance
// in the trade's currency. Purchases and sales go to the session's NPC trade handler; a trade of
// more than 100 pieces asks first unless the character allowed large trades.
class TNPCTradeController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT

    Q_PROPERTY(QString bankBalance READ getBankBalance NOTIFY currencyBalanceChanged FINAL)
    Q_PROPERTY(QString inventoryBalance READ getInventoryBalance NOTIFY currencyBalanceChanged FINAL)
    Q_PROPERTY(QString totalBalance READ getTotalBalance NOTIFY currencyBalanceChanged FINAL)
    Q_PROPERTY(QObject* traderInventoryModel READ getTraderInventoryModel CONSTANT FINAL)
    Q_PROPERTY(bool npcIsBuying READ getNpcIsBuying NOTIFY tradedirectionChanged FINAL)
    Q_PROPERTY(int selectedTypeId READ getSelectedTypeId NOTIFY selectedTypeIdChanged FINAL)
    Q_PROPERTY(uint selectedLiquidType READ getSelectedLiquidType NOTIFY selectedLiquidTypeChanged FINAL)
    Q_PROPERTY(int amountPreselected READ getAmountPreselected NOTIFY amountPreselectedChanged FINAL)
    Q_PROPERTY(QString buyOrSellPrice READ getBuyOrSellPrice NOTIFY buyOrSellPriceChanged FINAL)
    Q_PROPERTY(int currencyTypeId READ getCurrencyTypeId NOTIFY currencyChanged FINAL)
    Q_PROPERTY(QString currencyName READ getCurrencyName NOTIFY currencyChanged FINAL)
    Q_PROPERTY(bool currencyIsGold READ getCurrencyIsGold NOTIFY currencyChanged FINAL)
    Q_PROPERTY(bool showNameFilter READ getShowNameFilter NOTIFY showNameFitlerChanged FINAL)

public:
    static const char* const WIDGET_URL;
    // Above this many pieces a trade asks first, unless the character allowed large trades.
    static constexpr int LARGE_TRADE_AMOUNT = 100;
    static constexpr int LARGEST_TRADE_AMOUNT = 10000;

    TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
                        std::shared_ptr<input::TEventFilterManager> pEventFilterManager);
    // Clears a remaining selection first.
    ~TNPCTradeController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    QString getBankBalance() const;
    QString getInventoryBalance() const;
    QString getTotalBalance() const;
    QObject* getTraderInventoryModel() const;
    bool getNpcIsBuying() const;
    int getSelectedTypeId() const { return m_selectedTypeId; }
    uint getSelectedLiquidType() const { return m_selectedLiquidType; }
    int getAmountPreselected() const { return m_amountPreselected; }
    QString getBuyOrSellPrice() const;
    int getCurrencyTypeId() const;
    QString getCurrencyName() const;
    bool getCurrencyIsGold() const;
    bool getShowNameFilter() const;

    // The total price of the preselected amount of the selected good, in 64 bits so that a
    // large trade never wraps.
    quint64 totalPrice() const;
    // What the character has of the trade's currency; negative counts read 0.
    quint64 availableBalance() const;
    // True from a change of the goods until the rebuild the event loop runs next.
    bool isRebuildPending() const { return m_rebuildTimer.isActive(); }
    // The dialog that asks before a large trade.
    TMessageDialogController& largeTradeWarning() const { return *m_pLargeTradeWarning; }

    Q_INVOKABLE void switchToBuyItems();
    Q_INVOKABLE void switchToSellItems();
    Q_INVOKABLE void traderObjectSelected(int TypeId, uint LiquidType);
    Q_INVOKABLE void contextMenuForObject(int TypeId, uint LiquidType);
    Q_INVOKABLE void lookSelectedGoods();
    Q_INVOKABLE void buyOrSellSelectedGoods(int Amount);
    Q_INVOKABLE void setAmountPreselected(int Count);
    Q_INVOKABLE void requestFilterByName(const QString& NameFilter);

Q_SIGNALS:
    void tradedirectionChanged();
    void selectedTypeIdChanged();
    void selectedLiquidTypeChanged();
    void amountPreselectedChanged();
    void buyOrSellPriceChanged();
    void currencyBalanceChanged();
    void currencyChanged();
    void showNameFitlerChanged();
    void requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
    // The update that requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate announced
    // is done and added or removed rows, which may move the list: the view restores its place
    // now. Rows changed or sorted in place leave the list where it was.
    void tradableGoodsListUpdated();

public Q_SLOTS:
    void saveWidgetOptions() override;
    void onLargeTradeConfirmed(bool DoNotShowDialogAgain);
    void onTraderInventoryChanged();
    // A change of some types' counts refreshes only their rows, unless more changed meanwhile.
    void onPlayerInventoryChanged(const trade::TPlayerGoodsChange& change);
    void onAvailableCurrencyBalanceMightHaveChagned();
    void onRequestClose() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private:
    // What bounds the amounts of one rebuild, read once for all goods; the buying limits stay 0 when
    // selling.
    struct TTradeLimits
    {
        bool known = false;
        bool selling = false;
        quint64 balance = 0;
        quint32 capacity = 0;
        bool ignoreCapacity = false;
        bool shoppingBags = false;
    };

    void rebuild();
    void rebuildAll(const trade::TNPCTradeStorage& npcTrade);
    // The rows of the types whose counts changed, taken from their offers again; false when the
    // shown rows cannot tell (then the whole list is rebuilt).
    bool refreshSellableCounts(const trade::TNPCTradeStorage& npcTrade);
    void onGoodsAboutToChange();
    TTradeLimits tradeLimits() const;
    std::optional<trade::TNPCTradeOffer> findOffer(quint16 typeId, quint8 liquidType) const;
    std::optional<trade::TNPCTradeOffer> selectedOffer() const;
    quint16 maximumTradeAmount(const trade::TNPCTradeOffer& offer) const;
    static quint16 maximumTradeAmount(const trade::TNPCTradeOffer& offer, const TTradeLimits& limits,
                                      quint16 sellableCount);
    bool shoppingBagsApply() const;
    bool isSelling() const;
    void select(quint16 typeId, quint8 liquidType);
    void recomputePreselection(bool selectionChanged);
    void switchDirection(int direction);
    void showLargeTradeWarning();
    void tradeNow();
    void inspect(const trade::TNPCTradeOffer& offer);
    void addOfferEntries(const trade::TNPCTradeOffer& offer);
    void addSortAndOptionEntries();
    void changeNpcTradeOptions(const std::function<void(config::TNpcTradeOptions&)>& change);
    std::shared_ptr<trade::TNPCTradeStorage> storage() const;
    std::shared_ptr<game::TPlayerData> playerData() const;

    quint16 m_selectedTypeId = 0;
    quint8 m_selectedLiquidType = 0;
    int m_amountPreselected = 0;
    quint64 m_availableBalance = 0;
    std::unique_ptr<TTraderInventorySortFilterProxyModel> m_pProxy;
    std::unique_ptr<TMessageDialogController> m_pLargeTradeWarning;
    QTimer m_rebuildTimer;
    // The last rebuild's rows, which share their names with the shown rows.
    std::vector<TTradableGood> m_rebuiltGoods;
    // A refresh's rows and a rebuild's or refresh's counts, empty between them but kept for
    // their storage.
    std::vector<TTradableGood> m_refreshedGoods;
    std::vector<std::pair<quint16, quint16>> m_rebuiltSellableCounts;
    // Per shown row, the index of the offer among the storage's offers it was built from.
    std::vector<std::size_t> m_rowOffers;
    // Since the last rebuild: whether anything beyond the counts of m_countChangedTypes
    // (ascending) changed.
    bool m_everythingChanged = true;
    std::vector<quint16> m_countChangedTypes;
    // Whether this rebuild asked the view to keep its place, and whether it added or removed rows.
    bool m_scrollPositionSaved = false;
    bool m_rowsAddedOrRemoved = false;
};

}  // namespace marok::gamewindow
