// SPDX-FileCopyrightText: 2026 The Tivelo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScanOrder.h"
#include "SwitchSettings.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Announcer;
class ScanGroup;
class ScanHighlight;
class SceneScale;
class QWidget;

// Plays the game with one switch or two, by scanning: a highlight goes over the groups of the
// scene (the level tiles, the number pad's rows) and then over the keys of the group chosen,
// in ScanOrder's order, and a press of a switch does what a tap on the highlighted key does.
// With one switch the highlight moves by itself and stops after some rounds with no press; with
// two, the first switch moves it and the second chooses. The switches' keys belong to the
// scan in the whole window; every other key, a digit above all, goes on to the answer entry.
// Each highlight is said aloud where a screen reader runs, and told to it as the state
// "selected" of the group or key.
class SwitchScanner : public QObject
{
    Q_OBJECT

public:
    // The groups in ScanOrder::forGame's order; the scene is the window they are in.
    SwitchScanner(const tivelo::SwitchSettings &settings, const QList<ScanGroup *> &groups, const SceneScale *scale,
                  Announcer *announcer, QWidget *scene);

    // What the highlight is on: a group, a key or a tile; nothing while the scan has stopped.
    QWidget *highlighted() const { return m_highlighted; }
    const ScanHighlight *frame() const { return m_frame; }

Q_SIGNALS:
    // The highlight has moved; nothing where it has stopped.
    void highlightChanged(QWidget *highlighted);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void tick();

private:
    // A press of the n-th key of the settings, unless it comes within the lock-out of the last.
    void pressed(int index);
    void step();
    void choose();
    // Shows the highlight where the order stands, or none where it has stopped.
    void highlight();
    QWidget *widgetAt(ScanOrder::Position position) const;
    QList<QWidget *> framedAt(ScanOrder::Position position) const;
    int switchOf(int key) const;

    tivelo::SwitchSettings m_settings;
    QList<ScanGroup *> m_groups;
    Announcer *m_announcer;
    QWidget *m_scene;
    ScanHighlight *m_frame;
    ScanOrder m_order = ScanOrder::forGame();
    QTimer m_timer;
    QElapsedTimer m_sincePress;
    bool m_stopped = false;
    QPointer<QWidget> m_highlighted;
};
