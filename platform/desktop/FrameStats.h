#pragma once
// Frame times of the desktop loop in milliseconds, for the figures the game prints.
#include <algorithm>
#include <vector>

namespace ravenmark {

class FrameStats {
  public:
    void Add(double milliseconds) { samples_.push_back(milliseconds); }
    size_t count() const { return samples_.size(); }
    double Median() const { return Percentile(0.5); }
    double Worst() const {
        return samples_.empty() ? 0.0 : *std::max_element(samples_.begin(), samples_.end());
    }
    // The sample at fraction p (0-1) of the sorted samples.
    double Percentile(double p) const {
        if (samples_.empty()) return 0.0;
        std::vector<double> sorted = samples_;
        std::sort(sorted.begin(), sorted.end());
        const size_t index = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(index, sorted.size() - 1)];
    }

  private:
    std::vector<double> samples_;
};

}  // namespace ravenmark
