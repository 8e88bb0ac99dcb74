#pragma once

#include <QDialog>
#include <QSize>

class QCheckBox;
class QSpinBox;

// Asks for a picture's new size in pixels, keeping its aspect ratio while "Keep ratio" is on.
class ResizeImageDialog : public QDialog
{
    Q_OBJECT

public:
    ResizeImageDialog(QWidget* parent, QSize size);

    // The two values after OK; an invalid size when the dialog was cancelled or closed.
    static QSize getNewSize(QWidget* parent, QSize size);

    QSize newSize() const;

private slots:
    void widthChanged(int width);
    void heightChanged(int height);
    void aspectChanged(bool value);

private:
    QSpinBox* m_widthSpin = nullptr;
    QSpinBox* m_heightSpin = nullptr;
    QCheckBox* m_keepRatioCheck = nullptr;
    bool m_updating = false;
    QSize m_originalSize = QSize(-1, -1);
};
