#pragma once

#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace shared {

// The texts of a combo box as a model the box keeps: a new list changes only the rows whose text
// differs and adds or removes rows at the end. A box whose model is replaced instead rebuilds
// every entry, and goes back to its first one. QML reads a text as the "display" role.
class TTextListModel : public TSimpleVectorAbstractListModel<QString>
{
public:
    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "display"}}; }

    void setTexts(const QStringList& texts)
    {
        setEntries(std::vector<QString>(texts.cbegin(), texts.cend()), [](const QString& text, const QString& newText) {
            return text == newText ? QVector<int>() : QVector<int>{Qt::DisplayRole};
        });
    }

protected:
    QVariant entryData(const QString& text, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(text) : QVariant();
    }
};

}  // namespace shared
