#!/usr/bin/env bash
# Shows the stand-in's pictures in a real Chromium window on virtual displays
# that carry a monitor's ICC profile: see tools/chromium_witness/display_shots.py.
exec python3 -B "$(dirname "$0")/../../tools/chromium_witness/display_shots.py" "$@"
