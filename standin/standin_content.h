// The stand-in plugged into a simulated browser's render child: the child
// shows the model and passes its clicks on. The game's time follows the
// world's clock, caught up whenever the child is painted or clicked.
#pragma once

#include <functional>

#include "platform/desktop.h"
#include "sim/sim_content.h"
#include "standin/browser_colours.h"
#include "standin/game_model.h"
#include "standin/scaled_frame.h"

namespace quill::standin {

class StandinContent final : public sim::SimContent {
public:
    // `clock` answers the world's time in milliseconds.
    StandinContent(GameModel& model, std::function<Tick()> clock);

    void Paint(Bitmap& screen, Rect area) override;
    bool PaintsAsBefore(Rect area) override;
    void Click(Point local) override;

    // Shows the game as a browser does on a display above 100 % or with the
    // page zoomed: `scale` device pixels a page pixel, smoothed or not, and
    // clicks taken back to the page pixel under them. At first 1.
    void ShowAt(double scale, Smoothing smoothing);
    // The same, the scale asked of `scale` each time the child is painted or
    // clicked: a browser draws the page anew as soon as it moves to a
    // monitor at another display scale or the page's zoom changes.
    void FollowScale(std::function<double()> scale, Smoothing smoothing);
    // Shows the game's colours as the browser puts them on the monitor that
    // shows it, the monitor's colours asked of `colours` each time the child
    // is painted: the browser draws anew once its window is on a monitor with
    // other colours, or the monitor's profile or HDR changes. At first sRGB.
    void FollowColours(std::function<MonitorColours()> colours);

private:
    // All that the child's picture is painted from: the game's screen, its
    // level and score, the scale it shows at, the monitor's colours, and the
    // child's size.
    struct Look {
        Scene scene = Scene::Title;
        bool savedGame = false;
        int levelEndLayout = 0;
        bool busy = false;
        int score = 0;
        LevelBoard board;
        double scale = 1.0;
        Smoothing smoothing = Smoothing::kBilinear;
        // Counts the changes of the monitor's colours.
        std::uint64_t colours = 0;
        Size size;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look LookNow(Rect area) const;

    void CatchUp();
    double scale_ = 1.0;
    std::function<double()> scaleNow_;
    Smoothing smoothing_ = Smoothing::kBilinear;
    std::function<MonitorColours()> coloursNow_;
    MonitorColours monitor_;  // the monitor's colours as last asked
    BrowserColours browser_;  // what the browser makes of them
    std::uint64_t coloursChanged_ = 0;
    Bitmap page_;  // the page's pixels before scaling, room kept
    // The child's picture in device pixels, as last painted, and what from.
    Bitmap picture_;
    Look pictured_;
    bool painted_ = false;

    GameModel& model_;
    std::function<Tick()> clock_;
    Tick last_;
};

}  // namespace quill::standin
