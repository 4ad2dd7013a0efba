#include "app/scenes.h"

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "platform/platform.h"
#include "services/sdk_manager.h"
#include "tables/sound_manager.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

// PENDING: straight into the tavern until the title is there.
void BuildBridge(Node&) {
    Engine& engine = Engine::Current();
    engine.persistent().AddChild("SoundManager").Add<SoundManager>().isHurdle = [] {
        return GameManager::instance && GameManager::instance->isHurdle;
    };
    auto& sdk = engine.persistent().AddChild("SDKManager").Add<SDKManager>();
    sdk.googleTime = Platform::Current().clock.UtcNow().AddHours(SDKManager::kClockHoursAhead);
    SaveStore& store = Platform::Current().saveStore;
    if (store.Exists()) store.Load();
    engine.LoadScene("MainScene");
}

}  // namespace

void AddTextManager(Node& root) {
    Platform& platform = Platform::Current();
    std::optional<Language> saved;
    if (platform.saveStore.Cache().Has("language"))
        saved = platform.saveStore.Cache().Get<Language>("language");
    root.AddChild("TextManager").Add<TextManager>(saved, platform.device.SystemLanguage());
}

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("Bridge", BuildBridge);
    engine.RegisterScene("Title", [](Node&) { Engine::Current().LoadScene("MainScene"); });  // PENDING
    engine.RegisterScene("MainScene", BuildMainScene);
}

}  // namespace tavern
