#pragma once

#include <QComboBox>

// A combo box whose closed box cuts a text longer than its room with an ellipsis at the text's
// end, where QComboBox cuts it off at the box's edge: a box kept narrower than its longest
// items (its list still shows them whole) tells that its text goes on. Drawing is otherwise
// QComboBox's own.
class ElidedComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
