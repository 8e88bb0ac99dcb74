/*
 * Ties the form's check boxes to the settings by object name: the constructor loads a state into
 * each box, and the destructor walks the same boxes to write them back. In between, the caller
 * adjusts and reads single boxes by name. Withheld names collect in a set that the destructor
 * consults.
 */
#include "reports/fullreportoptionsdialog.h"
#include "ui_fullreportoptionsdialog.h"

#include "app/appconfig.h"
#include "widgets/windowplacement.h"

#include <QCheckBox>

FullReportOptionsDialog::FullReportOptionsDialog(QWidget* parent, const QString& prefix)
    : QDialog(parent)
    , ui(std::make_unique<Ui::FullReportOptionsDialog>())
    , m_prefix(prefix)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The description belongs to the chakras: indented on the side its line starts from.
    if (ui->ChakraDescrCheck->isRightToLeft())
        ui->ChakraDescrCheck->setStyleSheet(QStringLiteral("padding-right: 20px"));
    // Works only after setupUi, which creates the boxes. With prefix "a/", ChakraDescrCheck is
    // read from "a/ChakraDescrCheck".
    const QList<QCheckBox*> boxes = findChildren<QCheckBox*>();
    for (QCheckBox* box : boxes)
        box->setChecked(AppConfig::instance()->boolValue(m_prefix + box->objectName(), true));
    // The size follows the visible boxes; the user cannot change it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

// The boxes are child widgets, deleted by the base class after this body, so their states are
// still readable here.
FullReportOptionsDialog::~FullReportOptionsDialog()
{
    const QList<QCheckBox*> boxes = findChildren<QCheckBox*>();
    for (const QCheckBox* box : boxes) {
        if (!m_withheld.contains(box->objectName()))
            AppConfig::instance()->setValue(m_prefix + box->objectName(), box->isChecked());
    }
}

QCheckBox* FullReportOptionsDialog::check(const QString& name) const
{
    return findChild<QCheckBox*>(name);
}

void FullReportOptionsDialog::setCheckText(const QString& name, const QString& text)
{
    if (QCheckBox* box = check(name))
        box->setText(text);
}

bool FullReportOptionsDialog::checked(const QString& name) const
{
    const QCheckBox* box = check(name);
    return box && box->isChecked();
}

void FullReportOptionsDialog::removeCheck(const QString& name)
{
    if (QCheckBox* box = check(name)) {
        box->hide();
        // Hiding alone would leave checked() true.
        box->setChecked(false);
    }
}

void FullReportOptionsDialog::withholdCheck(const QString& name)
{
    // A box removed before (by the account) stays stored unchecked.
    const QCheckBox* box = check(name);
    // Must be tested before removeCheck hides the box. isHidden, unlike isVisible, also works
    // before the dialog is shown.
    if (box && !box->isHidden())
        m_withheld.insert(name);
    removeCheck(name);
}
