#pragma once

#include <QDialog>

// The offline capture dialog: a user measures without a connection to the service.
// Until the capture screen is built this is an empty dialog; the capture issue completes it.
class NewExperimentWindow : public QDialog
{
    Q_OBJECT

public:
    explicit NewExperimentWindow(QWidget* parent = nullptr);
};
