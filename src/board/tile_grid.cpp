/*
 * Spells a tile word for display, writing each Q tile as QU: "QIT" becomes "QUIT".
 */
#include "board/tile_grid.h"

namespace quill {

std::string DisplayWord(const std::string& tiles) {
    std::string shown;
    for (char c : tiles) {
        shown += c;
        if (c == 'Q') shown += 'U';
    }
    return shown;
}

}  // namespace quill
