/*
 * Walks the tour once for each translated language and fails on reported problems, unopened pages
 * and texts that overflow.
 */
#include "tour/tour.h"

#include <gmock/gmock.h>

#include "engine/assets.h"

namespace tavern {
namespace {

using testing::IsEmpty;

std::vector<int> TranslatedLanguages() {
    std::vector<int> languages;
    for (int i = 0; i < kLanguageCount; ++i) {
        // A language without its text folder is left out, and the index kept here is later cast to
        // Language.
        if (std::filesystem::exists(AssetPath("text") / kLanguageCodes[i])) languages.push_back(i);
    }
    return languages;
}

class TourTest : public testing::TestWithParam<int> {};

TEST_P(TourTest, EveryPageOpensAndEveryTextFits) {
    const TourReport report = WalkTour({.language = static_cast<Language>(GetParam())});
    EXPECT_THAT(report.problems, IsEmpty());
    EXPECT_THAT(report.pages, testing::Not(IsEmpty()));
    EXPECT_THAT(report.Unopened(), IsEmpty()) << "a new page needs a stop in tools/tour";
    // Each misfit becomes its own failure, so one run lists them all.
    for (const Misfit& misfit : report.overflows) ADD_FAILURE() << misfit.Describe();
}

INSTANTIATE_TEST_SUITE_P(Languages, TourTest, testing::ValuesIn(TranslatedLanguages()),
                         [](const auto& info) { return std::string(kLanguageCodes[info.param]); });

}  // namespace
}  // namespace tavern
