"""A real browser as witness: the stand-in's pictures as Chromium draws them at display scales, read back by quill-inspect."""
