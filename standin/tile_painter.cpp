#include "standin/tile_painter.h"

#include <algorithm>

#include "standin/game_facts.h"
#include "standin/level_layout.h"

namespace quill::standin {
namespace {

constexpr Color kInk = Rgb(0, 0, 0);

Color Scaled(Color c, int percent) {
    return Rgb(RedOf(c) * percent / 100, GreenOf(c) * percent / 100, BlueOf(c) * percent / 100);
}

Color Lightened(Color c) { return Rgb((RedOf(c) + 255) / 2, (GreenOf(c) + 255) / 2, (BlueOf(c) + 255) / 2); }

// The smoothing around a stroke: a grey as dark as half the face, never black,
// so that the letter's black pixels are exactly its bitmap.
Color EdgeGrey(Color face) {
    const int level = std::max(40, (RedOf(face) + GreenOf(face) + BlueOf(face)) / 6);
    return Rgb(level, level, level);
}

bool TouchesInk(char letter, int i, int j) {
    return LetterInk(letter, i - 1, j) || LetterInk(letter, i + 1, j) || LetterInk(letter, i, j - 1) ||
           LetterInk(letter, i, j + 1);
}

void PaintGlyph(Canvas& canvas, Point box, char letter, Color face) {
    const Color grey = EdgeGrey(face);
    // One pixel beyond the box too: strokes on its edge are smoothed outward.
    for (int j = -1; j <= kLetterHeight; ++j) {
        for (int i = -1; i <= kLetterWidth; ++i) {
            if (LetterInk(letter, i, j)) {
                canvas.Set(box.x + i, box.y + j, kInk);
            } else if (TouchesInk(letter, i, j)) {
                canvas.Set(box.x + i, box.y + j, grey);
            }
        }
    }
}

// The game writes the Qu tile's small "u" beside the Q, outside the letter box.
void PaintSmallU(Canvas& canvas, Point box) {
    const std::int32_t x = box.x + kLetterWidth + 3;
    const std::int32_t y = box.y + 20;
    canvas.Fill(Rect{x, y, x + 2, y + 9}, kInk);
    canvas.Fill(Rect{x + 6, y, x + 8, y + 10}, kInk);
    canvas.Fill(Rect{x + 1, y + 8, x + 7, y + 10}, kInk);
}

}  // namespace

Color FaceColor(TileKind kind, bool selected) {
    Color face = Rgb(224, 198, 142);
    switch (kind) {
        case TileKind::Plain:
            break;
        case TileKind::Green:
            face = Rgb(126, 196, 112);
            break;
        case TileKind::Gold:
            face = Rgb(238, 196, 70);
            break;
        case TileKind::Sapphire:
            face = Rgb(112, 150, 226);
            break;
    }
    return selected ? Lightened(face) : face;
}

void PaintTile(Canvas& canvas, TilePlace position, const Tile& tile, bool selected) {
    const Color face = FaceColor(tile.kind, selected);
    canvas.Framed(TileFace(position), face, Scaled(face, 70));
    const Point box = LetterBoxTopLeft(position);
    PaintGlyph(canvas, box, tile.letter, face);
    if (tile.letter == 'Q') PaintSmallU(canvas, box);
}

}  // namespace quill::standin
