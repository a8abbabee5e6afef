// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScanHighlight.h"

#include "SceneScale.h"
#include "colours.h"
#include "scene.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include <algorithm>

namespace {

QRegion ring(const QRect &outer, int width)
{
    return QRegion(outer).subtracted(QRegion(outer.adjusted(width, width, -width, -width)));
}

} // namespace

ScanHighlight::ScanHighlight(const SceneScale *scale, QWidget *scene)
    : QWidget(scene)
    , m_scale(scale)
{
    setObjectName(QStringLiteral("scan_highlight"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The scene is scaled as the window changes size; the frame follows once it has been.
    scene->installEventFilter(this);
}

int ScanHighlight::thickness() const
{
    return std::max(1, qRound(tivelo::SCAN_FRAME * m_scale->factor()));
}

void ScanHighlight::frame(const QList<QWidget *> &widgets)
{
    for (const QPointer<QWidget> &widget : std::as_const(m_framed)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_framed.clear();
    for (QWidget *widget : widgets) {
        m_framed << widget;
        // A pad turned from beside the scene to below it moves its keys.
        widget->installEventFilter(this);
    }
    place();
}

void ScanHighlight::place()
{
    QRect framed;
    for (const QPointer<QWidget> &widget : std::as_const(m_framed)) {
        if (widget)
            framed |= QRect(widget->mapTo(parentWidget(), QPoint()), widget->size());
    }
    if (framed.isEmpty()) {
        hide();
        return;
    }
    const int width = thickness();
    setGeometry(framed.adjusted(-width, -width, width, width));
    raise();
    show();
}

bool ScanHighlight::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    const bool moved = type == QEvent::Resize || (type == QEvent::Move && watched != parent());
    if (moved && !m_placing) {
        m_placing = true;
        QTimer::singleShot(0, this, [this] {
            m_placing = false;
            place();
        });
    }
    return QWidget::eventFilter(watched, event);
}

void ScanHighlight::resizeEvent(QResizeEvent *)
{
    // Only the frame is part of the widget: what it surrounds takes its own clicks and repaints.
    setMask(ring(rect(), thickness()));
}

void ScanHighlight::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int width = thickness();
    const int edge = std::max(1, qRound(tivelo::SCAN_EDGE * m_scale->factor()));
    painter.setClipRegion(ring(rect(), width));
    painter.fillRect(rect(), tivelo::HIGHLIGHT_EDGE);
    painter.setClipRegion(ring(rect().adjusted(edge, edge, -edge, -edge), width - 2 * edge));
    painter.fillRect(rect(), tivelo::HIGHLIGHT_CORE);
}
