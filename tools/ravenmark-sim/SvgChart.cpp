/*
 * Collects data series and renders them as one SVG element in a string. Bars, Line and Range only
 * record what to draw and return the chart, so calls can be chained; Svg does all the computing
 * and can be called again after more series are added. It first finds the extent of the data, then
 * maps values to pixels and writes grid, tick labels, series, legend and axes in that order. Later
 * elements are painted over earlier ones, so the axes stay visible above the bars.
 */
#include "tools/ravenmark-sim/SvgChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ravenmark::sim {
namespace {

// Outer size and margins in pixels. They leave a plot area of 770 by 220: 860 - 70 - 20 wide and
// 280 - 16 - 44 high.
constexpr double kWidth = 860, kHeight = 280, kLeft = 70, kRight = 20, kTop = 16, kBottom = 44;

// Shortens labels to fit the margins: 2500000 becomes "2.5M", 12000 becomes "12k", 3 stays "3" and
// 0.3 stays "0.3".
std::string Number(double value) {
    char text[32];
    if (std::fabs(value) >= 1e6)
        std::snprintf(text, sizeof text, "%.1fM", value / 1e6);
    else if (std::fabs(value) >= 1e4)
        std::snprintf(text, sizeof text, "%.0fk", value / 1e3);
    else if (value == std::floor(value))
        std::snprintf(text, sizeof text, "%.0f", value);
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// A tick step of 1, 2 or 5 times a power of ten giving about five ticks.
double TickStep(double span) {
    // The logarithm below needs a positive span.
    if (span <= 0) return 1;
    // For a span of 860, raw is 172 and power is 100; 1 * 100 is too small, so the step is 200.
    const double raw = span / 5, power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power) return m * power;
    // Reached when raw lies above 5 * power: 700 gives a step of 1000.
    return 10 * power;
}

}  // namespace

SvgChart::SvgChart(std::string xLabel, std::string yLabel)
    : xLabel_(std::move(xLabel)), yLabel_(std::move(yLabel)) {}

// high must be greater than low, because Svg divides by their difference.
SvgChart& SvgChart::Range(double low, double high) {
    fixedRange_ = true;
    low_ = low;
    high_ = high;
    return *this;
}

SvgChart& SvgChart::Bars(const std::vector<double>& x, const std::vector<double>& y,
                         const std::string& colour) {
    // The vectors are copied into the series, so the caller may reuse its own. The empty name
    // keeps bars out of the legend.
    series_.push_back({x, y, colour, "", true});
    return *this;
}

SvgChart& SvgChart::Line(const std::vector<double>& x, const std::vector<double>& y,
                         const std::string& colour, const std::string& name) {
    series_.push_back({x, y, colour, name, false});
    return *this;
}

std::string SvgChart::Svg() const {
    // The x limits start inverted, so the first value replaces both, and they stay inverted only
    // when there is no x value at all. yMax starts at 0 because the default y range begins there.
    double xMin = 1e300, xMax = -1e300, yMax = 0;
    for (const Series& s : series_) {
        for (double v : s.x)
            xMin = std::min(xMin, v), xMax = std::max(xMax, v);
        for (double v : s.y)
            yMax = std::max(yMax, v);
    }
    if (xMin > xMax) xMin = 0, xMax = 1;
    const bool anyBars = std::any_of(series_.begin(), series_.end(), [](const Series& s) { return s.bars; });
    // Bars are centred on their x value, so half a unit on each side keeps the first and last one
    // inside the plot.
    if (anyBars) xMin -= 0.5, xMax += 0.5;
    // A single x value would otherwise make px divide by zero.
    if (xMax == xMin) xMax = xMin + 1;
    // The automatic range leaves 5% of headroom above the largest value, and falls back to 0 to 1
    // when nothing is above zero.
    const double low = fixedRange_ ? low_ : 0, high = fixedRange_ ? high_ : (yMax > 0 ? yMax * 1.05 : 1);
    const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    auto px = [&](double x) { return kLeft + (x - xMin) / (xMax - xMin) * plotW; };
    // SVG y grows downwards, so the value is subtracted from the bottom edge. In a range of 0 to
    // 1, 0.5 lands at 16 + 220 - 110 = 126.
    auto py = [&](double y) { return kTop + plotH - (y - low) / (high - low) * plotH; };
    char buffer[256];
    std::string svg;
    std::snprintf(buffer, sizeof buffer,
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
                  "font-family=\"sans-serif\" font-size=\"11\">\n",
                  kWidth, kHeight);
    svg += buffer;
    const double yStep = TickStep(high - low);
    // Starts at the first multiple of the step inside the range. The small tolerance keeps the
    // last tick when repeated addition drifts just past high.
    for (double y = std::ceil(low / yStep) * yStep; y <= high + 1e-9; y += yStep) {
        std::snprintf(buffer, sizeof buffer,
                      "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#eee\"/>"
                      "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"end\">%s</text>\n",
                      kLeft, py(y), kWidth - kRight, py(y), kLeft - 6, py(y) + 4, Number(y).c_str());
        svg += buffer;
    }
    const double xStep = TickStep(xMax - xMin);
    for (double x = std::ceil(xMin / xStep) * xStep; x <= xMax + 1e-9; x += xStep) {
        std::snprintf(buffer, sizeof buffer, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">%s</text>\n",
                      px(x), kTop + plotH + 16, Number(x).c_str());
        svg += buffer;
    }
    for (const Series& s : series_) {
        if (s.bars) {
            // A bar fills 80% of one x unit but at least one pixel. With stages 1 to 10 the axis
            // spans 10 units of 77 pixels, so each bar is 61.6 wide.
            const double width = std::max(1.0, plotW / (xMax - xMin) * 0.8);
            // Points are paired by index and stop at the shorter of the two vectors.
            for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i) {
                std::snprintf(buffer, sizeof buffer,
                              "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"%s\">"
                              "<title>%s: %s</title></rect>\n",
                              px(s.x[i]) - width / 2, py(s.y[i]), width, py(low) - py(s.y[i]),
                              s.colour.c_str(), Number(s.x[i]).c_str(), Number(s.y[i]).c_str());
                svg += buffer;
            }
            continue;
        }
        svg += "<polyline fill=\"none\" stroke-width=\"1.6\" stroke=\"" + s.colour + "\" points=\"";
        for (size_t i = 0; i < s.x.size() && i < s.y.size(); ++i) {
            std::snprintf(buffer, sizeof buffer, "%.1f,%.1f ", px(s.x[i]), py(s.y[i]));
            svg += buffer;
        }
        svg += "\"/>\n";
    }
    int legend = 0;
    for (const Series& s : series_) {
        if (s.name.empty()) continue;
        // Each named series takes a slot of 170 pixels; unnamed ones use none, so the legend has
        // no gaps.
        const double x = kLeft + 10 + 170.0 * legend++;
        std::snprintf(buffer, sizeof buffer,
                      "<rect x=\"%.1f\" y=\"%.1f\" width=\"10\" height=\"10\" fill=\"%s\"/>"
                      "<text x=\"%.1f\" y=\"%.1f\">",
                      x, kTop + 2, s.colour.c_str(), x + 14, kTop + 11);
        // The name is appended outside the fixed buffer, so its length cannot cut off the markup.
        svg += buffer + s.name + "</text>\n";
    }
    std::snprintf(buffer, sizeof buffer,
                  "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#444\"/>"
                  "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#444\"/>\n",
                  kLeft, kTop, kLeft, kTop + plotH, kLeft, kTop + plotH, kWidth - kRight, kTop + plotH);
    svg += buffer;
    std::snprintf(buffer, sizeof buffer, "<text x=\"%.1f\" y=\"%.1f\" text-anchor=\"middle\">",
                  kLeft + plotW / 2, kHeight - 8);
    svg += buffer + xLabel_ + "</text>\n";
    std::snprintf(buffer, sizeof buffer,
                  "<text transform=\"translate(14,%.1f) rotate(-90)\" text-anchor=\"middle\">",
                  kTop + plotH / 2);
    svg += buffer + yLabel_ + "</text>\n</svg>\n";
    return svg;
}

}  // namespace ravenmark::sim
