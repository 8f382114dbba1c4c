// The application icon, carried in the executable.
#pragma once

namespace toquelin {

// Sets the icon of every window the application opens.
void setDefaultWindowIcons();

}  // namespace toquelin
