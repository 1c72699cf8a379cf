#!/usr/bin/env bash
# At 150 % the drawing area is 1272 x 900: on a 1280 x 1024 screen the game
# runs off the edge or under Quill's own window, and the user zooms the page
# out to 80 % (the stand-in drawn at 1.2). Quill finds the game at the zoom,
# sizes the area for it and plays whole games: see scale_play.sh.
exec "$(dirname "$0")/scale_play.sh" 144 150 80 1280x1024x24
