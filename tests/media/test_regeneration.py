"""The committed pictures and sounds are exactly what the generators make: rerunning them gives
the same bytes, so nobody edits a generated file by hand and nothing drifts unnoticed."""
import filecmp
import os
import subprocess
import tempfile
import unittest

from png_pixels import ICONS, MEDIA, REPO

GENERATE = os.path.join(REPO, 'tools', 'media', 'generate')


class RegenerationTest(unittest.TestCase):
    def test_generators_reproduce_the_committed_files_byte_for_byte(self):
        with tempfile.TemporaryDirectory() as work:
            media, icons = os.path.join(work, 'media'), os.path.join(work, 'icons')
            subprocess.run([GENERATE, media, icons], check=True)
            folders = ((media, MEDIA), (os.path.join(media, '1x'), os.path.join(MEDIA, '1x')), (icons, ICONS))
            for made, committed in folders:
                files = [name for name in os.listdir(made) if os.path.isfile(os.path.join(made, name))]
                _, mismatch, missing = filecmp.cmpfiles(made, committed, files, shallow=False)
                self.assertEqual(mismatch, [], 'differ from a fresh run of tools/media/generate')
                self.assertEqual(missing, [], 'made by the generators but not committed')


if __name__ == '__main__':
    unittest.main()
