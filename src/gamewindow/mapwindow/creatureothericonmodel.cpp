#include "gamewindow/mapwindow/creatureothericonmodel.h"

namespace marok::worldmap {

TCreatureOtherIconModel::TCreatureOtherIconModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

TCreatureOtherIconModel::~TCreatureOtherIconModel() = default;

QVariant TCreatureOtherIconModel::data(const QModelIndex& index, int role) const
{
    const TQmlCreatureOtherIconEntry* pEntry = entryAt(index);
    if (pEntry == nullptr)
        return {};
    switch (role) {
    case ImageRole:
        return pEntry->image;
    case ValueRole:
        return pEntry->value;
    case ShowValueRole:
        return pEntry->showValue;
    default:
        return {};
    }
}

QHash<int, QByteArray> TCreatureOtherIconModel::roleNames() const
{
    return {{ImageRole, "image"}, {ValueRole, "value"}, {ShowValueRole, "showValue"}};
}

}  // namespace marok::worldmap
