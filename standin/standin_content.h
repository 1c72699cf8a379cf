// The stand-in plugged into a simulated browser's render child: the child
// shows the model and passes its clicks on. The game's time follows the
// world's clock, caught up whenever the child is painted or clicked.
#pragma once

#include <functional>

#include "sim/sim_content.h"
#include "standin/game_model.h"

namespace quill::standin {

class StandinContent final : public sim::SimContent {
public:
    // `clock` answers the world's time in milliseconds.
    StandinContent(GameModel& model, std::function<Tick()> clock);

    void Paint(Bitmap& screen, Rect area) override;
    void Click(Point local) override;

private:
    void CatchUp();

    GameModel& model_;
    std::function<Tick()> clock_;
    Tick last_;
};

}  // namespace quill::standin
