#!/usr/bin/env bash
# Whole games at 125 % display scale (Wine's LogPixels 120) on a 1920 x 1200
# screen, as a laptop at this scale has room for the browser beside Quill's
# window: see scale_play.sh.
exec "$(dirname "$0")/scale_play.sh" 120 125 100 1920x1200x24
