/*
 * Draws uniform numbers from a Mersenne Twister; seeding also restarts the draw count.
 */
#include "session/random.h"

#include <QTime>

#include <cmath>

namespace tavro {

void RandomSource::seedFromTime()
{
    if (m_fixedSeed) {
        m_gen.seed(*m_fixedSeed);
    } else {
        const double seconds = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        m_gen.seed(quint32(std::llround(seconds * 1000.0)));
    }
    m_draws = 0;
}

double RandomSource::next()
{
    ++m_draws;
    // Dropping the low 8 of 32 bits leaves 0..2^24-1, so the quotient stays below 1.
    return double(m_gen() >> 8) / double(1 << 24);
}

int RandomSource::RndInt(int n)
{
    return int(std::floor(double(n) * next() + 1.0));
}

} // namespace tavro
