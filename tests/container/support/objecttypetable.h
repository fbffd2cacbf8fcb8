#pragma once

#include "appearances/appearancesmanager.h"

#include <map>

namespace marok::test::container {

// Object types made by hand, by id; an unknown id throws as the real manager does.
class TObjectTypeTable : public marok::appearances::TAppearancesManager
{
public:
    // A type without sprites, to be given its flags by the caller.
    marok::appearances::TAppearanceType& add(quint16 id);

    const marok::appearances::TAppearanceType& getAppearanceType(
        int category, const marok::appearances::TAppearanceType::ID& id) const override;
    bool hasAppearanceType(int category, const marok::appearances::TAppearanceType::ID& id) const override;

private:
    std::map<quint16, marok::appearances::TAppearanceType> m_types;
};

}  // namespace marok::test::container
