#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QWidget>

// Runs the event loop until done() holds or limitMs pass (ten seconds unless told); returns
// done(). The limit only keeps a failing test from hanging.
template <typename Done>
bool RunEventsUntil(Done done, qint64 limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return done();
}

// A click on other, outside the popup (a window next to a cell) that has the keyboard, as the
// desktop carries it out: the clicked window becomes the active one. False when the popup never
// had the keyboard to lose.
inline bool ClickElsewhere(QWidget& popup, QWidget& other) {
    if (!QTest::qWaitForWindowActive(&popup)) return false;
    other.activateWindow();
    QTest::mouseClick(&other, Qt::LeftButton, {}, QPoint(2, 2));
    return true;
}
