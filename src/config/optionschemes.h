#pragma once

#include <QString>
#include <QStringList>

namespace marok::config {

enum class EControlScheme : int { Classic = 1, Legacy = 2, LeftSmartClick = 3 };

enum class ELootScheme : int { Right = 0, ShiftRight = 1, Left = 2 };

// Rows of the option pages' scheme lists.
constexpr int CONTROL_SCHEME_ROW_COUNT = 3;
constexpr int LOOT_SCHEME_ROW_COUNT = 3;

// The option pages list the schemes as rows; the store keeps the row, so these functions
// translate in both directions. The row lookups compare translated texts, which is why two
// schemes that translate alike map to the first of them.
QString controlSchemeText(EControlScheme scheme);
QStringList controlSchemeTexts();
// Throw std::logic_error for a scheme or row outside the table.
int FindControlSchemeListModelIndex(EControlScheme scheme);
EControlScheme FindControlSchemeForListModelIndex(int row);

QString lootSchemeText(ELootScheme scheme);
QStringList lootSchemeTexts();
int FindLootSchemeListModelIndex(ELootScheme scheme);
ELootScheme FindLootSchemeForListModelIndex(int row);

}  // namespace marok::config
