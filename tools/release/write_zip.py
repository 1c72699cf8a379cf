#!/usr/bin/env python3
"""Writes the release zip so that the same files give the same zip, byte for byte.

  write_zip.py ZIP EPOCH NAME=PATH...

Each NAME=PATH puts the file at PATH into the zip as NAME, in the order
given, followed by SHA256SUMS (the SHA-256 of each file as it is in the zip).
Every file carries the time EPOCH (seconds since 1970, UTC; the zip format
starts in 1980) and the permissions rw-r--r--, whatever the files on disk
have. Texts (*.txt) get Windows line ends. The zip is written beside ZIP
first and put in its place once whole.
"""
import hashlib
import os
import sys
import time
import zipfile

PERMISSIONS = 0o100644  # a plain file, rw-r--r--


def zip_time(epoch):
    """The zip's date_time for seconds since 1970: UTC, and not before 1980."""
    return max(time.gmtime(epoch)[:6], (1980, 1, 1, 0, 0, 0))


def for_windows(name, data):
    """The bytes as they go into the zip: texts for Notepad get CR LF line ends."""
    if name.endswith(".txt"):
        return data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    return data


def with_sums(files):
    """`files` (name, data) followed by SHA256SUMS listing them."""
    sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in files)
    return files + [("SHA256SUMS", sums.encode())]


def write_zip(zip_path, epoch, entries):
    """Writes the zip from `entries`, a list of (name, path)."""
    files = []
    for name, path in entries:
        with open(path, "rb") as f:
            files.append((name, for_windows(name, f.read())))
    stamp = zip_time(epoch)
    partial = zip_path + ".partial"
    with zipfile.ZipFile(partial, "w") as archive:
        for name, data in with_sums(files):
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 3  # Unix, so that the permissions count
            info.external_attr = PERMISSIONS << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(info, data, compresslevel=9)
    os.replace(partial, zip_path)


def parse_entry(text):
    name, sep, path = text.partition("=")
    if not (sep and name and path):
        raise ValueError(f"not NAME=PATH: {text!r}")
    return name, path


def main(argv=None):
    args = sys.argv[1:] if argv is None else argv
    try:
        zip_path, epoch, *entries = args
        epoch = int(epoch)
        entries = [parse_entry(entry) for entry in entries]
    except ValueError as error:
        print(f"usage: write_zip.py ZIP EPOCH NAME=PATH...  ({error})", file=sys.stderr)
        return 2
    if not entries:
        print("usage: write_zip.py ZIP EPOCH NAME=PATH...  (no files)", file=sys.stderr)
        return 2
    write_zip(zip_path, epoch, entries)
    return 0


if __name__ == "__main__":
    sys.exit(main())
