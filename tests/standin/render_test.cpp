// The stand-in's picture: letters exactly as the program's bitmaps, soft
// grey edges that never read as ink, and the picture placed anywhere.
#include <gtest/gtest.h>

#include <random>

#include "board/tile_reader.h"
#include "standin/level_layout.h"
#include "standin/renderer.h"
#include "standin/standin_rig.h"
#include "words/glyphs.h"

namespace quill::standin_test {
namespace {

using standin::GameModel;
using standin::Scene;
using standin::StandinOptions;
using standin::Tile;
using standin::TileKind;

// A level showing every letter twice, in every kind of tile, some selected.
GameModel AlphabetLevel() {
    // Three button clicks lead from the title to the level. Each place then gets letter A to Z in
    // turn and one of the four tile kinds in turn, and four tiles of column 4 are selected.
    StandinOptions options;
    GameModel model(options, AnyWord());
    std::mt19937 rng(1);
    for (int i = 0; i < 3; ++i) model.Click(PointIn(model.Button()->button, rng));
    int n = 0;
    for (const TilePlace& t : AllTilePlaces()) {
        model.board().Set(t, Tile{static_cast<char>('A' + n % 26), static_cast<TileKind>(n % 4)});
        ++n;
    }
    for (int row = 1; row <= 4; ++row) model.Click(TileCentre({4, row}));
    return model;
}

TEST(StandinRender, EveryLetterBoxHoldsExactlyTheGlyphsBlackPixels) {
    const GameModel model = AlphabetLevel();
    const ProgramEyes eyes(model);
    for (const TilePlace& t : AllTilePlaces()) {
        const char letter = model.board().At(t).letter;
        // The letter box, sampled as the program sees it, must equal the letter's glyph template,
        // indexed from 1 for A. ReadTile must also give back the letter itself.
        EXPECT_EQ(TextOf(SampleTile(eyes.view(), ProgramTile(t))), GlyphTemplate(letter - 'A' + 1)) << letter;
        EXPECT_EQ(ReadTile(eyes.view(), ProgramTile(t)), letter);
    }
}

// A colour of 0 is allowed only inside the letter box, or in the small u of a Q tile, which lies
// right of the box and 20 pixels down. Each tile also needs more than 50 grey pixels with equal
// channels.
TEST(StandinRender, StrokesAreSmoothedInGreyNeverInBlack) {
    const GameModel model = AlphabetLevel();
    const Bitmap picture = RenderGame(model);
    for (const TilePlace& t : AllTilePlaces()) {
        const Point box = standin::LetterBoxTopLeft(t);
        const Rect face = standin::TileFace(t);
        const bool qu = model.board().At(t).letter == 'Q';
        int greys = 0;
        for (std::int32_t y = face.top; y < face.bottom; ++y) {
            for (std::int32_t x = face.left; x < face.right; ++x) {
                const Color c = ColorOf(picture.At(x, y));
                const bool inBox =
                    x >= box.x && x < box.x + standin::kLetterWidth && y >= box.y && y < box.y + standin::kLetterHeight;
                const bool inSmallU = qu && x > box.x + standin::kLetterWidth + 1 && y >= box.y + 20;
                if (!inBox && !inSmallU) {
                    EXPECT_NE(c, 0) << "black outside the letter box at " << x << "," << y;
                }
                if (c != 0 && RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c)) ++greys;
            }
        }
        EXPECT_GT(greys, 50) << "tile " << t.col << "," << t.row;
    }
}

TEST(StandinRender, PictureLandsAtTheChildsCornerClippedToTheScreen) {
    const GameModel model = AlphabetLevel();
    const Bitmap whole = RenderGame(model);

    Bitmap screen(640, 480, PixelOf(Rgb(1, 2, 3)));
    // Drawing at (-100,-50) moves the picture up and left, so screen (0,0) shows whole (100,50)
    // and (639,479) shows (739,529).
    PaintGame(model, screen, Point{-100, -50});
    EXPECT_EQ(screen.At(0, 0), whole.At(100, 50));
    EXPECT_EQ(screen.At(639, 479), whole.At(739, 529));

    Bitmap small(900, 700, PixelOf(Rgb(1, 2, 3)));
    // At (600,400) only a 300 x 300 part fits, and the pixel just before that corner keeps the
    // screen's own colour.
    PaintGame(model, small, Point{600, 400});
    EXPECT_EQ(small.At(599, 399), PixelOf(Rgb(1, 2, 3)));
    EXPECT_EQ(small.At(600, 400), whole.At(0, 0));
    EXPECT_EQ(small.At(899, 699), whole.At(299, 299));
}

TEST(StandinRender, AChildOfTheWrongSizeShowsTheGameAtItsCornerAndPageBeyond) {
    const GameModel model(StandinOptions{}, AnyWord());
    const Bitmap whole = RenderGame(model);
    // The page colour is read from whole (823,462), which the inline comment places in the strip
    // beside the game.
    const Pixel page = whole.At(823, 462);  // the strip beside the game

    Bitmap screen(1280, 1024, PixelOf(Rgb(1, 2, 3)));
    standin::PaintRenderChild(model, screen, Rect{10, 20, 910, 660});  // 900 x 640
    EXPECT_EQ(screen.At(10 + 400, 20 + 300), whole.At(400, 300));
    EXPECT_EQ(screen.At(10 + 870, 20 + 100), page);
    EXPECT_EQ(screen.At(10 + 400, 20 + 620), page);
    // The child's right and bottom edges are not part of it, so (910,660) keeps the screen's
    // colour.
    EXPECT_EQ(screen.At(910, 660), PixelOf(Rgb(1, 2, 3)));

    standin::PaintRenderChild(model, screen, Rect{0, 0, 300, 200});  // smaller than the game
    EXPECT_EQ(screen.At(299, 199), whole.At(299, 199));
    // (300,199) lies outside the smaller child, so it still shows what the first paint drew there:
    // whole (290,179), being 10 and 20 pixels in from that child's corner.
    EXPECT_EQ(screen.At(300, 199), whole.At(290, 179));  // still the first child: nothing spilled over
}

}  // namespace
}  // namespace quill::standin_test
