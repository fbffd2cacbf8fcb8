#pragma once

#include "appearances/worldmapappearanceinstance.h"

#include <memory>

namespace marok::creatures {
class TCreature;
}

namespace marok::appearances {

// What stands for a creature in a map field's stack. It holds the creature weakly: a creature
// that is gone leaves its placeholder without one.
class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    explicit TCreaturePlaceholderAppearanceInstance(std::weak_ptr<marok::creatures::TCreature> pCreature);
    ~TCreaturePlaceholderAppearanceInstance() override;

    bool isCreature() const override { return true; }
    // Empty when the creature no longer exists.
    virtual std::shared_ptr<marok::creatures::TCreature> getCreature() const;

private:
    std::weak_ptr<marok::creatures::TCreature> m_pCreature;
};

}  // namespace marok::appearances
