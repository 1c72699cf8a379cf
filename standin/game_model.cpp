/*
 * GameModel is a state machine over Scene, driven from outside by two calls. Click records every
 * click. On the level it passes the click to the board; on a menu or dialog it acts only when the
 * click lands inside that screen's button. Advance moves the model's own clock. An accepted word
 * makes the board busy until busyUntil_, and the level ends only once that time has passed, inside
 * Submit itself when busyMs is 0 and otherwise in a later Advance. StartGame, StartLevel,
 * EndLevelIfDone and EndGame carry a game from its first level to its result.
 */
#include "standin/game_model.h"

#include <algorithm>
#include <utility>

namespace quill::standin {
namespace {

// levelEndLayout_ cycles through 0 to 5, which TableRow maps to screens 2 to 7.
constexpr int kLevelEndLayouts = 6;  // the "Okay!" dialogs at their six heights: rows 2 to 7

// The name click logs use for a tile: column 3, row 5 becomes "tile 3,5".
std::string TileName(TilePlace t) { return "tile " + std::to_string(t.col) + "," + std::to_string(t.row); }

}  // namespace

// Works on its own copy of the options, raised to at least one word per level, one level per game
// and no negative busy time. The board is filled here so that one exists before any game starts;
// StartLevel refills it later.
GameModel::GameModel(const StandinOptions& options, IsWord isWord)
    : options_(options), isWord_(std::move(isWord)), bag_(options.seed), savedGame_(options.savedGameAtStart) {
    options_.wordsPerLevel = std::max(1, options_.wordsPerLevel);
    options_.levelsPerGame = std::max(1, options_.levelsPerGame);
    options_.busyMs = std::max<std::int64_t>(0, options_.busyMs);
    board_.Fill(bag_);
}

int GameModel::TableRow() const {
    switch (scene_) {
        case Scene::ContinueGame:
            return 1;
        case Scene::LevelEnd:
            return 2 + levelEndLayout_;
        case Scene::HighScores:
            return 8;
        case Scene::Tutorial:
            return 9;
        case Scene::Hint:
            return 10;
        case Scene::Title:
            return 11;
        case Scene::MainMenu:
            // The main menu shows as screen 12 or 13 depending on the saved-game flag, matching
            // how the main menu's marks tell them apart.
            return savedGame_ ? 12 : 13;
        case Scene::Farewell:
            return 14;
        case Scene::GameOver:
            return 15;
        case Scene::Level:
            return 0;
    }
    // Reached only by a value outside the listed scenes; it is treated like the level, with no
    // button.
    return 0;
}

const GameScreen* GameModel::Button() const {
    const int row = TableRow();
    return row == 0 ? nullptr : &GameScreenNumber(row);
}

std::string GameModel::ScreenName() const {
    switch (scene_) {
        case Scene::Title:
            return "title";
        case Scene::MainMenu:
            return savedGame_ ? "main menu (saved game)" : "main menu";
        case Scene::ContinueGame:
            return "continue game";
        case Scene::Tutorial:
            return "tutorial";
        case Scene::Hint:
            return "hint";
        case Scene::Level:
            return Busy() ? "level (busy)" : "level";
        case Scene::LevelEnd:
            // Numbers the level-end dialogs from 1 to 6, one above levelEndLayout_.
            return "level end " + std::to_string(levelEndLayout_ + 1);
        case Scene::GameOver:
            return "game over";
        case Scene::HighScores:
            return "high scores";
        case Scene::Farewell:
            return "farewell";
    }
    return "?";
}

ClickRecord GameModel::Click(Point at) {
    // The screen name is taken before the click acts, so the log shows the screen that was
    // clicked, not the one it led to. A click that hits nothing is still logged, with no hit.
    ClickRecord record{at.x, at.y, ScreenName(), std::nullopt, std::nullopt, false};
    if (scene_ == Scene::Level) {
        record.hit = ClickBoard(at, record);
    } else if (const GameScreen* row = Button(); row != nullptr && row->button.Contains(at)) {
        record.hit = std::string(row->caption);
        PressButton();
    }
    clicks_.push_back(record);
    return record;
}

void GameModel::Advance(std::int64_t ms) {
    // Zero or negative time leaves the clock alone but still lets a finished level end.
    if (ms > 0) now_ += ms;
    EndLevelIfDone();
}

std::optional<std::string> GameModel::ClickBoard(Point at, ClickRecord& record) {
    // While the board is busy, clicks do nothing and report no hit. Tiles are tested before the
    // Submit button.
    if (Busy()) return std::nullopt;
    if (const auto tile = LevelBoard::TileAt(at)) {
        board_.Select(*tile);
        return TileName(*tile);
    }
    if (kSubmitButton.Contains(at)) {
        if (!board_.path().empty()) record.word = board_.PathWord();
        record.accepted = Submit();
        return "submit";
    }
    return std::nullopt;
}

void GameModel::PressButton() {
    switch (scene_) {
        case Scene::Title:
            scene_ = Scene::MainMenu;
            break;
        case Scene::MainMenu:
            if (savedGame_) {
                // With a saved game the menu leads to the continue dialog, and pressing that
                // starts a fresh game straight on the level, without Tutorial and Hint.
                scene_ = Scene::ContinueGame;
            } else {
                StartGame();
                // Must follow StartGame, which leaves the scene at Level; this sends the first
                // game through the tutorial first.
                scene_ = Scene::Tutorial;
            }
            break;
        case Scene::ContinueGame:
            savedGame_ = false;
            StartGame();
            break;
        case Scene::Tutorial:
            scene_ = Scene::Hint;
            break;
        case Scene::Hint:
            scene_ = Scene::Level;
            break;
        case Scene::LevelEnd:
            // With levelsPerGame 3, the third level's dialog ends the game; earlier dialogs start
            // the next level.
            if (level_ >= options_.levelsPerGame) {
                EndGame();
            } else {
                ++level_;
                StartLevel();
            }
            break;
        case Scene::GameOver:
            scene_ = newHighScore_ ? Scene::HighScores : Scene::Farewell;
            break;
        case Scene::HighScores:
            scene_ = Scene::Farewell;
            break;
        case Scene::Farewell:
            scene_ = Scene::Title;
            break;
        case Scene::Level:
            break;
    }
}

bool GameModel::Submit() {
    if (board_.path().empty()) return false;
    ++stats_.wordsSubmitted;
    const std::string word = board_.PathWord();
    // A word that is too short or not a word still counts as submitted. Its path is cleared,
    // nothing is scored and the board does not turn busy. The letter count and the tile count
    // recorded below are kept separately.
    if (board_.PathLetters() < options_.minWordLetters || !isWord_(word)) {
        board_.ClearPath();
        return false;
    }
    ++stats_.wordsAccepted;
    stats_.tilesPerAcceptedWord.push_back(static_cast<int>(board_.path().size()));
    stats_.acceptedWords.push_back(word);
    // Word, tile count and score are read before RemovePath consumes the path.
    score_ += board_.PathScore();
    board_.RemovePath(bag_);
    busyUntil_ = now_ + options_.busyMs;
    ++levelWords_;
    EndLevelIfDone();
    return true;
}

void GameModel::StartGame() {
    level_ = 1;
    score_ = 0;
    StartLevel();
}

void GameModel::StartLevel() {
    levelWords_ = 0;
    // Clears any busy time left over from the previous level.
    busyUntil_ = now_;
    board_.Fill(bag_);
    scene_ = Scene::Level;
}

// The level ends once its last word has finished falling into place.
void GameModel::EndLevelIfDone() {
    if (scene_ != Scene::Level || Busy() || levelWords_ < options_.wordsPerLevel) return;
    ++stats_.levelsCompleted;
    // levelEndsShown_ is never reset, so the dialogs keep cycling across levels and games; the
    // seventh level end shows layout 0 again, as screen 2.
    levelEndLayout_ = levelEndsShown_++ % kLevelEndLayouts;
    scene_ = Scene::LevelEnd;
}

void GameModel::EndGame() {
    ++stats_.gamesCompleted;
    // Only a strictly higher score counts: a first game scoring 0 against a best of 0 goes
    // straight to Farewell, without HighScores.
    newHighScore_ = score_ > bestScore_;
    bestScore_ = std::max(bestScore_, score_);
    scene_ = Scene::GameOver;
}

}  // namespace quill::standin
