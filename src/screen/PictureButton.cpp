// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureButton.h"

#include "pictures.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

PictureButton::PictureButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
}

void PictureButton::setNormalPicture(const QString &path)
{
    if (path == m_normalPath)
        return;
    m_normalPath = path;
    m_normal = QPixmap();
    update();
}

void PictureButton::setPressedPicture(const QString &path)
{
    if (path == m_pressedPath)
        return;
    m_pressedPath = path;
    m_pressed = QPixmap();
    update();
}

// Faces are made when first drawn, so a face that is never shown costs nothing, and made for
// the size the button is shown at, so that painting one is a copy of its pixels.
const QPixmap &PictureButton::face(bool pressed) const
{
    QPixmap &pixmap = pressed ? m_pressed : m_normal;
    if (pixmap.isNull() || pixmap.deviceIndependentSize().toSize() != size())
        pixmap = tivelo::loadPicture(pressed ? m_pressedPath : m_normalPath, size());
    return pixmap;
}

QSize PictureButton::sizeHint() const
{
    const QSize picture = m_normalPath.isEmpty() ? QSize() : tivelo::pictureSize(m_normalPath);
    if (picture.isEmpty())
        return QPushButton::sizeHint();
    return picture.expandedTo(QPushButton::sizeHint());
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The picture takes the place of the style's bevel.
    if (!isEnabled())
        painter.setOpacity(0.5);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), face(isDown() && !m_pressedPath.isEmpty()));
    painter.setOpacity(1.0);

    painter.drawControl(QStyle::CE_PushButtonLabel, option);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
