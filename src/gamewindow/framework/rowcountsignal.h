#pragma once

#include <QAbstractItemModel>

namespace marok::gamewindow {

// A list model whose `count` property QML binds: its rowCountChanged follows every insertion,
// removal and reset of rows.
template <typename TModel>
void emitRowCountChangedOnRowChanges(TModel* pModel)
{
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::modelReset, pModel, &TModel::rowCountChanged);
}

}  // namespace marok::gamewindow
