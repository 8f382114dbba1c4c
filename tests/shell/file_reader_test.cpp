/*
 * Checks what readChosenFile returns for real files in a temporary folder: the bytes up to a
 * limit, the names, the local date of the last change, or a reason in French when reading fails.
 * Each test gets a fresh folder and reads through a GFile that lives only for the call.
 */
#include "file_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "owned.h"

namespace toquelin {
namespace {

namespace fs = std::filesystem;

class FileReader : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/toquelin-reader-XXXXXX";
    // mkdtemp writes the final name over the X's, which is why the pattern is a local array and
    // not a pointer to a literal.
    folder_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path write(const std::string& name, const std::string& content) {
    const fs::path path = folder_ / name;
    // The temporary stream is closed at the end of this statement, so the content is on file
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  static ChosenFile read(const fs::path& path, std::size_t limit) {
    // Making a GFile does no input or output, so a missing path fails only in readChosenFile.
    const Owned<GFile> file(g_file_new_for_path(path.c_str()));
    return readChosenFile(file.get(), limit);
  }

  fs::path folder_;
};

TEST_F(FileReader, ReadsTheBytesTheNamesAndTheLocalDateOfTheLastChange) {
  const fs::path path = write("toquelin-seance-2025-03-07.csv", "heure\r\n\xC3\xA9");
  // Noon on 2024-02-29, local time: the same day whatever the time zone.
  std::tm noon{};
  // Years count from 1900 and months from 0: 124 is 2024 and 1 is February. The -1 below lets
  // mktime work out daylight saving itself.
  noon.tm_year = 124;
  noon.tm_mon = 1;
  noon.tm_mday = 29;
  noon.tm_hour = 12;
  noon.tm_isdst = -1;
  const std::time_t when = std::mktime(&noon);
  const utimbuf times = {when, when};
  ASSERT_EQ(utime(path.c_str(), &times), 0);
  const ChosenFile chosen = read(path, 100);
  EXPECT_EQ(chosen.failure, "");
  EXPECT_EQ(chosen.bytes, "heure\r\n\xC3\xA9");
  EXPECT_EQ(chosen.facts.name, "toquelin-seance-2025-03-07.csv");
  EXPECT_EQ(chosen.facts.modifiedDate, "2024-02-29");
  EXPECT_EQ(chosen.shownName, "toquelin-seance-2025-03-07.csv");
  EXPECT_EQ(chosen.shownPath, path.string());
}

TEST_F(FileReader, ReadsNoMoreThanOneByteBeyondTheLimit) {
  const fs::path path = write("grand.csv", std::string(5000, 'a'));
  // The extra byte tells a file that is too large from one that just fits: 5000 bytes give 101
  // under a limit of 100, but exactly 5000 under a limit of 5000.
  EXPECT_EQ(read(path, 100).bytes, std::string(101, 'a'));
  EXPECT_EQ(read(path, 5000).bytes, std::string(5000, 'a'));
}

TEST_F(FileReader, SaysWhyAFileCannotBeRead) {
  EXPECT_EQ(read(folder_ / "parti.csv", 100).failure, "le fichier n'existe plus");
  const fs::path inside = folder_ / "dossier.csv";
  fs::create_directory(inside);
  EXPECT_EQ(read(inside, 100).failure, "c'est un dossier");
  // The name is filled in even on failure, so a message can still say which file it was.
  const ChosenFile gone = read(folder_ / "parti.csv", 100);
  EXPECT_EQ(gone.shownName, "parti.csv");
  EXPECT_TRUE(gone.bytes.empty());
  // Root reads any file whatever its mode, so the right to read is checked only for others.
  if (geteuid() != 0) {
    const fs::path locked = write("verrou.csv", "x");
    fs::permissions(locked, fs::perms::none);
    EXPECT_EQ(read(locked, 100).failure, "vous n'avez pas le droit de le lire");
  }
}

}  // namespace
}  // namespace toquelin
