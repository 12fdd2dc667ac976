#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/preferences.h"
#include "platform/render/auto_quality.h"
#include "platform/render/render_quality.h"

namespace brontor {
namespace {

class MemoryPreferences : public Preferences {
 public:
  std::map<std::string, std::string> values;
  int saves = 0;
  bool HasKey(const std::string& k) const override { return values.count(k) > 0; }
  int GetInt(const std::string& k, int fallback) const override { return HasKey(k) ? std::stoi(values.at(k)) : fallback; }
  std::string GetString(const std::string& k, const std::string& fallback) const override {
    return HasKey(k) ? values.at(k) : fallback;
  }
  void SetInt(const std::string& k, int v) override { values[k] = std::to_string(v); }
  void SetString(const std::string& k, const std::string& v) override { values[k] = v; }
  void DeleteKey(const std::string& k) override { values.erase(k); }
  void Save() override { ++saves; }
};

TEST(RenderQuality, EachLevelSpendsAtLeastAsMuchAsTheOneBelow) {
  const QualityLevel levels[] = {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High};
  for (size_t i = 0; i + 1 < std::size(levels); ++i) {
    const RenderQuality &lo = QualityOf(levels[i]), &hi = QualityOf(levels[i + 1]);
    EXPECT_LE(lo.shadowMapSize, hi.shadowMapSize) << i;
    EXPECT_LE(lo.softShadows, hi.softShadows) << i;
    EXPECT_LE(lo.smoothEdges, hi.smoothEdges) << i;
    EXPECT_LT(lo.renderScale, hi.renderScale) << i;
    EXPECT_LE(lo.particleDensity, hi.particleDensity) << i;
    EXPECT_GE(lo.shortestCaster, hi.shortestCaster) << i;
  }
  for (QualityLevel l : levels) {
    const RenderQuality& q = QualityOf(l);
    EXPECT_EQ(q.shadowMapSize & (q.shadowMapSize - 1), 0) << QualityName(l) << ": a power of two";
    EXPECT_GT(q.renderScale, 0.25f);
    EXPECT_LE(q.renderScale, 1.0f);
    EXPECT_EQ(QualityNamed(QualityName(l)), l);
  }
  const RenderQuality& high = QualityOf(QualityLevel::High);
  EXPECT_EQ(high.renderScale, 1.0f) << "high is the look as designed";
  EXPECT_EQ(high.particleDensity, 1.0f);
  EXPECT_EQ(high.shortestCaster, 0.0f) << "everything casts";
  EXPECT_FALSE(QualityNamed("ultra"));
}

// A larger screen costs a level no more pixels than a phone's: its scene is drawn at a smaller
// share of the window. High draws every pixel of any window.
TEST(RenderQuality, TheSceneKeepsItsShareOnAPhoneAndItsBudgetOfPixelsOnALargerScreen) {
  struct Case {
    QualityLevel level;
    int width, height;
    SceneSize scene;
  } cases[] = {
      {QualityLevel::Low, 540, 960, {270, 480}},     {QualityLevel::Low, 1080, 1920, {270, 480}},
      {QualityLevel::Low, 720, 1280, {270, 480}},    {QualityLevel::Low, 1920, 1080, {480, 270}},
      {QualityLevel::Low, 320, 568, {160, 284}},     {QualityLevel::Medium, 540, 960, {405, 720}},
      {QualityLevel::Medium, 1080, 1920, {405, 720}}, {QualityLevel::High, 540, 960, {540, 960}},
      {QualityLevel::High, 1080, 1920, {1080, 1920}},
  };
  for (const Case& c : cases) {
    const RenderQuality& q = QualityOf(c.level);
    const SceneSize scene = SceneSizeFor(q, c.width, c.height);
    EXPECT_EQ(scene, c.scene) << QualityName(c.level) << " at " << c.width << " x " << c.height << ": " << scene.width << " x "
                              << scene.height;
    if (q.scenePixels > 0) {
      EXPECT_LE(scene.width * scene.height, q.scenePixels) << QualityName(c.level);
    }
  }
}

// Feeds the chooser `frames` frames, each taking the time given for the level it is at.
void Drive(AutoQuality& q, const std::vector<float>& secondsAtLevel, int frames) {
  for (int i = 0; i < frames; ++i) q.Observe(secondsAtLevel[static_cast<size_t>(q.Level())]);
}

TEST(AutoQuality, ChoosesTheBestLevelThatFitsAndKeepsIt) {
  constexpr float kSlow = AutoQuality::kBudget * 2, kFits = AutoQuality::kBudget * 0.8f, kLight = AutoQuality::kBudget * 0.2f;
  struct Case {
    const char* name;
    const char* stored;               // the level chosen last time, "" for none
    std::vector<float> secondsByLevel;  // low, medium, high
    QualityLevel chosen;
  } cases[] = {
      {"a fast machine climbs to high", "", {kLight, kLight, kFits}, QualityLevel::High},
      {"a fast machine keeps high", "high", {kLight, kLight, kFits}, QualityLevel::High},
      {"too slow at the stored level: steps down", "high", {kFits, kSlow, kSlow}, QualityLevel::Low},
      {"steps down until a level fits", "", {kFits, kSlow, kSlow}, QualityLevel::Low},
      {"stops at the first level that fits", "", {kLight, kFits, kSlow}, QualityLevel::Medium},
      {"nothing fits: low", "", {kSlow, kSlow, kSlow}, QualityLevel::Low},
      {"starts where it was and tries one up with room to spare", "low", {kLight, kFits, kSlow}, QualityLevel::Medium},
      {"a try upwards that fails goes back", "medium", {kLight, kLight, kSlow}, QualityLevel::Medium},
      {"no room: stays at the stored level", "low", {kFits, kSlow, kSlow}, QualityLevel::Low},
  };
  for (const Case& c : cases) {
    MemoryPreferences prefs;
    if (*c.stored) prefs.values[AutoQuality::kPreferenceKey] = c.stored;
    AutoQuality q(&prefs);
    Drive(q, c.secondsByLevel, 300);
    EXPECT_EQ(q.Level(), c.chosen) << c.name;
    EXPECT_EQ(prefs.values[AutoQuality::kPreferenceKey], QualityName(c.chosen)) << c.name;
    EXPECT_FALSE(q.Measuring()) << c.name << ": settled, it measures only now and then";
    EXPECT_LE(prefs.saves, 3) << c.name;
  }
}

TEST(AutoQuality, ABusierSceneLaterStepsDownButNeverUp) {
  MemoryPreferences prefs;
  prefs.values[AutoQuality::kPreferenceKey] = "high";
  AutoQuality q(&prefs);
  const float fits = AutoQuality::kBudget * 0.8f, slow = AutoQuality::kBudget * 2, light = AutoQuality::kBudget * 0.1f;
  Drive(q, {fits, fits, fits}, 100);
  ASSERT_EQ(q.Level(), QualityLevel::High);
  Drive(q, {fits, slow, slow}, 2 * AutoQuality::kFramesBetweenLooks);
  EXPECT_EQ(q.Level(), QualityLevel::Low);
  Drive(q, {light, light, light}, 3 * AutoQuality::kFramesBetweenLooks);
  EXPECT_EQ(q.Level(), QualityLevel::Low) << "the next launch may try higher again";
  EXPECT_EQ(prefs.values[AutoQuality::kPreferenceKey], "low");
}

TEST(AutoQuality, UnmeasuredFramesAndAnUnknownStoredLevelChangeNothing) {
  MemoryPreferences prefs;
  prefs.values[AutoQuality::kPreferenceKey] = "ultra";
  AutoQuality q(&prefs);
  EXPECT_EQ(q.Level(), QualityLevel::Low) << "as if nothing were stored: the first frames come quickly";
  // The first frames after a change (compiles, uploads) are not judged, however slow.
  for (int i = 0; i < AutoQuality::kWarmUpFrames; ++i) {
    EXPECT_FALSE(q.Measuring());
    EXPECT_FALSE(q.Observe(1.0f));
  }
  EXPECT_TRUE(q.Measuring());
  EXPECT_EQ(q.Level(), QualityLevel::Low);
}

}  // namespace
}  // namespace brontor
