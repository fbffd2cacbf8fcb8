/*
 * Declares the controller between the item view of the cyclopedia and the client's storages. The
 * view calls the request slots and reads its results back through properties; a notify signal is
 * often shared by several properties, so one emit refreshes a whole group. Nearly everything hangs
 * on the selected object type, where 0 means none. Inspections pass through a single timer that
 * spaces them out, and their answers come back through a private slot. When the dialog changes
 * tabs, captureContext and restoreContext carry the state across.
 */
#pragma once

#include "appearances/appearancetypeid.h"
#include "game/gameprotocolmessagehandler.h"
#include "gamewindow/framework/cyclopediadialogtab.h"
#include "gamewindow/itemlists/appearancetypelistmodelsortfilterproxy.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearancesManager;
class TAppearanceType;
}  // namespace marok::appearances
namespace marok::config {
class TClientOptions;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
class TItemTrackingStorage;
}  // namespace marok::cyclopedia
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
}
namespace shared {
class IClockService;
}

namespace marok::gamewindow {

class TInspectObjectQMLData;

// The cyclopedia's item information: the player picks an object type from the market-style
// picker and reads the server's inspection of it, the NPCs that buy and sell it, its market and
// loot values, and switches its drop tracking and its place on the quick-loot list.
class TItemInfoDialogController : public TCyclopediaDialogTabBase<TItemInfoBacklogContext>
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categories READ categories CONSTANT)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT)
    Q_PROPERTY(int primaryLootValueSource READ primaryLootValueSource NOTIFY primaryLootValueSourceChanged)
    Q_PROPERTY(bool hasItemSelected READ hasItemSelected NOTIFY itemSelectedChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumTimeChanged)
    Q_PROPERTY(QObject* inspectData READ inspectData NOTIFY inspectDataChanged)
    Q_PROPERTY(QStringList npcSellData READ npcSellData NOTIFY npcDataChanged)
    Q_PROPERTY(QStringList npcBuyData READ npcBuyData NOTIFY npcDataChanged)
    Q_PROPERTY(QString userDefinedValueString READ userDefinedValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString marketValueString READ marketValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueString READ lootValueString NOTIFY lootValueChanged)
    Q_PROPERTY(QString lootValueBackgroundUrlSource READ lootValueBackgroundUrlSource NOTIFY lootValueChanged)
    Q_PROPERTY(bool isTracked READ isTracked NOTIFY trackingChanged)
    Q_PROPERTY(bool canTrackAdditionalItems READ canTrackAdditionalItems NOTIFY trackingChanged)
    Q_PROPERTY(bool isLootBlackWhitelisted READ isLootBlackWhitelisted NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(
        bool canBlackWhitelistAdditionalItems READ canBlackWhitelistAdditionalItems NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
                   enableTierAndClassificationSelectionChanged)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged)

public:
    // The earliest a request goes out after a selection, and after the previous request.
    static constexpr qint64 INSPECT_DELAY_AFTER_SELECTION_MILLISECONDS = 100;
    // Both bounds hold at once, so the later one decides. With a request sent at 1000 and a new
    // selection at 1200, the bounds are 1300 and 1500, and the next request goes out at 1500 at
    // the earliest.
    static constexpr qint64 INSPECT_DELAY_AFTER_REQUEST_MILLISECONDS = 500;
    // The tracking storage's limits, with premium and without.
    static constexpr int PREMIUM_TRACKING_LIMIT = 50;
    static constexpr int FREE_TRACKING_LIMIT = 5;
    // A quick-loot list takes up to 500 entries.
    static constexpr int BLACK_WHITE_LIST_LIMIT = 499;

    // Both arguments are shared pointers taken by value, so the controller can keep its own share.
    // The premium time and the game session are not known here and arrive later through their own
    // setters.
    TItemInfoDialogController(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                              std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TItemInfoDialogController() override;

    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Returns the member itself and not a copy. A caller that needs the storage beyond the next
    // setPremiumTimeStorage must copy the pointer, or its reference will show the new storage.
    const std::shared_ptr<marok::game::TPremiumTimeStorage>& premiumTimeStorage() const
    {
        return m_pPremiumTimeStorage;
    }
    // The clock of the inspection throttle; a real clock until a test hands in its own.
    void setClockService(std::shared_ptr<::shared::IClockService> pClockService);

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    // Counterpart of restoreContext: what is to survive a change of tabs has to be put in here and
    // read back there.
    TCyclopediaDialogContext captureContext() override;

    // Shows only this object type in the list, selected.
    void selectSingleAppearanceType(marok::appearances::TAppearanceTypeID AppearanceTypeID);

    // The property is CONSTANT and has no notify signal, so a view that has read the list once is
    // not told of later changes to it.
    QList<QObject*> categories() const { return m_categories; }
    QVariant appearanceTypeListModel() const;
    // Hands out the controller's own model for C++ callers. The reference is valid only as long as
    // the controller lives, and changes made through it show directly in the view's list.
    TAppearanceTypeListModelSortFilterProxy& itemList() { return m_appearanceTypeListModel; }
    int primaryLootValueSource() const { return m_primaryLootValueSource; }
    // Type id 0 is reserved for "nothing selected", which fits requestItemSelect accepting ids
    // from 1 upwards only.
    bool hasItemSelected() const { return m_selectedAppearanceTypeId != 0; }
    marok::appearances::TAppearanceTypeID selectedAppearanceTypeId() const { return m_selectedAppearanceTypeId; }
    bool isPremium() const;
    // Not defined inline, because TInspectObjectQMLData is only forward declared here and its
    // pointer cannot be converted to QObject* before the full type is known.
    QObject* inspectData() const;
    // Shares npcDataChanged with npcBuyData, so both lists should be complete before that signal
    // goes out; otherwise the view would pair a new list with an old one.
    QStringList npcSellData() const { return m_npcSellData; }
    QStringList npcBuyData() const { return m_npcBuyData; }
    // This text, the two value strings after it and the background image all hang on
    // lootValueChanged. A change to what any of them shows needs that one signal.
    QString userDefinedValueString() const;
    QString marketValueString() const;
    QString lootValueString() const;
    QString lootValueBackgroundUrlSource() const;
    bool isTracked() const;
    bool canTrackAdditionalItems() const;
    bool isLootBlackWhitelisted() const;
    bool canBlackWhitelistAdditionalItems() const;
    int blackWhiteListType() const;
    bool enableTierAndClassificationSelection() const { return m_enableTierAndClassificationSelection; }
    int indexOfSelectedClassification() const { return m_indexOfSelectedClassification; }
    void setIndexOfSelectedClassification(int Index);
    QStringList availableClassifications() const;
    // Looks at the throttle timer, so it tells whether a request is still waiting to be sent, not
    // whether the server still owes an answer.
    bool isInspectRequestPending() const { return m_inspectRequestTimer.isActive(); }
    // The interval the timer was set to, not the time that is left of it.
    int inspectRequestInterval() const { return m_inspectRequestTimer.interval(); }

Q_SIGNALS:
    // The controller does not carry out game actions itself; it hands them to whoever is
    // connected. The shared pointer lets several receivers, or a queued one, hold on to the
    // action.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void itemSelectedChanged();
    void premiumTimeChanged();
    void primaryLootValueSourceChanged();
    void inspectDataChanged();
    void npcDataChanged();
    void lootValueChanged();
    void trackingChanged();
    void lootBlackWhitelistChanged();
    void disconnectFromControllerRequest();
    // The view owns its current row, so a selection made from C++ has to be asked for with this
    // signal and itemListSelectionRequest instead of being set directly.
    void categoryListSelectionRequest(int Index);
    void itemListSelectionRequest(int Index);
    // The four switches come in the order level, vocation, one hand, two hands, the same as in the
    // request slots and categoryFilter. They are all plain bools, so swapped arguments would
    // compile without a word.
    void filterOptionsUpdateRequest(bool LevelFilterButtonShouldBeChecked, bool VocationFilterButtonShouldBeChecked,
                                    bool OneHandFilterButtonShouldBeChecked, bool TwoHandFilterButtonShouldBeChecked);
    void setNameFilterRequest(QString SearchString);
    void enableTierAndClassificationSelectionChanged();
    void indexOfSelectedClassificationChanged();
    void availableClassificationsChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void requestCategorySelect(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
                               bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons);
    void requestNameSelect(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons,
                           bool OnlyTwoHandWeapons);
    // Ids from the view outside 1..65535 are logged and change nothing.
    void requestItemSelect(int AppearanceId);
    void requestPrimaryLootValueSelect(int PrimaryLootValueSource);
    // A text that is not a non-negative decimal counts as 0.
    void requestCustomSaleValue(const QString& CustomSaleValueText);
    void requestOpenStoreWithPremiumTime();
    // The argument is the state wanted, not a toggle, so the view has to pass the new value of its
    // switch. The same holds for requestItemBlackWhitelisting.
    void requestItemTracking(bool TrackItem);
    void requestItemBlackWhitelisting(bool BlackWhitelistItem);
    // Carries the name filter and the switches along with the index, so the list can be set up
    // from this one call without asking the view for the rest.
    void onClassificationFilterWasSelected(int SelectedIndex, const QString& NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);

private Q_SLOTS:
    void onInspectObjectDataReceived(std::vector<marok::gamewindow::TInspectObjectData> InspectObjectList,
                                     marok::game::EInspectionListWindow ClientWindow);
    void onCharacterConfigurationChanged();
    void onInspectRequestTimeoutReached();

private:
    // The three storage getters return plain pointers, which carry no ownership. Fetch them where
    // they are used and do not keep them.
    marok::cyclopedia::TItemPriceStorage* itemPriceStorage() const;
    marok::cyclopedia::TItemTrackingStorage* itemTrackingStorage() const;
    marok::quickloot::TQuickLootBlackWhitelistStorage* blackWhitelistStorage() const;
    bool isConfigurationLoaded() const;
    void giveItemListItsStorages();
    void fillItemList();
    void clearItemData();
    void setSelection(marok::appearances::TAppearanceTypeID AppearanceTypeId);
    // A QPointer only watches its object and never deletes it, so a new inspection must come in
    // through here and not by assigning the member, or the replaced object would be left behind.
    void replaceInspectData(TInspectObjectQMLData* pNewData);
    void buildNpcLists(const marok::appearances::TAppearanceType& type);
    void updatePartyLootPrice();
    bool readPrimaryLootValueSource();
    // Packs the four switches into the one filter value that showCategory takes and compares.
    TObjectCategoryFilter categoryFilter(bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons,
                                         bool OnlyTwoHandWeapons) const;
    // Sets the list to a category and filter unless it shows them already.
    void showCategory(int category, const TObjectCategoryFilter& filter, bool showLockerOnly);
    // Takes both halves of the choice in one call, as the switch and the index are separate
    // properties with a notify signal each.
    void setClassificationChoice(bool enable, int index);
    void rememberListState();
    // The first row of the list showing the type, or -1.
    int itemListRowOf(marok::appearances::TAppearanceTypeID AppearanceTypeId) const;

    // Declared before the list model, so it is constructed before the model and released after it.
    // Keep this order if the model is to use the manager.
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    TAppearanceTypeListModelSortFilterProxy m_appearanceTypeListModel;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_shownTabConnections;
    ::shared::TQtConnectionManager m_premiumConnections;
    // Held by value, so it ends with the controller and no timeout can arrive afterwards.
    QTimer m_inspectRequestTimer;
    // The list holds plain pointers and does not delete its entries when it is cleared or
    // destroyed.
    QList<QObject*> m_categories;
    int m_primaryLootValueSource = 0;
    marok::appearances::TAppearanceTypeID m_selectedAppearanceTypeId = 0;
    // Replaced objects go with deleteLater: a binding may still read them until the loop runs.
    QPointer<TInspectObjectQMLData> m_pInspectData;
    QStringList m_npcSellData;
    QStringList m_npcBuyData;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    qint64 m_lastInspectRequestTime = 0;
    // -1 means no classification is chosen; 0 is already the first entry of the choices.
    int m_indexOfSelectedClassification = -1;
    bool m_enableTierAndClassificationSelection = false;
    int m_selectedCategory = -1;
    QString m_nameFilter;
    bool m_categoriesFilled = false;
};

}  // namespace marok::gamewindow
