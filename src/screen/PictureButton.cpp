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
    m_normal = tivelo::loadPicture(path);
    update();
}

void PictureButton::setPressedPicture(const QString &path)
{
    if (path == m_pressedPath)
        return;
    m_pressedPath = path;
    m_pressed = tivelo::loadPicture(path);
    update();
}

QSize PictureButton::sizeHint() const
{
    if (m_normal.isNull())
        return QPushButton::sizeHint();
    return (m_normal.deviceIndependentSize().toSize()).expandedTo(QPushButton::sizeHint());
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The picture takes the place of the style's bevel.
    const QPixmap &face = (isDown() && !m_pressed.isNull()) ? m_pressed : m_normal;
    if (!isEnabled())
        painter.setOpacity(0.5);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), face);
    painter.setOpacity(1.0);

    painter.drawControl(QStyle::CE_PushButtonLabel, option);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
