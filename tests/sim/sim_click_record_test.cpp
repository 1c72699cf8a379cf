/*
 * Tests how the simulated click record judges whether the program left the cursor away from its
 * home after a click. The record also keeps the cursor points and reports each handled click to a
 * listener. Each case replays a short series of program clicks, program moves and user moves on a
 * fresh record.
 */
#include "sim/sim_click_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quill::sim {
namespace {

struct JudgeCase {
    const char* name;
    std::function<void(SimClickRecord&)> play;
    int notRestored;
};

TEST(SimClickRecord, ACursorLeftAwayFromHomeAfterAClickIsCountedOnceUnlessTheUserMovedIt) {
    const Point home{1200, 900};
    const Point tile{400, 300};
    // In these cases a count follows when the next program call's second point still equals the
    // last click's target, and only one count is made per click. A user move in between cancels
    // the judgement.
    const std::vector<JudgeCase> cases = {
        {"back home before the next click",
         [&](SimClickRecord& r) {
             r.ProgramClicked(tile, home);
             r.ProgramClicked({410, 300}, home);
         },
         0},
        {"left on the target at the next click",
         [&](SimClickRecord& r) {
             r.ProgramClicked(tile, home);
             r.ProgramClicked({410, 300}, tile);
         },
         1},
        {"left on the target when the program parks the cursor",
         [&](SimClickRecord& r) {
             r.ProgramClicked(tile, home);
             r.ProgramMoved({950, 600}, tile);
         },
         1},
        {"judged once, and a move after a move is no click's",
         [&](SimClickRecord& r) {
             r.ProgramClicked(tile, home);
             r.ProgramMoved({950, 600}, tile);
             r.ProgramMoved({960, 600}, tile);
         },
         1},
        {"the user moved the mouse since",
         [&](SimClickRecord& r) {
             r.ProgramClicked(tile, home);
             r.UserMoved();
             r.ProgramMoved({950, 600}, {10, 10});
         },
         0},
    };
    for (const JudgeCase& c : cases) {
        SimClickRecord record;
        c.play(record);
        EXPECT_EQ(record.CursorNotRestored(), c.notRestored) << c.name;
    }
}

TEST(SimClickRecord, KeepsTheProgramsCursorPointsAndTellsTheListenerOfEachClick) {
    SimClickRecord record;
    std::vector<InputSource> heard;
    record.OnClick([&heard](const SimClick& c) { heard.push_back(c.source); });
    record.ProgramClicked({400, 300}, {1200, 900});
    record.ProgramMoved({-5, 600}, {1200, 900});
    record.ClickHandled(SimClick{{400, 300}, 7, 1000, InputSource::Program});
    record.ClickHandled(SimClick{{1, 1}, 0, 1010, InputSource::User});
    // A program click adds two points and a program move adds one, so one click and one move give
    // three points. The point at -5 is kept as given.
    EXPECT_EQ(record.CursorHistory(), (std::vector<Point>{{400, 300}, {1200, 900}, {-5, 600}}));
    ASSERT_EQ(record.Clicks().size(), 2u);
    EXPECT_EQ(record.Clicks()[1].time, 1010);
    // The listener hears user clicks as well as program ones, in the order they were handled.
    EXPECT_EQ(heard, (std::vector<InputSource>{InputSource::Program, InputSource::User}));
}

}  // namespace
}  // namespace quill::sim
