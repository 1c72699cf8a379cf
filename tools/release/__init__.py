"""The release zip: writing it and checking what it holds."""
