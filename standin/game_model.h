// The game as the program sees it: which screen is showing, what each click
// does to it, and the level being played. Time moves only through Advance,
// so the simulated world can run it on its virtual clock and the window
// program on the real one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"
#include "standin/click_record.h"
#include "standin/game_facts.h"
#include "standin/letter_bag.h"
#include "standin/level_board.h"
#include "standin/standin_options.h"

namespace quill::standin {

// The game's screens. One game goes: Title, MainMenu, then either
// ContinueGame (a saved game waits) or the Tutorial and Hint dialogs, then
// Levels, each ended by a LevelEnd dialog, then GameOver, HighScores when the
// game beat the best score, Farewell, and back to the Title.
enum class Scene { Title, MainMenu, ContinueGame, Tutorial, Hint, Level, LevelEnd, GameOver, HighScores, Farewell };

struct StandinStats {
    int wordsSubmitted = 0;  // Submit clicks with at least one tile on the path
    int wordsAccepted = 0;
    int levelsCompleted = 0;
    int gamesCompleted = 0;  // games that reached the game-over screen
    std::vector<int> tilesPerAcceptedWord;
    std::vector<std::string> acceptedWords;  // one letter a tile, 'Q' for the Qu tile
};

class GameModel {
public:
    // Answers whether the game takes a word, spelled one letter a tile.
    using IsWord = std::function<bool(std::string_view)>;

    GameModel(const StandinOptions& options, IsWord isWord);

    Scene scene() const { return scene_; }
    // Which of the game's menus and dialogs shows (its number, 1 to 15, in
    // the order the program checks them); 0 for the level.
    int TableRow() const;
    // The menu or dialog showing, with its button; none on the level.
    const GameScreen* Button() const;
    // How click logs name the screen: "title", "level end 3", "level (busy)", ...
    std::string ScreenName() const;

    bool HasSavedGame() const { return savedGame_; }
    // Which of the six level-end dialogs shows (0 to 5); they differ in height.
    int levelEndLayout() const { return levelEndLayout_; }
    // True for a short while after an accepted word: the board takes no clicks.
    bool Busy() const { return now_ < busyUntil_; }
    int level() const { return level_; }  // 1 for the first level of a game
    int score() const { return score_; }
    int bestScore() const { return bestScore_; }
    const LevelBoard& board() const { return board_; }
    // For setting up a known board in tests and demonstrations.
    LevelBoard& board() { return board_; }

    // A left click at a point of the render child (the game area's origin).
    ClickRecord Click(Point at);
    // Lets `ms` milliseconds of the game's time pass.
    void Advance(std::int64_t ms);
    std::int64_t now() const { return now_; }

    const std::vector<ClickRecord>& clicks() const { return clicks_; }
    const StandinStats& stats() const { return stats_; }

private:
    std::optional<std::string> ClickBoard(Point at, ClickRecord& record);
    void PressButton();
    // Answers whether the game took the word.
    bool Submit();
    void StartGame();
    void StartLevel();
    void EndLevelIfDone();
    void EndGame();

    StandinOptions options_;
    IsWord isWord_;
    LetterBag bag_;
    LevelBoard board_;
    Scene scene_ = Scene::Title;
    bool savedGame_;
    bool newHighScore_ = false;
    int levelEndLayout_ = 0;
    int levelEndsShown_ = 0;
    int level_ = 0;
    int levelWords_ = 0;
    int score_ = 0;
    int bestScore_ = 0;
    std::int64_t now_ = 0;
    std::int64_t busyUntil_ = 0;
    std::vector<ClickRecord> clicks_;
    StandinStats stats_;
};

}  // namespace quill::standin
