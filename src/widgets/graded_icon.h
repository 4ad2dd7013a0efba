#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace tavern::widgets {

// The icon of an upgrade or an achievement: a background, its subject and the frame of its grade.
struct GradedIcon {
    // Dresses a square node. It starts as the placeholder.
    static GradedIcon On(Node& node);

    // For a row of UpgradeData or AchieveData.
    template <class Row>
    void Show(const Row& row) const {
        Show(row.BgImage, row.IconImage, row.GradeImage, RankOf(row));
    }
    void Show(std::string_view background, std::string_view subject, std::string_view grade,
              int rank = 0) const;
    // The placeholder for something not reached yet.
    void ShowNone() const { Show("None", "None", "None"); }

    // Neighbouring rows may share all three pictures. Each then wears a star more than the one before.
    template <class Row>
    static int RankOf(const Row& row) {
        const Row* before = row.Index > 0 ? Row::GetEntity(row.Index - 1) : nullptr;
        const bool isAlike = before && before->BgImage == row.BgImage && before->IconImage == row.IconImage &&
                             before->GradeImage == row.GradeImage;
        return isAlike ? RankOf(*before) + 1 : 0;
    }

    Image* bgImage = nullptr;
    Image* iconImage = nullptr;
    Image* iconGrade = nullptr;
    Image* rankStars = nullptr;
};

}  // namespace tavern::widgets
