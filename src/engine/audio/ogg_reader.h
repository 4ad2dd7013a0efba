#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace tavern {

// Decodes a mono or stereo Ogg Vorbis file piece by piece.
class OggReader {
public:
    // Null when the file is missing or is no such file.
    static std::unique_ptr<OggReader> Open(const std::filesystem::path& file);

    explicit OggReader(std::unique_ptr<OggVorbis_File> opened);
    ~OggReader();

    int Channels() const;
    int SampleRate() const;
    std::int64_t Frames() const;

    // Fills `samples` with interleaved frames and returns the part it filled, which is short only at the end.
    // With `loop` the first frame follows the last, and there is no end.
    std::span<std::int16_t> Read(std::span<std::int16_t> samples, bool loop);

private:
    std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace tavern
