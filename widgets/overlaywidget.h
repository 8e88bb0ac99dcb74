#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>
#include <QWidget>

// A translucent layer over its whole parent with a centred icon and an optional text, to show
// that something there is being loaded or sent. It lets every mouse event through and stays
// above widgets added to the parent later.
class OverlayWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize NOTIFY iconSizeChanged)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(int alpha READ alpha WRITE setAlpha NOTIFY alphaChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)

public:
    explicit OverlayWidget(QWidget* parent);

    QSize iconSize() const { return m_iconSize; }
    void setIconSize(const QSize& size);
    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor& color);
    int alpha() const { return m_alpha; }
    void setAlpha(int alpha);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);

    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon& icon);

    void setVisible(bool visible) override;

signals:
    void iconSizeChanged();
    void bgColorChanged();
    void alphaChanged();
    void textChanged();
    void textColorChanged();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void attach();

    QSize m_iconSize = QSize(64, 64);
    QColor m_bgColor = Qt::black;
    int m_alpha = 96;
    QString m_text;
    QColor m_textColor = Qt::white;
    QIcon m_icon;
};
