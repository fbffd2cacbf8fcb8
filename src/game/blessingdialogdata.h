#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::game {

// One bit per blessing, numbered as on the wire.
enum class EBlessing : quint32 {
    ADVENTURER = 1,
    TWIST_OF_FATE = 2,
    WISDOM_OF_SOLITUDE = 4,
    SPARK_OF_PHOENIX = 8,
    FIRE_OF_SUNS = 16,
    SPIRITUAL_SHIELDING = 32,
    EMBRACE_OF_MAROK = 64,
    HEART_OF_THE_MOUNTAIN = 128,
    BLOOD_OF_THE_MOUNTAIN = 256,
};

// How a blessing was gained or lost, numbered as on the wire.
enum class EBlessingUsage : quint8 {
    LOST_BY_DEATH = 0,
    GIVEN_BY_NPC = 1,
    GIVEN_BY_CHARM = 2,
    GIVEN_BY_STORE = 3,
    GIVEN_BY_COMPENSATION = 4,
    USED_BY_SUBSEQUENT_BLESSING = 5,
    GIVEN_BY_SUBSEQUENT_BLESSING_REFUND = 6,
};

// Throw std::invalid_argument "Invalid enum value" / "invalid enum value" for other values.
EBlessing toBlessing(quint32 value);
EBlessingUsage toBlessingUsage(int value);

QString translatedBlessingName(EBlessing blessing);
// The image index of the blessing in the "blessings-icons" provider.
int blessingIconIndex(EBlessing blessing);

struct TBlessingWithCharges
{
    EBlessing m_blessing = EBlessing::ADVENTURER;
    quint8 m_charges = 0;
    quint8 m_chargesFromStore = 0;
};

struct TBlessingHistoryEntry
{
    quint32 m_timestamp = 0;
    EBlessingUsage m_usage = EBlessingUsage::LOST_BY_DEATH;
    QString m_description;
};

// What the blessings dialog shows, as the server sent it.
struct TBlessingDialogData
{
    std::vector<TBlessingWithCharges> m_blessings;
    std::vector<TBlessingHistoryEntry> m_history;
    quint8 m_promotionLossReduction = 0;
    quint8 m_pvpDeathFirst = 0;
    quint8 m_pvpDeathSecond = 0;
    quint8 m_pveDeath = 0;
    quint8 m_backpackLossFirst = 0;
    quint8 m_itemsLossFirst = 0;
    quint8 m_backpackLossSecond = 0;
    quint8 m_itemsLossSecond = 0;
    bool m_isPromoted = false;
    bool m_hasSkull = false;
    bool m_hasAmuletOfLoss = false;
};

}  // namespace marok::game
