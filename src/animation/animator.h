#pragma once

#include <memory>

namespace shared {
class TRandomNumberGenerator;
}

namespace marok::animation {

// Steps one drawn instance through the phases of its sprite animation. So far only the
// source of random start phases exists, which the game client sets once at start-up.
class TAnimator
{
public:
    // Empty until the game client sets the process-wide generator.
    static std::shared_ptr<::shared::TRandomNumberGenerator> getRandomNumberGenerator();
    static void setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator);
};

}  // namespace marok::animation
