#pragma once

#include <QToolButton>

class MultiColumnPopup;

// A text button that opens a MultiColumnPopup below itself; the chosen value becomes its text.
class MultiColumnPopupButton : public QToolButton
{
    Q_OBJECT

public:
    explicit MultiColumnPopupButton(QWidget* parent = nullptr);

    void setValues(const QStringList& values);
    void setSelectedValue(const QString& value);
    void setSelectedIndex(int index);
    void setColumnCount(int count);
    void setWithEmpty(bool on);
    // Also shown as the text while nothing is selected.
    void setEmptyValueName(const QString& name);
    int selectedIndex() const;
    MultiColumnPopup* popup() const { return m_popup; }

signals:
    void valueChanged(const QString& value);
    void indexChanged(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private slots:
    void onPopupSelected(const QString& text);

private:
    MultiColumnPopup* m_popup;
};
