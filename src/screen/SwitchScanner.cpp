// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SwitchScanner.h"

#include "Announcer.h"
#include "ScanAccessible.h"
#include "ScanGroup.h"
#include "ScanHighlight.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>

#include <utility>

SwitchScanner::SwitchScanner(const tivelo::SwitchSettings &settings, const QList<ScanGroup *> &groups,
                             const SceneScale *scale, Announcer *announcer, QWidget *scene)
    : QObject(scene)
    , m_settings(settings)
    , m_groups(groups)
    , m_announcer(announcer)
    , m_scene(scene)
    , m_frame(new ScanHighlight(scale, scene))
{
    setObjectName(QStringLiteral("switch_scanner"));
    Q_ASSERT(m_groups.size() == m_order.groupCount());
    QAccessible::installFactory(ScanAccessible::factory);
    for (ScanGroup *group : m_groups) {
        const QList<QAbstractButton *> items = group->items();
        ScanAccessible::takeOver(group);
        for (QAbstractButton *item : items)
            ScanAccessible::takeOver(item);
        if (items.size() == 3) {
            //: Said as switch scanning highlights a row of the number pad: the names of its three keys, in order, as "7 8 9" or "minus 0 erase".
            group->setAccessibleName(tr("%1 %2 %3").arg(items[0]->accessibleName(), items[1]->accessibleName(),
                                                        items[2]->accessibleName()));
        }
    }
    //: Said as switch scanning highlights the three level tiles together, before it goes over them one by one.
    m_groups[ScanOrder::Levels]->setAccessibleName(tr("Levels"));

    // Keys go to whichever widget has the focus, the entry most of the time: only an
    // application-wide filter sees them first.
    qApp->installEventFilter(this);
    m_timer.setInterval(m_settings.interval);
    connect(&m_timer, &QTimer::timeout, this, &SwitchScanner::tick);
    if (m_settings.count == 1)
        m_timer.start();
    highlight();
}

int SwitchScanner::switchOf(int key) const
{
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    return int(m_settings.keys.indexOf(Qt::Key(key)));
}

bool SwitchScanner::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType()
        || static_cast<QWidget *>(watched)->window() != m_scene->window())
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    // Only keys from a keyboard (a switch interface is one): the pad's keys send theirs to the
    // entry, the check key Return, with no code of a keyboard's. A keyboard's key is spontaneous,
    // or, held back for a screen reader and sent on by Qt, keeps its code.
    if (!event->spontaneous() && key->nativeScanCode() == 0)
        return false;
    const int index = switchOf(key->key());
    if (index < 0)
        return false;
    // A switch held down repeats; only its first press counts.
    if (type == QEvent::KeyPress && !key->isAutoRepeat())
        pressed(index);
    return true;
}

void SwitchScanner::pressed(int index)
{
    if (m_sincePress.isValid() && m_sincePress.elapsed() < m_settings.lockout.count())
        return;
    m_sincePress.start();
    if (m_settings.count == 2 && index == 0) {
        step();
        return;
    }
    if (m_stopped) {
        // The press that wakes a stopped scan chooses nothing: there was nothing to see.
        m_stopped = false;
        m_order.restart();
        highlight();
    } else {
        choose();
    }
    // The new highlight stays its full time.
    if (m_settings.count == 1)
        m_timer.start();
}

void SwitchScanner::tick()
{
    m_order.step();
    // Back where it started after so many rounds with no press: the child is not playing now.
    // It stops there, for the press that wakes it to show that group first.
    if (m_order.idleSteps() >= m_settings.rounds * m_order.groupCount()) {
        m_timer.stop();
        m_stopped = true;
    }
    highlight();
}

void SwitchScanner::step()
{
    m_order.step();
    highlight();
}

void SwitchScanner::choose()
{
    if (const std::optional<ScanOrder::Position> chosen = m_order.choose()) {
        QAbstractButton *button = m_groups[chosen->group]->items()[chosen->item];
        // The highlight moves on first, so that what the key brings (an outcome, a level) is
        // said after the new highlight is told, and not cut short by it.
        highlight();
        button->click();
    } else {
        highlight();
    }
}

QWidget *SwitchScanner::widgetAt(ScanOrder::Position position) const
{
    ScanGroup *group = m_groups[position.group];
    if (position.item != ScanOrder::NONE)
        return group->items()[position.item];
    if (group->items().size() == 1)
        return group->items().front();
    return group;
}

QList<QWidget *> SwitchScanner::framedAt(ScanOrder::Position position) const
{
    // A group is framed around its keys: the level row holds its label too.
    if (position.item == ScanOrder::NONE) {
        QList<QWidget *> framed;
        for (QAbstractButton *item : m_groups[position.group]->items())
            framed << item;
        return framed;
    }
    return {widgetAt(position)};
}

void SwitchScanner::highlight()
{
    QWidget *next = m_stopped ? nullptr : widgetAt(m_order.position());
    if (next == m_highlighted)
        return;
    // The new one first: an assistive program never sees nothing highlighted while it moves.
    ScanAccessible::setHighlighted(next, true);
    ScanAccessible::setHighlighted(std::exchange(m_highlighted, next), false);
    m_frame->frame(next ? framedAt(m_order.position()) : QList<QWidget *>());
    if (next)
        m_announcer->say(next->accessibleName());
    Q_EMIT highlightChanged(next);
}
