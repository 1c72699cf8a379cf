#!/usr/bin/env bash
# shellcheck disable=SC2034  # the scripts that source it use these
# What the scripts know of the game, each fact once: the size of the game's
# area, of the browser's drawing area Quill sizes to hold it, and the titles
# of the game's browser window. Source it; it only sets these variables.
# (Quill keeps its own copy in src/screen/; the stand-in, a witness, keeps
# another.)

# The game's area, from its top-left corner: every click must land inside.
game_width=800
game_height=600
# The browser's drawing area, as Quill sizes it: the game and a strip on its right.
drawing_width=848
drawing_height=600

# The page's own title; a browser adds " - " and its name.
game_page='Bookworm HD | Online Word Game | Club Pogo'
# The four titles Quill looks for first, in its order; `standin.exe --title N`
# shows the Nth (1 to 4).
game_titles=(
    "$game_page - Google Chrome"
    "$game_page - Torch"
    'undefined - Google Chrome'
    'undefined - Torch'
)
