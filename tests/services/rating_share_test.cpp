#include "game/run/game_controller.h"
#include "game/services/native_share_script.h"
#include "platform/ui/font.h"
#include "platform/ui/image_file.h"
#include "tests/services/capture_renderer.h"
#include "tests/services/services_fixture.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

// The consent dialog is answered, so the start screen's buttons take taps.
class RatingShareTest : public ServicesTest {
 protected:
  // The base constructor has already emptied the data folder, so this file is there for the first
  // Launch.
  RatingShareTest() { WriteFile("preferences.json", R"({"DialogShown": 1})"); }
};

TEST_F(RatingShareTest, TheRatingServiceIsAskedAtEverySceneStart) {
  Launch();
  Reload();
  Reload();
  EXPECT_EQ(Services()["rating"]["asked"], 3);
  EXPECT_EQ(Services()["rating"]["shown"], 0) << "a first launch does not meet the default conditions";
  EXPECT_FALSE(Shown("RatePrompt"));
}

TEST_F(RatingShareTest, ThePromptShowsWhenTheSettingsConditionsHoldAndClosingResumes) {
  WriteFile("settings.json", R"({"rating": {"launches": 2, "customEvents": 0, "days": 0}})");
  Launch();
  EXPECT_FALSE(Shown("RatePrompt"));
  Launch();
  EXPECT_TRUE(Shown("RatePrompt"));
  // Capturing starts with the prompt already open, so only lines logged from the closing on are
  // counted.
  test::LogCapture log;
  Click("LaterButton");
  EXPECT_FALSE(Shown("RatePrompt"));
  Step(1);
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Popup Closed -> Resume Game"), 1);
  Reload();
  EXPECT_FALSE(Shown("RatePrompt")) << "once per launch";
  // The count is this launch's own: its scene start and the reload, without the first launch.
  EXPECT_EQ(Services()["rating"]["asked"], 2);
}

// Days since the first launch, on the game's own clock.
TEST_F(RatingShareTest, TheDaysAreCountedOnTheGamesClock) {
  WriteFile("settings.json", R"({"rating": {"launches": 1, "customEvents": 0, "days": 2}})");
  Launch();
  EXPECT_FALSE(Shown("RatePrompt"));
  Launch();
  // The advance is in seconds: 1.5 days falls short of 2, and one more day makes 2.5. Both reloads
  // belong to one launch, whose prompt a refused request leaves unused.
  Ask({{"cmd", "clock"}, {"advance", 86400 * 1.5}});
  Reload();
  EXPECT_FALSE(Shown("RatePrompt")) << "a day and a half";
  Ask({{"cmd", "clock"}, {"advance", 86400}});
  Reload();
  EXPECT_TRUE(Shown("RatePrompt"));
}

TEST_F(RatingShareTest, TheRateButtonShowsThePromptWhateverTheConditions) {
  Launch();
  PastTheGuidedRun();
  Click("RateButton");
  EXPECT_TRUE(Shown("RatePrompt"));
  test::LogCapture log;
  Click("RateNowButton");
  Step(1);
  EXPECT_FALSE(Shown("RatePrompt"));
  // A prompt the player asked for has no closed callback, so nothing is resumed.
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Popup Closed -> Resume Game"), 0);
  EXPECT_EQ(Services()["urls"], Json::array({Settings{}.links.store}));
}

// A finger on the share button under the open rating card would press the card: so does click,
// unless forced.
TEST_F(RatingShareTest, AButtonUnderTheRatingCardCannotBeClicked) {
  Launch();
  PastTheGuidedRun();
  Click("RateButton");
  const std::string share = "UpgradePanel/ShareButton";
  Json refused = Json::parse(channel_->HandleLine(Json{{"cmd", "click"}, {"object", share}}.dump()));
  EXPECT_EQ(refused["ok"], false);
  EXPECT_NE(refused["error"].get<std::string>().find("covered at its centre by Canvas/RatePrompt"), std::string::npos)
      << refused.dump();
  // The sheet opens within two seconds of a press.
  Step(61);
  EXPECT_EQ(Services()["shareCount"], 0);
  Ask({{"cmd", "click"}, {"object", share}, {"force", true}});
  Step(61);
  EXPECT_EQ(Services()["shareCount"], 1);
  Json bad = Json::parse(channel_->HandleLine(Json{{"cmd", "click"}, {"object", share}, {"force", "yes"}}.dump()));
  EXPECT_EQ(bad["ok"], false);
}

TEST_F(RatingShareTest, SettingOffOnANewTrackCountsACustomEvent) {
  Launch();
  Ask({{"cmd", "set"}, {"field", "level"}, {"value", 9}});
  Ask({{"cmd", "save"}, {"record", 1}});
  Reload();
  ASSERT_TRUE(Shown("NewTrackPanel"));
  Click("NewTrackPanel/PlayButton");
  EXPECT_EQ(Services()["rating"]["customEvents"], 1);
}

// Where the capture is written only after a while, the file is looked for at once and every
// half second; after two seconds the sheet opens with or without it.
TEST_F(RatingShareTest, TheShareWaitsForTheCaptureForAtMostTwoSeconds) {
  struct Case {
    int captureDelayFrames;  // -1: nothing is captured
    int sharedAfterFrames;   // at 30 frames a second
    bool picture;
  };
  // The looks come at frames 0, 15, 30, 45 and 60. A capture with no delay is written by the first
  // draw after the tap, too late for look 0, so it is found at 15; a delay of 20 is found at 30,
  // one of 50 at 60. The refused capture runs last, with screenshot.png from the case before still
  // in the folder, so it gets no picture only if that file is removed.
  for (const Case& c : {Case{0, 15, true}, Case{20, 30, true}, Case{50, 60, true}, Case{-1, 60, false}}) {
    Launch();
    PastTheGuidedRun();
    host_->UseRenderer(std::make_unique<CaptureRenderer>(c.captureDelayFrames));
    Click("ShareButton");
    // Click has stepped one frame since the tap, hence the 1.
    const int clicked = static_cast<int>(host_->GetEngine().time.frameCount) - 1;
    // The limit of 120 frames, twice the longest wait, makes a share that never opens fail instead
    // of hanging.
    int frames = 0;
    while (Services()["shareCount"] == 0 && frames < 120) Step(1), ++frames;
    const int sharedAt = static_cast<int>(host_->GetEngine().time.frameCount);
    EXPECT_NEAR(sharedAt - clicked, c.sharedAfterFrames, 1) << c.captureDelayFrames;
    EXPECT_EQ(Services()["shares"][0]["pictureBytes"] != 0, c.picture) << c.captureDelayFrames;
    EXPECT_TRUE(Shown("ShareSheet"));
  }
}

// A picture left by an earlier share must not be taken for the fresh one.
TEST_F(RatingShareTest, AStaleScreenshotIsRemovedBeforeCapturing) {
  Launch();
  PastTheGuidedRun();
  WriteFile("screenshot.png", "an old picture");
  host_->UseRenderer(std::make_unique<CaptureRenderer>(-1));
  Click("ShareButton");
  EXPECT_FALSE(std::filesystem::exists(File("screenshot.png")));
  Step(5);
  EXPECT_EQ(Services()["shareCount"], 0) << "the old file passed the existence test";
  // With the 6 frames already stepped, this passes the 60 of the full wait.
  Step(60);
  ASSERT_EQ(Services()["shareCount"], 1);
  EXPECT_EQ(Services()["shares"][0]["pictureBytes"], 0);
  EXPECT_TRUE(Shown("ShareSheet/Card/Frame/NoPictureText"));
}

TEST_F(RatingShareTest, TwoQuickShareTapsOpenTwoSheetsEachWithAFreshPicture) {
  Launch();
  PastTheGuidedRun();
  WriteFile("screenshot.png", "an old picture");
  host_->UseRenderer(std::make_unique<CaptureRenderer>(3));
  // Empties the channel, so that only the two taps are counted below.
  Events();
  Click("ShareButton");
  const uint64_t first = host_->GetEngine().time.frameCount - 1;
  Step(2);
  Click("ShareButton");
  const uint64_t second = host_->GetEngine().time.frameCount - 1;
  Step(75);

  const auto& shared = host_->GetServices().Share().Shared();
  ASSERT_EQ(shared.size(), 2u);
  const std::string text = "Check out this retro inspired 8bit car smashing game?\n" + Settings{}.links.store;
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(shared[i].request.file, File("screenshot.png"));
    EXPECT_EQ(shared[i].request.subject, "Brontor Game");
    EXPECT_EQ(shared[i].request.text, text);
    ImagePtr picture = DecodePicture(shared[i].picture);
    ASSERT_TRUE(picture) << "share " << i << " got no picture";
    // Both shares use one file, so the first may get the picture of the second tap; what matters
    // is that neither is older than its own tap.
    EXPECT_GE(CaptureRenderer::FrameOf(*picture), i == 0 ? first : second) << "share " << i;
  }
  EXPECT_EQ(Services()["clipboard"], text);
  int clicks = 0;
  for (const Json& e : Events()) clicks += e["id"] == "ShareClicked" && e["kind"] == "design" && e["value"].is_null();
  EXPECT_EQ(clicks, 2);

  // One sheet each: the second waits behind the first.
  EXPECT_TRUE(Shown("ShareSheet"));
  EXPECT_TRUE(Shown("ShareSheet/Card/Frame/Picture"));
  Click("ShareSheet/Card/CloseButton");
  EXPECT_TRUE(Shown("ShareSheet"));
  Click("ShareSheet/Card/CloseButton");
  EXPECT_FALSE(Shown("ShareSheet"));
}

// The sheet says what goes out: the sentence, then the store link whole on a line of its own,
// and no word about where the picture lies on disk.
TEST_F(RatingShareTest, TheSheetShowsTheLinkWholeAndNoFilePath) {
  std::string error;
  FontPtr font = Font::Load(kDefaultFontPath, error);
  ASSERT_TRUE(font) << error;
  Font::SetDefault(font);
  Launch();
  PastTheGuidedRun();
  Click("ShareButton");
  Step(65);
  ASSERT_TRUE(Shown("ShareSheet"));
  const Json elements = Ask({{"cmd", "ui"}})["elements"];
  for (const Json& e : elements) {
    const std::string text = e.value("text", "");
    EXPECT_EQ(text.find(dir_.string()), std::string::npos) << e["path"];
    EXPECT_EQ(text.find(".png"), std::string::npos) << e["path"];
  }
  auto element = [&](const std::string& name) {
    for (const Json& e : elements)
      if (e["path"] == "Canvas/ShareSheet/Card/" + name) return e;
    return Json();
  };
  EXPECT_EQ(element("MessageText")["text"], "Check out this retro inspired 8bit car smashing game?");
  const Json link = element("LinkText");
  const std::string store = Settings{}.links.store;
  ASSERT_EQ(link["text"], store);
  // At the size it is drawn, the link is no wider than its label: it is never cut.
  float width = 0;
  for (char c : store) width += font->Find(static_cast<unsigned char>(c))->advance;
  EXPECT_LE(width * link["fontSize"].get<float>() / font->BakeSize(), link["rect"][2].get<float>());
  Font::SetDefault(nullptr);
}

// The final panel freezes the game; the share still waits its half seconds in real time.
TEST_F(RatingShareTest, TheFinalPanelSharesWhileTheGameIsFrozen) {
  Launch("never");
  Ask({{"cmd", "tap"}, {"x", 540}, {"y", 1300}});
  host_->GetEngine().FindObjectOfType<GameController>()->GameOver();
  int frames = 0;
  while (!Shown("FinalPanel") && frames < 200) Step(1), ++frames;
  ASSERT_TRUE(Shown("FinalPanel"));
  // At scale 0 a wait in game time would never end.
  EXPECT_EQ(host_->GetEngine().time.timeScale, 0);
  Click("FinalPanel/Card/ShareButton");
  Step(65);
  EXPECT_EQ(Services()["shareCount"], 1);
  EXPECT_TRUE(Shown("ShareSheet"));
}

}  // namespace
}  // namespace brontor
