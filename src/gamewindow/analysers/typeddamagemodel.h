#pragma once

#include "shared/models/partialupdatevectorabstractlistmodel.h"

#include <QByteArray>
#include <QSortFilterProxyModel>

#include <utility>
#include <vector>

namespace marok::gamewindow {

// Damage of one type with its part of a reference total; the analysers list one per type.
struct TTypedDamage
{
    quint32 type = 0;
    quint32 value = 0;
    double fraction = 0.0;

    quint32 identifier() const { return type; }
    bool operator==(const TTypedDamage& other) const
    {
        return type == other.type && value == other.value && fraction == other.fraction;
    }
};

enum ETypedDamageRole {
    TYPED_DAMAGE_NAME_ROLE = Qt::UserRole + 1,
    TYPED_DAMAGE_IMAGE_ROLE,
    TYPED_DAMAGE_VALUE_ROLE,
    TYPED_DAMAGE_VALUE_STRING_ROLE,
    TYPED_DAMAGE_PERCENTAGE_ROLE,
    TYPED_DAMAGE_IDENTIFIER_ROLE,
};

// The rows of damage per type. The analysers name the value roles in their own words, so each
// gives the two names.
class TTypedDamageModel : public ::shared::TPartialUpdateVectorAbstractListModel<TTypedDamage>
{
public:
    TTypedDamageModel(QByteArray valueRoleName, QByteArray valueStringRoleName);

    QHash<int, QByteArray> roleNames() const override;
    // A type that stays reports only its value roles: the view keeps its name and image.
    void setEntries(const std::vector<TTypedDamage>& rows);

protected:
    QVariant entryData(const TTypedDamage& row, int role) const override;

private:
    QByteArray m_valueRoleName;
    QByteArray m_valueStringRoleName;
};

// Largest damage first; ties by the identifier, ascending. Damage compares as unsigned, so a
// value above the signed range still counts as the largest. The proxy owns its rows.
template <typename TSourceModel, int ValueRole, int IdentifierRole>
class TSortedDamageModel : public QSortFilterProxyModel
{
public:
    template <typename... TArguments>
    explicit TSortedDamageModel(TArguments&&... arguments)
        : m_source(std::forward<TArguments>(arguments)...)
    {
        setSourceModel(&m_source);
        // The rows report their changes by role: the value role is the one the order follows.
        setSortRole(ValueRole);
        setDynamicSortFilter(true);
        sort(0, Qt::AscendingOrder);
    }
    TSourceModel& source() { return m_source; }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const uint leftValue = left.data(ValueRole).toUInt();
        const uint rightValue = right.data(ValueRole).toUInt();
        if (leftValue != rightValue)
            return leftValue > rightValue;
        const QVariant leftId = left.data(IdentifierRole);
        const QVariant rightId = right.data(IdentifierRole);
        if (leftId.type() == QVariant::String)
            return leftId.toString() < rightId.toString();
        return leftId.toInt() < rightId.toInt();
    }

private:
    TSourceModel m_source;
};

using TSortedTypedDamageModel =
    TSortedDamageModel<TTypedDamageModel, TYPED_DAMAGE_VALUE_ROLE, TYPED_DAMAGE_IDENTIFIER_ROLE>;

// The damage input analyser's names for the row and its models.
using TDamageWithType = TTypedDamage;
using TDamageTypedModel = TTypedDamageModel;
using TSortedDamageTypedModel = TSortedTypedDamageModel;

}  // namespace marok::gamewindow
