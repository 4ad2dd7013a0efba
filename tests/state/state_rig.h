#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "platform/save_store.h"
#include "state/data_manager.h"
#include "state/fake_scene.h"
#include "tables/table_store.h"
#include "tables/text_manager.h"

namespace tavern {

// A running game state without a screen, for the tests and the benchmarks. Its files are in memory unless
// it is handed others.
class StateRig {
public:
    explicit StateRig(Storage* files = nullptr) : store(files ? *files : disk, kFileName, "test") {
        TableStore::LoadShipped();
        engine.persistent().AddChild("Texts").Add<TextManager>();
        engine.RegisterScene(kTitleScene, [](Node&) {});
        engine.RegisterScene(kMainScene,
                             [this](Node& root) { root.AddChild("State").Add<DataManager>(scene, store); });
    }

    static DataManager& data() { return *DataManager::instance; }

    // Starts the main scene from the files as they are; what the last one had not saved is lost.
    void Launch() {
        engine.LoadScene(kMainScene);
        engine.Step(0);
    }
    // The same from a save file with these keys.
    void Launch(std::string_view json) {
        disk.files[kFileName] = Sealed(json);
        Launch();
    }

    void Play(double seconds, int frameRate = 60) {
        for (long frames = std::lround(seconds * frameRate); frames > 0; --frames)
            engine.Step(1.0 / frameRate);
    }

    Bytes Sealed(std::string_view json) const { return store.Seal(SaveValue::FromJson(json)); }
    SaveDocument File(const std::string& name = kFileName) const { return store.Open(disk.files.at(name)); }
    int Saves() { return disk.writes[kFileName]; }

    static constexpr const char* kFileName = "save.dat";
    MemoryFiles disk;
    SaveStore store{disk, kFileName, "test"};
    FakeScene scene;
    Engine engine;
};

}  // namespace tavern
