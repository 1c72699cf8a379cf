// Finding the scale the browser shows the game at when the display scale
// alone does not show it: the user has zoomed the page (Ctrl+plus), or the
// browser does not follow the monitor's scale. While the game is seen at the
// scale tried, nothing happens here; once nothing of it has been recognised
// for a second, the step's copy is read again at every scale the browser
// could show it at, and the first that shows a menu, a dialog or a ready
// board is kept.
#pragma once

#include "screen/game_view.h"

namespace quill {

class ScaleFinder {
public:
    // Steps in a row that recognise nothing before other scales are tried.
    static constexpr int kStepsBeforeSearch = 10;

    // After the step's copy is read and no menu or dialog matched: whether
    // the view now reads the game at another scale, found just now. The
    // view is left reading the copy as before when none is found.
    bool FoundAnother(GameView& view);
    // The page zoom the game was last found at.
    double Zoom() const { return zoom_; }

private:
    int unrecognised_ = 0;
    double zoom_ = 1.0;
};

}  // namespace quill
