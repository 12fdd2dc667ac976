#include <gtest/gtest.h>

#include "platform/ui/rich_text.h"

namespace brontor {
namespace {

constexpr Color kBase{0.2f, 0.4f, 0.6f, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

struct Case {
  const char* label;
  std::vector<TextRun> runs;
};

TEST(RichText, SplitsLabelsIntoColouredRuns) {
  const Case cases[] = {
      {"Level <color=red>5</color>", {{"Level ", kBase}, {"5", kRed}}},
      {"You won :<color=yellow> $50</color>", {{"You won :", kBase}, {" $50", kYellow}}},
      // Nesting: the inner colour ends and the outer one resumes.
      {"<color=yellow>a<color=#00FF00>b</color>c</color>d",
       {{"a", kYellow}, {"b", Color::FromRgb8(0, 255, 0)}, {"c", kYellow}, {"d", kBase}}},
      {"<color=#FF000080>x</color>", {{"x", Color::FromRgb8(255, 0, 0, 128)}}},
      {"<COLOR=\"Red\">x</color>", {{"x", kRed}}},
      {"<color=orange>x</color>", {{"x", Color::FromRgb8(255, 165, 0)}}},
      // Unknown tags, bad colours and stray closers stay as they are written.
      {"<b>bold</b>", {{"<b>bold</b>", kBase}}},
      {"<color=nocolour>x</color>", {{"<color=nocolour>x</color>", kBase}}},
      {"<color=#12345>x", {{"<color=#12345>x", kBase}}},
      {"a</color>b", {{"a</color>b", kBase}}},
      {"3 < 4 > 2", {{"3 < 4 > 2", kBase}}},
      {"a <color=red", {{"a <color=red", kBase}}},
      // An unclosed tag colours the rest.
      {"a<color=red>b", {{"a", kBase}, {"b", kRed}}},
      {"<color=red></color>", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.label, kBase), c.runs) << c.label;
}

TEST(RichText, TagColoursKeepTheLabelsFade) {
  auto runs = ParseRichText("<color=red>x</color>", kBase.WithAlpha(0.5f));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].color, kRed.WithAlpha(0.5f));
  EXPECT_EQ(StripRichText("Target : <color=red>1250</color>"), "Target : 1250");
}

}  // namespace
}  // namespace brontor
