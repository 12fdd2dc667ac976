/*
 * Checks what the AdMob component does when a launch creates it: it may roll the sky, counts and
 * stores a session, and requests ads from the registered service. The instance, the sky counter
 * and the global variables are static and outlive an engine, so tests reset them to imitate a new
 * launch.
 */
#include "game/services/ad_mob.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "game/run/game_controller.h"
#include "game/state/global_variables.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/services/null_ad_service.h"
#include "platform/storage/data_folder.h"
#include "tests/test_folder.h"

namespace brontor {
namespace {

// The gateway on a bare engine with a service that only records.
class AdMobTest : public ::testing::Test {
 protected:
  // Clears the folder before pointing DataFolder at it, so no session count from an earlier run
  // can be loaded. The service is registered before Create is called, because the gateway makes
  // its requests at launch.
  AdMobTest() {
    Log::SetQuiet(true);
    GlobalVariables::ResetToInitialValues();
    dir_ = TestFolder("brontor_ad_mob");
    std::filesystem::remove_all(dir_);
    DataFolder::Set(dir_.string());
    engine.RegisterService<AdService>(&ads);
  }
  ~AdMobTest() override {
    std::filesystem::remove_all(dir_);
    GlobalVariables::ResetToInitialValues();
    GameController::skyCounter = 0;
  }
  AdMob* Create() { return engine.CreateObject("AdMob")->AddComponent<AdMob>(); }

  std::filesystem::path dir_;
  Engine engine;
  NullAdService ads;
};

TEST_F(AdMobTest, TheSkyIsRolledAtLaunchFromLevelTwoOnly) {
  // Level at launch, whether the roll happens.
  const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {30, true}};
  Random::Seed(11);
  for (auto [level, rolls] : cases) {
    Engine launch;
    launch.RegisterService<AdService>(&ads);
    GlobalVariables::level = level;
    bool seen[10] = {};
    for (int i = 0; i < 100; ++i) {
      // 42 lies outside the range 0 to 9, so finding it afterwards means no roll took place.
      GameController::skyCounter = 42;
      // Without this reset the new component would count as a later copy and not as a launch.
      AdMob::instance.Reset();
      launch.CreateObject("AdMob")->AddComponent<AdMob>();
      if (!rolls) {
        EXPECT_EQ(GameController::skyCounter, 42) << level;
        continue;
      }
      ASSERT_GE(GameController::skyCounter, 0) << level;
      ASSERT_LE(GameController::skyCounter, 9) << level;
      seen[GameController::skyCounter] = true;
    }
    if (rolls) {
      // With ten equally likely values, 100 draws miss a given one with a chance of 0.9^100, about
      // 0.00003. The fixed seed makes the outcome repeatable.
      EXPECT_TRUE(seen[0] && seen[9]) << "both ends drawn at level " << level;
    }
  }
}

TEST_F(AdMobTest, OneGatewayPerLaunchLaterCopiesRemoveThemselves) {
  AdMob* first = Create();
  EXPECT_EQ(AdMob::instance.Get(), first);
  EXPECT_EQ(GlobalVariables::sessionCount, 1);
  // The copy still exists here, as removal waits for the end of the frame; the Ref then shows that
  // it went.
  Ref<Object> copy = &Create()->GetObject();
  engine.RunFrame(0.1f);
  EXPECT_EQ(AdMob::instance.Get(), first);
  EXPECT_FALSE(copy) << "removed at the end of the frame";
  EXPECT_EQ(GlobalVariables::sessionCount, 1);
  EXPECT_EQ(ads.Ledger().requests.size(), 3u) << "one rewarded, one interstitial, one banner";
  EXPECT_TRUE(ads.Ledger().initialized);
}

// Each launch counts one session and stores it; the count stops at the largest int.
TEST_F(AdMobTest, ALaunchCountsASessionUpToTheLargestInt) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Adding 1 to the largest int would overflow, so the last case has to stay where it is.
  const std::pair<int32_t, int32_t> cases[] = {{0, 1}, {9, 10}, {kMax - 1, kMax}, {kMax, kMax}};
  for (auto [before, after] : cases) {
    AdMob::instance.Reset();
    GlobalVariables::sessionCount = before;
    Create();
    EXPECT_EQ(GlobalVariables::sessionCount, after) << before;
    // Wiped so that the value checked next can only come from storage.
    GlobalVariables::sessionCount = 0;
    ASSERT_TRUE(GlobalVariables::Load2());
    EXPECT_EQ(GlobalVariables::sessionCount, after) << before;
  }
}

TEST_F(AdMobTest, WithoutAServiceNothingIsOffered) {
  Engine bare;
  AdMob* gateway = bare.CreateObject("AdMob")->AddComponent<AdMob>();
  EXPECT_FALSE(gateway->IsRewardedAdAvialable());
  EXPECT_FALSE(gateway->IsInterstitialAvailable());
  // Both calls must simply return when no service is registered.
  gateway->ShowBanner();
  gateway->ShowInterstitial();
}

}  // namespace
}  // namespace brontor
