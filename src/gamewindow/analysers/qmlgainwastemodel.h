#pragma once

#include "cyclopedia/gainwastestorage.h"

#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace marok::gamewindow {

// The items of the last hour in the loot or the waste analyser, in ascending object type. A
// new list is merged in row by row, so that the slots of unchanged items stay as they are.
class TQmlGainWasteModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole {
        ItemNameRole = Qt::UserRole + 1,
        ItemValueStringRole,
        ItemValueForCountStringRole,
        ItemCountStringRole,
        AppearanceIdRole,
        ItemCountRole,
        ItemLiquidTypeRole,
        ItemHookDirectionRole,
    };
    static constexpr int SLOT_COUNT_LIMIT = 255;

    struct TRow
    {
        quint16 objectType = 0;
        QString name;
        quint32 count = 0;
        quint64 unitValue = 0;
        quint8 liquidType = 0;
        int hookDirection = 0;
    };

    explicit TQmlGainWasteModel(QObject* pParent = nullptr);
    ~TQmlGainWasteModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // `entries` in ascending object type: equal types are updated in place, others inserted or
    // removed one row at a time; a tail runs out in one block.
    void mergeEntries(const std::vector<cyclopedia::TGainWasteItemSummary>& entries);
    // The rows of a few object types as the list now has them (no entry: the list has no row
    // of the type), in ascending type, each type once. The rows and signals are those that
    // mergeEntries gives for the whole list when only these types differ.
    struct TChangedEntry
    {
        quint16 objectType = 0;
        std::optional<cyclopedia::TGainWasteItemSummary> entry;
    };
    void mergeChangedEntries(const std::vector<TChangedEntry>& changes);
    const std::vector<TRow>& rows() const { return m_rows; }

private:
    void updateRow(std::size_t position, const cyclopedia::TGainWasteItemSummary& entry);
    void insertRow(std::size_t position, const cyclopedia::TGainWasteItemSummary& entry);
    void removeRow(std::size_t position);

    std::vector<TRow> m_rows;
};

}  // namespace marok::gamewindow
