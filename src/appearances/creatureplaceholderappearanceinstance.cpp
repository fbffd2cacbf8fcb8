#include "appearances/creatureplaceholderappearanceinstance.h"

namespace marok::appearances {

namespace {

constexpr TAppearanceType::ID PLACEHOLDER_TYPE_ID = 99;

// One type for every placeholder: it draws nothing of its own.
const TAppearanceType& placeholderAppearanceType()
{
    static const TAppearanceType type = [] {
        TAppearanceType placeholder;
        placeholder.m_id = PLACEHOLDER_TYPE_ID;
        placeholder.m_category = APPEARANCE_CATEGORY_OUTFITS;
        placeholder.setFrameGroup(FRAME_GROUP_OBJECT_INITIAL, TSpriteInfo());
        return placeholder;
    }();
    return type;
}

}  // namespace

TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(
    std::weak_ptr<marok::creatures::TCreature> pCreature)
    : TWorldMapAppearanceInstance(placeholderAppearanceType(), TAnimationInfo{})
    , m_pCreature(std::move(pCreature))
{
}

TCreaturePlaceholderAppearanceInstance::~TCreaturePlaceholderAppearanceInstance() = default;

std::shared_ptr<marok::creatures::TCreature> TCreaturePlaceholderAppearanceInstance::getCreature() const
{
    return m_pCreature.lock();
}

}  // namespace marok::appearances
