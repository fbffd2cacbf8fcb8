#pragma once

#include "gamewindow/npctrade/traderinventoryordermodel.h"
#include "shared/models/partialupdatevectorabstractlistmodel.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace marok::config {
class TSidebarOptions;
}
namespace marok::trade {
class TNPCTradeStorage;
}

namespace marok::gamewindow {

// One good the NPC trades in the current direction, identified by its object's type.
struct TTradableGood
{
    QString name;
    quint32 price = 0;
    // In hundredths of the shown weight unit.
    quint32 weight = 0;
    quint16 maximumTradeAmount = 0;
    quint16 appearanceTypeId = 0;
    quint8 liquidType = 0;
    quint8 hookDirection = 0;

    quint16 identifier() const { return appearanceTypeId; }
    bool operator==(const TTradableGood& other) const;
    bool operator!=(const TTradableGood& other) const { return !(*this == other); }
    // Assigns `other`'s values, keeping this row's name when its text is the same.
    void takeValuesOf(const TTradableGood& other);
    // Takes `other` as the name unless the name has its text already.
    void takeName(const QString& other);
};

// The goods in ascending type order; a rebuild merges the new rows so that the view keeps its
// selection and scroll position.
class TTraderInventoryModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<TTradableGood, ::shared::TRowIdentifier,
                                                             std::less<quint16>, std::equal_to<quint16>>
{
public:
    enum ERole : int {
        APPEARANCE_ID_ROLE = 257,
        LIQUID_TYPE_ROLE,
        HOOK_DIRECTION_ROLE,
        CAN_BE_TRADED_ROLE,
        MAXIMUM_TRADE_AMOUNT_ROLE,
        NAME_ROLE,
        PRICE_AND_WEIGHT_ROLE,
        TRADE_PRICE_ROLE,
        WEIGHT_ROLE,
    };

    // Per row of `rows`, whether it differs from the shown one.
    using TChangedRows = std::vector<bool>;

    QHash<int, QByteArray> roleNames() const override;
    // The rows are one flat list: the order model asks for an index on every read, which this
    // answers without the base's virtual row and column counts.
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = QModelIndex()) const override;
    // When the types are the same: how many rows differ from `rows`, marked in `changed`. Else
    // nothing.
    std::optional<std::size_t> markChangedRows(const std::vector<TTradableGood>& rows, TChangedRows& changed) const;
    // The usual rebuild's shortcut of setEntries, for rows of the same types in the same order:
    // the rows marked by markChangedRows are replaced and announced by one signal per run of
    // neighbouring rows.
    void replaceChangedRows(const std::vector<TTradableGood>& rows, const TChangedRows& changed);
    // Replaces the neighbouring rows from `first` on by [begin, end) and announces them by one
    // signal.
    void replaceRun(std::size_t first, std::vector<TTradableGood>::const_iterator begin,
                    std::vector<TTradableGood>::const_iterator end);

protected:
    QVariant entryData(const TTradableGood& good, int role) const override;
};

// The goods sorted by the current direction's sort field and filtered by name. Each row's whole
// comparison is one number taken once per rebuild or re-sort (the amount sort reads each type's
// sellable count then, never per comparison). A rebuild that changes many rows merges them
// unsorted and sorts once.
class TTraderInventorySortFilterProxyModel : public TTraderInventoryOrderModel
{
    Q_OBJECT
    Q_PROPERTY(int appearanceIDEnumValue READ appearanceIDEnumValue CONSTANT FINAL)
    Q_PROPERTY(int liquidTypeEnumValue READ liquidTypeEnumValue CONSTANT FINAL)

public:
    // Up to this many changed rows are sorted into place one by one, more are sorted at once.
    static constexpr std::size_t FEW_CHANGED_ROWS = 16;
    // (type, sellable count) pairs in ascending type order.
    using TSellableCounts = std::vector<std::pair<quint16, quint16>>;

    TTraderInventorySortFilterProxyModel();
    ~TTraderInventorySortFilterProxyModel() override;

    int appearanceIDEnumValue() const { return TTraderInventoryModel::APPEARANCE_ID_ROLE; }
    int liquidTypeEnumValue() const { return TTraderInventoryModel::LIQUID_TYPE_ROLE; }

    const TTraderInventoryModel& model() const { return m_model; }
    const std::vector<TTradableGood>& goods() const { return m_model.entries(); }

    void setSources(std::shared_ptr<config::TSidebarOptions> pOptions,
                    std::shared_ptr<trade::TNPCTradeStorage> pStorage);
    int direction() const { return m_direction; }
    // False when the filter is the same.
    bool setNameFilter(const QString& nameFilter);
    // Merges the rows of a rebuild (ascending type order) for the direction and sorts once.
    // `sellableCounts` holds the counts the rows were built from, taken from the storage once per
    // type; the amount sort uses them rather than asking again (an empty map: the proxy asks
    // once per type when it sorts by amount). False when the rows were the same.
    bool setGoods(const std::vector<TTradableGood>& goods, int direction, const TSellableCounts& sellableCounts);
    // Some types' sellable counts changed, and with them the rows of those types: `goods` are
    // their new rows (ascending type order, names unchanged) and `sellableCounts` the counts they
    // were built from, as for setGoods. Only the rows whose values or place in the sort changed
    // are replaced and announced, each run of neighbouring rows by one dataChanged, so that the
    // view and the sort touch those rows alone. False, changing nothing, when a row's type is not
    // shown or its name changed: then setGoods must merge the whole list.
    bool updateGoods(const std::vector<TTradableGood>& goods, const TSellableCounts& sellableCounts);
    // The sort field of the current direction.
    int sortField() const;

Q_SIGNALS:
    void filterOrSortingChanged();
    // Before setGoods merges rows that differ from the shown ones.
    void goodsAboutToChange();

public Q_SLOTS:
    // Takes the counts again and re-sorts.
    void onNPCTradeOptionsChanged();

protected:
    quint64 orderOf(std::size_t sourceRow) const override;
    bool passesFilter(std::size_t sourceRow) const override;

private:
    const TTradableGood& goodAt(int row) const { return m_model.entries().at(std::size_t(row)); }
    // What a comparison reads of a row besides the row itself.
    struct TRowKey
    {
        quint16 typeId = 0;
        QString name;
        QString lowerCaseName;
        quint16 sellableCount = 0;
        // The row's place among the rows by lower-case name, then type.
        quint32 nameRank = 0;
        // The whole comparison of the sort field as one number: the field's value above the
        // name rank, so that a sort of many rows compares integers, not names.
        quint64 order = 0;
    };
    void takeSellableCounts(const std::vector<TTradableGood>& goods, TSellableCounts& counts) const;
    // Takes the keys of `rows` for the sort; `pChanged` as for rowKeysFor. Whether a row's sort
    // key changed while the row itself did not (see hasQuietKeyChange).
    bool takeRowKeys(const std::vector<TTradableGood>& rows, const TTraderInventoryModel::TChangedRows* pChanged);
    // Where the rows keep the types of the kept keys: takes their counts and the names of the
    // changed rows into the keys in place, and orders them. Whether a row's sort key changed
    // while the row itself did not; nothing, when a key's type differs from its row's (the keys
    // must then be taken anew).
    std::optional<bool> updateRowKeys(const std::vector<TTradableGood>& rows,
                                      const TTraderInventoryModel::TChangedRows& changed);
    // Fills `keys` with one key per row of `rows`, in their order, for the sort; a row whose name
    // stayed takes its lower-case name from `previousKeys`. `pChanged`, where the rows keep the
    // previous keys' types, marks the rows that changed: the others kept their names.
    // The keys come ordered (see orderKeys).
    void rowKeysFor(const std::vector<TTradableGood>& rows, std::vector<TRowKey>& previousKeys,
                    const TTraderInventoryModel::TChangedRows* pChanged, std::vector<TRowKey>& keys) const;
    // Fills `order` for the sort field; the name ranks are taken again only when a name or the
    // set of types changed.
    void orderKeys(std::vector<TRowKey>& keys, const std::vector<TTradableGood>& rows, bool namesKept) const;
    // A row's order for the sort field, from the row, its type's count and its name rank.
    quint64 orderOf(const TTradableGood& row, quint16 sellableCount, quint32 nameRank, int field) const;
    // Takes an updated row's count into the kept counts.
    void keepSellableCount(quint16 typeId, quint16 count);
    // Whether, in a merge that keeps the types, a row's sort key changed while the row itself did
    // not (which announces nothing, so nothing sorts it).
    bool hasQuietKeyChange(const std::vector<TRowKey>& previousKeys) const;

    TTraderInventoryModel m_model;
    std::shared_ptr<config::TSidebarOptions> m_pOptions;
    std::shared_ptr<trade::TNPCTradeStorage> m_pStorage;
    int m_direction = 0;
    QString m_nameFilter;
    // The filter as rows are matched against it.
    QString m_trimmedNameFilter;
    TSellableCounts m_sellableCounts;
    // Per row of the goods model, so that a comparison neither searches nor allocates.
    std::vector<TRowKey> m_rowKeys;
    // Kept between rebuilds for their storage, so that a rebuild of as many rows takes none anew.
    std::vector<TRowKey> m_previousRowKeys;
    TTraderInventoryModel::TChangedRows m_changedRows;
    TSellableCounts m_takenSellableCounts;
    // A row of updateGoods: its source row, its new count and order, and whether it changed.
    struct TUpdatedRow
    {
        std::size_t row = 0;
        quint16 sellableCount = 0;
        quint64 order = 0;
        bool changed = false;
    };
    std::vector<TUpdatedRow> m_updatedRows;
};

}  // namespace marok::gamewindow
