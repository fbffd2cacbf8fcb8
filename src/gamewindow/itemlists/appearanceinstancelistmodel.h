#pragma once

#include "shared/connections/qtconnectionmanager.h"
#include "shared/models/vectorrowslistmodel.h"

#include <QHash>
#include <QVariant>

#include <memory>
#include <vector>

namespace marok::appearances {
class TObjectAppearanceInstance;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::container {
class TObjectCountStorage;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
}

namespace marok::gamewindow {

// Concrete objects, one a row, padded with empty rows up to a minimum count so that a container
// of 20 slots shows 20 cells whatever it holds. The rows' counts, texts and loot value marks
// follow the session's price and count storages and the client options.
class TAppearanceInstanceListModel
    : public ::shared::TVectorRowsListModel<std::shared_ptr<appearances::TObjectAppearanceInstance>>
{
    Q_OBJECT

public:
    using TObjectPtr = std::shared_ptr<appearances::TObjectAppearanceInstance>;

    enum ERole : int {
        TypeIdRole = 257,
        CumulativeCountRole = 258,
        TypeCountRole = 259,
        CountStringRole = 260,
        AlternativeSlotStringRole = 261,
        LiquidTypeRole = 262,
        HookDirectionRole = 263,
        LootValueImageSourceUnderItemRole = 264,
        LootValueImageSourceOverItemRole = 265,
        LootContainerTooltipRole = 266,
        UpgradeTierRole = 267,
    };

    TAppearanceInstanceListModel(std::shared_ptr<config::TClientOptions> pClientOptions, int minimumRowCount,
                                 bool useShortCountTexts, QObject* pParent = nullptr);
    ~TAppearanceInstanceListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    // The entries, or the minimum row count when that is larger.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // A padding row gives the empty-row values.
    QVariant data(const QModelIndex& index, int role) const override;

    void setStorages(std::shared_ptr<cyclopedia::TItemPriceStorage> pItemPriceStorage,
                     std::shared_ptr<container::TObjectCountStorage> pObjectCountStorage);
    void clearStorages();

    int minimumRowCount() const { return m_minimumRowCount; }
    // A changed minimum removes every row and inserts the new count, so that views rebuild their
    // cells.
    void setMinimumRowCount(int minimumRowCount);
    // Does nothing for the same objects in the same order; otherwise removes or inserts the rows
    // at the end and reports the rows that stay as changed.
    void setEntries(const std::vector<TObjectPtr>& entries);
    // Steps every object's animation; an expiring object whose shown time moved reports its
    // expiry text as changed, while "showExpireInContainers" is on.
    void updateWithTimestamp(quint64 timestamp);

public Q_SLOTS:
    void onItemPriceVisualizationChanged();
    void onObjectCountsChanged();

protected:
    QVariant entryData(const TObjectPtr& entry, int role) const override;

private:
    void emitAllRowsChanged(const QVector<int>& roles);

    ::shared::TQtConnectionManager m_optionsConnections;
    ::shared::TQtConnectionManager m_storageConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    int m_minimumRowCount;
    const bool m_useShortCountTexts;
    std::shared_ptr<cyclopedia::TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<container::TObjectCountStorage> m_pObjectCountStorage;
};

}  // namespace marok::gamewindow
