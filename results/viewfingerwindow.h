#pragma once

#include "app/imagepaletteoptions.h"

#include <QString>
#include <QWidget>

class FingerParam;
class QLabel;

// The detail window of one finger picture (the comparison's interface of it).
class ViewFingerWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ViewFingerWindow(QWidget* parent = nullptr);

    // A new window of its own for the finger with the sector selected; it deletes itself when
    // closed.
    static ViewFingerWindow* showFingerWindow(const FingerParam* param, int sector,
        const QString& name, bool statSectors, ImagePaletteOptions palette);
    void loadParams(const FingerParam* param, bool statSectors);

private:
    QLabel* m_label;
};
