/*
 * Makes random but repeatable damage to a text, to test how its readers bear it. A caller takes
 * one generator from `SeededRandom` and hands it to each call of `Mutated`, which advances it, so
 * the same seed and the same order of calls give the same texts.
 */
#include "support/mutation.h"

#include <QByteArrayList>

namespace mirelta::test {

int Rounds(int usually)
{
    // A variable that is unset or no number reads as 0, which leaves `usually` in force.
    const int asked = qEnvironmentVariableIntValue("MIRELTA_FUZZ_ROUNDS");
    return asked > 0 ? asked : usually;
}

QRandomGenerator SeededRandom()
{
    return {static_cast<quint32>(qEnvironmentVariableIntValue("MIRELTA_FUZZ_SEED"))};
}

QByteArray Mutated(QByteArray text, QRandomGenerator& random)
{
    const QByteArrayList words{"",
                               "NOK",
                               "-1e400",
                               "nan",
                               "q:",
                               ":",
                               "&#0;",
                               "&#10;",
                               "\xFF",
                               "xmlns",
                               "s:anyType",
                               "<Fault/>",
                               "<![CDATA[<]]>",
                               QByteArray(3000, '9')};
    // One to three changes, since the upper bound is exclusive. A removal can empty the text, and
    // then there is no position left to choose.
    for (int changes = random.bounded(1, 4); changes > 0 && !text.isEmpty(); --changes) {
        const qsizetype at = random.bounded(text.size());
        const QByteArray& word = words[random.bounded(words.size())];
        const auto replaceBetween = [&](char open, char close) {
            // `indexOf` gives -1 for no match, so `from` is 0 exactly when `open` is absent. In
            // `<a>x</a>` with `at` 0, `from` is 3 and `to` is 4, and only the x is replaced.
            const qsizetype from = text.indexOf(open, at) + 1;
            if (const qsizetype to = text.indexOf(close, from); from > 0 && to >= 0)
                text.replace(from, to - from, word);
        };
        switch (random.bounded(6)) {
        case 0:
            text[at] = static_cast<char>(random.bounded(256));
            break;
        case 1:
            text.remove(at, random.bounded(200));
            break;
        case 2:
            text.insert(random.bounded(text.size()), text.mid(at, 80));
            break;
        case 3:
            replaceBetween('\'', '\'');
            break;
        // Both 4 and 5 come here, so text between tags is chosen twice as often as a value in
        // quotes.
        default:
            replaceBetween('>', '<');
        }
    }
    return text;
}

} // namespace mirelta::test
