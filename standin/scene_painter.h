// The game's screens as pictures. Each paints the pixels that the program
// probes with the colours the game shows there, and keeps the colours the
// program looks for elsewhere away from the other screens' probe points.
#pragma once

#include "standin/canvas.h"
#include "standin/game_facts.h"
#include "standin/level_board.h"

namespace quill::standin {

void PaintTitle(Canvas& canvas);
void PaintMainMenu(Canvas& canvas, bool savedGame);
void PaintHighScores(Canvas& canvas);
void PaintGameOver(Canvas& canvas);
void PaintFarewell(Canvas& canvas);
// A dialog over whatever is already painted, laid out from its marks: a band
// through each mark and the button between them. Highlighted, the bands take
// their second shade.
void PaintDialog(Canvas& canvas, const GameScreen& dialog, bool highlighted = false);
// The level: side panel with Submit, the busy lamp, and the 52 tiles.
void PaintLevel(Canvas& canvas, const LevelBoard& board, bool busy, int score);

}  // namespace quill::standin
