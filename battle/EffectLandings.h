#pragma once
// How often the status effects offered in a battle took hold, counted by who
// offered them: the balance tools read it to see whether a heal or a buff
// lands as often as its designer meant.
#include <string>
#include <vector>

namespace ravenmark {

class BaseEffectData;

struct EffectLanding {
    // "ally 2 마리나 · 치유 · Heal": the side and character of the caster,
    // the skill and the effect's name.
    std::string name;
    bool buff = true;
    int offered = 0;  // reached a living target (its own chance roll included)
    int landed = 0;   // took hold on it
};

class EffectLandings {
  public:
    void Count(const BaseEffectData& effect, bool landed);
    // Adds another tally's counts, entry by entry.
    void Add(const std::vector<EffectLanding>& other);
    const std::vector<EffectLanding>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }

  private:
    EffectLanding& Entry(const std::string& name, bool buff);
    std::vector<EffectLanding> entries_;  // in the order each was first offered
};

// The name a tally files an effect under.
std::string EffectLandingName(const BaseEffectData& effect);

}  // namespace ravenmark
