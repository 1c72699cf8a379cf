// The stand-in inside the simulated world: it follows the world's clock and
// takes the world's clicks.
#include "standin/standin_content.h"

#include <gtest/gtest.h>

#include <random>

#include "standin/standin_rig.h"

namespace quill::standin_test {
namespace {

// The world's clock starts at 5,000,000 yet the model ends at 700, so the game counts its time
// from where the world's clock stood and not from zero.
TEST(StandinContent, GameTimeFollowsTheWorldsClock) {
    standin::StandinOptions options;
    options.busyMs = 700;
    standin::GameModel model(options, AnyWord());
    Tick worldNow = 5'000'000;
    standin::StandinContent content(model, [&worldNow] { return worldNow; });
    std::mt19937 rng(1);
    for (int i = 0; i < 3; ++i) content.Click(PointIn(model.Button()->button, rng));
    ASSERT_EQ(model.scene(), standin::Scene::Level);
    for (int row = 1; row <= 3; ++row) content.Click(TileCentre({1, row}));
    content.Click({kSubmitButton.left, kSubmitButton.top});
    ASSERT_TRUE(model.Busy());

    Bitmap screen(1280, 1024);
    // Painting is where the model catches up with the clock: 699 ms, one short of busyMs, leaves
    // it busy, and the 700th frees it.
    worldNow += 699;
    content.Paint(screen, Rect{100, 100, 948, 700});
    EXPECT_TRUE(model.Busy());
    worldNow += 1;
    content.Paint(screen, Rect{100, 100, 948, 700});
    EXPECT_FALSE(model.Busy());
    // The game's own pixel (0,0) lands at the paint rectangle's top-left corner, (100,100) on the
    // screen.
    EXPECT_EQ(screen.At(100, 100), RenderGame(model).At(0, 0));
    EXPECT_EQ(model.now(), 700);
}

}  // namespace
}  // namespace quill::standin_test
