/*
 * Translates between option schemes, the rows of their selection lists and the texts shown there.
 * One table per scheme type fixes the row order, and shared templates build the text list and
 * search it in both directions. Rows are matched by translated text, so the texts within one table
 * must differ from each other.
 */
#include "config/optionschemes.h"

#include <QCoreApplication>

#include <array>
#include <stdexcept>

namespace marok::config {

namespace {

// The position here is the list row: Classic is 0, Legacy 1, LeftSmartClick 2. Raising the row
// count without adding an entry still compiles and fills the gap with the enumerator value 0.
constexpr std::array<EControlScheme, CONTROL_SCHEME_ROW_COUNT> CONTROL_SCHEME_ROWS = {
    EControlScheme::Classic, EControlScheme::Legacy, EControlScheme::LeftSmartClick};

constexpr std::array<ELootScheme, LOOT_SCHEME_ROW_COUNT> LOOT_SCHEME_ROWS = {
    ELootScheme::Right, ELootScheme::ShiftRight, ELootScheme::Left};

const char* controlSchemeTextId(EControlScheme scheme)
{
    switch (scheme) {
    case EControlScheme::Classic:
        return "optionsmenu_controlscheme_classic";
    case EControlScheme::Legacy:
        return "optionsmenu_controlscheme_legacy";
    case EControlScheme::LeftSmartClick:
        return "optionsmenu_controlscheme_leftsmartclick";
    }
    // Reached by a value that has no case above. Its text matches no row's text id, which lets
    // rowOfScheme report it.
    return "dummy_unknown";
}

const char* lootSchemeTextId(ELootScheme scheme)
{
    switch (scheme) {
    case ELootScheme::Right:
        return "optionsmenu_lootscheme_right";
    case ELootScheme::ShiftRight:
        return "optionsmenu_lootscheme_shift_right";
    case ELootScheme::Left:
        return "optionsmenu_lootscheme_left";
    }
    return "dummy_unknown";
}

template <typename TScheme, std::size_t N>
QStringList textsOfRows(const std::array<TScheme, N>& rows, QString (*textOf)(TScheme))
{
    // Built anew on each call, so the texts follow the translation installed at that moment.
    QStringList texts;
    for (const TScheme scheme : rows) {
        texts.append(textOf(scheme));
    }
    return texts;
}

template <typename TScheme, std::size_t N>
int rowOfScheme(const std::array<TScheme, N>& rows, QString (*textOf)(TScheme), TScheme scheme, const char* failure)
{
    const QString text = textOf(scheme);
    const QStringList texts = textsOfRows(rows, textOf);
    // Takes the first exact match, or -1 for a scheme outside the table, which ends in the
    // exception. ELootScheme::ShiftRight, for example, is found at row 1.
    const int row = texts.indexOf(text);
    if (row < 0) {
        throw std::logic_error(failure);
    }
    return row;
}

template <typename TScheme, std::size_t N>
TScheme schemeOfRow(const std::array<TScheme, N>& rows, QString (*textOf)(TScheme), int row, const char* failure)
{
    // Checked before at(), which requires a valid index. A row of -1, as Qt uses for no selection,
    // throws, and so does 3 in a table of three.
    if (row >= 0 && row < static_cast<int>(N)) {
        const QString text = textsOfRows(rows, textOf).at(row);
        for (const TScheme scheme : rows) {
            if (textOf(scheme) == text) {
                return scheme;
            }
        }
    }
    throw std::logic_error(failure);
}

}  // namespace

QString controlSchemeText(EControlScheme scheme)
{
    // qtTrId returns the id itself when no translation is found, so rows can still be told apart
    // without a language file.
    return qtTrId(controlSchemeTextId(scheme));
}

QStringList controlSchemeTexts()
{
    return textsOfRows(CONTROL_SCHEME_ROWS, &controlSchemeText);
}

int FindControlSchemeListModelIndex(EControlScheme scheme)
{
    return rowOfScheme(CONTROL_SCHEME_ROWS, &controlSchemeText, scheme,
                       "bug: FindControlSchemeListModelIndex: end of loop");
}

EControlScheme FindControlSchemeForListModelIndex(int row)
{
    return schemeOfRow(CONTROL_SCHEME_ROWS, &controlSchemeText, row,
                       "bug: FindControlSchemeForListModelIndex: end of loop");
}

QString lootSchemeText(ELootScheme scheme)
{
    return qtTrId(lootSchemeTextId(scheme));
}

QStringList lootSchemeTexts()
{
    return textsOfRows(LOOT_SCHEME_ROWS, &lootSchemeText);
}

int FindLootSchemeListModelIndex(ELootScheme scheme)
{
    return rowOfScheme(LOOT_SCHEME_ROWS, &lootSchemeText, scheme, "bug: FindLootSchemeListModelIndex: end of loop");
}

ELootScheme FindLootSchemeForListModelIndex(int row)
{
    return schemeOfRow(LOOT_SCHEME_ROWS, &lootSchemeText, row, "bug: FindLootSchemeForListModelIndex: end of loop");
}

}  // namespace marok::config
