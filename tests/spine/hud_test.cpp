#include "platform/ui/font.h"
#include "tests/spine/spine_fixture.h"

namespace brontor {
namespace {

using Json = nlohmann::json;

bool Inside(const Json& inner, const Json& outer) {
  const float x = inner[0], y = inner[1], w = inner[2], h = inner[3];
  const float X = outer[0], Y = outer[1], W = outer[2], H = outer[3];
  return x >= X && y >= Y && x + w <= X + W && y + h <= Y + H;
}

// The run's texts on a 1080 x 1920 screen, as the channel lists what is shown in drawing order:
// big enough to read at a glance, and each on an opaque backdrop drawn before it, so the world
// never runs behind the words.
TEST_F(SpineTest, TheRunsHudTextsAreLargeAndSitOnOpaqueBackdrops) {
  std::string error;
  FontPtr font = Font::Load(kDefaultFontPath, error);
  ASSERT_TRUE(font) << error;
  const Glyph* capital = font->Find('H');
  ASSERT_NE(capital, nullptr);
  const float capitalPerPixelOfSize = (capital->y1 - capital->y0) / font->BakeSize();
  // Labels that shrink to fit measure themselves with the face a window draws them in.
  Font::SetDefault(font);

  // Long numbers: a four-lane level's target and a rich player's balances.
  Ask({{"cmd", "set"}, {"field", "coins"}, {"value", 99999}});
  Ask({{"cmd", "set"}, {"field", "diamonds"}, {"value", 9999}});
  Ask({{"cmd", "save"}, {"record", 1}});
  PlayLevel(26);
  PastTheGuidedRun();
  Ask({{"cmd", "click"}, {"object", "NewTrackPanel/PlayButton"}});
  StartRun();
  Step(5);
  const Json elements = Ask({{"cmd", "ui"}})["elements"];
  for (const char* name : {"LevelText2", "ScoreText", "TargetText", "DiamondText", "totalCoinsText"}) {
    SCOPED_TRACE(name);
    size_t at = elements.size();
    for (size_t i = 0; i < elements.size(); ++i)
      if (elements[i]["path"].get<std::string>().ends_with(std::string("/") + name)) at = i;
    ASSERT_LT(at, elements.size());
    const Json& label = elements[at];
    EXPECT_GE(label["fontSize"].get<float>() * capitalPerPixelOfSize, 36.0f) << "pixels of a capital";
    bool backed = false;
    for (size_t i = 0; i < at && !backed; ++i) {
      const Json& e = elements[i];
      backed = !e.contains("text") && e.contains("color") && e["color"][3] == 1.0 && Inside(label["rect"], e["rect"]);
    }
    EXPECT_TRUE(backed) << "the world shows behind " << label["rect"];
  }
  Font::SetDefault(nullptr);
}

}  // namespace
}  // namespace brontor
