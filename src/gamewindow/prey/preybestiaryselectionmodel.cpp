/*
 * Offers the races of a bestiary choice to QML by role name; the base class holds the entries, and
 * this class maps each role to an entry field.
 */
#include "gamewindow/prey/preybestiaryselectionmodel.h"

namespace marok::gamewindow {

TPreyBestiarySelectionModel::TPreyBestiarySelectionModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property reads rowCount(), so its notify signal follows inserted and removed rows.
    connect(this, &QAbstractItemModel::rowsInserted, this, &TPreyBestiarySelectionModel::rowCountChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &TPreyBestiarySelectionModel::rowCountChanged);
}

TPreyBestiarySelectionModel::~TPreyBestiarySelectionModel() = default;

QHash<int, QByteArray> TPreyBestiarySelectionModel::roleNames() const
{
    return {{IdRole, "id"}, {NameRole, "name"}, {IsHuntingTaskSelectedRole, "isHuntingTaskSelected"}};
}

QVariant TPreyBestiarySelectionModel::entryData(const TPreyBestiarySelectionEntry& entry, int role) const
{
    // The lower-case name has no role; an unknown role yields an invalid QVariant.
    switch (role) {
    case IdRole:
        return entry.raceId;
    case NameRole:
        return entry.name;
    case IsHuntingTaskSelectedRole:
        return entry.isHuntingTaskSelected;
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
