#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

// Answers the next modal dialog of type Dialog, from inside its exec, once it is shown. An answer
// that leaves the dialog open fails the test and closes it, so that the test goes on.
template <typename Dialog>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(Dialog&)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            m_poll.stop();
            ++m_answered;
            m_answer(*dialog);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the answer left the dialog open";
                dialog->reject();
            }
        });
        m_poll.start(10);
    }
    int Answered() const { return m_answered; }

private:
    std::function<void(Dialog&)> m_answer;
    QTimer m_poll;
    int m_answered = 0;
};
