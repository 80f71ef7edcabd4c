#pragma once

#include <QByteArray>
#include <QList>

#include <random>

// A seeded mutator for the readers of outside input: each case starts from a valid sample and
// changes it the way damaged files and hostile peers do (flipped bits, cut or repeated pieces,
// boundary numbers, tokens of the format in odd places). The same seed gives the same cases, so a
// crash found once can be replayed and turned into a table row.
class FuzzMutator
{
public:
    explicit FuzzMutator(quint32 seed = seedFromEnvironment());

    // How many cases each reader gets: DORVU_FUZZ_ITERATIONS when set (the long runs of bench/),
    // else `standard` (the short run every test build makes).
    static int iterations(int standard);
    static quint32 seedFromEnvironment();

    // One to four changes applied to `sample`; `tokens` are pieces of the format worth inserting.
    QByteArray mutate(const QByteArray &sample, const QList<QByteArray> &tokens = {});
    // A sample picked from `samples`, mutated; now and then two samples spliced first.
    QByteArray next(const QList<QByteArray> &samples, const QList<QByteArray> &tokens = {});

    int below(int bound);
    quint32 seed() const { return m_seed; }

private:
    quint32 m_seed;
    std::mt19937 m_random;
};
