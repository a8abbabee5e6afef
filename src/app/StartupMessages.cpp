// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartupMessages.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's message handler is a plain function, so the one object holding messages is found here.
StartupMessages *active = nullptr;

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

StartupMessages::StartupMessages()
    : previous(qInstallMessageHandler(&StartupMessages::handle))
{
    active = this;
}

StartupMessages::~StartupMessages()
{
    release();
}

void StartupMessages::release()
{
    if (active != this)
        return;
    qInstallMessageHandler(previous);
    active = nullptr;
    for (const Message &message : held)
        pass(message);
    held.clear();
}

void StartupMessages::handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Message message{type, context.category, context.file, context.line, context.function, text};
    if (type == QtFatalMsg)
        active->fail(text);
    if (type != QtDebugMsg && fromPlatform(message.category))
        active->held.push_back(std::move(message));
    else
        active->pass(message);
}

void StartupMessages::pass(const Message &message) const
{
    const QMessageLogContext context(message.file.constData(), message.line, message.function.constData(),
                                     message.category.constData());
    previous(message.type, context, message.text);
}

void StartupMessages::fail(const QString &fatal) const
{
    // Each plugin that fails says why in a warning, then Qt adds, as information, that the
    // plugin could not be loaded: that note is the reason only where the plugin gave none.
    QStringList reasons;
    bool explained = false;
    for (const Message &message : held) {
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
        reasons << reason(fatal.section(u'\n', 0, 0).section(QStringLiteral(". "), 0, 0));
    const QString line = QStringLiteral("tivelo: cannot open a display: ") + reasons.join(QStringLiteral("; ")) +
                         QStringLiteral(" (") + environment() + QStringLiteral(")\n");
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Not exit(): the application object is half made, and nothing of the game is there to save.
    std::_Exit(2);
}
