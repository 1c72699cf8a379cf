/*
 * Paints the model's scene into a bitmap. The whole render child is filled in the page colour
 * first. The game area then goes at its offset within the child, cut to what fits, and the scene's
 * painter is chosen from the model's scene.
 */
#include "standin/renderer.h"

#include <algorithm>

#include "standin/canvas.h"
#include "standin/level_layout.h"
#include "standin/scene_painter.h"

namespace quill::standin {
namespace {

constexpr Color kPageColor = Rgb(118, 118, 118);

void PaintScene(Canvas& canvas, const GameModel& model) {
    switch (model.scene()) {
        case Scene::Title:
            PaintTitle(canvas);
            return;
        case Scene::MainMenu:
            PaintMainMenu(canvas, model.HasSavedGame());
            return;
        case Scene::ContinueGame:
            PaintMainMenu(canvas, model.HasSavedGame());
            // Continue Game shows the main menu with its dialog on top, so it breaks to the dialog
            // step instead of returning.
            break;
        case Scene::Level:
        case Scene::Tutorial:
        case Scene::Hint:
        case Scene::LevelEnd:
            // These scenes paint the board and then go on to any dialog.
            PaintLevel(canvas, model.board(), model.Busy(), model.score());
            break;
        case Scene::GameOver:
            PaintGameOver(canvas);
            return;
        case Scene::HighScores:
            PaintHighScores(canvas);
            return;
        case Scene::Farewell:
            PaintFarewell(canvas);
            return;
    }
    // The dialogs come up over the screen beneath them.
    if (const GameScreen* dialog = model.Button()) PaintDialog(canvas, *dialog);
}

}  // namespace

void PaintGame(const GameModel& model, Bitmap& target, Point origin) {
    PaintRenderChild(model, target, Rect{origin.x, origin.y, origin.x + kRenderWidth, origin.y + kRenderHeight});
}

void PaintRenderChild(const GameModel& model, Bitmap& target, Rect area) {
    Canvas child(target, Point{area.left, area.top}, Rect{0, 0, area.Width(), area.Height()});
    // The page colour shows wherever the game area does not: the offset margin and the strip to
    // its right.
    child.Fill(Rect{0, 0, area.Width(), area.Height()}, kPageColor);
    // A child smaller than the game area shows only the part of it that fits.
    const Point gameAt{area.left + kGameAreaOffset.x, area.top + kGameAreaOffset.y};
    Canvas game(target, gameAt,
                Rect{0, 0, std::min(area.Width() - kGameAreaOffset.x, kGameAreaWidth),
                     std::min(area.Height() - kGameAreaOffset.y, kGameAreaHeight)});
    PaintScene(game, model);
}

Bitmap RenderGame(const GameModel& model) {
    Bitmap picture(kRenderWidth, kRenderHeight);
    // Origin (0, 0) on a bitmap of exactly the render size, so nothing is cut.
    PaintGame(model, picture, Point{0, 0});
    return picture;
}

}  // namespace quill::standin
