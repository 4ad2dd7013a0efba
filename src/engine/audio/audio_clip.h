#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tavern {

// A sound file and its length. Nothing is decoded until a device plays it.
struct AudioClip {
    // The clip of data/audio/<name>.ogg, which lasts for the run. Null, and a reported problem, when the file
    // is missing or damaged.
    static const AudioClip* Find(std::string_view name);

    // The same for any file, without keeping the clip.
    static std::optional<AudioClip> Load(const std::filesystem::path& file);

    std::string name;
    std::filesystem::path file;
    double seconds = 0;
};

}  // namespace tavern
