/*
 * Builds every desktop service from one set of options and presents them as a single platform. The
 * settings are layered first, then Assembly makes the services in the order of its members, wired
 * to each other by reference. AssembledPlatform keeps that assembly on the heap and drives it: a
 * call to its Pump runs the courier's tasks and then lets the services act on the results.
 */
#include "platform/desktop/desktop_platform.h"

#include "engine/assets.h"
#include "platform/desktop/courier.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_http.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/desktop_sharing.h"
#include "platform/desktop/folder_games.h"
#include "platform/desktop/home_folder.h"
#include "platform/desktop/logged_services.h"
#include "platform/desktop/shell.h"

namespace tavern {
namespace {

constexpr const char* kSettingsFile = "settings.toml";

// The data folder's file is the base, a file of the same name in the home folder is optional, and
// the options' own assignments are applied last.
Settings LoadSettings(const DesktopOptions& options, const HomeFolder& home) {
    Settings settings((options.dataFolder.empty() ? AssetRoot() : options.dataFolder) / kSettingsFile);
    if (home.Exists(kSettingsFile)) settings.OverrideFromFile(home.Path() / kSettingsFile);
    for (const std::string& assignment : options.overrides) settings.Override(assignment);
    return settings;
}

// The desktop's services, each made after those it uses.
struct Assembly {
    explicit Assembly(DesktopOptions chosen) : options(std::move(chosen)) {}

    DesktopOptions options;
    FaultPlan faults;
    DesktopRecord record;
    HomeFolder home{options.home.empty() ? DefaultHome() : options.home, faults};
    Settings settings = LoadSettings(options, home);
    SystemClock systemClock;
    // The cast gives both branches one type, so the reference binds to the chosen clock itself.
    const Clock& clock = options.clock != nullptr ? static_cast<const Clock&>(*options.clock) : systemClock;
    // Only a headless run hands the record to its shell.
    std::unique_ptr<Shell> shell =
        options.isHeadless ? MakeRecordingShell(record, home.Path(), clock) : MakeSystemShell();
    EventLog log = EventLog(home.Path() / "analytics.log", clock, settings.Number("analytics.max_log_bytes"));
    Courier courier{clock, faults};
    SaveStore saveStore{home, settings.Text("save.file"), settings.Text("save.password")};
    // A clock given in the options counts as manual, which makes Pump wait for the network as that
    // clock moves.
    DesktopHttp http{courier, settings, clock, options.clock != nullptr};
    FolderGames games{courier, settings, clock, home.Path()};
    DesktopNotifications notifications{courier, settings, *shell, clock, home.Path() / "notifications.json"};
    DesktopShareSheet share{courier, settings, *shell, clock, home.Path()};
    DesktopLinks links{settings, *shell};
    StorePageReview review{courier, settings, links};
    DesktopConsent consent{courier, settings, home.Path() / "preferences.json"};
    LoggedAdverts adverts{courier, log};
    LoggedAnalytics analytics{courier, log};
    DesktopDevice device{settings, *shell, options.systemLanguage};

    PlatformServices Services() {
        return {settings, clock, saveStore, http,    games,   notifications, share,
                review,   links, *shell,    consent, adverts, analytics,     device};
    }
};

// Owns an assembly and shows it as the platform.
class AssembledPlatform final : public DesktopPlatform {
public:
    // The base is initialised first, while the parameter still holds the assembly. Moving the
    // pointer afterwards leaves the assembly at its address, so what Services handed out stays
    // valid.
    explicit AssembledPlatform(std::unique_ptr<Assembly> assembly)
        : DesktopPlatform(assembly->Services()), _assembly(std::move(assembly)) {}

    // The courier goes first, so a request that it answers locally is delivered by the HTTP pump
    // in the same round. Notifications come last, so a reminder that an answer schedules for right
    // now is shown without waiting for another round.
    void Pump() override {
        _assembly->courier.Pump();
        _assembly->games.WriteProgress();
        _assembly->http.Pump();
        _assembly->notifications.Pump();
    }

    const std::filesystem::path& Home() const override { return _assembly->home.Path(); }
    FaultPlan& Faults() override { return _assembly->faults; }
    const DesktopRecord& Record() const override { return _assembly->record; }
    std::vector<std::string> LoggedEvents() const override { return _assembly->log.Lines(); }

private:
    std::unique_ptr<Assembly> _assembly;
};

}  // namespace

std::unique_ptr<DesktopPlatform> MakeDesktopPlatform(const DesktopOptions& options) {
    return std::make_unique<AssembledPlatform>(std::make_unique<Assembly>(options));
}

}  // namespace tavern
