#pragma once

#include "catalogue/nodes.h"

#include <functional>
#include <span>

namespace mirelta {

/// The one walk down a tree of option nodes, whatever its levels are. Values are compared exactly,
/// and nodes visited depth first in document order.
class OptionTree {
public:
    /// A node as the walk sees it.
    struct Node {
        Group group;
        QString value;
        QString id;
        /// The product list of the nearest node on the path that has one.
        const std::vector<clsProduct>* products = nullptr;
        bool endsPath = false;
    };

    /// A tree without levels.
    OptionTree() = default;

    /// A view of `top`, which must outlive it, and of the kinds `Below` it from the top down.
    template <class Top, class... Below>
    static OptionTree Over(const std::vector<Top>& top)
    {
        OptionTree tree;
        tree._levels = {Top::GROUP, Below::GROUP...};
        tree._walk = [&top](const Visitor& visit) {
            return Walk<Top, Below...>(top, nullptr, visit);
        };
        return tree;
    }

    const std::vector<Group>& Levels() const { return _levels; }
    bool HasLevel(Group group) const;

    /// The values on a level below every node that equals the choice made for its own level. On the
    /// levels `firstOnly`, only the first of equal siblings is followed.
    QStringList Entries(Group level, const Choices& choices,
                        std::span<const Group> firstOnly = {}) const;

    /// Offers the end of each path that `choices` spell out, until one is accepted.
    void FindEnd(const Choices& choices, const std::function<bool(const Node&)>& accept) const;

private:
    enum class Step { Pass, Enter, EnterAndLeaveSiblings, Stop };
    using Visitor = std::function<Step(const Node&)>;

    /// False once the visitor has stopped it.
    template <class Kind, class... Below>
    static bool Walk(const std::vector<Kind>& nodes, const std::vector<clsProduct>* products,
                     const Visitor& visit)
    {
        for (const Kind& node : nodes) {
            const auto fields = Kind::Fields(node);
            Node seen{Kind::GROUP, std::get<0>(fields), {}, products, sizeof...(Below) == 0};
            if constexpr (requires { node._strID; })
                seen.id = node._strID;
            if constexpr (requires { node._aryProducts; })
                seen.products = &node._aryProducts;
            // Options are the one level that a path may go without.
            if constexpr (requires { node._aryOptions; })
                seen.endsPath |= node._aryOptions.empty();

            const Step step = visit(seen);
            if (step == Step::Stop)
                return false;
            if constexpr (sizeof...(Below) > 0) {
                using Children = std::vector<std::tuple_element_t<0, std::tuple<Below...>>>;
                if (step != Step::Pass &&
                    !Walk<Below...>(std::get<const Children&>(fields), seen.products, visit))
                    return false;
            }
            if (step == Step::EnterAndLeaveSiblings)
                break;
        }
        return true;
    }

    std::vector<Group> _levels;
    std::function<bool(const Visitor&)> _walk = [](const Visitor&) { return true; };
};

} // namespace mirelta
