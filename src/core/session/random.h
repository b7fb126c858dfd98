#pragma once

// The generators' random source: uniform values in [0, 1) with 24 bits of fraction. The program
// seeds it from the time of day at the start of every run; a test fixes the seed instead.

#include <QtGlobal>

#include <optional>
#include <random>

namespace tavro {

class RandomSource
{
public:
    // From now on every run is seeded with this value instead of the time of day.
    void fixSeed(quint32 seed) { m_fixedSeed = seed; }
    // Seeds from the seconds since midnight (with their fraction), or with the fixed seed.
    void seedFromTime();
    // One value r in [0, 1), a multiple of 2^-24.
    double next();
    // Int(n * r + 1): 1..n for n >= 1, and 1 for n = 0.
    int RndInt(int n);
    // How many values have been drawn since the last seeding.
    qint64 draws() const { return m_draws; }

private:
    std::mt19937 m_gen;
    std::optional<quint32> m_fixedSeed;
    qint64 m_draws = 0;
};

} // namespace tavro
