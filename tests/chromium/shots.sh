#!/usr/bin/env bash
# Shows the stand-in's pictures in a real Chromium: see tools/chromium_witness/shots.py.
exec python3 -B "$(dirname "$0")/../../tools/chromium_witness/shots.py" "$@"
