#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <variant>

namespace marok::trade {

// An object type that serves as money.
struct TObjectTypeCurrency
{
    quint16 appearanceTypeId = 0;

    bool operator==(const TObjectTypeCurrency& other) const { return appearanceTypeId == other.appearanceTypeId; }
    bool operator!=(const TObjectTypeCurrency& other) const { return !(*this == other); }
};

// A quest flag's counter that serves as money.
struct TQuestFlagCurrency
{
    QString name;

    bool operator==(const TQuestFlagCurrency& other) const { return name == other.name; }
    bool operator!=(const TQuestFlagCurrency& other) const { return !(*this == other); }
};

// Empty means gold.
using TTradeCurrency = std::optional<std::variant<TObjectTypeCurrency, TQuestFlagCurrency>>;

}  // namespace marok::trade
