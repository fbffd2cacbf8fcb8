/*
 * Draws a socket together with up to two contents, reusing the object instance for its own sprite
 * and animation. The contents are shared pointers that may be null, so they are tested before use.
 * appendDrawInfos gives both contents one common displacement, taken from getContentsDisplacement,
 * and tells them apart by layer.
 */
#include "appearances/showoffsocketappearanceinstance.h"

#include "appearances/outfitappearanceinstance.h"

namespace marok::appearances {

namespace {

constexpr quint8 SECOND_CONTENT_LAYER = 1;
constexpr quint8 FIRST_CONTENT_LAYER = 2;

// Contents are outfits, which stand still on a socket.
const TAppearanceInstanceSpriteInfoPointer& idleSpriteInfo(const TAppearanceInstance& content)
{
    // The pointer form of dynamic_cast yields null for any other kind of content, which then shows
    // its current sprite.
    if (const auto* pOutfit = dynamic_cast<const TOutfitAppearanceInstance*>(&content))
        return pOutfit->getIdleSpriteInfo();
    return content.getCurrentSpriteInfo();
}

}  // namespace

TShowOffSocketAppearanceInstance::TShowOffSocketAppearanceInstance(const TAppearanceType& appearanceType,
                                                                   bool showsOwnSprite,
                                                                   std::shared_ptr<TAppearanceInstance> pFirstContent,
                                                                   std::shared_ptr<TAppearanceInstance> pSecondContent)
    : TObjectAppearanceInstance(appearanceType, TAnimationInfo{})
    , m_showsOwnSprite(showsOwnSprite)
    , m_pFirstContent(std::move(pFirstContent))
    , m_pSecondContent(std::move(pSecondContent))
{
    setDrawsOtherSprites();
}

TShowOffSocketAppearanceInstance::~TShowOffSocketAppearanceInstance() = default;

bool TShowOffSocketAppearanceInstance::updateAnimation(quint64 now)
{
    bool changed = TObjectAppearanceInstance::updateAnimation(now);
    // A content receives this time only if nothing before it reported a change; otherwise its turn
    // comes in a later call.
    if (!changed && m_pFirstContent)
        changed = m_pFirstContent->updateAnimation(now);
    if (!changed && m_pSecondContent)
        changed = m_pSecondContent->updateAnimation(now);
    return changed;
}

worldmap::TWorldMapSubfieldExtent TShowOffSocketAppearanceInstance::getContentsDisplacement() const
{
    // The first content decides whether there is a displacement at all; without it the result is
    // the default extent, even when a second content is set.
    if (!m_pFirstContent)
        return {};
    // When both are present the second content's displacement serves for both, which keeps them
    // aligned with each other.
    const auto displacement = (m_pSecondContent ? m_pSecondContent : m_pFirstContent)->getDisplacement();
    return {displacement.x, displacement.y, getElevation()};
}

void TShowOffSocketAppearanceInstance::appendDrawInfos(const worldmap::TWorldMapCoordinate& coordinate,
                                                       std::vector<TAppearanceInstanceDrawInfo>& drawInfos) const
{
    int lift = 0;
    if (m_showsOwnSprite) {
        // The reference from emplace_back is used only within this statement, because the later
        // push_back calls may reallocate the vector.
        fillOwnDrawInfo(coordinate, drawInfos.emplace_back());
        lift = getAppearanceType().m_elevation;
    }
    const auto contents = getContentsDisplacement();
    // The lift applies to x and y only and stays 0 when the own sprite is hidden. With an
    // elevation of 8 and a contents displacement of (2, 3), the contents are drawn at (10, 11).
    const worldmap::TWorldMapSubfieldExtent displacement(lift + contents.x, lift + contents.y, contents.z);
    const auto appendContent = [&](const TAppearanceInstance& content, quint8 layer) {
        // The record names the socket's appearance type, not the content's; only the sprite comes
        // from the content.
        drawInfos.push_back(
            {&getAppearanceType(), idleSpriteInfo(content), coordinate, displacement, {}, layer, false});
    };
    if (m_pSecondContent)
        appendContent(*m_pSecondContent, SECOND_CONTENT_LAYER);
    if (m_pFirstContent)
        appendContent(*m_pFirstContent, FIRST_CONTENT_LAYER);
}

}  // namespace marok::appearances
