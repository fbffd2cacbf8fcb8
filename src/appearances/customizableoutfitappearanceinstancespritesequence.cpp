/*
 * Builds, for one direction, the sprite info of each animation phase out of a base part and the
 * chosen addon parts. setPattern first asks for sprite infos kept under the same pattern and addon
 * arguments, and builds and keeps new ones only when there are none. The configuration is not
 * among those arguments, so setOutfitConfiguration has to drop the kept infos when a colour or an
 * addon changes. It must be called before setPattern, where makePart reads the colours.
 */
#include "appearances/customizableoutfitappearanceinstancespritesequence.h"

#include "shared/colors/colorpalette.h"
#include "sprites/appearanceinstancespriteinfos.h"

#include <algorithm>

namespace marok::appearances {

namespace {

constexpr quint32 FIRST_ADDON_ROW = 1;
constexpr quint32 SECOND_ADDON_ROW = 2;

// The byte of the reverse-addon flags that belongs to a direction (north, east, south, west).
bool reversesAddons(quint32 reverseAddonFlags, quint32 direction)
{
    // A flag value of 0x01000000 reverses the addons for south only: direction 2 shifts by 24 and
    // leaves 1, while the other three shifts leave a zero byte.
    constexpr int FLAG_SHIFT_BY_DIRECTION[] = {16, 0, 24, 8};
    // The range check comes first, as a direction of 4 or more would read past the table.
    return direction < 4 && ((reverseAddonFlags >> FLAG_SHIFT_BY_DIRECTION[direction]) & 0xFF) != 0;
}

}  // namespace

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setOutfitConfiguration(
    const TOutfitConfiguration& configuration)
{
    const TOutfitConfiguration& kept = m_configuration;
    // An equal configuration leaves the kept sprite infos in use. A field added to the
    // configuration that affects the picture must be compared here too, or the old sprites would
    // stay.
    if (kept.headColor != configuration.headColor || kept.torsoColor != configuration.torsoColor
        || kept.legsColor != configuration.legsColor || kept.feetColor != configuration.feetColor
        || kept.firstAddon != configuration.firstAddon || kept.secondAddon != configuration.secondAddon)
        forgetKeptSpriteInfos();
    m_configuration = configuration;
}

TAppearanceInstanceSpriteInfoPointer TCustomizableOutfitAppearanceInstanceSpriteSequence::makePart(
    const TAppearancePattern& pattern, int phase, const QRect& boundingBox) const
{
    const TSpriteInfo& layout = *m_pLayout;
    auto pSprite = layout.getSprite(pattern, 0, phase);
    // Without a second layer there is no mask to colour by, so the sprite is used as it is and the
    // four colours have no effect.
    if (layout.m_layers < 2)
        return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(std::move(pSprite), boundingBox);
    const TOutfitColours colours{shared::outfitColorFromIndex(m_configuration.headColor),
                                 shared::outfitColorFromIndex(m_configuration.torsoColor),
                                 shared::outfitColorFromIndex(m_configuration.legsColor),
                                 shared::outfitColorFromIndex(m_configuration.feetColor)};
    // Layer 0 is the sprite itself and layer 1 its colour mask, both of the same pattern and
    // phase.
    return std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(
        std::move(pSprite), layout.getSprite(pattern, 1, phase), colours, boundingBox);
}

void TCustomizableOutfitAppearanceInstanceSpriteSequence::setPattern(const TAppearancePattern& pattern,
                                                                     const TAnimationInfo& animationInfo,
                                                                     quint32 reverseAddonFlags,
                                                                     bool honourReverseAddons)
{
    // Kept sprite infos spare the building, but the animation still starts at the time given in
    // this call.
    if (takeKeptSpriteInfos(pattern, reverseAddonFlags, honourReverseAddons)) {
        startAnimation(animationInfo.m_startTime);
        return;
    }
    m_spriteInfos.clear();
    const TSpriteInfo& layout = *m_pLayout;
    const qint64 perPhase = layout.getSpritesPerPhase();
    // 48 sprites at 24 per phase make 2 phases. A layout with no sprites per phase gets none,
    // which also avoids a division by zero.
    const qint64 phaseCount = perPhase > 0 ? qint64(layout.m_sprites.size()) / perPhase : 0;
    const QRect boundingBox = layout.getBoundingBox(pattern);
    const bool reverse = honourReverseAddons && reversesAddons(reverseAddonFlags, pattern.x);

    std::vector<quint32> addonRows;
    // Row 0 is not an addon row, so a pattern height of 2 has room for the first addon only and
    // the second needs a height of 3.
    if (m_configuration.firstAddon && layout.m_patternHeight > 1)
        addonRows.push_back(FIRST_ADDON_ROW);
    if (m_configuration.secondAddon && layout.m_patternHeight > 2)
        addonRows.push_back(SECOND_ADDON_ROW);
    // Matters only with both addons chosen: rows 1, 2 become 2, 1. The base part is not in this
    // list and stays first.
    if (reverse)
        std::reverse(addonRows.begin(), addonRows.end());

    for (qint64 phase = 0; phase < phaseCount; ++phase) {
        TLayeredAppearanceInstanceSpriteInfo::TLayers parts;
        parts.push_back(makePart({pattern.x, pattern.y, pattern.z}, int(phase), boundingBox));
        // An addon part differs from the base part only in its row; direction, depth, phase and
        // bounding box are shared.
        for (const quint32 row : addonRows)
            parts.push_back(makePart({pattern.x, row, pattern.z}, int(phase), boundingBox));
        // A single part needs no layered wrapper and is stored directly.
        if (parts.size() == 1)
            m_spriteInfos.push_back(std::move(parts.front()));
        else
            m_spriteInfos.push_back(
                std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::move(parts), boundingBox));
    }
    // Kept under the same three values that the lookup at the top asks for; the two calls must
    // stay in step.
    keepSpriteInfos(pattern, reverseAddonFlags, honourReverseAddons);
    startAnimation(animationInfo.m_startTime);
}

}  // namespace marok::appearances
