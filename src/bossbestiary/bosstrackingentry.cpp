/*
 * Gives a tracker entry value semantics although it owns its outfit model through a unique_ptr:
 * copying builds a separate model and fills it from the other one, moving hands over the pointer.
 * The special members are defined here because unique_ptr needs the complete model type to destroy
 * it, and the header only forward-declares that type. A moved-from entry has no model, so it must
 * not be copied from or compared until it is assigned to again.
 */
#include "bossbestiary/bosstrackingentry.h"

#include "appearances/outfitcolorqmltype.h"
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
    // A moved-from entry gets a new model here. An existing one is kept and refilled, so pointers
    // handed out by getOutfit stay valid.
    if (!m_pOutfit)
        m_pOutfit = std::make_unique<marok::gamewindow::TOutfitQmlModel>();
    m_pOutfit->copyFrom(*other.m_pOutfit);
    m_value = other.m_value;
    return *this;
}

TBossTrackingEntry::TBossTrackingEntry(TBossTrackingEntry&& other) noexcept = default;
TBossTrackingEntry& TBossTrackingEntry::operator=(TBossTrackingEntry&& other) noexcept = default;

TBossTrackingEntry::~TBossTrackingEntry() = default;

bool TBossTrackingEntry::operator==(const TBossTrackingEntry& other) const
{
    // The models are compared by content, since their pointers differ even between an entry and
    // its copy.
    const auto& outfit = *m_pOutfit;
    const auto& otherOutfit = *other.m_pOutfit;
    return m_raceId == other.m_raceId && m_name == other.m_name && m_value == other.m_value
        && outfit.getOutfitID() == otherOutfit.getOutfitID() && outfit.isObjectOutfit() == otherOutfit.isObjectOutfit()
        && outfit.getFirstAddOn() == otherOutfit.getFirstAddOn()
        && outfit.getSecondAddOn() == otherOutfit.getSecondAddOn()
        && outfit.getColors().getHead() == otherOutfit.getColors().getHead()
        && outfit.getColors().getTorso() == otherOutfit.getColors().getTorso()
        && outfit.getColors().getLegs() == otherOutfit.getColors().getLegs()
        && outfit.getColors().getDetail() == otherOutfit.getColors().getDetail();
}

}  // namespace marok::bossbestiary
