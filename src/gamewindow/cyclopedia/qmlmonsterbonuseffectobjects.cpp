/*
 * Builds the charm and creature entries that QML lists, and works out a charm's image address and
 * price text from its record when they are read.
 */
#include "gamewindow/cyclopedia/qmlmonsterbonuseffectobjects.h"

#include "appearances/outfitappearanceinstance.h"
#include "shared/images/imageurls.h"
#include "shared/text/multilengthnumbertext.h"

#include <algorithm>

namespace marok::gamewindow {

TQmlMonsterBonusEffect::TQmlMonsterBonusEffect(
    const marok::cyclopedia::TMonsterBonusEffectData& effect, bool notEnoughResource,
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> pAssignedLook, QObject* pParent)
    : TQmlCreatureLook(std::move(pAssignedLook), pParent)
    , m_effect(effect)
    , m_notEnoughResource(notEnoughResource)
{
}

TQmlMonsterBonusEffect::~TQmlMonsterBonusEffect() = default;

QString TQmlMonsterBonusEffect::imageSource() const
{
    return marok::shared::monsterBonusEffectImageUrl(m_effect.id);
}

QString TQmlMonsterBonusEffect::resourceCostString() const
{
    // An unlocked charm shows its value, a locked one its cost. The value is signed, so it is
    // raised to at least 0 first: -1 converted straight to quint32 would read 4294967295.
    const quint32 cost = m_effect.unlocked ? quint32(std::max(0, m_effect.value)) : quint32(m_effect.cost);
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(cost);
}

TQmlMonsterInfo::TQmlMonsterInfo(int raceId, QString name, QObject* pParent)
    : QObject(pParent)
    , m_raceId(raceId)
    , m_name(std::move(name))
{
}

TQmlMonsterInfo::~TQmlMonsterInfo() = default;

}  // namespace marok::gamewindow
