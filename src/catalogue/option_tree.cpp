/*
 * Answers queries with visitors that steer the tree's walk; passing a node skips all that is below
 * it.
 */
#include "catalogue/option_tree.h"

#include <algorithm>

namespace mirelta {

bool OptionTree::HasLevel(Group group) const
{
    return std::ranges::count(_levels, group) > 0;
}

QStringList OptionTree::Entries(Group level, const Choices& choices,
                                std::span<const Group> firstOnly) const
{
    QStringList values;
    _walk([&](const Node& node) {
        if (node.group == level)
            values.append(node.value);
        // A choice already made on the asked level filters nothing there, and repeated values are
        // listed repeatedly.
        if (node.group == level || node.value != choices[node.group].value)
            return Step::Pass;
        return std::ranges::count(firstOnly, node.group) > 0 ? Step::EnterAndLeaveSiblings
                                                             : Step::Enter;
    });
    return values;
}

void OptionTree::FindEnd(const Choices& choices,
                         const std::function<bool(const Node&)>& accept) const
{
    _walk([&](const Node& node) {
        if (node.value != choices[node.group].value)
            return Step::Pass;
        // After a refusal the walk goes on, so a later path with the same values still gets its
        // turn.
        return node.endsPath && accept(node) ? Step::Stop : Step::Enter;
    });
}

} // namespace mirelta
