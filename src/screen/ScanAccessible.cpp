// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScanAccessible.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeySequence>

namespace {

// Set on the widgets taken over; its value is whether the highlight is on the widget.
constexpr char HIGHLIGHTED[] = "tiveloScanHighlighted";

} // namespace

ScanAccessible::ScanAccessible(QWidget *widget)
    : QAccessibleWidget(widget, QAccessible::Grouping)
{
}

void ScanAccessible::takeOver(QWidget *widget)
{
    if (widget->property(HIGHLIGHTED).isValid())
        return;
    widget->setProperty(HIGHLIGHTED, false);
    // The cache hands out the interface it has; without one this makes one, ours.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<ScanAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ScanAccessible::setHighlighted(QWidget *widget, bool highlighted)
{
    if (!widget || widget->property(HIGHLIGHTED).toBool() == highlighted)
        return;
    widget->setProperty(HIGHLIGHTED, highlighted);
    // Qt tells AT-SPI of "selected" on a selection event, with the state the interface gives; a
    // state change event it tells only of a few other states.
    QAccessibleEvent event(widget, highlighted ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&event);
}

bool ScanAccessible::isHighlighted(const QWidget *widget)
{
    return widget && widget->property(HIGHLIGHTED).toBool();
}

QAccessibleInterface *ScanAccessible::factory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(HIGHLIGHTED).isValid())
        return new ScanAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QAbstractButton *ScanAccessible::button() const
{
    return qobject_cast<QAbstractButton *>(widget());
}

QAccessible::Role ScanAccessible::role() const
{
    const QAbstractButton *b = button();
    if (!b)
        return QAccessibleWidget::role();
    if (b->isCheckable())
        return b->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    return QAccessible::Button;
}

QAccessible::State ScanAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.selectable = true;
    state.selected = isHighlighted(widget());
    if (const QAbstractButton *b = button()) {
        state.checkable = b->isCheckable();
        state.checked = b->isChecked();
        state.pressed = b->isDown();
    }
    return state;
}

QString ScanAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && button() && widget()->accessibleName().isEmpty())
        return QString(button()->text()).remove(QLatin1Char('&'));
    return QAccessibleWidget::text(t);
}

QStringList ScanAccessible::actionNames() const
{
    QStringList names;
    if (button() && widget()->isEnabled())
        names << (button()->isCheckable() ? toggleAction() : pressAction());
    return names + QAccessibleWidget::actionNames();
}

// A toggle as a click, so that a tile chosen by a screen reader selects its level as a tap does.
void ScanAccessible::doAction(const QString &actionName)
{
    if (button() && widget()->isEnabled() && (actionName == pressAction() || actionName == toggleAction()))
        button()->animateClick();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList ScanAccessible::keyBindingsForAction(const QString &actionName) const
{
    const QAbstractButton *b = button();
    if (b && (actionName == pressAction() || actionName == toggleAction()) && !b->shortcut().isEmpty())
        return {b->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
