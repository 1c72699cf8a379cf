/*
 * Holds the board's tiles in one array, column by column, and the traced path as a list of places,
 * not tiles. Select shapes the path; PathWord, PathLetters and PathScore read the tiles under it;
 * RemovePath drops those tiles, lets the rest fall and refills from the LetterBag. Anything that
 * moves tiles must read the path first.
 */
#include "standin/level_board.h"

#include <algorithm>
#include <stdexcept>

#include "standin/level_layout.h"
#include "words/word_list.h"

namespace quill::standin {
namespace {

int Multiplier(TileKind kind) {
    switch (kind) {
        case TileKind::Plain:
            return 1;
        case TileKind::Green:
            return 2;
        case TileKind::Gold:
            return 3;
        case TileKind::Sapphire:
            return 4;
    }
    return 1;
}

// Long words leave a bonus tile behind, the longer the better.
TileKind BonusFor(int letters) {
    if (letters >= 7) return TileKind::Sapphire;
    if (letters >= 6) return TileKind::Gold;
    if (letters >= 5) return TileKind::Green;
    return TileKind::Plain;
}

}  // namespace

bool LevelBoard::OnBoard(TilePlace t) {
    return t.col >= 1 && t.col <= 7 && t.row >= 1 && t.row <= TilesInColumn(t.col);
}

bool LevelBoard::AreNeighbours(TilePlace a, TilePlace b) {
    if (!OnBoard(a) || !OnBoard(b)) return false;
    if (a.col == b.col) return b.row == a.row - 1 || b.row == a.row + 1;
    if (b.col != a.col - 1 && b.col != a.col + 1) return false;
    // Beside an odd (lower) column tile sit rows r and r + 1; beside an even one, r - 1 and r.
    const int upper = a.col % 2 == 1 ? a.row : a.row - 1;
    // For example, a = (3, 4) in odd column 3 touches rows 4 and 5 of columns 2 and 4; a = (2, 4)
    // in even column 2 touches rows 3 and 4.
    return b.row == upper || b.row == upper + 1;
}

std::optional<TilePlace> LevelBoard::TileAt(Point p) {
    // The first face holding the point, in AllTilePlaces order; a point between faces gives no
    // tile.
    for (const TilePlace& t : AllTilePlaces()) {
        if (TileFace(t).Contains(p)) return t;
    }
    return std::nullopt;
}

std::size_t LevelBoard::Index(TilePlace t) {
    if (!OnBoard(t)) throw std::out_of_range("no such tile");
    // Column by column, in the order of AllTilePlaces.
    int before = 0;
    for (int col = 1; col < t.col; ++col) before += TilesInColumn(col);
    return static_cast<std::size_t>(before + t.row - 1);
}

void LevelBoard::Fill(LetterBag& bag) {
    for (const TilePlace& t : AllTilePlaces()) Set(t, Tile{bag.DrawLetter(), TileKind::Plain});
    // Old path places would now name the new letters, so the path goes too.
    path_.clear();
}

const Tile& LevelBoard::At(TilePlace t) const { return tiles_.at(Index(t)); }

void LevelBoard::Set(TilePlace t, Tile tile) { tiles_.at(Index(t)) = tile; }

bool LevelBoard::IsSelected(TilePlace t) const { return std::find(path_.begin(), path_.end(), t) != path_.end(); }

void LevelBoard::Select(TilePlace t) {
    if (!OnBoard(t)) return;
    const auto on = std::find(path_.begin(), path_.end(), t);
    if (on != path_.end()) {
        if (on + 1 == path_.end()) {
            path_.pop_back();
        } else {
            path_.erase(on + 1, path_.end());
        }
        return;
    }
    // The tile is not on the path here, so a tile that does not touch the last one starts a path
    // of its own.
    if (!path_.empty() && !AreNeighbours(path_.back(), t)) path_.clear();
    path_.push_back(t);
}

std::string LevelBoard::PathWord() const {
    std::string word;
    for (const TilePlace& t : path_) word += At(t).letter;
    return word;
}

int LevelBoard::PathLetters() const {
    int letters = 0;
    for (const TilePlace& t : path_) letters += At(t).letter == 'Q' ? 2 : 1;
    return letters;
}

int LevelBoard::PathScore() const {
    int value = 0;
    int multiplier = 1;
    for (const TilePlace& t : path_) {
        const Tile& tile = At(t);
        // The Qu tile is worth Q's value plus U's.
        value += LetterValue(tile.letter) + (tile.letter == 'Q' ? LetterValue('U') : 0);
        multiplier = std::max(multiplier, Multiplier(tile.kind));
    }
    // Only the best bonus on the path counts. Five plain tiles worth 8 in all give 8 × 1 × 3 = 24;
    // a two-letter path keeps a factor of 1.
    return value * multiplier * std::max(1, PathLetters() - 2);
}

void LevelBoard::RemovePath(LetterBag& bag) {
    // Counted before any tile moves, since PathLetters reads the tiles under the path's places and
    // the refill overwrites them.
    const TileKind bonus = BonusFor(PathLetters());
    std::vector<TilePlace> fresh;
    for (int col = 1; col <= 7; ++col) {
        // Survivors from the bottom up, then new tiles above them.
        std::vector<Tile> column;
        // From the bottom (the column's highest row) upward, so the survivors keep their order.
        for (int row = TilesInColumn(col); row >= 1; --row) {
            if (!IsSelected({col, row})) column.push_back(At({col, row}));
        }
        int row = TilesInColumn(col);
        // Written back from the bottom, so the gaps close upward and only the top rows are left
        // for new tiles.
        for (const Tile& tile : column) Set({col, row--}, tile);
        for (; row >= 1; --row) {
            Set({col, row}, Tile{bag.DrawLetter(), TileKind::Plain});
            fresh.push_back({col, row});
        }
    }
    // The fresh check keeps DrawBelow's argument at least 1.
    if (bonus != TileKind::Plain && !fresh.empty()) {
        const TilePlace lucky = fresh.at(static_cast<std::size_t>(bag.DrawBelow(static_cast<int>(fresh.size()))));
        tiles_.at(Index(lucky)).kind = bonus;
    }
    path_.clear();
}

}  // namespace quill::standin
