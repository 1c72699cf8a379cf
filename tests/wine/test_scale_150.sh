#!/usr/bin/env bash
# Whole games at 150 % display scale (Wine's LogPixels 144) on a 1920 x 1200
# screen: see scale_play.sh.
exec "$(dirname "$0")/scale_play.sh" 144 150 100 1920x1200x24
