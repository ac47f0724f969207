#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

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
