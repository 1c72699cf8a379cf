// The game stand-in as a Windows program: a browser-like window showing the
// game, for running the real Quill.exe against.
//   standin.exe [--title N|TEXT] [--left X] [--top Y] [--log FILE] [--seed N] [--words N] [--levels N]
//               [--scale S] [--nearest] [--zoom-at SECONDS:ZOOM]   (standin/command_line.h)
//   standin.exe --cover LEFT TOP WIDTH HEIGHT SECONDS   (a small window over the game; cover_window.h)
// Bad arguments, or a log file that cannot be opened, end it at once with
// exit code 2 and no message: it runs unattended in tests.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "click_log_file.h"
#include "cover_window.h"
#include "standin/command_line.h"
#include "standin/game_model.h"
#include "standin_window.h"
#include "win32/unicode.h"
#include "words/word_list.h"

namespace {

constexpr int kBadArguments = 2;

// The arguments after the program's name, in UTF-8: read from the wide
// command line, since a title may hold characters (a zero-width space) that
// the ANSI code page has no room for.
std::vector<std::string> Arguments() {
    std::vector<std::string> args;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return args;
    for (int i = 1; i < count; ++i) args.push_back(quill::win32::Narrow(wide[i]));
    LocalFree(wide);
    return args;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // Real pixels, so the program sees the drawing area at the size it sets.
    SetProcessDPIAware();
    const std::vector<std::string> args = Arguments();
    if (quill::standin_win32::AsksForCover(args)) return quill::standin_win32::RunCover(instance, args);
    const auto parsed = quill::standin::ParseStandinArgs(args);
    if (!parsed) return kBadArguments;
    quill::standin_win32::ClickLogFile log;
    if (!parsed->logFile.empty() && !log.Open(parsed->logFile)) return kBadArguments;

    quill::WordList words;
    words.ExpandWords(quill::BuiltInWordText(), quill::TwoLetterWords());
    quill::standin::GameModel model(parsed->options, [&words](std::string_view word) { return words.IsWord(word); });

    quill::standin_win32::StandinWindow window(instance, model, log,
                                               {parsed->scale, parsed->smoothing, parsed->zoomAt});
    if (!window.Create(parsed->title, parsed->left, parsed->top, showCommand)) return 1;
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
