#include "reports/resizeimagedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* sizeSpin(QWidget* parent, const QString& name, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(1, 15000);
    spin->setValue(value);
    return spin;
}

} // namespace

ResizeImageDialog::ResizeImageDialog(QWidget* parent, QSize size)
    : QDialog(parent)
{
    auto* widthLabel = new QLabel(tr("Image width"), this);
    widthSpin = sizeSpin(this, QStringLiteral("widthSpin"), size.width());
    connect(widthSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &ResizeImageDialog::widthChanged);
    auto* heightLabel = new QLabel(tr("Image height"), this);
    heightSpin = sizeSpin(this, QStringLiteral("heightSpin"), size.height());
    connect(heightSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &ResizeImageDialog::heightChanged);
    // Set after the values, so that filling them in couples nothing.
    originalSize = size;

    keepRatioCheck = new QCheckBox(tr("Keep ratio"), this);
    keepRatioCheck->setObjectName(QStringLiteral("keepRatioCheck"));
    keepRatioCheck->setChecked(true);
    connect(keepRatioCheck, &QCheckBox::clicked, this, &ResizeImageDialog::aspectChanged);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* sizes = new QGridLayout;
    sizes->addWidget(widthLabel, 0, 0);
    sizes->addWidget(widthSpin, 0, 1);
    sizes->addWidget(heightLabel, 1, 0);
    sizes->addWidget(heightSpin, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sizes);
    layout->addWidget(keepRatioCheck);
    layout->addWidget(buttons);

    setMaximumSize(300, 300);
    setModal(true);
    setWindowTitle(tr("Resize image"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

QSize ResizeImageDialog::getNewSize(QWidget* parent, QSize size)
{
    ResizeImageDialog dialog(parent, size);
    if (dialog.exec() != QDialog::Accepted)
        return QSize();
    return dialog.newSize();
}

QSize ResizeImageDialog::newSize() const
{
    return QSize(widthSpin->value(), heightSpin->value());
}

void ResizeImageDialog::widthChanged(int width)
{
    if (!keepRatioCheck || !keepRatioCheck->isChecked() || updating || originalSize.width() < 1)
        return;
    updating = true;
    heightSpin->setValue(width * originalSize.height() / originalSize.width());
    updating = false;
}

void ResizeImageDialog::heightChanged(int height)
{
    if (!keepRatioCheck || !keepRatioCheck->isChecked() || updating || originalSize.height() < 1)
        return;
    updating = true;
    widthSpin->setValue(height * originalSize.width() / originalSize.height());
    updating = false;
}

void ResizeImageDialog::aspectChanged(bool value)
{
    if (value)
        widthChanged(widthSpin->value());
}
