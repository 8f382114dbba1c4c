// Writes a file whole or not at all: the content goes to a temporary file beside the
// target (so on the same file system), is flushed to the disk, then renamed over the target
// in one step. On any failure the temporary file is removed and the target, if it existed,
// is left as it was.
#pragma once

#include <string>
#include <string_view>

namespace toquelin {

// The system calls the writer makes. Each returns 0, or the error number (errno) of its
// failure; tests hand the writer one that fails where they choose.
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Creates a new file from `pathTemplate`, whose last six characters are "XXXXXX";
  // sets `path` to its name and `descriptor` to it, open for writing.
  virtual int createTemporary(const std::string& pathTemplate, std::string& path,
                              int& descriptor) = 0;
  // Writes at most `size` bytes; sets `written` to how many went.
  virtual int write(int descriptor, const char* data, std::size_t size, std::size_t& written) = 0;
  virtual int flushToDisk(int descriptor) = 0;
  virtual int close(int descriptor) = 0;
  virtual int rename(const std::string& from, const std::string& to) = 0;
  virtual int remove(const std::string& path) = 0;
  // Flushes the folder's entries, so the rename itself outlives a power cut.
  virtual int flushFolder(const std::string& folder) = 0;
};

// The real system calls.
FileSystem& localFileSystem();

struct WriteOutcome {
  bool written = false;
  std::string
      failure;  // why not, in the shell's language ("le disque est plein"); empty once written
};

WriteOutcome writeWholeFile(const std::string& path, std::string_view content,
                            FileSystem& fileSystem = localFileSystem());

// The reason for an error number, in the shell's language, as said after "Impossible d'enregistrer
// le fichier : ".
std::string writeFailureReason(int error);

}  // namespace toquelin
