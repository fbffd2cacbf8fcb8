/*
 * Picks the picture of a stack from its count: the constructor sorts the count into one of eight
 * size classes and sets the pattern cell of that class.
 */
#include "appearances/cumulativeobjectappearanceinstance.h"

namespace marok::appearances {

namespace {

quint32 stackSizeClass(quint8 count)
{
    if (count <= 1)
        return 0;
    // Counts 2, 3 and 4 have a class each (1, 2 and 3); from 5 on, a class covers a range.
    if (count <= 4)
        return count - 1u;
    if (count <= 9)
        return 4;
    if (count <= 24)
        return 5;
    if (count <= 49)
        return 6;
    return 7;
}

}  // namespace

TCumulativeObjectAppearanceInstance::TCumulativeObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                         quint8 count,
                                                                         const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_count(count)
{
    // A count of zero sets no pattern here.
    if (m_count != 0)
        setPattern(getCountPattern());
}

TCumulativeObjectAppearanceInstance::~TCumulativeObjectAppearanceInstance() = default;

TAppearancePattern TCumulativeObjectAppearanceInstance::getCountPattern() const
{
    const TSpriteInfo& layout = getSpriteSequence().getLayout();
    if (layout.m_patternWidth <= 1 && layout.m_patternHeight <= 1 && layout.m_patternDepth <= 1)
        return {};
    const quint32 sizeClass = stackSizeClass(m_count);
    // The classes fill a grid four cells wide, row by row: a count of 30 is class 6 and gives
    // column 2, row 1.
    return {sizeClass % 4, sizeClass / 4, 0};
}

}  // namespace marok::appearances
