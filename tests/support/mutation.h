#pragma once

#include <QByteArray>
#include <QRandomGenerator>

namespace mirelta::test {

/// How often a random test goes round: `usually`, unless MIRELTA_FUZZ_ROUNDS asks for a long run.
int Rounds(int usually);
/// Always the same, unless MIRELTA_FUZZ_SEED asks for another.
QRandomGenerator SeededRandom();

/// With a few random changes. Half of them keep XML well-formed, so that they get past the parser.
QByteArray Mutated(QByteArray text, QRandomGenerator& random);

} // namespace mirelta::test
