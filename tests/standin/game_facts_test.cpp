// The stand-in's own record of the game: the regularities its screens are
// known to keep, the letters drawn the right way round, and the dialogs'
// second shade, which the game-as-played never shows but the program must
// still take.
#include "standin/game_facts.h"

#include <gtest/gtest.h>

#include <string>

#include "screen/game_view.h"
#include "screen/screen_table.h"
#include "standin/canvas.h"
#include "standin/level_board.h"
#include "standin/scene_painter.h"

namespace quill::standin {
namespace {

// Screens 1 to 7 put both marks at x 400, with the second mark 47 below the first and the button's
// top 16 below the first mark.
TEST(StandinFacts, DialogsKeepTheirKnownSpacing) {
    // Screen 2 is the reference for the level-end dialogs, screens 2 to 7.
    const GameScreen& first = GameScreenNumber(2);
    for (int n = 1; n <= 7; ++n) {
        const GameScreen& s = GameScreenNumber(n);
        SCOPED_TRACE("screen " + std::to_string(n));
        EXPECT_EQ(s.number, n);
        EXPECT_EQ(s.first.at.x, 400);
        EXPECT_EQ(s.second.at.x, 400);
        EXPECT_EQ(s.second.at.y - s.first.at.y, 47);
        EXPECT_EQ(s.button.top - s.first.at.y, 16);
        if (n >= 2) {
            // The six level-end dialogs differ only in how high they sit.
            const std::int32_t shift = s.first.at.y - first.first.at.y;
            EXPECT_EQ(s.caption, "Okay!");
            EXPECT_EQ(s.first.colour, first.first.colour);
            EXPECT_EQ(s.second.colour, first.second.colour);
            EXPECT_EQ(s.first.shade, first.first.shade);
            EXPECT_EQ(s.second.shade, first.second.shade);
            EXPECT_EQ(s.button, (Rect{first.button.left, first.button.top + shift, first.button.right,
                                      first.button.bottom + shift}));
        }
    }
    // Screens 9 and 10 keep a tighter spacing: 34 between the marks and 11 from the first mark to
    // the button's top.
    for (int n : {9, 10}) {
        const GameScreen& s = GameScreenNumber(n);
        EXPECT_EQ(s.second.at.y - s.first.at.y, 34) << n;
        EXPECT_EQ(s.button.top - s.first.at.y, 11) << n;
    }
    // The main menu's two buttons share its marks; the saved-game mark picks one.
    EXPECT_EQ(GameScreenNumber(12).first.at, GameScreenNumber(13).first.at);
    EXPECT_EQ(GameScreenNumber(12).second.at, GameScreenNumber(13).second.at);
    // Screen numbers run from 1 to 15; 0 and 16 throw out_of_range.
    EXPECT_THROW(GameScreenNumber(0), std::out_of_range);
    EXPECT_THROW(GameScreenNumber(16), std::out_of_range);
}

// LetterInk takes x as the column and y as the row, both from 0 at the top left. Glyphs are
// kLetterWidth wide; the row strings below are 24 characters, and there are 30 rows.
TEST(StandinFacts, LettersAreDrawnRowByRowFromTheTopLeft) {
    const auto rowText = [](char letter, int y) {
        std::string text;
        for (int x = 0; x < kLetterWidth; ++x) text += LetterInk(letter, x, y) ? 'x' : '.';
        return text;
    };
    struct Case {
        char letter;
        int row;  // from 1
        std::string text;
    };
    const std::vector<Case> cases = {
        {'A', 1, "..........xxxx.........."},  {'A', 6, "........xxx.xxx........."},
        {'A', 24, ".xxxx..............xxx.."}, {'A', 30, "xxx.................xxxx"},
        {'I', 15, ".........xxxxx.........."}, {'L', 30, "...xxxxxxxxxxxxxxxxxx..."},
    };
    // Rows are listed from 1, so row 1 of 'A' is read at y 0.
    for (const Case& c : cases) EXPECT_EQ(rowText(c.letter, c.row - 1), c.text) << c.letter << " row " << c.row;
    // Coordinates just outside the glyph give no ink instead of throwing; only a character with no
    // glyph, such as '@', throws.
    EXPECT_FALSE(LetterInk('A', -1, 0));
    EXPECT_FALSE(LetterInk('A', 24, 0));
    EXPECT_FALSE(LetterInk('A', 0, 30));
    EXPECT_THROW(LetterInk('@', 0, 0), std::out_of_range);
}

// The game area is placed at an offset origin on a 1024 by 768 backdrop. The view is then built
// with that same origin, so the match must work through the offset for both the plain and the
// highlighted shade.
TEST(StandinFacts, DialogsInTheirSecondShadeAreStillRecognisedAsThemselves) {
    const Point origin{37, 53};
    for (int n : {1, 2, 3, 4, 5, 6, 7, 9, 10}) {
        for (const bool highlighted : {false, true}) {
            Bitmap picture(1024, 768, PixelOf(Rgb(0, 128, 128)));
            Canvas canvas(picture, origin, Rect{0, 0, kGameAreaWidth, kGameAreaHeight});
            PaintLevel(canvas, LevelBoard{}, false, 0);
            PaintDialog(canvas, GameScreenNumber(n), highlighted);
            // The picture is moved into the view, so it is not touched after this line.
            const GameView eyes(std::move(picture), origin);
            const ScreenRow* row = MatchScreenRow(eyes);
            ASSERT_NE(row, nullptr) << "screen " << n << (highlighted ? " highlighted" : "");
            EXPECT_EQ(row->row, n) << (highlighted ? "highlighted" : "");
        }
    }
}

// A mark's pixel must carry its exact colour precisely when the mark shows. Marks with
// shownWhileReady set show in both states; the others show only while busy.
TEST(StandinFacts, LevelShowsItsMarksAndTheDarkFrameOnlyWhileBusy) {
    for (const bool busy : {false, true}) {
        Bitmap picture(kGameAreaWidth, kGameAreaHeight);
        Canvas canvas(picture, Point{0, 0}, Rect{0, 0, kGameAreaWidth, kGameAreaHeight});
        PaintLevel(canvas, LevelBoard{}, busy, 0);
        for (const LevelMark& mark : kLevelMarks) {
            const bool shown = ColorOf(picture.At(mark.at.x, mark.at.y)) == mark.colour;
            EXPECT_EQ(shown, mark.shownWhileReady || busy)
                << mark.at.x << "," << mark.at.y << (busy ? " busy" : " ready");
        }
    }
}

}  // namespace
}  // namespace quill::standin
