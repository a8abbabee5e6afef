#include "displaycheck.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace {

// Empty counts as unset, as it does for Qt.
const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

bool platformChosen(int argc, char **argv)
{
    if (variable("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> tivelo::displayProblem(int argc, char **argv)
{
    if (platformChosen(argc, argv) || variable("WAYLAND_DISPLAY"))
        return std::nullopt;
    const char *display = variable("DISPLAY");
    if (!display)
        return std::string("cannot open the display: no DISPLAY or WAYLAND_DISPLAY is set");

    xcb_connection_t *connection = xcb_connect(display, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    // Also frees a connection that failed.
    xcb_disconnect(connection);
    if (!reached)
        return std::string("cannot connect to display ") + display;
    return std::nullopt;
}
