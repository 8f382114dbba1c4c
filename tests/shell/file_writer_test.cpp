/*
 * Checks that writeWholeFile either replaces the target completely or leaves the old file
 * untouched with no temporary file beside it. Failures come from two sources: FailingFileSystem
 * passes the calls on to the real file system but fails one chosen step, and small or read-only
 * tmpfs mounts make the system itself refuse. After each failure the tests read the target back
 * and list its folder. The fixture owns the folder and undoes mounts and permissions before
 * deleting it.
 */
#include "file_writer.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace toquelin {
namespace {

namespace fs = std::filesystem;

const std::string OLD_CONTENT = "heure,exercice\r\nl'ancienne séance\r\n";

// A missing file reads as an empty string, which still differs from OLD_CONTENT, so a lost target
// fails the comparison.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void writeFile(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

// Hidden files are listed too, so a leftover temporary file cannot go unnoticed. The order is
// unspecified, which does not matter while the tests expect a single name.
std::vector<std::string> entriesOf(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  return names;
}

// Adds whole lines of 48 bytes, so the result can pass the size asked: 4096 gives 86 lines, or
// 4128 bytes.
std::string largeContent(std::size_t size) {
  std::string content;
  while (content.size() < size) content += "14:03:07,score,guitare,3,5,C4,C#4,wrong,0,2350\r\n";
  return content;
}

// The real calls, except the one step chosen to fail with `error`. Writes go at most
// `chunk` bytes at a time, and a failing write fails once `failAfter` bytes have gone.
class FailingFileSystem final : public FileSystem {
 public:
  enum class Step { None, Create, Write, Flush, Close, Rename };

  // With the defaults, writes of 16 bytes bring the count to 16, 32 and 48. 48 is the first count
  // to reach 40, so the fourth write fails with part of the file already on disk.
  FailingFileSystem(Step step, int error, std::size_t chunk = 16, std::size_t failAfter = 40)
      : step_(step), error_(error), chunk_(chunk), failAfter_(failAfter) {}

  int createTemporary(const std::string& pathTemplate, std::string& path,
                      int& descriptor) override {
    // The real call is skipped, so no temporary file exists and path and descriptor are left as
    // they were.
    if (step_ == Step::Create) return error_;
    return real().createTemporary(pathTemplate, path, descriptor);
  }
  int write(int descriptor, const char* data, std::size_t size, std::size_t& written) override {
    if (step_ == Step::Write && bytes_ >= failAfter_) return error_;
    // The caller is told how many bytes really went and must send the rest itself, as with a short
    // write(2).
    const int error = real().write(descriptor, data, std::min(size, chunk_), written);
    bytes_ += written;
    return error;
  }
  int flushToDisk(int descriptor) override {
    return step_ == Step::Flush ? error_ : real().flushToDisk(descriptor);
  }
  int close(int descriptor) override {
    // The descriptor is really closed even when a failure is to be reported; otherwise each
    // failing case would leak one.
    const int error = real().close(descriptor);
    return step_ == Step::Close ? error_ : error;
  }
  int rename(const std::string& from, const std::string& to) override {
    // A refused rename does not touch either file, so the temporary one is still there for the
    // writer to remove.
    return step_ == Step::Rename ? error_ : real().rename(from, to);
  }
  // Removal and the folder flush go straight to the real calls, so the cleanup after a failed step
  // can do its work.
  int remove(const std::string& path) override { return real().remove(path); }
  int flushFolder(const std::string& folder) override { return real().flushFolder(folder); }

  std::size_t bytesWritten() const { return bytes_; }

 private:
  static FileSystem& real() { return localFileSystem(); }

  Step step_;
  int error_;
  std::size_t chunk_;
  std::size_t failAfter_;
  // Total over all writes, compared with failAfter_ before the next write starts.
  std::size_t bytes_ = 0;
};

class FileWriter : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/toquelin-writer-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }

  void TearDown() override {
    // Nothing is removed while a file system is still mounted in the folder.
    if (!mounted_.empty() && umount2(mounted_.c_str(), 0) != 0) return;
    // Deleting entries needs write permission on the folder that holds them, so it is given back
    // before remove_all.
    if (!locked_.empty()) fs::permissions(locked_, fs::perms::owner_all);
    fs::remove_all(folder_);
  }

  // A tmpfs of `size` bytes at a new folder, holding `target` with OLD_CONTENT, then
  // remounted read-only if asked. Needs root; the mount lives in a mount namespace of
  // this process's own, so it ends with the process whatever happens.
  fs::path mountSmallFileSystem(const std::string& options, bool readOnly) {
    // An empty path means that no such mount can be had here; the caller then skips or finds
    // another way.
    if (geteuid() != 0) return {};
    // Static, so the process leaves the shared mount namespace once and later calls reuse the
    // answer. Making the whole tree a slave keeps the mounts below from spreading back to the
    // namespace it came from.
    static const bool ownNamespace =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_SLAVE, nullptr) == 0;
    if (!ownNamespace) return {};
    const fs::path point = folder_ / "petit";
    fs::create_directory(point);
    if (mount("tmpfs", point.c_str(), "tmpfs", 0, options.c_str()) != 0) return {};
    // Recorded as soon as the mount succeeds, so TearDown unmounts it even if a later step returns
    // early.
    mounted_ = point;
    // The old file has to be written before the remount, after which nothing can be.
    writeFile(point / "seance.csv", OLD_CONTENT);
    if (readOnly && mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return {};
    }
    return point;
  }

  fs::path folder_;
  fs::path mounted_;
  fs::path locked_;  // a folder without write permission
};

TEST_F(FileWriter, WritesTheWholeFileAndReplacesAnOldOne) {
  const fs::path target = folder_ / "seance.csv";
  writeFile(target, OLD_CONTENT);
  const std::string content = largeContent(300000);
  // Short writes: the writer must carry on until every byte has gone.
  FailingFileSystem shortWrites(FailingFileSystem::Step::None, 0, 4093);
  // 300000 bytes at no more than 4093 a call take at least 74 writes, so a writer that stopped
  // after one would leave a short file.
  const WriteOutcome outcome = writeWholeFile(target, content, shortWrites);
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.failure, "");
  EXPECT_EQ(readFile(target), content);
  EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"seance.csv"});

  const fs::path fresh = folder_ / "nouvelle.csv";
  ASSERT_TRUE(writeWholeFile(fresh, "a,b\r\n").written);
  EXPECT_EQ(readFile(fresh), "a,b\r\n");
  // Readable by the user's programs as any file the user saves (umask 022 here at most).
  const mode_t mask = umask(0);
  // The mask can only be read by setting it, so the old one is put back at once.
  umask(mask);
  // With a mask of 022 this is 0644; a file left at the private 0600 would fail.
  EXPECT_EQ(static_cast<mode_t>(fs::status(fresh).permissions()), 0666 & ~mask);
}

TEST_F(FileWriter, LeavesTheOldFileAndNoTemporaryOneWhateverStepFails) {
  using Step = FailingFileSystem::Step;
  // Several errors share a reason: ENOSPC and EDQUOT both read as a full disk, EACCES and EPERM as
  // a missing right. An error without its own text is shown by number, 27 for EFBIG.
  const struct {
    const char* name;
    Step step;
    int error;
    const char* reason;
  } cases[] = {
      {"no right to create", Step::Create, EACCES,
       "vous n'avez pas le droit d'écrire dans ce dossier"},
      {"disk full part way", Step::Write, ENOSPC, "le disque est plein"},
      {"quota reached part way", Step::Write, EDQUOT, "le disque est plein"},
      {"disk error on flush", Step::Flush, EIO, "le disque a signalé une erreur d'écriture"},
      {"late failure on close", Step::Close, ENOSPC, "le disque est plein"},
      {"rename refused", Step::Rename, EPERM, "vous n'avez pas le droit d'écrire dans ce dossier"},
      {"a folder has the name", Step::Rename, EISDIR, "un dossier porte déjà ce nom"},
      {"unlisted error", Step::Write, EFBIG, "erreur du système n° 27"},
  };
  const fs::path target = folder_ / "seance.csv";
  for (const auto& c : cases) {
    // Written afresh for each case, so damage done by one cannot make the next fail.
    writeFile(target, OLD_CONTENT);
    FailingFileSystem failing(c.step, c.error);
    const WriteOutcome outcome = writeWholeFile(target, largeContent(4096), failing);
    EXPECT_FALSE(outcome.written) << c.name;
    EXPECT_EQ(outcome.failure, c.reason) << c.name;
    EXPECT_EQ(readFile(target), OLD_CONTENT) << c.name;
    EXPECT_EQ(entriesOf(folder_), std::vector<std::string>{"seance.csv"}) << c.name;
    if (c.step == Step::Write) {
      EXPECT_GT(failing.bytesWritten(), 0u) << c.name;  // it failed part way
    }
  }
}

TEST_F(FileWriter, RefusesAReadOnlyFolder) {
  fs::path folder = mountSmallFileSystem("size=1m", true);
  std::string reason = "le dossier est en lecture seule";
  if (folder.empty()) {
    // Root ignores permission bits, so the fallback below would refuse nothing; without a mount
    // the test can only be skipped.
    if (geteuid() == 0) GTEST_SKIP() << "no mount namespace of its own here";
    // Without root, a folder without write permission is read-only for the writer.
    folder = folder_ / "lecture";
    fs::create_directory(folder);
    writeFile(folder / "seance.csv", OLD_CONTENT);
    // Read and execute stay, so the checks at the end can still list the folder and open the old
    // file.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    locked_ = folder;
    reason = "vous n'avez pas le droit d'écrire dans ce dossier";
  }
  const WriteOutcome outcome = writeWholeFile(folder / "seance.csv", largeContent(1000));
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.failure, reason);
  EXPECT_EQ(readFile(folder / "seance.csv"), OLD_CONTENT);
  EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"seance.csv"});
}

TEST_F(FileWriter, RefusesAFullFileSystemAndFreesWhatItTook) {
  const fs::path folder = mountSmallFileSystem("size=64k", false);
  if (folder.empty()) GTEST_SKIP() << "needs root and a mount namespace of its own";
  // A megabyte cannot fit in 64k, so the space runs out during the write. If the partial file were
  // left behind, the small write at the end would find no room.
  const WriteOutcome outcome = writeWholeFile(folder / "seance.csv", largeContent(1 << 20));
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.failure, "le disque est plein");
  EXPECT_EQ(readFile(folder / "seance.csv"), OLD_CONTENT);
  EXPECT_EQ(entriesOf(folder), std::vector<std::string>{"seance.csv"});
  // The space is back: a file that fits is written.
  EXPECT_TRUE(writeWholeFile(folder / "seance.csv", "a,b\r\n").written);
}

}  // namespace
}  // namespace toquelin
