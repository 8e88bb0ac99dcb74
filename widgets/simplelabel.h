#pragma once

#include <QFrame>

// One centred line of text painted through the widget style.
class SimpleLabel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit SimpleLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

signals:
    void textChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};
