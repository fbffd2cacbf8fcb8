#pragma once

#include <QMetaType>

namespace marok::trade {

// What a character-trade configuration update carries; the numbers are the protocol's.
enum class ECharacterTradeDataType {
    BASE_DATA = 0,
    HIGHLIGHTS_ITEMS_DATA = 1,
    HIGHLIGHTS_STORE_ITEMS_DATA = 2,
    HIGHLIGHTS_TEXTUAL_DATA = 3,
    SUMMARY = 4,
};

}  // namespace marok::trade

Q_DECLARE_METATYPE(marok::trade::ECharacterTradeDataType)
