#include "file_writer.h"

#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cerrno>

#include "user_texts.h"

namespace toquelin {
namespace {

class LocalFileSystem final : public FileSystem {
 public:
  int createTemporary(const std::string& pathTemplate, std::string& path,
                      int& descriptor) override {
    path = pathTemplate;
    // Read and write for whoever the user's umask lets, as any file the user saves.
    descriptor = g_mkstemp_full(path.data(), O_WRONLY | O_CLOEXEC, 0666);
    return descriptor < 0 ? errno : 0;
  }

  int write(int descriptor, const char* data, std::size_t size, std::size_t& written) override {
    ssize_t count = 0;
    do {
      count = ::write(descriptor, data, size);
    } while (count < 0 && errno == EINTR);
    if (count < 0) return errno;
    written = static_cast<std::size_t>(count);
    return 0;
  }

  int flushToDisk(int descriptor) override { return ::fsync(descriptor) == 0 ? 0 : errno; }

  // Not retried on EINTR: on Linux the descriptor is released either way.
  int close(int descriptor) override { return ::close(descriptor) == 0 ? 0 : errno; }

  int rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
  }

  int remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

  int flushFolder(const std::string& folder) override {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
  }
};

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Hidden, beside the target: ".name.csv.XXXXXX".
std::string temporaryTemplate(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameStart) + "." + path.substr(nameStart) + ".XXXXXX";
}

int writeAll(FileSystem& fileSystem, int descriptor, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    std::size_t written = 0;
    const int error =
        fileSystem.write(descriptor, content.data() + done, content.size() - done, written);
    if (error != 0) return error;
    // A write that takes nothing without an error would loop for ever.
    if (written == 0) return EIO;
    done += written;
  }
  return 0;
}

WriteOutcome failed(int error) { return {false, writeFailureReason(error)}; }

}  // namespace

FileSystem& localFileSystem() {
  static LocalFileSystem fileSystem;
  return fileSystem;
}

WriteOutcome writeWholeFile(const std::string& path, std::string_view content,
                            FileSystem& fileSystem) {
  std::string temporary;
  int descriptor = -1;
  if (const int error = fileSystem.createTemporary(temporaryTemplate(path), temporary, descriptor);
      error != 0) {
    return failed(error);
  }
  int error = writeAll(fileSystem, descriptor, content);
  if (error == 0) error = fileSystem.flushToDisk(descriptor);
  // A failed close can be the first report of a failed write (on a network folder).
  const int closeError = fileSystem.close(descriptor);
  if (error == 0) error = closeError;
  if (error == 0) error = fileSystem.rename(temporary, path);
  if (error != 0) {
    fileSystem.remove(temporary);
    return failed(error);
  }
  // The file is whole in its place; a folder that cannot be flushed only leaves the
  // rename to the system's own schedule, so it is not reported as a failure.
  fileSystem.flushFolder(folderOf(path));
  return {true, {}};
}

std::string writeFailureReason(int error) {
  switch (error) {
    case EROFS:
      return say(Text::ReadOnlyFolder);
    case EACCES:
    case EPERM:
      return say(Text::NoRightToWrite);
    case ENOSPC:
    case EDQUOT:
      return say(Text::DiskFull);
    case ENOENT:
    case ENOTDIR:
      return say(Text::NoSuchFolder);
    case EISDIR:
      return say(Text::FolderOfThatName);
    case ENAMETOOLONG:
      return say(Text::NameTooLong);
    case EIO:
      return say(Text::DiskWriteError);
    default:
      return say(Text::SystemError, {std::to_string(error)});
  }
}

}  // namespace toquelin
