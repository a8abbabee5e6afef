#pragma once

#include <optional>
#include <string>

namespace tivelo {

// Why the game could not open its window, or nothing when it should be able to.
// Qt aborts when its platform plugin cannot start, so the display is tried first and the
// player gets a reason instead of a crash. A platform chosen explicitly, by QT_QPA_PLATFORM
// or -platform, is left to Qt, and so is Wayland.
std::optional<std::string> displayProblem(int argc, char **argv);

} // namespace tivelo
