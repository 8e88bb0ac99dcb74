#include "capture/newexpwindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

NewExperimentWindow::NewExperimentWindow(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewExperimentWindow"));
    setWindowTitle(tr("New experiment"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("New experiment"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(700, 445);
    setMinimumSize(700, 445);
}
