"""Checks of what the game stand-in and Quill.exe leave behind after a run under Wine."""
