#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>
#include <vector>

namespace marok::appearances {

// The market restrictions and display of an object type that is traded under its own id.
struct TAppearanceMarketProperties
{
    // The type's name, or the "dummy_unknown" text when it has none.
    QString m_name;
    // The market category, 1..25.
    int m_category = 0;
    quint16 m_showAsObjectType = 0;
    quint16 m_minimumLevel = 0;
    // In asset order: 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    std::vector<quint8> m_restrictedVocations;
};

// What an NPC takes instead of gold: an object type or the display name of a quest value.
// No currency means gold.
using TNpcCurrencyValue = std::variant<quint16, QString>;
using TNpcCurrency = std::optional<TNpcCurrencyValue>;

// Two currencies are one when both are the same object type or both the same quest value;
// no currency counts as object type 0.
bool isSameNpcCurrency(const TNpcCurrency& first, const TNpcCurrency& second);

// One NPC's offer for an object type.
struct TNpcTradeData
{
    QString m_npcName;
    // Ascending once offers were merged.
    std::vector<QString> m_locations;
    // What the NPC sells the object for; 0: not for sale.
    quint32 m_salePrice = 0;
    // What the NPC pays for the object; 0: not bought.
    quint32 m_buyPrice = 0;
    TNpcCurrency m_currency;
};

}  // namespace marok::appearances
