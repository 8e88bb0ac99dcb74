#pragma once

#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

// One cell of a MultiColumnPopup; index -1 is the empty value.
struct MultiColumnPopupItem
{
    QRect rect;
    QString text;
    int index = -1;
};

// A borderless popup grid of text values in a chosen number of columns, optionally led by an
// "empty" value. Every selection, by the user or by a setter, is announced through selected.
class MultiColumnPopup : public QWidget
{
    Q_OBJECT

public:
    explicit MultiColumnPopup(QWidget* parent = nullptr);

    // Selects the first value (-1 for an empty list) and announces it.
    void setValues(const QStringList& values);
    // Ignored for the current index and for anything but -1 or a value index.
    void setSelectedIndex(int index);
    // Selects the first cell with that text; an unknown text changes nothing.
    void setSelectedValue(const QString& value);
    int selectedIndex() const { return m_selected; }
    void setColumnCount(int count);
    void setEmptyValueName(const QString& name);
    void setWithEmpty(bool on);

    QStringList values() const { return m_values; }
    const QVector<MultiColumnPopupItem>& items() const { return m_items; }

signals:
    void selected(const QString& value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void layoutItems();
    QString textOf(int index) const;

    QStringList m_values;
    int m_selected = -1;
    int m_columns = 1;
    QString m_emptyValueName;
    bool m_withEmpty = true;
    QVector<MultiColumnPopupItem> m_items;
};
