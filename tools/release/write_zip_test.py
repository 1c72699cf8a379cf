import hashlib
import os
import tempfile
import unittest
import unittest.mock
import zipfile

from release import write_zip

EPOCH = 1717230896  # 2024-06-01 08:34:56 UTC


class WriteZipTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name

    def files_in(self, name, mtime, mode):
        """The release's sources in a folder of their own, with the given time and permissions on disk."""
        folder = os.path.join(self.folder, name)
        os.mkdir(folder)
        entries = []
        for file, data in [("Quill.exe", b"MZ\x90\x00program"), ("README.txt", b"Quill\nplays\r\nwords\n"),
                           ("LICENSE.txt", b"MIT\n")]:
            path = os.path.join(folder, file)
            with open(path, "wb") as f:
                f.write(data)
            os.chmod(path, mode)
            os.utime(path, (mtime, mtime))
            entries.append((file, path))
        return entries

    def test_the_same_files_give_the_same_zip_whatever_their_folder_time_and_permissions(self):
        first = os.path.join(self.folder, "first.zip")
        second = os.path.join(self.folder, "second.zip")
        write_zip.write_zip(first, EPOCH, self.files_in("a", 1_000_000_000, 0o600))
        write_zip.write_zip(second, EPOCH, self.files_in("b", 1_700_000_000, 0o755))
        with open(first, "rb") as a, open(second, "rb") as b:
            self.assertEqual(a.read(), b.read())
        self.assertFalse(os.path.exists(first + ".partial"))

    def test_order_time_permissions_line_ends_and_sums(self):
        path = os.path.join(self.folder, "release.zip")
        entries = self.files_in("src", 1_000_000_000, 0o700)
        write_zip.write_zip(path, EPOCH, list(reversed(entries)))
        with zipfile.ZipFile(path) as archive:
            infos = archive.infolist()
            self.assertEqual([i.filename for i in infos], ["LICENSE.txt", "README.txt", "Quill.exe", "SHA256SUMS"])
            for info in infos:
                with self.subTest(info.filename):
                    self.assertEqual(info.date_time, (2024, 6, 1, 8, 34, 56))
                    self.assertEqual(info.external_attr >> 16, 0o100644)
                    self.assertEqual(info.create_system, 3)
                    self.assertEqual(info.compress_type, zipfile.ZIP_DEFLATED)
            self.assertEqual(archive.read("README.txt"), b"Quill\r\nplays\r\nwords\r\n")
            self.assertEqual(archive.read("Quill.exe"), b"MZ\x90\x00program")  # a program keeps its bytes
            sums = archive.read("SHA256SUMS").decode().splitlines()
            self.assertEqual(sums, [f"{hashlib.sha256(archive.read(name)).hexdigest()}  {name}"
                                    for name in ["LICENSE.txt", "README.txt", "Quill.exe"]])

    def test_zip_time(self):
        cases = [(EPOCH, (2024, 6, 1, 8, 34, 56)), (0, (1980, 1, 1, 0, 0, 0)), (315532799, (1980, 1, 1, 0, 0, 0)),
                 (315532800, (1980, 1, 1, 0, 0, 0)), (315532802, (1980, 1, 1, 0, 0, 2))]
        for epoch, expected in cases:
            with self.subTest(epoch):
                self.assertEqual(write_zip.zip_time(epoch), expected)

    def test_wrong_command_lines_write_nothing(self):
        path = os.path.join(self.folder, "release.zip")
        readme = self.files_in("src", EPOCH, 0o644)[1][1]
        for args in [[path, "yesterday", f"README.txt={readme}"], [path, str(EPOCH)], [path, str(EPOCH), readme]]:
            with self.subTest(args):
                with open(os.devnull, "w") as quiet, unittest.mock.patch("sys.stderr", quiet):
                    self.assertEqual(write_zip.main(args), 2)
                self.assertFalse(os.path.exists(path))


if __name__ == "__main__":
    unittest.main()
