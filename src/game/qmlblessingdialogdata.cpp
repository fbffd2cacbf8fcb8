/*
 * Prepares a blessing report for display: the constructor wraps its rows and history entries in
 * QObjects, and the text methods pick translation ids from the report's figures and flags. The
 * report stays as it was handed over; the premium flag alone can change later, and it affects only
 * the promotion text. The adventurer blessing takes a separate path, appearing as a line of the
 * death penalty text instead of as a row.
 */
#include "game/qmlblessingdialogdata.h"

#include <QDateTime>

#include <algorithm>

namespace marok::game {

namespace {

// A line with one figure, or with two when they differ.
QString figureLine(const char* singleId, const char* pairId, quint8 first, quint8 second)
{
    // Equal figures need one placeholder, so 10 and 10 fill singleId once, while 10 and 7 fill
    // pairId in that order.
    if (first == second)
        return qtTrId(singleId).arg(first);
    return qtTrId(pairId).arg(first).arg(second);
}

}  // namespace

TQmlBlessingWithCharges::TQmlBlessingWithCharges(const TBlessingWithCharges& blessing, QObject* pParent)
    : QObject(pParent)
    , m_blessing(blessing)
{
}

QString TQmlBlessingWithCharges::blessingImage() const
{
    return QStringLiteral("image://%1/%2")
        .arg(QStringLiteral("blessings-icons"))
        .arg(blessingIconIndex(m_blessing.m_blessing));
}

TQmlBlessingHistoryEntry::TQmlBlessingHistoryEntry(const TBlessingHistoryEntry& entry, QObject* pParent)
    : QObject(pParent)
    , m_entry(entry)
{
}

QString TQmlBlessingHistoryEntry::timestamp() const
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(m_entry.m_timestamp).toLocalTime();
    return local.toString(QStringLiteral("yyyy-MM-dd, HH:mm")) + local.toString(QStringLiteral(":ss"));
}

bool TQmlBlessingHistoryEntry::blessingWasGained() const
{
    // Gained is whatever isn't one of these two losses, so a usage value added to the enum later
    // counts as gained until it is listed here.
    return m_entry.m_usage != EBlessingUsage::LOST_BY_DEATH
        && m_entry.m_usage != EBlessingUsage::USED_BY_SUBSEQUENT_BLESSING;
}

TQmlBlessingDialogData::TQmlBlessingDialogData(TBlessingDialogData data, bool isPremium, QObject* pParent)
    : QObject(pParent)
    , m_data(std::move(data))
    , m_isPremium(isPremium)
{
    // The loops read m_data because the parameter has been moved from. Each wrapper gets this
    // object as parent, which deletes it, so the lists can hold plain pointers.
    for (const TBlessingWithCharges& blessing : m_data.m_blessings)
        if (blessing.m_blessing != EBlessing::ADVENTURER)
            m_blessingsWithCharges.append(new TQmlBlessingWithCharges(blessing, this));
    for (const TBlessingHistoryEntry& entry : m_data.m_history)
        m_blessingHistory.append(new TQmlBlessingHistoryEntry(entry, this));
}

TQmlBlessingDialogData::~TQmlBlessingDialogData() = default;

void TQmlBlessingDialogData::setPremium(bool isPremium)
{
    // Without this check a repeated status would signal and make bindings read the promotion text
    // again for nothing.
    if (m_isPremium == isPremium)
        return;
    m_isPremium = isPremium;
    Q_EMIT premiumStatusChanged();
}

QString TQmlBlessingDialogData::promotionLossReductionText() const
{
    const char* id = m_isPremium
        ? (m_data.m_isPromoted ? "blessings_dialog_premium_promoted" : "blessings_dialog_premium_unpromoted")
        : (m_data.m_isPromoted ? "blessings_dialog_nopremium_promoted" : "blessings_dialog_nopremium_unpromoted");
    return qtTrId(id).arg(m_data.m_promotionLossReduction);
}

QStringList TQmlBlessingDialogData::deathPenaltyText() const
{
    // The line order is the display order: PvP, PvE, backpack and item figures come in each case,
    // then the lines that depend on a condition.
    QStringList lines;
    lines << figureLine("blessings_dialog_pvp_death_single_chance", "blessings_dialog_pvp_death_range_chance",
                        m_data.m_pvpDeathFirst, m_data.m_pvpDeathSecond);
    lines << qtTrId("blessings_dialog_pve_death").arg(m_data.m_pveDeath);
    lines << figureLine("blessings_dialog_backpack_loss", "blessings_dialog_backpack_loss_pvp_pve",
                        m_data.m_backpackLossFirst, m_data.m_backpackLossSecond);
    lines << figureLine("blessings_dialog_items_loss", "blessings_dialog_items_loss_pvp_pve", m_data.m_itemsLossFirst,
                        m_data.m_itemsLossSecond);
    // The report may list the adventurer blessing with 0 charges; it then adds no line.
    const bool hasAdventurersBlessing = std::any_of(
        m_data.m_blessings.begin(), m_data.m_blessings.end(), [](const TBlessingWithCharges& blessing) {
            return blessing.m_blessing == EBlessing::ADVENTURER && blessing.m_charges > 0;
        });
    if (hasAdventurersBlessing)
        lines << qtTrId("blessings_dialog_adventurers_blessing");
    // A skull changes the amulet's line and also adds its own below, so a character with both gets
    // two lines.
    if (m_data.m_hasAmuletOfLoss)
        lines << qtTrId(m_data.m_hasSkull ? "blessings_dialog_amulet_of_loss_disabled_by_skull"
                                          : "blessings_dialog_amulet_of_loss");
    if (m_data.m_hasSkull)
        lines << qtTrId("blessings_dialog_has_skull");
    return lines;
}

}  // namespace marok::game
