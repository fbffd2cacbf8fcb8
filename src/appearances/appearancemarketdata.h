#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>
#include <vector>

namespace marok::appearances {

// What an NPC takes instead of gold: an object type or the display name of a quest value.
// No currency means gold.
using TNpcCurrencyValue = std::variant<quint16, QString>;
using TNpcCurrency = std::optional<TNpcCurrencyValue>;

// One NPC's offer for an object type.
struct TNpcTradeData
{
    QString m_npcName;
    std::vector<QString> m_locations;
    // What the NPC sells the object for; 0: not for sale.
    quint32 m_salePrice = 0;
    // What the NPC pays for the object; 0: not bought.
    quint32 m_buyPrice = 0;
    TNpcCurrency m_currency;
};

}  // namespace marok::appearances
