#pragma once

#include <QTextEdit>

// A text view that reports a click or the loss of focus (to close the pop-up it sits in).
class ClickEventTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit ClickEventTextEdit(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
