// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

// What a screen reader knows of a button or a group that switch scanning goes over: what Qt
// tells of such a widget, and the state "selected" while the highlight is on it, so that an
// assistive program can follow the highlight while the answer entry keeps the focus. Qt has no
// public way to add a state to the interfaces it makes, so a button's is this one, told as Qt
// tells a push button, a check box or, auto-exclusive, a radio button.
class ScanAccessible : public QAccessibleWidget
{
public:
    explicit ScanAccessible(QWidget *widget);

    // Gives the widget this interface in place of the one Qt made for it (which a button has
    // from its constructor on). Made before the window shows, so that no screen reader holds the old one.
    static void takeOver(QWidget *widget);
    // Marks the widget highlighted or not, and tells the screen reader.
    static void setHighlighted(QWidget *widget, bool highlighted);
    static bool isHighlighted(const QWidget *widget);

    // The accessibility factory for the widgets taken over, installed with the scanner.
    static QAccessibleInterface *factory(const QString &className, QObject *object);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QAbstractButton *button() const;
};
