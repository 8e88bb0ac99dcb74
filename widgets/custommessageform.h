#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

class QLabel;
class QToolButton;

namespace Ui {
class CustomMessageForm;
}

// A coloured message panel of fixed width laid over the middle of its parent window, with a
// large icon, a title, a body text and, by type, a close button and a "don't show again" box.
// It comes out hidden; the owner shows it and calls resizeToParent from its resizeEvent.
class CustomMessageForm : public QWidget
{
    Q_OBJECT

public:
    enum MessageType {
        DeviceMessage = 0,
        WaitMessage = 1,
        TipMessage = 2,
        ErrorMessage = 3,
        WarningMessage = 4
    };
    Q_ENUM(MessageType)

    CustomMessageForm(MessageType type, const QString& topText, const QString& bottomText,
        QWidget* parent = nullptr);
    ~CustomMessageForm() override;

    MessageType messageType() const { return m_type; }
    QColor bgColor() const { return m_bgColor; }

    // An empty text hides the line; another one shows it and fits the panel again.
    void setTopText(const QString& text);
    void setBottomText(const QString& text);
    void adjustContents();
    // Fits the panel to its contents and centres it in the parent (only while shown).
    void resizeToParent();

    void setVisible(bool visible) override;

signals:
    // The panel was closed, with the state of the "don't show again" box.
    void closedTip(bool dontshow);
    void bottomToolButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setLineText(QLabel* line, const QString& text);

    std::unique_ptr<Ui::CustomMessageForm> m_ui;
    QToolButton* m_closeButton = nullptr;
    QColor m_bgColor = Qt::white;
    MessageType m_type;
};
