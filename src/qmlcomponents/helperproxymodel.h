#pragma once

#include <QIdentityProxyModel>
#include <QVariant>

namespace marok::qmlcomponents {

// Lets QML read a row of any model as one map from role name to value, or one role by its name,
// without knowing the model's role numbers. Without a source model every answer is invalid.
class THelperProxyModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // An index of the proxy or of its source model; an invalid QVariant for an invalid index.
    Q_INVOKABLE QVariant sourceItemData(const QModelIndex& pSourceModelIndex) const;
    Q_INVOKABLE QVariant sourceDataByName(const QModelIndex& pSourceModelIndex, const QString& RoleName) const;
    // The source model's top-level row at column 0.
    Q_INVOKABLE QVariant sourceItemDataByRowIndex(int RowIndex) const;
};

// "AbstractItemModelHelper": wraps models for QML in a new helper proxy, owned by the model.
class TAbstractItemModelHelper : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QObject* wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel);
};

}  // namespace marok::qmlcomponents
