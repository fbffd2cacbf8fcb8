#include "shared/randomnumbergenerator.h"

#include <cmath>

namespace shared {

namespace {

// Reported in release builds too: a reversed range is a caller's bug that no draw can answer.
void checkOrder(bool ordered)
{
    if (!ordered)
        qt_assert_x("src/shared/randomnumbergenerator", "Min <= Max", __FILE__, __LINE__);
}

}  // namespace

TRandomNumberGenerator::TRandomNumberGenerator()
{
    std::random_device device;
    m_engine.seed(device());
}

namespace {

std::shared_ptr<TRandomNumberGenerator>& installedGenerator()
{
    static std::shared_ptr<TRandomNumberGenerator> generator;
    return generator;
}

}  // namespace

std::shared_ptr<TRandomNumberGenerator> TRandomNumberGenerator::instance()
{
    std::shared_ptr<TRandomNumberGenerator>& generator = installedGenerator();
    if (!generator)
        generator = std::make_shared<TRandomNumberGenerator>();
    return generator;
}

void TRandomNumberGenerator::replaceInstance(std::shared_ptr<TRandomNumberGenerator> pGenerator)
{
    installedGenerator() = std::move(pGenerator);
}

template <typename T>
T TRandomNumberGenerator::uniformInteger(T minimum, T maximum)
{
    checkOrder(minimum <= maximum);
    return std::uniform_int_distribution<T>(minimum, maximum)(m_engine);
}

int TRandomNumberGenerator::getRandomNumber(int minimum, int maximum)
{
    return uniformInteger(minimum, maximum);
}

qint64 TRandomNumberGenerator::getRandomNumber(qint64 minimum, qint64 maximum)
{
    return uniformInteger(minimum, maximum);
}

quint32 TRandomNumberGenerator::getRandomNumber(quint32 minimum, quint32 maximum)
{
    return uniformInteger(minimum, maximum);
}

quint64 TRandomNumberGenerator::getRandomNumber(quint64 minimum, quint64 maximum)
{
    return uniformInteger(minimum, maximum);
}

float TRandomNumberGenerator::getRandomNumber(float minimum, float maximum)
{
    checkOrder(minimum <= maximum);
    return floatInRange(std::generate_canonical<float, 24>(m_engine), minimum, maximum);
}

float floatInRange(float canonical, float minimum, float maximum)
{
    // Some standard libraries round the canonical draw up to 1 now and then.
    if (canonical >= 1.0f)
        canonical = std::nextafter(1.0f, 0.0f);
    const float value = minimum + canonical * (maximum - minimum);
    // The sum rounds a draw just below 1 onto the maximum itself wherever the range's floats lie
    // further apart than the draw's own steps, as between 1 and 2.
    return value < maximum || minimum == maximum ? value : std::nextafter(maximum, minimum);
}

}  // namespace shared
