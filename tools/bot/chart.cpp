/*
 * Turns a run's samples into the text of one SVG picture, with three panels stacked over the same
 * hours. ChartOf writes the frame and the title, then appends what Draw answers for each panel.
 * Draw first settles the vertical scale, then the grid and its labels, and last the curve, which
 * so lies on top. The list must hold a sample, in order of time, and the last one must lie past
 * zero hours, as the width is divided by its time.
 */
#include "bot/chart.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tavern::bot {
namespace {

constexpr double kWidth = 900;
constexpr double kLeft = 64;
constexpr double kPlotWidth = kWidth - kLeft - 24;
constexpr double kTop = 68;
constexpr double kPlotHeight = 150;
constexpr double kPitch = 204;
constexpr size_t kMostPoints = 1500;

struct Panel {
    const char* name;
    const char* color;
    bool isLogarithmic;
    double (*value)(const Sample&);

    double Height(const Sample& sample) const {
        // Values below 1 are raised to 1 first, as zero has no logarithm; they lie on the base
        // line. 1000 gives a height of 3.
        return isLogarithmic ? std::log10(std::max(value(sample), 1.0)) : value(sample);
    }
};

constexpr std::array<Panel, 3> kPanels = {{
    {"Day", "#c8553d", false, [](const Sample& sample) { return static_cast<double>(sample.day); }},
    {"Hotteok a second", "#b07d12", true, [](const Sample& sample) { return sample.income; }},
    {"Lotus earned", "#7a4fc9", true, [](const Sample& sample) { return sample.lotusEarned; }},
}};

// 1, 2 or 5 times a power of ten, so that the range takes at most this many steps.
double RoundStep(double range, int mostSteps) {
    // For a range of 23 in 5 steps, 4.6 gives a power of 1; steps of 1 and 2 are too many, and 5
    // fits. For 40 none of the three fits, so it answers 10. The range must be above zero.
    const double power = std::pow(10, std::floor(std::log10(range / mostSteps)));
    for (const double step : {power, 2 * power, 5 * power}) {
        if (range / step <= mostSteps) return step;
    }
    return 10 * power;
}

std::string Text(double x, double y, const char* anchor, const std::string& text, int size = 12) {
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}" font-size="{}">{}</text>)"
                       "\n",
                       x, y, anchor, size, text);
}

double Hours(const Sample& sample) {
    return sample.when.played / 3600;
}

std::string Draw(const Panel& panel, const std::vector<Sample>& samples, double top) {
    // Starting at 5 keeps the scale from shrinking to nothing when all values are zero, and keeps
    // the step at 1 or more, so the labels are whole numbers.
    double highest = 5;
    for (const Sample& sample : samples) highest = std::max(highest, panel.Height(sample));
    const double step = RoundStep(highest, 5);
    // Rounded up to a whole step, so that the top grid line is at or above the curve: 23 in steps
    // of 5 becomes 25.
    highest = std::ceil(highest / step) * step;
    const double hours = Hours(samples.back());
    const auto x = [&](double at) { return kLeft + kPlotWidth * at / hours; };
    // SVG counts y downwards, hence the 1 minus.
    const auto y = [&](double height) { return top + kPlotHeight * (1 - height / highest); };

    std::string svg = Text(kLeft, top - 10, "start", panel.name, 14);
    for (double height = 0; height <= highest; height += step) {
        svg += fmt::format(R"(<path d="M{} {:.0f}h{}" stroke="#e6dccb"/>)", kLeft, y(height), kPlotWidth);
        svg += Text(kLeft - 8, y(height) + 4, "end",
                    fmt::format("{}{}", panel.isLogarithmic ? "1e" : "", height));
    }
    for (double at = 0; at <= hours; at += RoundStep(hours, 12))
        svg += Text(x(at), y(0) + 16, "middle", fmt::format("{:g} h", at));

    svg += fmt::format(R"(<polyline fill="none" stroke="{}" stroke-width="1.3" points=")", panel.color);
    // The stride keeps the curve within kMostPoints: 4000 samples are taken three apart, which
    // makes 1334 points. The very last sample may be passed over.
    for (size_t i = 0; i < samples.size(); i += samples.size() / kMostPoints + 1)
        svg += fmt::format("{:.1f},{:.1f} ", x(Hours(samples[i])), y(panel.Height(samples[i])));
    return svg + "\"/>\n";
}

}  // namespace

std::string ChartOf(const std::vector<Sample>& samples, const std::string& title) {
    std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}" )"
        R"(font-family="sans-serif" fill="#3b2a20"><rect width="{0}" height="{1}" fill="#fffaf0"/>)"
        "\n",
        kWidth, kTop + kPitch * kPanels.size() - 20);
    svg += Text(kLeft, 28, "start", title, 17);
    for (size_t i = 0; i < kPanels.size(); ++i) svg += Draw(kPanels[i], samples, kTop + kPitch * i);
    return svg + "</svg>\n";
}

}  // namespace tavern::bot
