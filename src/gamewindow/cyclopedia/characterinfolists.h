#pragma once

#include "cyclopedia/characterinfopages.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QColor>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

// Every kind of item the character owns, with its amount in each place.
class TItemSummaryModel : public ::shared::TSimpleVectorAbstractListModel<marok::cyclopedia::TItemInformation>
{
    Q_OBJECT

public:
    enum ERole {
        AppearanceTypeIdRole = Qt::UserRole + 1,
        UpgradeTierRole,
        NameRole,
        InventoryAmountRole,
        StashAmountRole,
        DepotAmountRole,
        InboxAmountRole,
        StoreInboxAmountRole,
        TotalAmountRole,
        LootValueSourceUnderRole,
        LootValueSourceOverRole,
    };

    explicit TItemSummaryModel(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                               QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::cyclopedia::TItemInformation& row, int role) const override;

private:
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

// The item summary as the page shows it: the places the player ticked and the name typed,
// ordered by name and, for one name, by tier.
class TItemSummaryModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showInventory READ showInventory WRITE setShowInventory NOTIFY filterChanged)
    Q_PROPERTY(bool showStash READ showStash WRITE setShowStash NOTIFY filterChanged)
    Q_PROPERTY(bool showDepot READ showDepot WRITE setShowDepot NOTIFY filterChanged)
    Q_PROPERTY(bool showInbox READ showInbox WRITE setShowInbox NOTIFY filterChanged)
    Q_PROPERTY(bool showStoreInbox READ showStoreInbox WRITE setShowStoreInbox NOTIFY filterChanged)

public:
    // Inventory, stash, depot, inbox, store inbox: the order in which the places are looked at.
    enum EPlace { Inventory = 0, Stash, Depot, Inbox, StoreInbox, PlaceCount };

    explicit TItemSummaryModelSortFilterProxy(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                              QObject* pParent = nullptr);

    TItemSummaryModel& model() { return m_model; }

    bool showInventory() const { return m_places[Inventory]; }
    bool showStash() const { return m_places[Stash]; }
    bool showDepot() const { return m_places[Depot]; }
    bool showInbox() const { return m_places[Inbox]; }
    bool showStoreInbox() const { return m_places[StoreInbox]; }
    void setShowInventory(bool show) { setPlaceShown(Inventory, show); }
    void setShowStash(bool show) { setPlaceShown(Stash, show); }
    void setShowDepot(bool show) { setPlaceShown(Depot, show); }
    void setShowInbox(bool show) { setPlaceShown(Inbox, show); }
    void setShowStoreInbox(bool show) { setPlaceShown(StoreInbox, show); }

    Q_INVOKABLE void updateNameFilter(const QString& NameFilter);

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    void setPlaceShown(EPlace place, bool show);

    TItemSummaryModel m_model;
    std::array<bool, PlaceCount> m_places{true, false, false, false, false};
    QString m_nameFilter;
};

// An outfit, a mount or a summon skin of the character's looks page.
struct TCharacterInfoLookRow
{
    enum EKind { Outfit, Mount, SummonSkin };
    EKind kind = Outfit;
    marok::cyclopedia::TCharacterInfoLookData look;
};

class TOutfitsMountsSummonSkinsModel : public ::shared::TSimpleVectorAbstractListModel<TCharacterInfoLookRow>
{
    Q_OBJECT

public:
    enum EOutfitMountSummonSkinSource { Standard = 0, Quest = 1, Store = 2 };
    Q_ENUM(EOutfitMountSummonSkinSource)
    enum ERole {
        OutfitIdRole = Qt::UserRole + 1,
        NameRole,
        SourceRole,
        OfferIdRole,
        HasFirstAddonRole,
        HasSecondAddonRole,
        IsOutfitRole,
        IsMountRole,
        IsSummonSkinRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    // A source the client does not know counts as standard.
    static EOutfitMountSummonSkinSource sourceOf(const marok::cyclopedia::TCharacterInfoLookData& look);

protected:
    QVariant entryData(const TCharacterInfoLookRow& row, int role) const override;
};

// The looks page as shown: one kind at a time, of one source or all, and the colours the
// character wears on that kind.
class TOutfitMountSummonSkinsListDataModelSortFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(EQmlOutfitMountTypeFilter typeFilter READ typeFilter WRITE setTypeFilter NOTIFY typeFilterChanged)
    Q_PROPERTY(
        EQmlOutfitMountSourceFilter sourceFilter READ sourceFilter WRITE setSourceFilter NOTIFY sourceFilterChanged)
    Q_PROPERTY(QColor headColor READ headColor NOTIFY headColorIndexChanged)
    Q_PROPERTY(QColor torsoColor READ torsoColor NOTIFY torsoColorIndexChanged)
    Q_PROPERTY(QColor legsColor READ legsColor NOTIFY legsColorIndexChanged)
    Q_PROPERTY(QColor detailColor READ detailColor NOTIFY detailColorIndexChanged)

public:
    // QML hands these setters any integer; with a fixed underlying type a value outside the list
    // is still a value of the type, which the setters refuse, instead of undefined behaviour.
    enum EQmlOutfitMountTypeFilter : int { Outfits = 0, Mounts = 1, SummonSkins = 2 };
    Q_ENUM(EQmlOutfitMountTypeFilter)
    enum EQmlOutfitMountSourceFilter : int { All = 0, Standard = 1, Quest = 2, Store = 3 };
    Q_ENUM(EQmlOutfitMountSourceFilter)

    explicit TOutfitMountSummonSkinsListDataModelSortFilterProxy(QObject* pParent = nullptr);

    TOutfitsMountsSummonSkinsModel& model() { return m_model; }
    // The page's rows in its order: outfits, mounts, summon skins; then its colours, each with
    // its signal, the outfit's first and the mount's after them.
    void setPage(const marok::cyclopedia::TOutfitsMountsSummonSkinsStorage& page);

    EQmlOutfitMountTypeFilter typeFilter() const { return m_typeFilter; }
    EQmlOutfitMountSourceFilter sourceFilter() const { return m_sourceFilter; }
    // Values that name no filter are logged and change nothing; so are a standard source for
    // mounts and a store source for summon skins, which the page never offers.
    void setTypeFilter(EQmlOutfitMountTypeFilter Filter);
    void setSourceFilter(EQmlOutfitMountSourceFilter Filter);
    QColor headColor() const { return colorAt(0); }
    QColor torsoColor() const { return colorAt(1); }
    QColor legsColor() const { return colorAt(2); }
    QColor detailColor() const { return colorAt(3); }

Q_SIGNALS:
    void typeFilterChanged();
    void sourceFilterChanged();
    void headColorIndexChanged();
    void torsoColorIndexChanged();
    void legsColorIndexChanged();
    void detailColorIndexChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QColor colorAt(int part) const;
    void setColors(std::array<quint8, 4>& target, const std::array<quint8, 4>& colors);

    TOutfitsMountsSummonSkinsModel m_model;
    EQmlOutfitMountTypeFilter m_typeFilter = Outfits;
    EQmlOutfitMountSourceFilter m_sourceFilter = All;
    std::array<quint8, 4> m_outfitColors{};
    std::array<quint8, 4> m_mountColors{};
};

// The character's titles.
class TTitlesModel : public ::shared::TSimpleVectorAbstractListModel<marok::cyclopedia::TCharacterTitle>
{
    Q_OBJECT

public:
    enum ERole {
        TitleIdRole = Qt::UserRole + 2,
        NameRole,
        DescriptionRole,
        IsPermanentRole,
        IsUnlockedRole,
        CanBeChosenRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::cyclopedia::TCharacterTitle& row, int role) const override;
};

// The titles as listed: of one kind or all, containing the name typed, by name.
class TTitlesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(EQmlTitleFilter titleFilter READ titleFilter WRITE setTitleFilter NOTIFY filterChanged)

public:
    enum EQmlTitleFilter : int {
        ShowAllTitles = 0,
        ShowPermanentTitles = 1,
        ShowTemporaryTitles = 2,
        ShowUnlockedTitles = 3,
        ShowLockedTitles = 4,
    };
    Q_ENUM(EQmlTitleFilter)

    explicit TTitlesSortProxyModel(QObject* pParent = nullptr);

    TTitlesModel& model() { return m_model; }
    const QString& nameFilter() const { return m_nameFilter; }
    EQmlTitleFilter titleFilter() const { return m_titleFilter; }
    void setNameFilter(const QString& Filter);
    // A value that names no filter is logged and changes nothing.
    void setTitleFilter(EQmlTitleFilter Filter);

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTitlesModel m_model;
    QString m_nameFilter;
    EQmlTitleFilter m_titleFilter = ShowAllTitles;
};

// The titles page: the title the character wears and the list to choose from.
class TCharacterTitlesInfoQmlData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentTitle MEMBER m_currentTitle CONSTANT)
    Q_PROPERTY(bool hasCurrentTitle READ hasCurrentTitle CONSTANT)
    Q_PROPERTY(bool isCurrentTitleActive MEMBER m_isCurrentTitleActive CONSTANT)
    Q_PROPERTY(uint currentTitleId MEMBER m_currentTitleId CONSTANT)
    Q_PROPERTY(QObject* titlesModel READ titlesModel CONSTANT)

public:
    explicit TCharacterTitlesInfoQmlData(std::shared_ptr<const marok::cyclopedia::TCharacterTitlesInfoStorage> pPage,
                                         QObject* pParent = nullptr);

    // The id the page names, even one the list lacks.
    bool hasCurrentTitle() const;
    uint currentTitleId() const { return m_currentTitleId; }
    QObject* titlesModel() { return &m_proxy; }
    TTitlesSortProxyModel& proxy() { return m_proxy; }

private:
    std::shared_ptr<const marok::cyclopedia::TCharacterTitlesInfoStorage> m_pPage;
    QString m_currentTitle;
    bool m_isCurrentTitleActive = true;
    uint m_currentTitleId = 0;
    TTitlesSortProxyModel m_proxy;
};

// Case-insensitive containment, passing for an empty filter: the lists' name search.
bool nameMatchesFilter(const QString& name, const QString& filter);

}  // namespace marok::gamewindow
