#pragma once

#include <utility>
#include <vector>

#include "engine/random.h"

namespace tavern {

// Hands out one of its values at random, each with a chance in proportion to its weight.
template <class T>
class Gatcha {
public:
    void Add(T target, float probability) { _probabilityList.push_back({std::move(target), probability}); }
    void Clear() { _probabilityList.clear(); }
    bool IsEmpty() const { return _probabilityList.empty(); }

    // Throws std::out_of_range when empty.
    const T& Get() const { return At(static_cast<float>(Chance().Value())); }

    // The value that lies that share, from 0 to 1, of the way through the weights; past them, the first.
    const T& At(float share) const {
        float total = 0;
        for (const GatchaElement& element : _probabilityList) total += element.Probability;
        float rest = total * share;
        for (const GatchaElement& element : _probabilityList) {
            if (rest < element.Probability) return element.Target;
            rest -= element.Probability;
        }
        return _probabilityList.at(0).Target;
    }

private:
    struct GatchaElement {
        T Target;
        float Probability;
    };

    std::vector<GatchaElement> _probabilityList;
};

}  // namespace tavern
