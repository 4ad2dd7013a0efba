#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tavern {

// The raw content of a file or of a saved-games slot.
using Bytes = std::string;

// Thrown when a file cannot be read or written, is damaged, or holds a value of the wrong type.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app's own files, by name. Every failure is a SaveError.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool Exists(const std::string& name) const = 0;
    virtual Bytes Read(const std::string& name) const = 0;
    // Atomic and durable: whatever happens, the file holds its old content or the new one.
    virtual void Write(const std::string& name, std::string_view content) = 0;
    virtual void Remove(const std::string& name) = 0;
};

}  // namespace tavern
