/*
 * Couples two spin boxes so that a change in one recomputes the other from the aspect ratio of the
 * size passed in. Both directions work from that first size and not from the previous values, so
 * rounding does not build up over many edits. A flag shared by the two slots keeps the change one
 * of them makes from coming back through the other.
 */
#include "reports/resizeimagedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The range comes before the value because a spin box clamps to its current range, 0 to 99 by
// default: 640 would otherwise become 99. A value below 1 shows as 1.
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
    m_widthSpin = sizeSpin(this, QStringLiteral("widthSpin"), size.width());
    connect(m_widthSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &ResizeImageDialog::widthChanged);
    auto* heightLabel = new QLabel(tr("Image height"), this);
    m_heightSpin = sizeSpin(this, QStringLiteral("heightSpin"), size.height());
    connect(m_heightSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &ResizeImageDialog::heightChanged);
    // Set after the values, so that filling them in couples nothing.
    m_originalSize = size;

    m_keepRatioCheck = new QCheckBox(tr("Keep ratio"), this);
    m_keepRatioCheck->setObjectName(QStringLiteral("keepRatioCheck"));
    m_keepRatioCheck->setChecked(true);
    // clicked comes from the user's clicks only, not from setChecked.
    connect(m_keepRatioCheck, &QCheckBox::clicked, this, &ResizeImageDialog::aspectChanged);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* sizes = new QGridLayout;
    sizes->addWidget(widthLabel, 0, 0);
    sizes->addWidget(m_widthSpin, 0, 1);
    sizes->addWidget(heightLabel, 1, 0);
    sizes->addWidget(m_heightSpin, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sizes);
    layout->addWidget(m_keepRatioCheck);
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
    return QSize(m_widthSpin->value(), m_heightSpin->value());
}

void ResizeImageDialog::widthChanged(int width)
{
    // The check box is null until the constructor creates it, and a width below 1 would divide by
    // zero.
    if (!m_keepRatioCheck || !m_keepRatioCheck->isChecked() || m_updating
        || m_originalSize.width() < 1)
        return;
    m_updating = true;
    // Integer division rounds down: with an original of 800 x 600, a width of 401 gives 401 * 600
    // / 800 = 300. The spin box clamps the result to 1..15000.
    m_heightSpin->setValue(width * m_originalSize.height() / m_originalSize.width());
    m_updating = false;
}

void ResizeImageDialog::heightChanged(int height)
{
    if (!m_keepRatioCheck || !m_keepRatioCheck->isChecked() || m_updating
        || m_originalSize.height() < 1)
        return;
    m_updating = true;
    m_widthSpin->setValue(height * m_originalSize.width() / m_originalSize.height());
    m_updating = false;
}

void ResizeImageDialog::aspectChanged(bool value)
{
    // Switching the ratio back on keeps the width and recomputes the height.
    if (value)
        widthChanged(m_widthSpin->value());
}
