#pragma once
// A small SVG chart for the campaign report: bars or lines over one x axis,
// with axes, ticks and a legend; the page needs no script or style sheet.
#include <string>
#include <vector>

namespace ravenmark::sim {

class SvgChart {
  public:
    SvgChart(std::string xLabel, std::string yLabel);

    // A fixed y range instead of 0 to the largest value.
    SvgChart& Range(double low, double high);
    SvgChart& Bars(const std::vector<double>& x, const std::vector<double>& y, const std::string& colour);
    SvgChart& Line(const std::vector<double>& x, const std::vector<double>& y, const std::string& colour,
                   const std::string& name);
    std::string Svg() const;

  private:
    struct Series {
        std::vector<double> x, y;
        std::string colour, name;
        bool bars = false;
    };
    std::string xLabel_, yLabel_;
    bool fixedRange_ = false;
    double low_ = 0, high_ = 1;
    std::vector<Series> series_;
};

}  // namespace ravenmark::sim
