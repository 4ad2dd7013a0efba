#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

// Included by the one source of each fuzzer, which defines Fuzz.
namespace tavern {

// An exception that gets out is a finding, like a crash.
void Fuzz(std::string_view input);

inline void Insist(bool holds) {
    if (!holds) std::abort();
}

}  // namespace tavern

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavern::Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
