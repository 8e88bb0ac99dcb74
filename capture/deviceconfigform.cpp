#include "capture/deviceconfigform.h"

#include <QLabel>
#include <QVBoxLayout>

DeviceConfigForm::DeviceConfigForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceConfigForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Device configuration"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Device configuration"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    resize(640, 480);
}
