#pragma once

#include "appearances/objectappearanceinstance.h"

#include <QString>

namespace marok::appearances {

// An object that wears out with use: its charges are shown under its picture.
class TWearoutObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TWearoutObjectAppearanceInstance(const TAppearanceType& appearanceType, quint32 charges, bool unused,
                                     const TAnimationInfo& animationInfo);
    ~TWearoutObjectAppearanceInstance() override;

    quint32 getCharges() const { return m_charges; }
    bool isUnused() const { return m_unused; }
    // The grouped charges, then the plain number (">999" from 1,000 on), as a multi-length
    // text; empty for an unused object unless the caller shows unused ones.
    QString getCountMultiString(bool showWhenUnused) const;

private:
    quint32 m_charges;
    bool m_unused;
};

}  // namespace marok::appearances
