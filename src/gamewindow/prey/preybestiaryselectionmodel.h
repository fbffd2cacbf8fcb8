#pragma once

#include "gamewindow/prey/preynamesortfilterproxymodel.h"
#include "prey/preytypes.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QString>

#include <vector>

namespace marok::gamewindow {

// One race a prey slot may choose from the bestiary.
struct TPreyBestiarySelectionEntry
{
    prey::TMonsterRaceID raceId = 0;
    QString name;
    // Kept beside the name for the proxy's order.
    QString lowerCaseName;
    bool isHuntingTaskSelected = false;
};

// The races of a slot's bestiary choice, in the slot's order.
class TPreyBestiarySelectionModel : public ::shared::TSimpleVectorAbstractListModel<TPreyBestiarySelectionEntry>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole : int {
        IdRole = Qt::UserRole + 1,
        NameRole,
        IsHuntingTaskSelectedRole,
    };

    explicit TPreyBestiarySelectionModel(QObject* pParent = nullptr);
    ~TPreyBestiarySelectionModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const TPreyBestiarySelectionEntry& entry, int role) const override;
};

// The bestiary choice as the panel shows it: races in use by a hunting task first, then by name,
// filtered by the name the player types. It owns its source.
class TPreyBestiarySelectionSortProxyModel : public TPreyOwningNameSortFilterProxyModel<TPreyBestiarySelectionModel>
{
    Q_OBJECT

public:
    using TPreyOwningNameSortFilterProxyModel::TPreyOwningNameSortFilterProxyModel;

protected:
    bool isRowInUse(int sourceRow) const override { return row(sourceRow).isHuntingTaskSelected; }
    const QString& rowName(int sourceRow) const override { return row(sourceRow).name; }
    const QString& rowLowerCaseName(int sourceRow) const override { return row(sourceRow).lowerCaseName; }
};

}  // namespace marok::gamewindow
