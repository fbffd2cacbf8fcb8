#include "bossbestiary/bosstrackingentry.h"

#include "appearances/outfitqmlmodel.h"

namespace marok::bossbestiary {

TBossTrackingEntry::TBossTrackingEntry()
    : m_pOutfit(std::make_unique<marok::gamewindow::TOutfitQmlModel>())
{
}

TBossTrackingEntry::TBossTrackingEntry(quint16 raceId, const QString& name, quint32 value)
    : m_raceId(raceId)
    , m_name(name)
    , m_pOutfit(std::make_unique<marok::gamewindow::TOutfitQmlModel>())
    , m_value(value)
{
}

TBossTrackingEntry::TBossTrackingEntry(const TBossTrackingEntry& other)
    : m_raceId(other.m_raceId)
    , m_name(other.m_name)
    , m_pOutfit(std::make_unique<marok::gamewindow::TOutfitQmlModel>())
    , m_value(other.m_value)
{
    m_pOutfit->copyFrom(*other.m_pOutfit);
}

TBossTrackingEntry& TBossTrackingEntry::operator=(const TBossTrackingEntry& other)
{
    if (&other == this)
        return *this;
    m_raceId = other.m_raceId;
    m_name = other.m_name;
    m_pOutfit->copyFrom(*other.m_pOutfit);
    m_value = other.m_value;
    return *this;
}

TBossTrackingEntry::~TBossTrackingEntry() = default;

}  // namespace marok::bossbestiary
