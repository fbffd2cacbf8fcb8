#pragma once

#include "appearances/objectappearanceinstance.h"

namespace marok::appearances {

// A stack of like objects; its picture grows with the stack size.
class TCumulativeObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TCumulativeObjectAppearanceInstance(const TAppearanceType& appearanceType, quint8 count,
                                        const TAnimationInfo& animationInfo);
    ~TCumulativeObjectAppearanceInstance() override;

    quint8 getCount() const { return m_count; }
    // The picture of the stack-size class of the count, (0, 0, 0) for a type with one picture.
    TAppearancePattern getCountPattern() const;

private:
    quint8 m_count;
};

}  // namespace marok::appearances
