#include "platform/click_echoes.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace quill {
namespace {

// One reading of the cursor after some clicks, and what it calls for.
struct ReadingCase {
    const char* name;
    std::vector<Point> reads;    // readings in turn
    std::vector<bool> sentHome;  // whether each one sends the cursor home
};

TEST(ClickEchoes, ALateEchoOfAnyRecentClickGoesHomeAndTheUsersMoveIsLeftAlone) {
    const Point home{1200, 900};
    const Point first{300, 200};
    const Point second{340, 230};
    const std::vector<ReadingCase> cases = {
        {"home is nothing to mend", {home}, {false}},
        {"the last click's echo", {second, home}, {true, false}},
        {"an earlier click's echo, after later clicks", {first}, {true}},
        {"a few times per click, then it is left", {first, first, first, first}, {true, true, true, false}},
        {"the user's move, then echoes are theirs", {{10, 10}, second, first}, {false, false, false}},
    };
    for (const ReadingCase& c : cases) {
        ClickEchoes echoes;
        echoes.Clicked(first, home);
        echoes.Clicked(second, home);
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            const std::optional<Point> to = echoes.Answer(c.reads[i]);
            EXPECT_EQ(to.has_value(), c.sentHome[i]) << c.name << ", reading " << i;
            if (to) {
                EXPECT_EQ(*to, home) << c.name;
            }
        }
    }
}

TEST(ClickEchoes, EchoesFollowTheCursorWhereTheProgramLastPutIt) {
    ClickEchoes echoes;
    echoes.Clicked({300, 200}, {1200, 900});
    echoes.Moved({950, 600});  // parked
    EXPECT_EQ(echoes.Answer({300, 200}), (Point{950, 600}));

    // A click from another home (the user moved in between) forgets the old targets.
    echoes.Clicked({400, 400}, {5, 5});
    EXPECT_FALSE(echoes.Answer({300, 200}).has_value());
    // A click where the cursor already is has no echo to mend.
    ClickEchoes still;
    still.Clicked({7, 7}, {7, 7});
    EXPECT_FALSE(still.Answer({7, 7}).has_value());
}

}  // namespace
}  // namespace quill
