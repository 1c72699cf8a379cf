// The stand-in window program's command line:
//   standin.exe [--title N|TEXT] [--left X] [--top Y] [--log FILE] [--seed N] [--words N] [--levels N]
//               [--scale S] [--nearest] [--zoom-at SECONDS:ZOOM]
// --title 1 to 4 picks one of the browsers' titles below; any other text is
// the window's title as it is, for playing the game in other browsers.
// --left and --top place the window's top-left corner on the screen.
// --scale shows the game at S device pixels a page pixel (0.25 to 5, as
// "1.25"), in place of the one the window's DPI gives; --nearest shows it
// without smoothing, as a page with crisp pixels would.
// --zoom-at zooms the page to ZOOM (0.25 to 5) SECONDS (1 to 100000) after
// the start, the window's size kept, as Ctrl+plus or Ctrl+minus in a browser.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "standin/game_facts.h"
#include "standin/scaled_frame.h"
#include "standin/standin_options.h"

namespace quill::standin {

inline constexpr int kBrowserTitleCount = static_cast<int>(kBrowserTitles.size());

struct StandinArgs {
    std::string title = std::string(kBrowserTitles[0]);  // the window's title, in UTF-8
    int left = 40;
    int top = 40;
    std::string logFile;  // empty: no click log
    StandinOptions options;
    std::optional<double> scale;  // none: the window's DPI decides
    Smoothing smoothing = Smoothing::kBilinear;
    struct ZoomAt {
        int seconds = 0;
        double zoom = 1.0;
        friend bool operator==(const ZoomAt&, const ZoomAt&) = default;
    };
    std::optional<ZoomAt> zoomAt;
};

// The arguments after the program's name; nothing when any of them is
// unknown, lacks its value, or has a value out of range (an empty title).
std::optional<StandinArgs> ParseStandinArgs(std::span<const std::string> args);

// The browser window's title for --title 1 to 4: the game in Chrome, the
// game in Torch, and both browsers' titles before the page has named itself.
std::string_view BrowserTitle(int title);

}  // namespace quill::standin
