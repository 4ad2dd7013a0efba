/*
 * Derives a draw's card count, jade price, pace and analytics name from its kind, by building the
 * names of BaseData constants out of one word per kind.
 */
#include "cards/card_draw.h"

#include <fmt/format.h>

#include "tables/economy_tables.h"

namespace tavern {
namespace {

struct KindTraits {
    const char* word;  // in the names of its constants and events
    double stepSeconds;
};

const KindTraits& TraitsOf(DrawKind kind) {
    // Indexed by DrawKind, so the rows must keep the order of that enum.
    static constexpr KindTraits kTraits[] = {{"Ad", 0.16}, {"Normal", 0.08}, {"Big", 0.03}};
    return kTraits[static_cast<int>(kind)];
}

}  // namespace

int CardDraw::Count() const {
    return BaseData::Get(fmt::format("Gatcha{}", TraitsOf(kind).word));
}

int CardDraw::Cost() const {
    // A gift is free, and no price constant is looked up for it.
    return kind == DrawKind::gift ? 0 : BaseData::Get(fmt::format("Gatcha{}Cash", TraitsOf(kind).word));
}

double CardDraw::StepSeconds() const {
    return TraitsOf(kind).stepSeconds;
}

std::string CardDraw::EventName() const {
    return fmt::format("Gatcha_{}_{}", TraitsOf(kind).word, side.Letter());
}

}  // namespace tavern
