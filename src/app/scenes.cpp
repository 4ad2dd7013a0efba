#include "app/scenes.h"

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/title_manager.h"
#include "platform/platform.h"
#include "services/sdk_manager.h"
#include "state/state_types.h"
#include "tables/sound_manager.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

// Makes what lives for the whole run, and goes on to the title.
void BuildBridgeScene(Node&) {
    Engine& engine = Engine::Current();
    engine.persistent().AddChild("SoundManager").Add<SoundManager>().isHurdle = [] {
        return GameManager::instance && GameManager::instance->isHurdle;
    };
    engine.persistent().AddChild("SDKManager").Add<SDKManager>();
    engine.LoadScene(kTitleScene);
}

// From the newest generation that can be read. The files are left alone: a damaged one is dealt with when the
// game is loaded, and by then the language has been chosen.
void LoadPlayerSettings() {
    SaveStore& store = Platform::Current().saveStore;
    for (const SaveFile file : {SaveFile::current, SaveFile::firstBackup, SaveFile::secondBackup}) {
        try {
            store.Load(file);
            SoundManager::instance->SetEffect(store.Cache().Get("isEffectOn", true));
            if (store.Exists(file)) return;
        } catch (const SaveError&) {
            continue;
        }
    }
}

void BuildTitleScene(Node& root) {
    LoadPlayerSettings();
    AddTextManager(root);
    BuildTitle(root);
}

std::optional<Language> SavedLanguage() {
    const SaveValue* saved = Platform::Current().saveStore.Cache().Find("language");
    const auto* number = saved ? std::get_if<std::int64_t>(&saved->Held()) : nullptr;
    if (!number) return {};
    return *number >= 0 && *number < kLanguageCount ? static_cast<Language>(*number) : Language::en;
}

}  // namespace

void AddTextManager(Node& root) {
    root.AddChild("TextManager")
        .Add<TextManager>(SavedLanguage(), Platform::Current().device.SystemLanguage());
}

void RegisterScenes(Engine& engine) {
    engine.RegisterScene("Bridge", BuildBridgeScene);
    engine.RegisterScene(kTitleScene, BuildTitleScene);
    engine.RegisterScene(kMainScene, BuildMainScene);
}

}  // namespace tavern
