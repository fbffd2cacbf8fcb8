/*
 * Gives QML named access to the rows of a wrapped model. The by-name and by-row calls both end in
 * sourceItemData, which brings the index into the source model and collects every named role into
 * a map; the wrapper object creates the proxies.
 */
#include "qmlcomponents/helperproxymodel.h"

#include <QQmlEngine>
#include <QVariantMap>

namespace marok::qmlcomponents {

QVariant THelperProxyModel::sourceItemData(const QModelIndex& pSourceModelIndex) const
{
    const QAbstractItemModel* pSource = sourceModel();
    if (pSource == nullptr)
        return {};
    // An identity proxy keeps row, column and internal pointer, so indexes of either model name
    // the same cell; an index of any other model names none.
    QModelIndex index;
    // The model is checked before mapping, since mapToSource expects an index of this proxy.
    if (pSourceModelIndex.model() == pSource)
        index = pSourceModelIndex;
    else if (pSourceModelIndex.model() == this)
        index = mapToSource(pSourceModelIndex);
    if (index.row() < 0 || index.column() < 0 || index.model() == nullptr)
        return {};
    QVariantMap row;
    const QHash<int, QByteArray> roles = pSource->roleNames();
    for (auto it = roles.constBegin(); it != roles.constEnd(); ++it) {
        const QString name = QString::fromUtf8(it.value());
        if (!name.isEmpty())
            row.insert(name, pSource->data(index, it.key()));
    }
    return row;
}

QVariant THelperProxyModel::sourceDataByName(const QModelIndex& pSourceModelIndex, const QString& RoleName) const
{
    // Reads all named roles of the row to return one, so sourceItemData is cheaper when several
    // are wanted. An unknown role name gives an invalid QVariant.
    const QVariant row = sourceItemData(pSourceModelIndex);
    if (!row.isValid())
        return {};
    return row.toMap().value(RoleName);
}

QVariant THelperProxyModel::sourceItemDataByRowIndex(int RowIndex) const
{
    const QAbstractItemModel* pSource = sourceModel();
    if (pSource == nullptr)
        return {};
    return sourceItemData(pSource->index(RowIndex, 0, QModelIndex()));
}

QObject* TAbstractItemModelHelper::wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel)
{
    auto* pProxy = new THelperProxyModel();
    pProxy->setSourceModel(pAbstractItemModel);
    // The parent decides the lifetime: the JavaScript engine does not collect an object that has
    // one, so the proxy goes with its model. For a null model there is no parent, and the engine
    // may collect the proxy.
    pProxy->setParent(pAbstractItemModel);
    QQmlEngine::setObjectOwnership(pProxy, QQmlEngine::JavaScriptOwnership);
    return pProxy;
}

}  // namespace marok::qmlcomponents
