#pragma once

#include <QWidget>

class ClickEventTextEdit;

// A small window describing a value in HTML, closed by a click into it or by losing focus.
// It deletes itself when closed; the owner shows it after setContent.
class QuickInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit QuickInfoWidget(QWidget* parent = nullptr);

    // As a tool window it is centred on the screen and at most as high as the screen; as a
    // pop-up it is centred over its parent.
    void setContent(const QString& html, bool toolWindow = false);

    ClickEventTextEdit* textView() const { return m_view; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fitHeight();
    void place();

    ClickEventTextEdit* m_view = nullptr;
    bool m_toolWindow = false;
};
