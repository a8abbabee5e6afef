// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "displaycheck.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QSet>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Empty counts as unset, as it does for Qt.
const char *variable(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The value given to a Qt option such as -platform or --platform; the last one counts.
const char *option(int argc, char **argv, const char *name)
{
    const char *value = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        const char *arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;
        if (std::strcmp(arg, name) == 0)
            value = argv[++i];
    }
    return value;
}

// The platforms Qt 6.4 tries, in order, each with its ":arguments" if any. Unless told, it
// puts Wayland first whenever WAYLAND_DISPLAY is set (even to nothing) or the session is a
// Wayland one, whatever DISPLAY says, and X11 last.
QStringList requestedPlatforms(int argc, char **argv, bool &chosen)
{
    QString list = QStringLiteral("xcb");
    if (std::getenv("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        list.prepend(QStringLiteral("wayland;"));
    chosen = false;
    if (const char *platform = variable("QT_QPA_PLATFORM")) {
        list = QString::fromLocal8Bit(platform);
        chosen = true;
    }
    if (const char *platform = option(argc, argv, "-platform")) {
        list = QString::fromLocal8Bit(platform);
        chosen = true;
    }
    return list.split(u';', Qt::SkipEmptyParts);
}

// The names of the platform plugins Qt can load, read from their metadata without loading them.
QSet<QString> installedPlatforms(int argc, char **argv)
{
    QStringList folders;
    if (const char *path = option(argc, argv, "-platformpluginpath"))
        folders << QString::fromLocal8Bit(path);
    else if (const char *path = variable("QT_QPA_PLATFORM_PLUGIN_PATH"))
        folders << QString::fromLocal8Bit(path);
    for (const QString &path : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
        folders << path + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");

    QSet<QString> names;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &file : dir.entryList(QDir::Files)) {
            const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData();
            if (!meta.value(QStringLiteral("IID")).toString().contains(QStringLiteral("QPlatformIntegrationFactoryInterface")))
                continue;
            for (const auto key : meta.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray())
                names << key.toString().toLower();
        }
    }
    return names;
}

// A Wayland display is a socket, named by its path or relative to XDG_RUNTIME_DIR.
bool waylandReachable(const std::string &display)
{
    std::string path = display;
    if (path.empty() || path.front() != '/') {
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

bool x11Reachable(const char *display)
{
    xcb_connection_t *connection = xcb_connect(display, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    // Also frees a connection that failed.
    xcb_disconnect(connection);
    return reached;
}

// Why the platform cannot start, or nothing when it would. Only X11 and Wayland can be tried
// here; any other platform that is installed is left to Qt.
std::optional<std::string> platformProblem(const QString &name, const QSet<QString> &installed, int argc, char **argv)
{
    const bool wayland = name.startsWith(QStringLiteral("wayland"));
    // libwayland's own default when WAYLAND_DISPLAY is unset.
    const char *waylandDisplay = std::getenv("WAYLAND_DISPLAY");
    const std::string socket = waylandDisplay ? waylandDisplay : "wayland-0";
    if (!installed.contains(name)) {
        if (wayland)
            return "cannot open Wayland display " + socket +
                   ": Qt's Wayland platform plugin (package qt6-wayland) is not installed";
        return "Qt has no platform plugin named \"" + name.toStdString() + "\"";
    }
    if (wayland && socket.empty())
        return std::string("cannot connect to a Wayland display: WAYLAND_DISPLAY is empty");
    if (wayland)
        return waylandReachable(socket) ? std::nullopt : std::optional<std::string>("cannot connect to Wayland display " + socket);
    if (name == QStringLiteral("xcb")) {
        const char *display = option(argc, argv, "-display");
        if (!display)
            display = variable("DISPLAY");
        if (!display)
            return std::string("cannot open an X display: DISPLAY is not set");
        return x11Reachable(display) ? std::nullopt : std::optional<std::string>(std::string("cannot connect to display ") + display);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> tivelo::prepareDisplay(int argc, char **argv)
{
    bool chosen = false;
    const QStringList platforms = requestedPlatforms(argc, argv, chosen);
    if (platforms.isEmpty())
        return std::string("QT_QPA_PLATFORM or -platform names no platform");
    if (!chosen && !variable("DISPLAY") && !variable("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland")
        return std::string("cannot open the display: no DISPLAY or WAYLAND_DISPLAY is set");

    const QSet<QString> installed = installedPlatforms(argc, argv);
    std::string reasons;
    for (const QString &platform : platforms) {
        const auto problem = platformProblem(platform.section(u':', 0, 0).toLower(), installed, argc, argv);
        if (!problem)
            return std::nullopt;
        reasons += (reasons.empty() ? "" : "; ") + *problem;
    }
    return reasons;
}
