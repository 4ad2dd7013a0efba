#pragma once

#include <string>
#include <string_view>

namespace tavern {

// The sprite names of what the design tables name.
struct RowSprites {
    // The three layers of an upgrade's or an achievement's icon.
    static std::string GetBgImage(std::string_view name);
    static std::string GetIcon(std::string_view name);
    static std::string GetGrade(std::string_view name);

    static std::string GetBeefUpIcon(std::string_view name);  // a scenery step or a kind of hotteok
    static std::string GetBuildImage(std::string_view name);
    static std::string GetGoldImage(std::string_view name);
    static std::string GetThmImage(std::string_view name);  // a story scene's thumbnail

    static std::string GetCardBuildImage(std::string_view name);
    static std::string GetCardGuardianImage(std::string_view name);
    // By card grade: the large and the small frame, then the facility and the staff slot (0 is empty).
    static std::string GetCardBgImage(int index);
    static std::string GetCardBgImageS(int index);
    static std::string GetCardBgImageR(int index);
    static std::string GetCardBgImageG(int index);
};

}  // namespace tavern
