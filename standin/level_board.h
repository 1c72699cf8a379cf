// The level's 52 tiles and the path the player is tracing through them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/types.h"
#include "standin/game_facts.h"
#include "standin/letter_bag.h"

namespace quill::standin {

// Bonus tiles score more and are painted in their own colours.
enum class TileKind { Plain, Green, Gold, Sapphire };

struct Tile {
    char letter = 'E';  // 'A' to 'Z'; 'Q' is the Qu tile
    TileKind kind = TileKind::Plain;
    friend bool operator==(const Tile&, const Tile&) = default;
};

class LevelBoard {
public:
    static bool OnBoard(TilePlace t);
    // Odd columns sit half a tile lower: a tile touches the two above and
    // below it and two tiles in each column beside it.
    static bool AreNeighbours(TilePlace a, TilePlace b);
    // The tile whose face holds a point of the game area, if any.
    static std::optional<TilePlace> TileAt(Point p);

    // Puts new plain tiles everywhere and clears the path.
    void Fill(LetterBag& bag);
    const Tile& At(TilePlace t) const;
    void Set(TilePlace t, Tile tile);

    // A click on a tile: the first tile or a neighbour of the last one
    // extends the path; the last tile again takes it back; a tile already on
    // the path cuts the path back to it; any other tile starts a new path.
    void Select(TilePlace t);
    void ClearPath() { path_.clear(); }
    const std::vector<TilePlace>& path() const { return path_; }
    bool IsSelected(TilePlace t) const;

    // The path's letters, one a tile ('Q' for the Qu tile), as the
    // dictionary spells words.
    std::string PathWord() const;
    // Letters as the player reads them: the Qu tile counts two.
    int PathLetters() const;
    // Letter values times the best bonus tile on the path, times the letters past two.
    int PathScore() const;

    // Takes the path's tiles away: the tiles above fall into the gaps and new
    // letters come in at the top of each column. A word of five letters or
    // more leaves a bonus tile among the new ones. Clears the path.
    void RemovePath(LetterBag& bag);

    friend bool operator==(const LevelBoard&, const LevelBoard&) = default;

private:
    static std::size_t Index(TilePlace t);
    std::array<Tile, kTilesOnBoard> tiles_{};
    std::vector<TilePlace> path_;
};

}  // namespace quill::standin
