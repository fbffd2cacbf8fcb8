#include "animation/animator.h"

#include "shared/randomnumbergenerator.h"

namespace marok::animation {

namespace {

std::shared_ptr<::shared::TRandomNumberGenerator>& randomNumberGenerator()
{
    static std::shared_ptr<::shared::TRandomNumberGenerator> generator;
    return generator;
}

}  // namespace

std::shared_ptr<::shared::TRandomNumberGenerator> TAnimator::getRandomNumberGenerator()
{
    return randomNumberGenerator();
}

void TAnimator::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator)
{
    randomNumberGenerator() = std::move(pGenerator);
}

}  // namespace marok::animation
