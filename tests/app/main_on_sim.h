// The program's main window on the simulated world, with a scripted random
// generator, for the tests of the window, its ticks and its menus.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "sim/scripted_random.h"
#include "sim/sim_world.h"

namespace quill::sim {

struct MainOnSim {
    explicit MainOnSim(const SimWorldOptions& options = {}, std::vector<double> script = {})
        : world(options), random(std::move(script)), main(world.desktop, world.shell, world.files, random) {
        world.shell.Attach(main);
    }

    // The window becomes active for the first time: start-up.
    void StartUp() { shell.Activate(); }
    // The user clicks the Start menu (Start while paused, the clock while
    // playing) and the click is delivered.
    void ClickStart() {
        ASSERT_TRUE(shell.Choose(Menu::Start)) << "Start is not reachable";
        shell.ProcessEvents();
    }
    void Choose(Menu item) {
        ASSERT_TRUE(shell.Choose(item)) << MenuName(item) << " is not reachable";
        shell.ProcessEvents();
    }

    // How many times the status line was written with exactly this text.
    int InfoWrites(std::string_view text) const {
        const auto& h = shell.InfoHistory();
        return static_cast<int>(
            std::count_if(h.begin(), h.end(), [text](const LabelWrite& w) { return w.text == text; }));
    }
    // The status line's texts written from history entry `from` on.
    std::vector<std::string> InfoTextsSince(std::size_t from) const {
        std::vector<std::string> texts;
        for (std::size_t i = from; i < shell.InfoHistory().size(); ++i) texts.push_back(shell.InfoHistory()[i].text);
        return texts;
    }
    std::string Info() { return shell.LabelText(Label::Info); }
    Tick Now() const { return world.clock.NowMs(); }

    SimWorld world;
    ScriptedRandom random;
    Main main;
    SimShell& shell = world.shell;
    SimFiles& files = world.files;
    SimDesktop& desktop = world.desktop;
};

}  // namespace quill::sim
