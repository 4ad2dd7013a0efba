#pragma once

#include <filesystem>
#include <string>

#include "driver/playthrough.h"
#include "engine/random.h"

// The games that the trials start from.
namespace tavern::stress {

enum class Career { fresh, middle, late };

// A player who has come about that far, on some device in some language.
GameSetup RandomSetup(Career career, Random& chance);

// Where the default settings keep the save, its backups (by age) and its cloud copy.
std::filesystem::path SaveFileIn(const std::filesystem::path& home, int age = 0);
std::filesystem::path CloudFolderIn(const std::filesystem::path& home);
std::filesystem::path CloudFileIn(const std::filesystem::path& home);

}  // namespace tavern::stress
