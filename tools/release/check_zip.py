#!/usr/bin/env python3
"""Checks what a release zip holds, and unzips it.

  check_zip.py ZIP TARGET [FOLDER...]

The zip must hold exactly the files of EXPECTED, in that order; SHA256SUMS
must list the others and match them; the texts must have Windows line ends
only; the programs must be Windows programs that hold none of the FOLDER
names (the folders the release was built in). The files are unzipped into
TARGET. Each fault found is shown on standard error; exits 1 when there is any.
"""
import hashlib
import sys
import zipfile

# What the release holds, as its users expect to find it; scripts/package.sh
# names the same files where it builds the zip.
EXPECTED = ["Quill.exe", "quill-inspect.exe", "README.txt", "LICENSE.txt", "LICENSE-SCOWL.txt", "SHA256SUMS"]


def faults_in(entries, folders):
    """What is wrong with the release's `entries` ((name, data) in the zip's
    order); `folders` are names no program may hold."""
    names = [name for name, _ in entries]
    if names != EXPECTED:
        return [f"files in the zip: expected {EXPECTED}, got {names}"]
    files = dict(entries)
    faults = []
    sums = {}
    for line in files["SHA256SUMS"].decode().splitlines():
        digest, sep, name = line.partition("  ")
        if not sep:
            faults.append(f"SHA256SUMS has a line without a file name: {line!r}")
            continue
        sums[name] = digest
    if sorted(sums) != sorted(EXPECTED[:-1]):
        faults.append(f"SHA256SUMS lists {sorted(sums)}")
    for name, digest in sums.items():
        if name in files and hashlib.sha256(files[name]).hexdigest() != digest:
            faults.append(f"SHA256SUMS does not match {name}")
    for name, data in files.items():
        if name.endswith(".txt") and data.count(b"\n") != data.count(b"\r\n"):
            faults.append(f"{name} has a line end without CR")
        if name.endswith(".exe"):
            if not data.startswith(b"MZ"):
                faults.append(f"{name} is not a Windows program")
            for folder in folders:
                if folder.encode() in data:
                    faults.append(f"{name} holds the folder name {folder}")
    return faults


def main(argv=None):
    args = sys.argv[1:] if argv is None else argv
    if len(args) < 2:
        print("usage: check_zip.py ZIP TARGET [FOLDER...]", file=sys.stderr)
        return 2
    zip_path, target, *folders = args
    with zipfile.ZipFile(zip_path) as archive:
        entries = [(info.filename, archive.read(info)) for info in archive.infolist()]
        archive.extractall(target)
    faults = faults_in(entries, folders)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
