#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/node.h"

namespace tavern {

// Keeps hidden copies of a component's node for reuse. The nodes belong to the scene, not to the pool.
template <class T>
class Pool {
public:
    Pool() = default;
    // `make` builds one more copy in the scene.
    explicit Pool(std::function<T&()> make) : _make(std::move(make)) {}

    // Still hidden, so that the caller can set it up before showing it.
    T& Take() {
        if (_free.empty()) Warm(_made + 1);
        T& item = *_free.back();
        _free.pop_back();
        return item;
    }

    T& Spawn() {
        T& item = Take();
        item.node().SetActive(true);
        return item;
    }

    // Hides it. Releasing twice does no harm.
    void Release(T& item) {
        item.node().SetActive(false);
        if (std::ranges::find(_free, &item) == _free.end()) _free.push_back(&item);
    }

    // Makes copies until there are `count` in all.
    void Warm(int count) {
        for (; _made < count; ++_made) Release(_make());
    }

    int made() const { return _made; }

private:
    std::function<T&()> _make;
    std::vector<T*> _free;
    int _made = 0;
};

}  // namespace tavern
