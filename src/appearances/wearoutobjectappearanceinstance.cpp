/*
 * Builds an object instance with a charge count and an unused flag, and turns the two into the
 * text for its charges.
 */
#include "appearances/wearoutobjectappearanceinstance.h"

#include "shared/text/numbertext.h"

namespace marok::appearances {

TWearoutObjectAppearanceInstance::TWearoutObjectAppearanceInstance(const TAppearanceType& appearanceType,
                                                                   quint32 charges, bool unused,
                                                                   const TAnimationInfo& animationInfo)
    : TObjectAppearanceInstance(appearanceType, animationInfo)
    , m_charges(charges)
    , m_unused(unused)
{
}

TWearoutObjectAppearanceInstance::~TWearoutObjectAppearanceInstance() = default;

QString TWearoutObjectAppearanceInstance::getCountMultiString(bool showWhenUnused) const
{
    if (m_unused && !showWhenUnused)
        return {};
    // Both forms go into one text, the longer first. For 999 charges the short form is "999"; from
    // 1000 on it is ">999", which keeps it at four characters at most.
    return uihelpers::multiLengthText({shared::formatNumberWithThousandSeparators(m_charges),
                                       m_charges < 1000 ? QString::number(m_charges) : QStringLiteral(">999")});
}

}  // namespace marok::appearances
