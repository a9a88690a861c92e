/*
 * Plays display steps of a skill on a simulated field and checks where their visuals are and when
 * their sounds start. Play sets the targets on the skill, prepares the step and starts it; RunTo
 * then advances scaled time frame by frame and notes each new sound with its time. Visuals are
 * found in the object pool by template name and index, so their state can be read both during use
 * and after they were handed back.
 */
#include <gtest/gtest.h>

#include "battle/behaviours/DisplayEffectBehaviourSequenceData.h"
#include "foundation/presentation/ObjectPool.h"
#include "foundation/presentation/SoundSystem.h"
#include "screens/battle/EffectResources.h"
#include "screens/battle/motion/SortingGroup.h"
#include "tests/battle/BattleTestField.h"

namespace ravenmark {
namespace {

using testing::BattleTestField;
using Step = DisplayEffectBehaviourSequenceData;
// One frame in seconds, and so the precision of every noted time; the tolerances on sound times
// are a little wider than one or two frames.
constexpr float kFrame = 0.01f;

struct DisplayTest : ::testing::Test {
    // Comes first because the pool, the sound system and the combatants are created from it, in
    // this order.
    BattleTestField f;
    ObjectPool* pool = f.engine.scene().CreateObject("ObjectPool")->AddComponent<ObjectPool>();
    SoundSystem* sound = f.engine.scene().CreateObject("SoundSystem")->AddComponent<SoundSystem>();
    BaseCharacter* owner = Place(f.Add(true, 0), {0, 0});
    std::vector<BaseCharacter*> foes;
    std::shared_ptr<BaseSkill> skill = f.GiveSkill(owner);
    std::shared_ptr<Step> step = std::make_shared<Step>();
    // Every sound started, with the scaled time it started at.
    std::vector<std::pair<double, std::string>> heard;
    // Index of the first played sound not noted yet. It is kept between calls of RunTo, so a sound
    // enters the record once.
    size_t seen_ = 0;

    // The foes stand at x 2, 3, 4 and 5, so a visual's x tells which target it is at. The attack
    // animation and the behaviour sound are off, which leaves the effect and explosion sounds to
    // be timed.
    void SetUp() override {
        for (int slot = 0; slot < 4; ++slot)
            foes.push_back(Place(f.Add(false, slot), {2.0f + slot, 1.0f}));
        step->playAttackAni = false;
        step->playBehaviourSound = false;
        step->effectObj = "Shot";
        step->effectSound = "ShotSound";
        step->explosionObj = "Burst";
        step->explosionSound = "BurstSound";
        skill->behaviourSequenceDatas = {step};
        skill->SetOwner(owner);
    }
    // Returns the combatant so that it can wrap Add inside an initialiser.
    static BaseCharacter* Place(BaseCharacter* c, Vector2 at) {
        c->transform().SetPosition({at.x, at.y, 0});
        return c;
    }
    // The first target is read before the list is moved into the skill. An empty list leaves the
    // skill without a main target.
    void Play(std::vector<BaseCharacter*> hits) {
        skill->targetedCharacter = hits.empty() ? nullptr : hits.front();
        skill->targetingCharacters = std::move(hits);
        step->InitSequence();
        step->PlaySequence();
    }
    double Now() const { return Engine::Current().time().time; }
    // Steps frames until `until` seconds of scaled time, noting each new sound.
    void RunTo(double until) {
        auto& played = f.engine.headlessAudio().played;
        // Sounds of the current frame (the one a display started in) count as now.
        auto note = [&] {
            for (; seen_ < played.size(); ++seen_)
                heard.emplace_back(Now(), played[seen_].clip);
        };
        note();
        // The small slack absorbs rounding in the summed frame times, which could otherwise add
        // one frame too many.
        while (Now() < until - 1e-6) {
            f.engine.Frame(kFrame);
            note();
        }
    }
    std::vector<double> TimesOf(const std::string& clip) const {
        std::vector<double> times;
        for (const auto& [time, name] : heard)
            if (name == clip) times.push_back(time);
        return times;
    }
    // Looking up a template or index the pool does not hold throws, so a visual that was never
    // made fails the test at once.
    GameObject* Visual(const std::string& poolName, int i = 0) const { return pool->list.at(poolName).at(i); }
};

// With a spacing of 0.2 s the shots start at 0, 0.2 and 0.4 s. Each bullet waits one spacing more
// and flies for 0.4 s, so the bursts come at 0.6, 0.8 and 1.0 s, well inside the 1.5 s run.
TEST_F(DisplayTest, BulletsLeaveOneSpacingApartAndBurstABulletFlightAfterTheirWait) {
    step->displayEffectType = Step::DisplayEffectType::Bullet;
    skill->sequenceDelayTime = 0.2f;
    const double start = Now();
    Play({foes[0], foes[1], foes[2]});
    RunTo(start + 1.5);
    const std::vector<double> shots = TimesOf("ShotSound"), bursts = TimesOf("BurstSound");
    ASSERT_EQ(shots.size(), 3u);
    ASSERT_EQ(bursts.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(shots[i] - start, 0.2 * i, 0.015) << i;
        EXPECT_NEAR(bursts[i] - start, 0.2 * (i + 1) + 0.4, 0.025) << i;
    }
    // Each burst shows where its bullet landed.
    EXPECT_NEAR(Visual("Burst", 2)->transform().position().x, foes[2]->transform().position().x, 1e-4);
}

// Owner and target share x 0, so there is no horizontal distance to time the flight by; it must
// still take its 0.4 s and keep x at 0.
TEST_F(DisplayTest, AProjectileStraightAboveItsTargetStillArrivesInItsFlightTime) {
    step->displayEffectType = Step::DisplayEffectType::Parabolic;
    Place(foes[0], {0, -3});
    Play({foes[0]});
    GameObject* projectile = Visual("Shot");
    RunTo(Now() + 0.2);
    EXPECT_GT(std::fabs(projectile->transform().position().y + 3.0f), 0.5f);  // still flying
    // One frame more than the flight needs, so that the landing has been carried out when the
    // position is read.
    RunTo(Now() + 0.2 + kFrame);
    EXPECT_NEAR(projectile->transform().position().y, -3.0f, 0.01f);
    EXPECT_FLOAT_EQ(projectile->transform().position().x, 0.0f);
    EXPECT_TRUE(projectile->activeSelf());  // seen landing for another 0.1 s
    RunTo(Now() + 0.1);
    EXPECT_FALSE(projectile->activeSelf());
}

// Play prepares the step anew for each use, so the direction of the next arc has to survive
// InitSequence. Halfway through the flight the heights must be up, down and up again.
TEST_F(DisplayTest, UpDownRepeatArcsAlternateFromOneUseToTheNext) {
    step->displayEffectType = Step::DisplayEffectType::Parabolic;
    step->parabolicMoveType = Step::ParabolicMoveType::UpDownRepeat;
    step->parabolicHeight = 2.0f;
    Place(foes[0], {4, 0});
    std::vector<float> middleHeights;
    for (int use = 0; use < 3; ++use) {
        Play({foes[0]});
        GameObject* projectile = pool->list.at("Shot").back();
        RunTo(Now() + 0.2);
        middleHeights.push_back(projectile->transform().position().y);
        // Lets the flight and the moment after landing run out, so that one use is over before the
        // next begins.
        RunTo(Now() + 0.4);
    }
    EXPECT_GT(middleHeights[0], 1.5f);
    EXPECT_LT(middleHeights[1], -1.5f);
    EXPECT_GT(middleHeights[2], 1.5f);
}

TEST_F(DisplayTest, AChainOfFourVisitsEachTargetAndIsHiddenAfterFourTenths) {
    step->displayEffectType = Step::DisplayEffectType::Chain;
    Play({foes[0], foes[1], foes[2], foes[3]});
    GameObject* chain = Visual("Shot");
    // The first jump is to where the chain already is.
    EXPECT_NEAR(chain->transform().position().x, foes[0]->transform().position().x, 1e-4);
    RunTo(Now() + 0.39);
    EXPECT_TRUE(chain->activeSelf());
    EXPECT_NEAR(chain->transform().position().x, foes[3]->transform().position().x, 0.1f);
    RunTo(Now() + 0.02);
    EXPECT_FALSE(chain->activeSelf());
}

// For a skill of the enemy the ends of the line are swapped: it starts at the ally who is hit and
// ends at the enemy who fires.
TEST_F(DisplayTest, AnEnemysBeamIsDrawnFromItsTargetBackToItsSource) {
    step->displayEffectType = Step::DisplayEffectType::Beam;
    step->effectActivePosition = Step::EffectActivePositionType::Self;
    step->beamStartObj = "BeamStart";
    BaseCharacter* enemy = foes[3];
    auto enemySkill = f.GiveSkill(enemy);
    enemySkill->behaviourSequenceDatas = {step};
    enemySkill->SetOwner(enemy);
    enemySkill->targetedCharacter = owner;
    enemySkill->targetingCharacters = {owner};
    // Called directly because Play sets its targets on the fixture's own skill, not on the
    // enemy's.
    step->PlaySequence();
    RunTo(Now() + 0.3 + kFrame);
    LineRenderer* line = Visual("Shot")->GetComponentInChildren<LineRenderer>(true);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->start, owner->transform().position());
    EXPECT_EQ(line->end, enemy->transform().position());
}

// The offset is random, so twenty uses are checked against the bounds. They are not even: x may
// stray 0.8 either way, y from 0.6 below to 0.8 above.
TEST_F(DisplayTest, AnExplosionAtTheEnemyCentreLandsWithinTheBigSpread) {
    step->effectActivePosition = Step::EffectActivePositionType::Center;
    step->activeCenterRandomPositionScaleType = Step::CenterRandomPositionScaleType::Big;
    const Vector3 centre = f.battle->enemyCenterTrans->transform().position();
    for (int i = 0; i < 20; ++i) {
        Play({foes[0], foes[1]});
        const Vector3 at = pool->list.at("Shot").back()->transform().position();
        EXPECT_LE(std::fabs(at.x - centre.x), 0.8f + 1e-5f);
        EXPECT_GE(at.y - centre.y, -0.6f - 1e-5f);
        EXPECT_LE(at.y - centre.y, 0.8f + 1e-5f);
        // Waits until the visual is back in the pool. Without this the next use would need a
        // second one and the count of 1 below would fail.
        RunTo(Now() + 0.7);
    }
    // One visual per use, on the effect layer of automatic play, back in the pool after use.
    EXPECT_EQ(pool->GetCount("Shot"), 1);
    EXPECT_FALSE(Visual("Shot")->activeSelf());
}

// Both visuals are in use in the same frame, so the second target cannot reuse the first one's
// object and the pool must hold two.
TEST_F(DisplayTest, TheSameTemplateShownTwiceAtOnceGrowsThePoolByOne) {
    Play({foes[0], foes[1]});
    EXPECT_EQ(pool->GetCount("Shot"), 2);
    EXPECT_TRUE(Visual("Shot", 0)->activeSelf() && Visual("Shot", 1)->activeSelf());
}

// The last argument is the facing: -1 mirrors the visual by a negative x scale. A name without a
// registered template gives null instead of an empty object.
TEST_F(DisplayTest, KeptVisualsComeFromTheirPoolOnTheBackLayerTurnedToTheirFacing) {
    EffectResources* library =
        f.engine.scene().CreateObject("EffectResources")->AddComponent<EffectResources>();
    library->maintainEffects.push_back(EffectResources::MakeTemplate("N_Burn", "burn"));
    GameObject* shown = library->GetMaintainEffectObj("N_Burn", true, true, -1.0f);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->GetComponent<SortingGroup>()->sortingLayerName, "EffectBack");
    EXPECT_LT(shown->transform().localScale.x, 0.0f);
    EXPECT_EQ(library->GetMaintainEffectObj("N_Unknown", false, false, 1.0f), nullptr);
}

}  // namespace
}  // namespace ravenmark
