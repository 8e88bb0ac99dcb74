#pragma once

#include <QDialog>

// The offline capture dialog, opened from the login window to work without the service: a
// fixed-minimum-size dialog that shows its title and closes with its Close button.
class NewExperimentWindow : public QDialog
{
    Q_OBJECT

public:
    explicit NewExperimentWindow(QWidget* parent = nullptr);
};
