#pragma once

#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Runs the action once on the next modal widget of the type that becomes active, so that a
// test can work a dialog that a call under test runs with exec(). The watch ends after the
// action or after the time-out.
template<typename T>
void whenModal(std::function<void(T*)> action, int timeoutMs = TestSupport::PatienceMs)
{
    auto* timer = new QTimer(qApp);
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, waited, timeoutMs] {
        *waited += timer->interval();
        if (T* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            action(widget);
        } else if (*waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

// Answers the message box that the next steps show, if they show one, with the button (Cancel
// when the box has no such button) and keeps what it asked. A box that comes after the watch
// has gone is left to others.
class QuestionWatch
{
public:
    explicit QuestionWatch(QMessageBox::StandardButton answer)
        : m_state(std::make_shared<State>())
    {
        const std::shared_ptr<State> state = m_state;
        state->answer = answer;
        whenModal<QMessageBox>([state](QMessageBox* box) {
            if (!state->watching)
                return;
            state->asked = true;
            state->text = box->text();
            state->buttons = box->standardButtons();
            QAbstractButton* button = box->button(state->answer);
            (button ? button : box->button(QMessageBox::Cancel))->click();
        });
    }
    ~QuestionWatch() { m_state->watching = false; }
    QuestionWatch(const QuestionWatch&) = delete;
    QuestionWatch& operator=(const QuestionWatch&) = delete;

    bool asked() const { return m_state->asked; }
    QString text() const { return m_state->text; }
    QMessageBox::StandardButtons buttons() const { return m_state->buttons; }

private:
    struct State
    {
        QMessageBox::StandardButton answer = QMessageBox::Cancel;
        bool watching = true;
        bool asked = false;
        QString text;
        QMessageBox::StandardButtons buttons;
    };
    std::shared_ptr<State> m_state;
};

// Answers the message boxes that the next steps show with the buttons in turn and keeps their
// texts; boxes after the last answer, or after the watch has gone, are left to others.
class BoxesInTurn
{
public:
    explicit BoxesInTurn(const QList<QMessageBox::StandardButton>& answers)
        : m_state(std::make_shared<State>())
    {
        m_state->answers = answers;
        watch(m_state);
    }
    ~BoxesInTurn() { m_state->watching = false; }
    BoxesInTurn(const BoxesInTurn&) = delete;
    BoxesInTurn& operator=(const BoxesInTurn&) = delete;

    QStringList texts() const { return m_state->texts; }

private:
    struct State
    {
        QList<QMessageBox::StandardButton> answers;
        QStringList texts;
        bool watching = true;
    };
    static void watch(const std::shared_ptr<State>& state)
    {
        whenModal<QMessageBox>([state](QMessageBox* box) {
            if (!state->watching || state->answers.isEmpty())
                return;
            state->texts << box->text();
            QAbstractButton* button = box->button(state->answers.takeFirst());
            if (!state->answers.isEmpty())
                watch(state);
            (button ? button : box->button(QMessageBox::Cancel))->click();
        });
    }
    std::shared_ptr<State> m_state;
};
