/*
 * Loads sound files' names and lengths, and keeps those asked for by name.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <map>

#include "engine/assets.h"
#include "engine/audio/ogg_reader.h"
#include "engine/problems.h"

namespace tavern {

const AudioClip* AudioClip::Find(std::string_view name) {
    static std::map<std::string, std::optional<AudioClip>, std::less<>> clips;
    auto entry = clips.find(name);
    // A failed load is stored as well, so a missing file is tried and reported once. Map entries
    // do not move, so returned pointers stay valid.
    if (entry == clips.end())
        entry = clips.emplace(name, Load(AssetPath(fmt::format("audio/{}.ogg", name)))).first;
    return entry->second ? &*entry->second : nullptr;
}

std::optional<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
    const auto reader = OggReader::Open(file);
    if (!reader) {
        ReportProblem(fmt::format("Missing clip: {} cannot be read as Ogg Vorbis", file.string()));
        return std::nullopt;
    }
    // Divided as doubles to keep the fraction: 66150 frames at 44100 Hz last 1.5 s.
    return AudioClip{file.stem().string(), file,
                     static_cast<double>(reader->Frames()) / reader->SampleRate()};
}

}  // namespace tavern
