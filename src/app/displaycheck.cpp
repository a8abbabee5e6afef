// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaycheck.h"

#include <QDir>
#include <QLibraryInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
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

bool waylandPluginInstalled()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

// A Wayland display is a socket, named by its path or relative to XDG_RUNTIME_DIR.
bool waylandReachable(const char *display)
{
    std::string path = display;
    if (path.front() != '/') {
        const char *runtime = variable("XDG_RUNTIME_DIR");
        if (!runtime)
            return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reached = connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    close(fd);
    return reached;
}

} // namespace

std::optional<std::string> tivelo::prepareDisplay(int argc, char **argv)
{
    if (platformChosen(argc, argv))
        return std::nullopt;

    if (const char *display = variable("DISPLAY")) {
        xcb_connection_t *connection = xcb_connect(display, nullptr);
        const bool reached = xcb_connection_has_error(connection) == 0;
        // Also frees a connection that failed.
        xcb_disconnect(connection);
        if (!reached)
            return std::string("cannot connect to display ") + display;
        return std::nullopt;
    }

    if (const char *wayland = variable("WAYLAND_DISPLAY")) {
        if (!waylandPluginInstalled())
            return std::string("cannot open Wayland display ") + wayland +
                   ": Qt's Wayland platform plugin (package qt6-wayland) is not installed";
        if (!waylandReachable(wayland))
            return std::string("cannot connect to Wayland display ") + wayland;
        qputenv("QT_QPA_PLATFORM", "wayland");
        return std::nullopt;
    }

    return std::string("cannot open the display: no DISPLAY or WAYLAND_DISPLAY is set");
}
