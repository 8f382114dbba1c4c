// Reads the file the user chose in the open dialog: its first bytes, up to a limit and one
// byte more (so a reader can tell that it is larger), and what the shell knows of it beside.
#pragma once

#include <gio/gio.h>

#include <cstddef>
#include <string>

#include "session_file.h"

namespace toquelin {

struct ChosenFile {
  std::string bytes;
  FileFacts facts;
  std::string shownName;  // its name as the user sees it (UTF-8)
  std::string shownPath;  // where it lies, as the user sees it (UTF-8)
  std::string failure;    // why it could not be read, in the shell's language; empty once read
};

// At most `limit` + 1 bytes of `file`.
ChosenFile readChosenFile(GFile* file, std::size_t limit);

}  // namespace toquelin
