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
    // The cells, laid out.
    const QVector<MultiColumnPopupItem>& items();
    // Measures the cells and sizes the popup after the setters changed them: the setters only
    // mark them, as callers set several in a row and most popups never open.
    void updateLayout();
    void setVisible(bool visible) override;

signals:
    void selected(const QString& value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString textOf(int index) const;

    QStringList m_values;
    int m_selected = -1;
    int m_columns = 1;
    QString m_emptyValueName;
    bool m_withEmpty = true;
    QVector<MultiColumnPopupItem> m_items;
    bool m_layoutDirty = true;
};
