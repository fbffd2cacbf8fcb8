#pragma once

#include <QtGlobal>

#include <memory>
#include <random>

namespace shared {

// The process-wide source of non-cryptographic random numbers (animation timing, sound
// scheduling, random picks); keys and nonces come from the crypto helpers instead. Used on the
// GUI thread only: the engine state is not guarded.
//
// Every draw takes inclusive bounds (the float draw excludes its maximum); a minimum above the
// maximum is a programming error that stops the process with the assertion "Min <= Max".
class TRandomNumberGenerator
{
public:
    // The engine starts from its default seed and is reseeded once from the system's random
    // device.
    TRandomNumberGenerator();
    virtual ~TRandomNumberGenerator() = default;

    // The process-wide generator, made on first use.
    static std::shared_ptr<TRandomNumberGenerator> instance();
    // Puts another generator in its place, so that tests can fix the draws; null brings back
    // a seeded one.
    static void replaceInstance(std::shared_ptr<TRandomNumberGenerator> pGenerator);

    virtual int getRandomNumber(int minimum, int maximum);
    virtual qint64 getRandomNumber(qint64 minimum, qint64 maximum);
    virtual quint32 getRandomNumber(quint32 minimum, quint32 maximum);
    virtual quint64 getRandomNumber(quint64 minimum, quint64 maximum);
    // Uniform in [minimum, maximum).
    virtual float getRandomNumber(float minimum, float maximum);

private:
    template <typename T>
    T uniformInteger(T minimum, T maximum);

    std::mt19937 m_engine;
};

// A canonical draw in [0, 1] carried onto [minimum, maximum): the float draw's arithmetic, on its
// own so that the draws next to 1 can be tried.
float floatInRange(float canonical, float minimum, float maximum);

}  // namespace shared
