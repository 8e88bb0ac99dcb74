#include "results/viewfingerwindow.h"

#include "app/fingertype.h"
#include "document/fingerparam.h"

#include <QLabel>
#include <QVBoxLayout>

ViewFingerWindow::ViewFingerWindow(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
}

ViewFingerWindow* ViewFingerWindow::showFingerWindow(const FingerParam* param, int sector,
    const QString& name, bool statSectors, ImagePaletteOptions palette)
{
    Q_UNUSED(sector)
    Q_UNUSED(palette)
    auto* window = new ViewFingerWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->loadParams(param, statSectors);
    window->setWindowTitle(name.arg(FingerType::name(param->finger())));
    window->show();
    return window;
}

void ViewFingerWindow::loadParams(const FingerParam* param, bool statSectors)
{
    Q_UNUSED(statSectors)
    m_label->setText(param ? FingerType::name(param->finger()) : QString());
}
