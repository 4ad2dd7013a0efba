/*
 * Owns a game together with a clock moved by hand, and advances both by the same sixtieth of a
 * second in Step. Launch sets the clock before building the game and imports save keys before the
 * first scene exists. Waiting comes down to repeated steps that end early once the game has quit,
 * whereas Away moves the clock in one leap while the engine is paused.
 */
#include "driver/driver.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "app/game.h"
#include "app/inspect.h"
#include "engine/problems.h"
#include "engine/render/frame.h"
#include "engine/render/picture_file.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr double kFrameSeconds = 1.0 / Driver::kFramesPerSecond;

// Any wait at all is at least a frame.
int64_t FramesIn(double seconds) {
    // Half a second is 30 frames; 0.001 seconds rounds to 0 and is raised to 1; zero or less gives
    // none.
    return seconds > 0 ? std::max<int64_t>(std::llround(seconds * Driver::kFramesPerSecond), 1) : 0;
}

DateTime RealNow() {
    return DateTime::FromUnixSeconds(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
}

// Imported levels are merged into a map that has every row in table order, as any real save's has.
template <class Row>
void SeedLevels(SaveDocument& save, std::string_view key, int rowsOwned) {
    if (save.Has(key)) return;
    OrderedMap<int> levels;
    // The comparison is stored as a level: 1 for the first rowsOwned rows, 0 for the rest.
    for (const Row& row : Row::All()) levels[row.name] = row.Index < rowsOwned;
    save.Set(key, levels);
}

void Import(SaveStore& store, std::string_view json) {
    try {
        // Parsed and checked before the store is touched, so malformed text leaves the home's save
        // alone.
        const SaveDocument keys = SaveValue::FromJson(json);
        if (!std::holds_alternative<SaveValue::Map>(keys.Held())) throw SaveError("expected a JSON object");
        store.Load();
        // Seeding must come before the merge: an imported key would already be present, and the
        // rows it leaves out would then be skipped.
        SeedLevels<BuildData>(store.Cache(), "buildLv", 1);
        SeedLevels<GuardianData>(store.Cache(), "guardianLv", 2);
        store.Cache().Merge(keys);
        store.Flush();
    } catch (const SaveError& error) {
        throw DriverError(std::string("cannot import the save: ") + error.what());
    }
}

}  // namespace

uint64_t ParseSeed(std::string_view text) {
    uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    // A sign, an empty text or a value beyond 64 bits fails to parse, and "42 " fails because the
    // blank is left over.
    if (error != std::errc() || end != text.end())
        throw std::invalid_argument("expected a whole number from 0 up");
    return seed;
}

Driver::Driver() = default;

Driver::Driver(const DriverOptions& options) {
    Launch(options);
}

Driver::~Driver() = default;

void Driver::Launch(const DriverOptions& options) {
    // Problems outlive a single game, so anyone who wants those of the previous one must collect
    // them before launching again.
    ClearProblems();
    _clock.emplace(options.clock.value_or(RealNow()));
    // The game gets the address of the clock. The member _clock is declared before _game, so on
    // destruction the game goes first.
    _game = std::make_unique<Game>(options.game, Surroundings{.seed = options.seed,
                                                              .systemLanguage = options.systemLanguage,
                                                              .clock = &*_clock,
                                                              .isHeadless = true});
    if (!options.importJson.empty()) Import(_game->platform().saveStore, options.importJson);
    // A step of no length builds the first scene without moving any clock.
    _game->Step(0);
}

void Driver::Drop() {
    _game.reset();
}

Game& Driver::game() const {
    if (!_game) throw DriverError("the game has not been started");
    return *_game;
}

void Driver::Step() {
    // This also throws when no game has been started, which covers the two dereferences below.
    if (HasQuit()) return;
    _clock->Advance(kFrameSeconds);
    _game->Step(kFrameSeconds);
}

void Driver::Wait(double seconds) {
    for (int64_t frames = FramesIn(seconds); frames > 0 && !HasQuit(); --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& done, double limitSeconds) {
    // The condition is tested before each step and once more after the last, so a limit of 0 tests
    // it once without stepping.
    for (int64_t frames = FramesIn(limitSeconds); !done(); --frames) {
        if (frames == 0 || HasQuit()) return false;
        Step();
    }
    return true;
}

void Driver::Away(double seconds) {
    Engine& engine = game().engine();
    // Focus goes before the pause and returns after it, with the leap in between. No frame is
    // stepped here.
    engine.SetFocus(false);
    engine.SetPaused(true);
    _clock->Advance(seconds);
    _game->Pump();
    engine.SetPaused(false);
    engine.SetFocus(true);
}

void Driver::Quit() {
    game().engine().Quit();
}

bool Driver::HasQuit() const {
    return game().engine().hasQuit();
}

std::string Driver::Scene() const {
    return game().engine().sceneName();
}

std::string Driver::PageState() const {
    return InspectPageState();
}

std::string Driver::SaveJson() const {
    return InspectSave().ToJson();
}

std::vector<std::string> Driver::Problems() const {
    // Text is shaped only when it is looked at, and only then is a missing glyph noticed.
    Ui();
    // Qualified, since the plain name would call this member again without end.
    return tavern::Problems();
}

EngineStats Driver::Stats() const {
    return game().engine().Stats();
}

void Driver::Shot(const std::filesystem::path& file) {
    if (!SavePicture(CaptureScreen(), file)) throw DriverError("cannot write " + file.string());
    // Reached only when the picture was written, so a failed shot keeps the previous count.
    _drawCalls = LastFrameDrawCalls();
}

DateTime Driver::Now() const {
    return game().platform().clock.UtcNow();
}

}  // namespace tavern
