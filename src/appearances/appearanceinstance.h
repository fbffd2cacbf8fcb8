#pragma once

#include "appearances/appearancetype.h"

namespace marok::appearances {

// One drawable occurrence of an appearance type. The type is not owned: it lives as long as
// the appearances manager that loaded it.
class TAppearanceInstance
{
public:
    explicit TAppearanceInstance(const TAppearanceType& appearanceType) : m_pAppearanceType(&appearanceType) {}
    virtual ~TAppearanceInstance() = default;

    virtual const TAppearanceType& getAppearanceType() const { return *m_pAppearanceType; }

private:
    const TAppearanceType* m_pAppearanceType;
};

}  // namespace marok::appearances
