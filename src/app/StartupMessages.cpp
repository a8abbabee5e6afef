// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupMessages.h"

#include "DisplayLoss.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

// Qt's message handler is a plain function, so the one object holding messages is found here,
// with the handler it hands messages on to. Qt's threads call it as well as the main one.
std::mutex lock;
StartupMessages *active = nullptr;
QtMessageHandler handedOn = nullptr;

// The platform plugins speak in qt.qpa.* or, as the Wayland one does, without a category.
bool fromPlatform(const QByteArray &category)
{
    return category.isEmpty() || category == "default" || category.startsWith("qt.qpa");
}

QString reason(const QString &text)
{
    QString line = text.simplified();
    if (line.endsWith(u'.'))
        line.chop(1);
    return line;
}

// The variables that tell Qt which display to open, as they were.
QString environment()
{
    QStringList parts;
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        const bool always = qstrcmp(name, "DISPLAY") == 0 || qstrcmp(name, "WAYLAND_DISPLAY") == 0;
        if (!value) {
            if (always)
                parts << QString::fromLatin1(name) + QStringLiteral(" unset");
        } else if (!*value) {
            parts << QString::fromLatin1(name) + QStringLiteral(" empty");
        } else {
            parts << QString::fromLatin1(name) + u'=' + QString::fromLocal8Bit(value);
        }
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Taken now: libwayland takes WAYLAND_SOCKET out of the environment once it has read it.
StartupMessages::StartupMessages()
    : m_mainThread(std::this_thread::get_id()), m_named(environment())
{
    const std::lock_guard<std::mutex> held(lock);
    active = this;
    handedOn = qInstallMessageHandler(&StartupMessages::handle);
}

StartupMessages::~StartupMessages()
{
    release();
}

void StartupMessages::release()
{
    std::vector<Message> released;
    {
        const std::lock_guard<std::mutex> held(lock);
        if (active != this)
            return;
        active = nullptr;
        released.swap(this->m_held);
    }
    qInstallMessageHandler(handedOn);
    for (const Message &message : released)
        pass(message);
}

void StartupMessages::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const std::lock_guard<std::mutex> held(lock);
    if (!active) {
        handedOn(type, context, text);
        return;
    }
    Message message{type, context.category, context.file, context.line, context.function, text};
    // A display connection that breaks while it is made is a display that cannot be opened.
    // Qt ends the process right after such a warning, with nothing said.
    if (type == QtFatalMsg || DisplayLoss::says(text)) {
        active->m_held.push_back(std::move(message));
        active->fail(text);
    }
    // What another thread says is passed on at once: Qt may end the process from there.
    if (type != QtDebugMsg && fromPlatform(message.category) && std::this_thread::get_id() == active->m_mainThread)
        active->m_held.push_back(std::move(message));
    else
        pass(message);
}

void StartupMessages::pass(const Message &message)
{
    const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                     message.category.constData());
    handedOn(message.type, context, message.text);
}

void StartupMessages::fail(const QString &last) const
{
    // Each plugin that fails says why in a warning, then Qt adds, as information, that the
    // plugin could not be loaded: that note is the reason only where the plugin gave none.
    QStringList reasons;
    bool explained = false;
    for (const Message &message : m_held) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            reasons << reason(message.text);
            explained = true;
        } else if (message.type == QtInfoMsg) {
            if (!explained)
                reasons << reason(message.text);
            explained = false;
        }
    }
    // Qt's own sentence, without its advice to reinstall, which a missing display does not need.
    if (reasons.isEmpty())
        reasons << reason(last.section(u'\n', 0, 0).section(QStringLiteral(". "), 0, 0));
    const QString line = QStringLiteral("tivelo: cannot open a display: ") + reasons.join(QStringLiteral("; ")) +
                         QStringLiteral(" (") + m_named + QStringLiteral(")\n");
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Not exit(): the application object is half made, and nothing of the game is there to save.
    std::_Exit(2);
}
