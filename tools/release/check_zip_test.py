import hashlib
import unittest

from release import check_zip


def release(**changes):
    """A release's files as (name, data), each file of the zip as it should be unless changed."""
    files = {"Quill.exe": b"MZ\x90\x00Quill", "quill-inspect.exe": b"MZ\x90\x00inspect",
             "README.txt": b"Quill\r\nplays\r\n", "LICENSE.txt": b"MIT\r\n", "LICENSE-SCOWL.txt": b"SCOWL\r\n"}
    sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in files.items())
    files["SHA256SUMS"] = sums.encode()
    files.update(changes)
    return list(files.items())


class FaultsTest(unittest.TestCase):
    def test_a_good_release(self):
        self.assertEqual(check_zip.faults_in(release(), ["/home/me/quill"]), [])

    def test_faults(self):
        good = dict(release())
        cases = [
            ("a file missing", release()[1:], "files in the zip: expected"),
            ("a file twice", release() + [("Quill.exe", good["Quill.exe"])], "files in the zip: expected"),
            ("out of order", release()[1::-1] + release()[2:], "files in the zip: expected"),
            ("a file changed after its sum", release(**{"LICENSE.txt": b"GPL\r\n"}), "SHA256SUMS does not match LICENSE.txt"),
            ("a sum missing", release(SHA256SUMS=b"\n".join(good["SHA256SUMS"].splitlines()[1:])),
             "SHA256SUMS lists"),
            ("a sum without its name", release(SHA256SUMS=good["SHA256SUMS"] + b"0123\n"),
             "SHA256SUMS has a line without a file name"),
        ]
        for what, entries, fault in cases:
            with self.subTest(what):
                faults = check_zip.faults_in(entries, [])
                self.assertEqual(len(faults), 1, faults)
                self.assertTrue(faults[0].startswith(fault), faults)

    def test_faults_of_the_files_themselves(self):
        # Files changed and their sums written anew: only the content is at fault.
        def resummed(**changes):
            files = dict(release(**changes))
            del files["SHA256SUMS"]
            sums = "".join(f"{hashlib.sha256(data).hexdigest()}  {name}\n" for name, data in files.items())
            return list(files.items()) + [("SHA256SUMS", sums.encode())]

        cases = [
            ("a text with a Unix line end", resummed(**{"README.txt": b"Quill\r\nplays\n"}), [],
             "README.txt has a line end without CR"),
            ("a program that is not for Windows", resummed(**{"quill-inspect.exe": b"\x7fELF"}), [],
             "quill-inspect.exe is not a Windows program"),
            ("a program that names its build folder", resummed(**{"Quill.exe": b"MZ /tmp/build/src/main.cpp"}),
             ["/home/me/quill", "/tmp/build"], "Quill.exe holds the folder name /tmp/build"),
        ]
        for what, entries, folders, fault in cases:
            with self.subTest(what):
                self.assertEqual(check_zip.faults_in(entries, folders), [fault])


if __name__ == "__main__":
    unittest.main()
