/*
 * Looks up single values in loaded rows: a constant by its name, and a share by its card grade.
 */
#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {

int BaseData::Get(std::string_view constant) {
    const BaseData* row = GetEntity(constant);
    if (!row) throw std::out_of_range(fmt::format("there is no design constant \"{}\"", constant));
    return row->Value;
}

int GatchaPercentData::Share(int grade) const {
    const std::array shares = {Grade1, Grade2, Grade3, Grade4, Grade5, Grade6, Grade7};
    // Grades count from 1, so grade 1 reads shares[0]; one outside the range gives 0.
    return grade >= 1 && grade <= kCardGradeCount ? shares[static_cast<size_t>(grade - 1)] : 0;
}

}  // namespace tavern
