#pragma once

#include "appearances/appearancetype.h"

#include <QtGlobal>

namespace marok::appearances {

// One drawable occurrence of an appearance type. The type is not owned: it lives as long as
// the appearances manager that loaded it.
class TAppearanceInstance
{
public:
    explicit TAppearanceInstance(const TAppearanceType& appearanceType)
        : m_pAppearanceType(&appearanceType)
    {
    }
    virtual ~TAppearanceInstance() = default;

    virtual const TAppearanceType& getAppearanceType() const { return *m_pAppearanceType; }
    // True when what is drawn changed.
    virtual bool updateAnimation(quint64 now)
    {
        Q_UNUSED(now);
        return false;
    }
    // Sub-field units; the owner of the field stack sets it.
    virtual quint8 getElevation() const { return m_elevation; }
    virtual void setElevation(quint8 elevation) { m_elevation = elevation; }
    virtual bool isCreature() const { return false; }

private:
    const TAppearanceType* m_pAppearanceType;
    quint8 m_elevation = 0;
};

}  // namespace marok::appearances
