#pragma once

#include <string>

#include "engine/pool.h"

namespace tavern {

class Toast;

// Short notices that rise and fade. They do not wait for each other.
class Toasts : public Component {
public:
    void Awake() override;
    void Show(const std::string& text);

private:
    Pool<Toast> _pool;
};

}  // namespace tavern
