/*
 * Joins a QML view to the state behind it: QML reads properties and list models, calls the public
 * slots with plain ints, strings and bools, and learns of changes through the notify signals. The
 * selected type, category and trader index are kept in the controller itself, the tier and
 * classification choice in m_choice, and the rows in the list models. A filter request has two
 * stages: flags become a TAppearanceTypeFilter, which is then applied together with a category or
 * a name. A slot click takes another path, in which candidate actions for the slot are collected
 * and one of them, or a menu, is the outcome.
 */
#pragma once

#include "appearances/objectfilters.h"
#include "gameactions/gameaction.h"
#include "gamewindow/depotsearch/depotsearchcatalogue.h"
#include "gamewindow/itemlists/appearanceinstancelistmodel.h"
#include "gamewindow/itemlists/appearancetypefilter.h"
#include "gamewindow/itemlists/appearancetypelistmodelsortfilterproxy.h"
#include "gamewindow/itemlists/tierandclassificationchoice.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerwithfocushandling.h"
#include "shared/models/textlistmodel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace marok::config {
// Declarations are enough for these three classes, because the header holds them only through
// shared_ptr, which accepts an incomplete type.
class TClientOptions;
}
namespace marok::container {
class TDepotSearchDetailListStorage;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

// The sidebar widget that finds an object type in the character's depot, inbox and stash. The
// player picks a type from a categorised, filterable list of every object type; the server's
// detail list then shows where that type lies, and each place offers its retrieval.
class TDepotSearchWidgetController : public TSidebarWidgetControllerWithFocusHandling
{
    Q_OBJECT

    Q_PROPERTY(QList<QObject*> categories READ categories CONSTANT FINAL)
    Q_PROPERTY(QVariant appearanceTypeListModel READ appearanceTypeListModel CONSTANT FINAL)
    Q_PROPERTY(QVariant stashAppearanceTypeListModel READ stashAppearanceTypeListModel CONSTANT FINAL)
    Q_PROPERTY(QVariant depotAppearanceTypeListModel READ depotAppearanceTypeListModel CONSTANT FINAL)
    Q_PROPERTY(QVariant inboxAppearanceTypeListModel READ inboxAppearanceTypeListModel CONSTANT FINAL)
    Q_PROPERTY(bool showDetailList READ showDetailList NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(QString detailListObjectName READ detailListObjectName NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(uint totalCountDepot READ totalCountDepot NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(uint totalCountStash READ totalCountStash NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(uint totalCountInbox READ totalCountInbox NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(QString totalCountDepotString READ totalCountDepotString NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(QString totalCountStashString READ totalCountStashString NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(QString totalCountInboxString READ totalCountInboxString NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(bool isAppearanceAllowedToRetrieve READ isAppearanceAllowedToRetrieve NOTIFY detailListDataChanged FINAL)
    Q_PROPERTY(bool showLockerOnly READ showLockerOnly NOTIFY showLockerOnlyChanged FINAL)
    Q_PROPERTY(bool enableTierAndClassificationSelection READ enableTierAndClassificationSelection NOTIFY
                   enableTierAndClassificationSelectionChanged FINAL)
    Q_PROPERTY(bool enableTierSelection READ enableTierSelection WRITE setEnableTierSelection NOTIFY
                   enableTierSelectionChanged FINAL)
    Q_PROPERTY(int indexOfSelectedTier READ indexOfSelectedTier WRITE setIndexOfSelectedTier NOTIFY
                   indexOfSelectedTierChanged FINAL)
    Q_PROPERTY(int indexOfSelectedClassification READ indexOfSelectedClassification WRITE
                   setIndexOfSelectedClassification NOTIFY indexOfSelectedClassificationChanged FINAL)
    Q_PROPERTY(QStringList availableTiers READ availableTiers NOTIFY availableTiersChanged FINAL)
    Q_PROPERTY(
        QStringList availableClassifications READ availableClassifications NOTIFY availableClassificationsChanged FINAL)
    Q_PROPERTY(int indexOfSelectedNPC READ indexOfSelectedNPC WRITE setIndexOfSelectedNPC NOTIFY
                   indexOfSelectedNPCChanged FINAL)
    Q_PROPERTY(QStringList availableNPCs READ availableNPCs NOTIFY availableNPCsChanged FINAL)
    // The same three lists as models the combo boxes keep (see TTextListModel).
    Q_PROPERTY(QObject* classificationListModel READ classificationListModel CONSTANT FINAL)
    Q_PROPERTY(QObject* tierListModel READ tierListModel CONSTANT FINAL)
    Q_PROPERTY(QObject* traderListModel READ traderListModel CONSTANT FINAL)

public:
    static const char* const WIDGET_URL;
    // Where QML says a slot lies.
    enum EStorageLocation : int { LOCATION_DEPOT = 0, LOCATION_STASH = 1, LOCATION_INBOX = 2 };
    static constexpr int INSTANCE_LIST_MINIMUM_ROWS = 32;
    // Taken from the proxy model rather than given a number of its own, so the controller and the
    // filter can't disagree on the value.
    static constexpr int ALL_CATEGORIES = TAppearanceTypeListModelSortFilterProxy::ALL_MARKET_CATEGORIES;
    // The start value of m_currentCategoryId, before a category has been selected.
    static constexpr int NO_CATEGORY = -1;
    // The cursor over a slot that no click means anything on.
    static constexpr int NO_ACTION_CURSOR = 3;

    TDepotSearchWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
                                 std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper);
    // Leaves the cursor region of a hovered slot.
    ~TDepotSearchWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    // The property is CONSTANT, so QML may read it once and keep the result; the list has to be
    // complete before the view binds to it. The copy shares the same QObject pointers.
    QList<QObject*> categories() const { return m_categories; }
    // The four model properties are CONSTANT too: rows may come and go, but QML hears of that from
    // the model's own signals, so a model must not be swapped for another one.
    QVariant appearanceTypeListModel() const;
    QVariant stashAppearanceTypeListModel() const;
    QVariant depotAppearanceTypeListModel() const;
    QVariant inboxAppearanceTypeListModel() const;
    // The nine getters from here to isAppearanceAllowedToRetrieve share one notify signal,
    // detailListDataChanged. A single emission makes QML read all of them again, and a change in
    // one of them without it leaves the bindings stale.
    bool showDetailList() const;
    QString detailListObjectName() const;
    uint totalCountDepot() const;
    uint totalCountStash() const;
    uint totalCountInbox() const;
    QString totalCountDepotString() const;
    QString totalCountStashString() const;
    QString totalCountInboxString() const;
    bool isAppearanceAllowedToRetrieve() const;
    // Read straight from the search list, with no copy in the controller. Whoever changes the flag
    // there has to see that showLockerOnlyChanged is emitted.
    bool showLockerOnly() const { return m_searchList.showLockerOnly(); }
    // This getter and the other tier and classification getters forward to m_choice, which is the
    // one place that holds the choice. A second copy here could drift from the indices and
    // captions it belongs to.
    bool enableTierAndClassificationSelection() const { return m_choice.selectionEnabled(); }
    bool enableTierSelection() const { return m_choice.tierEnabled(); }
    void setEnableTierSelection(bool enable);
    int indexOfSelectedTier() const { return m_choice.tierIndex(); }
    void setIndexOfSelectedTier(int index);
    int indexOfSelectedClassification() const { return m_choice.classificationIndex(); }
    void setIndexOfSelectedClassification(int index);
    QStringList availableTiers() const { return m_choice.tiers(); }
    QStringList availableClassifications() const { return m_choice.classifications(); }
    // A position in a list, not an identifier: it means something only together with the trader
    // list of the same moment, so a rebuilt list calls for a new look at the index. It starts at
    // -1, since 0 is already a valid row.
    int indexOfSelectedNPC() const { return m_indexOfSelectedNPC; }
    void setIndexOfSelectedNPC(int index);
    QStringList availableNPCs() const { return m_availableNPCs; }
    // The text models keep their identity for the controller's whole life, which is why these
    // properties are CONSTANT while the QStringList versions of the same lists carry notify
    // signals.
    QObject* classificationListModel() const { return m_pClassificationListModel; }
    QObject* tierListModel() const { return m_pTierListModel; }
    QObject* traderListModel() const { return m_pTraderListModel; }

    // The selections the search list filters by, as the current state gives them.
    appearances::TObjectFilterSelection classificationSelection() const;
    // Returned by value, as a snapshot: a selection obtained earlier doesn't follow a later change
    // of the index, so ask again after each change.
    appearances::TObjectFilterSelection tierSelection() const;
    appearances::TObjectFilterSelection npcSelection() const;
    int currentCategoryId() const { return m_currentCategoryId; }
    quint16 selectedTypeId() const { return m_selectedTypeId; }
    // An empty optional and tier 0 are different answers. Test has_value() first, because
    // value_or(0) would merge the two.
    std::optional<quint8> selectedTier() const { return m_selectedTier; }
    // The four accessors from here on hand out the members themselves, not copies. Changes made
    // through them reach the view, and the references end with the controller.
    TAppearanceTypeListModelSortFilterProxy& searchList() { return m_searchList; }
    TAppearanceTypeListModelSortFilterProxy& stashList() { return m_stashList; }
    TAppearanceInstanceListModel& depotList() { return m_depotList; }
    TAppearanceInstanceListModel& inboxList() { return m_inboxList; }

    // Sets the cursor of the hovered slot from the binding of a left click there; the widgets
    // manager calls it every frame, so it asks the provider for that one slot only.
    void updateHoveredSlot();
    void updateEveryFrame(::shared::TMilliseconds frameTimestamp) override;

Q_SIGNALS:
    // Stands for the whole detail list view, from the object's name to the totals, so it belongs
    // after the last of these values has been updated; QML may read them while the signal is being
    // delivered.
    void detailListDataChanged();
    void showLockerOnlyChanged();
    void enableTierAndClassificationSelectionChanged();
    void enableTierSelectionChanged();
    void indexOfSelectedTierChanged();
    void indexOfSelectedClassificationChanged();
    void availableTiersChanged();
    void availableClassificationsChanged();
    void indexOfSelectedNPCChanged();
    void availableNPCsChanged();
    // QML selects row Index of its category list.
    void categoryListSelectionRequest(int Index);

public Q_SLOTS:
    void saveWidgetOptions() override;
    void onRequestClose() override;
    void onLevelUpClicked() override;
    // The flags are positional bools, so two swapped arguments still compile. The order is level,
    // vocation, one-handed, two-handed and last locker only, the same in each of the five filter
    // slots.
    void requestCategorySelect(int ClassificationIdentifier, bool FilterByLevel, bool FilterByVocation,
                               bool OnlyOneHanWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestNameSelect(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation, bool OnlyOneHanWeapons,
                           bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    // The controller has no member for the level, vocation and hand flags, so QML sends them, with
    // the name, along with the index. A new filter flag therefore has to be added to all five
    // slots and their QML calls.
    void onClassificationFilterWasSelected(int SelectedIndex, const QString& NameFilter, bool FilterByLevel,
                                           bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                           bool ShowLockerOnly);
    void onTierFilterWasSelected(int SelectedIndex, const QString& NameFilter, bool FilterByLevel,
                                 bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons,
                                 bool ShowLockerOnly);
    void onNpcFilterWasSelected(int SelectedIndex, const QString& NameFilter, bool FilterByLevel, bool FilterByVocation,
                                bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly);
    void requestItemSelect(int AppearanceId, int UpgradeTier);
    void requestItemChosen(int AppearanceId, int UpgradeTier);
    // Button and modifiers stay plain ints here, the form in which dispatchClick takes them as
    // well.
    void onSearchedItemClicked(int AppearanceId, int UpgradeTier, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestSearch();
    void requestRefresh();
    // The stash request names a type, whereas the depot and inbox request names only the place.
    void requestRetrieveFromStash(int TypeID);
    void requestRetrieveFromDepotInbox(int StorageLocation);
    // A slot is identified by the pair of location and slot number. With EStorageLocation,
    // location 0 and slot 5 is a depot slot, while location 2 and slot 5 lies in the inbox.
    void slotClicked(int StorageLocation, int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void slotEntered(int StorageLocation, int SlotIDRaw);
    // The exit names its slot as well, which makes it possible to tell a late exit of the previous
    // slot from one of the slot hovered now.
    void slotExited(int StorageLocation, int SlotIDRaw);
    void emptySlotAreaEntered();
    void emptySlotAreaExited();
    void slotStartDrag(int StorageLocation, int SlotIDRaw, QObject* pSource);
    void slotTargetSelected(int StorageLocation, int SlotIDRaw);

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onDetailListChanged();
    // The forge's prices name the tiers, and may come in the middle of a session.
    void onUpgradeTiersChanged();

private:
    // Asks for the captions.
    friend class TTierAndClassificationChoice<TDepotSearchWidgetController>;

    // The four bools of a QML request in the order in which the slots receive them. Locker only
    // stays outside: it isn't part of buildFilter's input but is passed beside the finished
    // filter.
    struct TFilterFlags
    {
        bool byLevel = false;
        bool byVocation = false;
        // Two independent flags rather than one three-way choice, so both can be set, or neither.
        bool oneHanded = false;
        bool twoHanded = false;
    };

    // Returned by value, so the caller's shared_ptr keeps the storage alive while it is being
    // read, even if the controller lets go of it meanwhile.
    std::shared_ptr<container::TDepotSearchDetailListStorage> detailListStorage() const;
    void rebuildAvailableNPCs();
    // Private, but m_choice reaches these two caption functions through the friend declaration
    // above. Changing their names or return types breaks that template as well.
    QStringList classificationCaptions() const;
    QStringList tierCaptions() const;
    void fillSearchList();
    // The classification and tier choice that follows a category (step 1 of its selection).
    void selectCategory(int category);
    // Const: it only assembles the filter, and the list stays as it is until one of the apply
    // functions is called.
    TAppearanceTypeFilter buildFilter(const TFilterFlags& flags) const;
    // Shows the category with the filter unless the list shows exactly that already.
    void applyCategoryFilter(int category, const TAppearanceTypeFilter& filter, bool showLockerOnly);
    // Takes raw flags where its two neighbours take a finished filter. Its parameters are what the
    // three FilterWasSelected slots receive besides the index.
    void applyFilterChoice(const QString& nameFilter, const TFilterFlags& flags, bool showLockerOnly);
    void applyNameFilter(const QString& nameFilter, const TAppearanceTypeFilter& filter, bool showLockerOnly);
    // Const, so asking what a slot offers changes nothing in the controller. That matters because
    // hovering asks repeatedly, without a click.
    gameactions::TGameActions slotActions(int storageLocation, int slotId) const;
    // The action a click means, or the arranged menu for a context-menu click.
    void dispatchClick(const gameactions::TGameActions& candidates, int bindingKind, int button, int modifiers,
                       const std::vector<int>& menuOrder, bool dropOpenEntries, bool releaseFocusForMenu);
    // QML hands ints; a type id or a tier that does not fit its field is refused, not narrowed.
    static bool acceptsTypeAndTier(int typeId, int tier, const char* what);
    bool hasUpgradeClassification(quint16 typeId) const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<container::TDepotSearchDetailListStorage> m_pDetailListStorage;
    // A list of raw pointers doesn't delete its objects when it is destroyed; their lifetime has
    // to be settled elsewhere.
    QList<QObject*> m_categories;
    // These four lists are values and so are destroyed with the controller's other members, before
    // the QObject base deletes its children.
    TAppearanceTypeListModelSortFilterProxy m_searchList;
    TAppearanceTypeListModelSortFilterProxy m_stashList;
    TAppearanceInstanceListModel m_depotList;
    TAppearanceInstanceListModel m_inboxList;
    // Narrower than the int that QML passes: 65537 squeezed into 16 bits would read as type 1, and
    // tier 256 in the 8-bit field below as tier 0. Hence the range check before either is stored.
    quint16 m_selectedTypeId = 0;
    std::optional<quint8> m_selectedTier;
    // Location and slot belong together and change together. Both start at -1, because 0 is a real
    // value, LOCATION_DEPOT, and could not stand for "nothing hovered".
    int m_hoveredLocation = -1;
    int m_hoveredSlot = -1;
    int m_currentCategoryId = NO_CATEGORY;
    // Bound to the controller while that is still being constructed. The members declared below
    // don't exist yet at this point, so the choice must not ask for captions from its own
    // constructor.
    TTierAndClassificationChoice<TDepotSearchWidgetController> m_choice{*this};
    int m_indexOfSelectedNPC = -1;
    QStringList m_availableNPCs;
    QString m_nameFilter;
    // Children: a combo box lets go of its model only after the controller's members are gone.
    ::shared::TTextListModel* const m_pClassificationListModel = new ::shared::TTextListModel(this);
    ::shared::TTextListModel* const m_pTierListModel = new ::shared::TTextListModel(this);
    ::shared::TTextListModel* const m_pTraderListModel = new ::shared::TTextListModel(this);
    // Declared last, therefore built after the other members and destroyed before them.
    TDepotSearchCatalogue m_catalogue;
};

}  // namespace marok::gamewindow
