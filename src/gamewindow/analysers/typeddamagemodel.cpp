/*
 * Turns rows of damage per type into what QML shows, making names, icon links and texts only when
 * a role is read. New rows go to the base class with a function that names the roles in which an
 * old and a new row differ.
 */
#include "gamewindow/analysers/typeddamagemodel.h"

#include "game/damagetypenames.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "shared/text/numbertext.h"
#include "uihelpers/gameimageurls.h"

namespace marok::gamewindow {

TTypedDamageModel::TTypedDamageModel(QByteArray valueRoleName, QByteArray valueStringRoleName)
    : m_valueRoleName(std::move(valueRoleName))
    , m_valueStringRoleName(std::move(valueStringRoleName))
{
}

QHash<int, QByteArray> TTypedDamageModel::roleNames() const
{
    return {{TYPED_DAMAGE_NAME_ROLE, "typeName"},
            {TYPED_DAMAGE_IMAGE_ROLE, "typeImage"},
            {TYPED_DAMAGE_VALUE_ROLE, m_valueRoleName},
            {TYPED_DAMAGE_VALUE_STRING_ROLE, m_valueStringRoleName},
            {TYPED_DAMAGE_PERCENTAGE_ROLE, "percentageFromTotalString"},
            {TYPED_DAMAGE_IDENTIFIER_ROLE, "typeIdentifier"}};
}

void TTypedDamageModel::setEntries(const std::vector<TTypedDamage>& rows)
{
    // Value and fraction are compared separately: when another type's damage grows, a row can keep
    // its value while its part of the total shrinks, and then only the percentage is reported.
    TPartialUpdateVectorAbstractListModel::setEntries(rows, [](const TTypedDamage& row, const TTypedDamage& newRow) {
        QVector<int> roles;
        if (row.value != newRow.value)
            roles << TYPED_DAMAGE_VALUE_ROLE << TYPED_DAMAGE_VALUE_STRING_ROLE;
        if (row.fraction != newRow.fraction)
            roles << TYPED_DAMAGE_PERCENTAGE_ROLE;
        return roles;
    });
}

QVariant TTypedDamageModel::entryData(const TTypedDamage& row, int role) const
{
    switch (role) {
    case TYPED_DAMAGE_NAME_ROLE:
        return game::translatedDamageTypeName(int(row.type));
    case TYPED_DAMAGE_IMAGE_ROLE:
        return shared::monsterResistIconUrl(int(row.type));
    case TYPED_DAMAGE_VALUE_ROLE:
        // Stays a number, as the sorted proxy compares this role as unsigned; the formatted text
        // has its own role.
        return row.value;
    case TYPED_DAMAGE_VALUE_STRING_ROLE:
        return shared::formatNumberWithThousandSeparators(row.value);
    case TYPED_DAMAGE_PERCENTAGE_ROLE:
        return analyserPercentageText(row.fraction);
    case TYPED_DAMAGE_IDENTIFIER_ROLE:
        return int(row.type);
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
