#include "standin/scene_painter.h"

#include <algorithm>

#include "standin/game_facts.h"
#include "standin/level_layout.h"
#include "standin/tile_painter.h"

namespace quill::standin {
namespace {

const GameScreen& Row(int number) { return GameScreenNumber(number); }

constexpr Rect kWhole{0, 0, kGameAreaWidth, kGameAreaHeight};
constexpr Color kButtonFace = Rgb(250, 190, 70);
constexpr Color kButtonEdge = Rgb(120, 70, 20);
constexpr Color kDialogCream = Rgb(240, 228, 200);
constexpr Color kDialogEdge = Rgb(150, 120, 80);
constexpr Color kTextGrey = Rgb(150, 140, 120);

void Button(Canvas& canvas, const GameScreen& row, Color face = kButtonFace) {
    canvas.Framed(row.button, face, kButtonEdge);
}

// Lines of text, shown as bars: the program never reads the words.
void TextLines(Canvas& canvas, std::int32_t left, std::int32_t top, std::int32_t width, int lines, Color color) {
    for (int i = 0; i < lines; ++i) {
        const std::int32_t y = top + i * 14;
        canvas.Fill(Rect{left, y, left + width - (i % 2) * width / 4, y + 6}, color);
    }
}

}  // namespace

void PaintTitle(Canvas& canvas) {
    const GameScreen& play = Row(11);
    canvas.Fill(kWhole, Rgb(28, 52, 40));
    canvas.Fill(Rect{250, 200, 550, 300}, play.second.colour);  // the game's logo
    TextLines(canvas, 280, 248, 240, 3, Rgb(250, 220, 150));
    canvas.Fill(Rect{340, 468, 500, 504}, play.first.colour);  // the bar the Play button sits on
    Button(canvas, play);
}

void PaintMainMenu(Canvas& canvas, bool savedGame) {
    const GameScreen& menu = Row(13);
    canvas.Fill(kWhole, menu.first.colour);
    canvas.Fill(Rect{0, 0, 60, kGameAreaHeight}, menu.second.colour);  // the carved border on the left
    canvas.Fill(Rect{150, 40, 650, 150}, Rgb(120, 70, 30));
    TextLines(canvas, 200, 70, 400, 4, Rgb(230, 200, 140));
    if (savedGame) {
        // The mark beside the menu says a saved game waits; "New Game" then offers it.
        const Point mark = kSavedGameMark.at;
        canvas.Fill(Rect{mark.x - 8, mark.y - 8, mark.x + 9, mark.y + 9}, kSavedGameMark.colour);
        Button(canvas, Row(12));
    } else {
        Button(canvas, menu);
    }
}

void PaintHighScores(Canvas& canvas) {
    const GameScreen& back = Row(8);
    canvas.Fill(kWhole, Rgb(24, 44, 72));
    canvas.Fill(Rect{4, 12, 45, 41}, back.first.colour);  // the bar holding "< back <"
    canvas.Fill(Rect{back.button.left - 2, back.button.top - 2, back.button.right + 2, back.button.bottom + 2},
                back.second.colour);
    canvas.Fill(back.button, back.first.colour);
    for (int i = 0; i < 8; ++i) {
        const std::int32_t y = 100 + i * 40;
        canvas.Fill(Rect{200, y, 600, y + 28}, Rgb(70, 90, 130));
        TextLines(canvas, 220, y + 10, 300 - i * 20, 1, Rgb(220, 220, 235));
    }
}

void PaintGameOver(Canvas& canvas) {
    const GameScreen& ok = Row(15);
    canvas.Fill(kWhole, ok.first.colour);
    canvas.Framed(Rect{200, 150, 600, 440}, Rgb(110, 72, 34), Rgb(150, 100, 50));
    TextLines(canvas, 240, 190, 320, 8, Rgb(240, 210, 160));
    Button(canvas, ok, ok.second.colour);
}

void PaintFarewell(Canvas& canvas) {
    const GameScreen& quit = Row(14);
    canvas.Fill(kWhole, quit.second.colour);
    canvas.Fill(Rect{200, 120, 600, 150}, quit.first.colour);  // the green banner
    TextLines(canvas, 220, 200, 360, 6, Rgb(200, 170, 120));
    Button(canvas, quit, Rgb(200, 70, 40));
}

void PaintDialog(Canvas& canvas, const GameScreen& dialog, bool highlighted) {
    const std::int32_t band = dialog.first.at.y;
    const std::int32_t base = dialog.second.at.y;
    canvas.Framed(Rect{240, band - 100, 560, base + 4}, kDialogCream, kDialogEdge);
    TextLines(canvas, 270, band - 80, 260, 5, kTextGrey);
    // Bands of three pixels either side of each probe: the six "Okay!"
    // dialogs sit as little as five pixels apart, and no band may reach
    // another dialog's probe.
    const auto shown = [highlighted](const Mark& mark) {
        return highlighted && mark.shade ? *mark.shade : mark.colour;
    };
    canvas.Fill(Rect{240, band - 3, 560, band + 4}, shown(dialog.first));
    canvas.Fill(Rect{240, base - 3, 560, base + 4}, shown(dialog.second));
    Button(canvas, dialog);
}

void PaintLevel(Canvas& canvas, const LevelBoard& board, bool busy, int score) {
    canvas.Fill(kWhole, Rgb(96, 64, 34));
    canvas.Fill(kSidePanel, Rgb(45, 30, 18));
    // Score: a bar that fills as the game's score grows.
    canvas.Fill(Rect{21, 60, 263, 100}, Rgb(30, 20, 10));
    canvas.Fill(Rect{23, 62, 23 + std::min(238, score / 4), 98}, Rgb(200, 170, 90));
    canvas.Fill(Rect{kSubmitButton.left - 2, kSubmitButton.top - 2, kSubmitButton.right + 2, kSubmitButton.bottom + 2},
                Rgb(140, 100, 40));
    canvas.Fill(kSubmitButton, kLevelMarks[2].colour);
    TextLines(canvas, 50, 179, 100, 1, Rgb(220, 190, 120));  // "Submit", clear of the point the program probes
    canvas.Fill(kScoreBar, kLevelMarks[0].colour);
    canvas.Fill(kLeaveGameButton, kLevelMarks[3].colour);
    canvas.Fill(kBusyLamp, busy ? kLevelMarks[1].colour : Rgb(200, 170, 90));
    for (const TilePlace& t : AllTilePlaces()) PaintTile(canvas, t, board.At(t), board.IsSelected(t));
}

}  // namespace quill::standin
