/*
 * Maps each icon row's fields to the roles QML delegates read, while the base class keeps the
 * rows.
 */
#include "gamewindow/mapwindow/creatureothericonmodel.h"

namespace marok::worldmap {

TCreatureOtherIconModel::TCreatureOtherIconModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TCreatureOtherIconModel::~TCreatureOtherIconModel() = default;

QVariant TCreatureOtherIconModel::entryData(const TQmlCreatureOtherIconEntry& entry, int role) const
{
    switch (role) {
    case ImageRole:
        return entry.image;
    case ValueRole:
        return entry.value;
    case ShowValueRole:
        return entry.showValue;
    // An unknown role yields an invalid QVariant, as Qt views expect.
    default:
        return {};
    }
}

QHash<int, QByteArray> TCreatureOtherIconModel::roleNames() const
{
    // Delegates use these names; each role here needs its case in entryData.
    return {{ImageRole, "image"}, {ValueRole, "value"}, {ShowValueRole, "showValue"}};
}

}  // namespace marok::worldmap
