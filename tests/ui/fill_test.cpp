#include "tests/ui/raster.h"
#include "tests/ui/ui_fixture.h"

namespace brontor {
namespace {

// A 100 x 100 image filling a 100 x 100 window, so covered pixels are the fill's share.
class FillTest : public UiFixture {
 protected:
  FillTest() {
    SetScreen(100, 100);
    canvas->referenceResolution = {100, 100};
    image = Panel("Bar", nullptr, {0.5f, 0.5f}, {0, 0}, {100, 100});
  }
  float Covered() {
    DrawList2D list;
    ui.BuildDrawList(engine, list);
    return test::CoveredShare(test::Rasterise(list, 100, 100));
  }
  Image* image;
};

TEST_F(FillTest, FillAmountsAreClampedWhenDrawn) {
  struct Case {
    float amount, shown;
  };
  const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {0.6f, 0.6f}, {1, 1}, {1.7f, 1}};
  for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
    for (int origin = 0; origin < 2; ++origin)
      for (const Case& c : cases) {
        image->fillMethod = method;
        image->fillOrigin = origin;
        image->fillAmount = c.amount;
        std::string what = std::to_string(static_cast<int>(method)) + "/" + std::to_string(origin) + " at " +
                           std::to_string(c.amount);
        EXPECT_NEAR(Covered(), c.shown, 0.02f) << what;
        auto info = ui.Describe(image->GetObject());
        ASSERT_TRUE(info && info->fill);
        EXPECT_FLOAT_EQ(*info->fill, c.shown) << what;
      }
}

TEST_F(FillTest, FillsGrowFromTheirOrigin) {
  DrawList2D list;
  image->fillMethod = FillMethod::Horizontal;
  image->fillOrigin = fill_origin::kRight;
  image->fillAmount = 0.3f;
  ui.BuildDrawList(engine, list);
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_FLOAT_EQ(list.quads[0].px[0], 70);
  EXPECT_FLOAT_EQ(list.quads[0].u[0], 0.7f);
  // A radial quarter from the top, clockwise, covers the top-right quarter.
  image->fillMethod = FillMethod::Radial360;
  image->fillOrigin = fill_origin::kRadialTop;
  image->fillAmount = 0.25f;
  ui.BuildDrawList(engine, list);
  ImageData img = test::Rasterise(list, 100, 100);
  auto alpha = [&](int x, int y) { return img.rgba[(size_t(y) * 100 + x) * 4 + 3]; };
  EXPECT_GT(alpha(75, 25), 200);
  EXPECT_EQ(alpha(25, 25), 0);
  EXPECT_EQ(alpha(75, 75), 0);
  image->fillClockwise = false;
  ui.BuildDrawList(engine, list);
  img = test::Rasterise(list, 100, 100);
  EXPECT_GT(alpha(25, 25), 200);
  EXPECT_EQ(alpha(75, 25), 0);
}

TEST_F(FillTest, SlicedImagesKeepTheirBorders) {
  auto sprite = std::make_shared<ImageData>();
  sprite->width = sprite->height = 40;
  sprite->rgba.assign(40 * 40 * 4, 255);
  image->sprite = sprite;
  image->type = ImageType::Sliced;
  image->border = {10, 10, 10, 10};
  image->GetObject().GetComponent<RectTransform>()->sizeDelta = {100, 60};
  DrawList2D list;
  ui.BuildDrawList(engine, list);
  ASSERT_EQ(list.quads.size(), 9u);
  // Top-left corner: 10 x 10 pixels showing the sprite's 10-pixel corner.
  const Quad2D& corner = list.quads[0];
  EXPECT_FLOAT_EQ(corner.px[1] - corner.px[0], 10);
  EXPECT_FLOAT_EQ(corner.u[1], 0.25f);
  EXPECT_EQ(list.images.size(), 1u);
}

}  // namespace
}  // namespace brontor
