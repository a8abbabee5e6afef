// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FeedbackPicture.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Graphic)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The blank picture is transparent: there is nothing to tell of it.
        if (text(QAccessible::Name).isEmpty())
            state.invisible = true;
        return state;
    }
};

QAccessibleInterface *pictureFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("FeedbackPicture") && object->isWidgetType())
        return new PictureAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

FeedbackPicture::FeedbackPicture(QWidget *parent)
    : PictureButton(QString(), parent)
{
    // Qt keeps one copy of a factory, and forgets them all with its application object.
    QAccessible::installFactory(pictureFactory);
    setFocusPolicy(Qt::NoFocus);
}

void FeedbackPicture::showPicture(const QString &path, const QString &name)
{
    const bool wasBlank = accessibleName().isEmpty();
    setNormalPicture(path);
    setAccessibleName(name);
    if (wasBlank != name.isEmpty()) {
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}
