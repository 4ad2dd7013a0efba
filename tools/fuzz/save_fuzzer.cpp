// The save reader, behind the seal: it refuses with a SaveError, and what it takes survives being saved
// again.

#include "fuzz/fuzzer.h"
#include "state/save_format.h"

namespace tavern {
namespace {

std::string Resaved(std::string_view json) {
    SaveDocument written;
    WriteSavedState(ReadSavedState(SaveDocument::FromJson(json), {}), {}, written);
    return written.ToJson();
}

}  // namespace

void Fuzz(std::string_view input) {
    std::string saved;
    try {
        saved = Resaved(input);
    } catch (const SaveError&) {
        return;
    }
    Insist(Resaved(saved) == saved);
}

}  // namespace tavern
