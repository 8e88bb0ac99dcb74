/*
 * Builds a form with one input field per parameter of the model and sends edits to the camera on
 * request. A field change goes through setModelParameter into the model, whose dataChanged comes
 * back to refresh the fields; countChanged rebuilds them when the model's list is replaced.
 * Writing disables the form until paramsSent, writeTimedOut or a rebuild enables it again. Presets
 * live in m_presets, which is read from the settings at construction and written back at
 * destruction, so saving and deleting change memory only.
 */
#include "device/deviceparameterseditor.h"

#include "app/appconfig.h"
#include "device/devicecontroller.h"
#include "device/devicekeys.h"
#include "device/deviceparameter.h"
#include "device/deviceparametersmodel.h"
#include "widgets/informationlabel.h"
#include "widgets/widgethelpers.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <limits>

namespace {
// Dynamic property in which each field carries its parameter's name; countChanged sets it and
// setModelParameter reads it to know which parameter to change.
const char* const ParamProperty = "param";

// The factory values of "Reset to defaults"; names the camera lacks are ignored by the model.
const QVariantMap& factoryValues()
{
    // Each value still passes the model's clamping: gain 0 in a range of 1 to 10 is stored as 1.
    static const QVariantMap values {{QStringLiteral("blacklevel"), 27},
        {QStringLiteral("gain"), 0}, {QStringLiteral("voltage"), 190},
        {QStringLiteral("frequency"), 10}, {QStringLiteral("pulsewidth"), 30},
        {QStringLiteral("hi_volt"), 30}};
    return values;
}
} // namespace

DeviceParametersEditor::DeviceParametersEditor(QWidget* parent)
    : DeviceParametersEditor(DeviceController::instance()->parameters(), parent)
{
}

DeviceParametersEditor::DeviceParametersEditor(DeviceParametersModel* model, QWidget* parent)
    : QScrollArea(parent)
    , m_model(model)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QScrollArea{ border-width: 0 }"));

    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(4, 4, 4, 4);

    m_parametersPanel = new QWidget(contents);
    m_parametersLayout = new QFormLayout(m_parametersPanel);
    m_parametersLayout->setContentsMargins(0, 0, 0, 0);
    m_parametersLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addWidget(m_parametersPanel);

    m_controlsPanel = new QWidget(contents);
    auto* controls = new QFormLayout(m_controlsPanel);
    controls->setContentsMargins(0, 0, 0, 0);
    m_applyButton = createButton(tr("Apply changes"));
    controls->addRow(m_applyButton);
    m_errorLabel = new InformationLabel(m_controlsPanel);
    m_errorLabel->setStyle(InformationLabel::Error);
    m_errorLabel->setWordWrap(true);
    m_errorLabel->hide();
    controls->addRow(m_errorLabel);
    controls->addRow(new QLabel(tr("Presets"), m_controlsPanel), new QWidget(m_controlsPanel));
    m_presetsCombo = new QComboBox(m_controlsPanel);
    controls->addRow(m_presetsCombo);
    auto* presetButtons = new QHBoxLayout();
    presetButtons->setContentsMargins(0, 0, 0, 0);
    presetButtons->setSpacing(8);
    m_loadButton = createButton(tr("Load"));
    m_saveButton = createButton(tr("Save"));
    m_deleteButton = createButton(tr("Delete"));
    presetButtons->addWidget(m_loadButton);
    presetButtons->addWidget(m_saveButton);
    presetButtons->addWidget(m_deleteButton);
    controls->addRow(presetButtons);
    m_resetButton = createButton(tr("Reset to defaults"));
    controls->addRow(m_resetButton);
    layout->addWidget(m_controlsPanel);
    layout->addStretch();
    setWidget(contents);

    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(WriteTimeoutMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &DeviceParametersEditor::writeTimedOut);
    connect(m_applyButton, &QToolButton::clicked, this, &DeviceParametersEditor::writeParameters);
    connect(m_resetButton, &QToolButton::clicked, this, &DeviceParametersEditor::resetToDefaults);
    connect(m_loadButton, &QToolButton::clicked, this, &DeviceParametersEditor::loadPreset);
    connect(m_saveButton, &QToolButton::clicked, this, &DeviceParametersEditor::savePreset);
    connect(m_deleteButton, &QToolButton::clicked, this, &DeviceParametersEditor::deletePreset);
    connect(m_presetsCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &DeviceParametersEditor::currentPresetIndexChanged);

    loadPresets();
    reloadPresetsCombo();
    connect(
        m_model, &DeviceParametersModel::countChanged, this, &DeviceParametersEditor::countChanged);
    connect(
        m_model, &DeviceParametersModel::dataChanged, this, &DeviceParametersEditor::dataChanged);
    connect(DeviceController::instance(), &DeviceController::paramsSent, this,
        &DeviceParametersEditor::paramsSent);
    // The model may have been filled before the connections above, and no countChanged would
    // follow for that list.
    countChanged();
}

DeviceParametersEditor::~DeviceParametersEditor()
{
    savePresets();
}

QToolButton* DeviceParametersEditor::createButton(const QString& text) const
{
    auto* button = new QToolButton();
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

void DeviceParametersEditor::writeParameters()
{
    // The whole form is locked so that no edit slips in between the request and its confirmation.
    // The timer starts before the request, so the lock is released even if no answer comes.
    setEnabled(false);
    m_errorLabel->hide();
    m_writeTimer.start();
    DeviceController::instance()->writeParameters();
}

void DeviceParametersEditor::paramsSent()
{
    m_writeTimer.stop();
    setEnabled(true);
    // Enabling the form brings back each child's own state, so the Apply button has to be switched
    // off by itself: the values are now sent and nothing is pending.
    m_applyButton->setEnabled(false);
}

void DeviceParametersEditor::writeTimedOut()
{
    m_errorLabel->setText(tr("The camera did not confirm the new parameters. Please try again."));
    m_errorLabel->show();
    // The Apply button's own state is left alone, so edits that were pending before the write can
    // be sent again.
    setEnabled(true);
}

void DeviceParametersEditor::countChanged()
{
    // A new list can arrive while a write is still waiting; the form must not stay locked then.
    setEnabled(true);
    // removeRow deletes the label and the field with the row, and their connections go with them.
    while (m_parametersLayout->rowCount() > 0)
        m_parametersLayout->removeRow(0);

    for (int row = 0; row < m_model->count(); ++row) {
        const DeviceParameter* p = m_model->parameter(row);
        if (!p)
            continue;
        const bool bounded = p->min().isValid() && p->max().isValid();
        QWidget* field = nullptr;
        switch (p->type()) {
        case DeviceParameter::Integer: {
            auto* spin = new QSpinBox();
            spin->setMinimumWidth(FieldMinimumWidth);
            if (bounded)
                spin->setRange(p->min().toInt(), p->max().toInt());
            else
                spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            // The value is set before the signal is connected, so filling the form neither writes
            // to the model nor enables the Apply button.
            spin->setValue(p->value().toInt());
            spin->setReadOnly(p->readOnly());
            connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), this,
                [this, spin](int value) { setModelParameter(spin, value); });
            field = spin;
            break;
        }
        case DeviceParameter::Float: {
            auto* spin = new QDoubleSpinBox();
            spin->setMinimumWidth(FieldMinimumWidth);
            spin->setDecimals(2);
            if (bounded) {
                spin->setRange(p->min().toDouble(), p->max().toDouble());
            } else {
                spin->setRange(
                    std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
            }
            spin->setValue(p->value().toDouble());
            spin->setReadOnly(p->readOnly());
            connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, spin](double value) { setModelParameter(spin, value); });
            field = spin;
            break;
        }
        case DeviceParameter::String: {
            auto* edit = new QLineEdit(p->value().toString());
            edit->setMinimumWidth(FieldMinimumWidth);
            edit->setReadOnly(p->readOnly());
            // textEdited comes only from the user's typing, not from setText, so a refresh in
            // dataChanged does not run back into the model.
            connect(edit, &QLineEdit::textEdited, this,
                [this, edit](const QString& text) { setModelParameter(edit, text); });
            field = edit;
            break;
        }
        default:
            break;
        }
        if (!field)
            continue;
        field->setProperty(ParamProperty, p->name());
        m_parametersLayout->addRow(p->shownDescription(), field);
    }

    const bool empty = m_parametersLayout->rowCount() == 0;
    m_parametersPanel->setVisible(!empty);
    m_controlsPanel->setVisible(!empty);
    m_resetButton->setEnabled(!empty);
    m_applyButton->setEnabled(false);
}

// Form row and model row are the same number, since countChanged adds the fields in model order.
// Setting a spin box emits valueChanged only when its value differs, so the path from field to
// model to field ends here: typing 12 stores 12, comes back as 12 and changes nothing.
void DeviceParametersEditor::dataChanged(
    const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    Q_UNUSED(roles)
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (row < 0 || row >= m_parametersLayout->rowCount())
            continue;
        QLayoutItem* item = m_parametersLayout->itemAt(row, QFormLayout::FieldRole);
        const DeviceParameter* p = m_model->parameter(row);
        if (!item || !item->widget() || !p)
            continue;
        QWidget* field = item->widget();
        if (auto* spin = qobject_cast<QSpinBox*>(field);
            spin && p->type() == DeviceParameter::Integer)
            spin->setValue(p->value().toInt());
        else if (auto* real = qobject_cast<QDoubleSpinBox*>(field);
                 real && p->type() == DeviceParameter::Float)
            real->setValue(p->value().toDouble());
        else if (auto* edit = qobject_cast<QLineEdit*>(field);
                 edit && p->type() == DeviceParameter::String)
            edit->setText(p->value().toString());
    }
}

void DeviceParametersEditor::setModelParameter(const QObject* field, const QVariant& value)
{
    m_model->setParameter(field->property(ParamProperty).toString(), value);
    m_applyButton->setEnabled(true);
    // Index 0 is "User defined": once a value is edited, the form no longer stands for the preset
    // that was chosen.
    m_presetsCombo->setCurrentIndex(0);
}

void DeviceParametersEditor::resetToDefaults()
{
    m_model->setValues(factoryValues());
    writeParameters();
}

void DeviceParametersEditor::currentPresetIndexChanged(int index)
{
    const DeviceController* controller = DeviceController::instance();
    // Index 0 is no preset and -1 means an empty combo, so neither can be loaded or deleted.
    // Loading also writes to the camera, hence the need for a connected, idle controller; deleting
    // touches memory only.
    m_loadButton->setEnabled(index > 0 && controller->connected() && !controller->busy());
    m_deleteButton->setEnabled(index > 0);
}

void DeviceParametersEditor::loadPreset()
{
    // Copied out before setValues: a spin box that changes calls setModelParameter, which moves
    // the combo to index 0, and the preset's name would then be lost.
    const QJsonObject preset = m_presets.value(m_presetsCombo->currentText()).toObject();
    m_model->setValues(preset.toVariantMap());
    writeParameters();
}

void DeviceParametersEditor::savePreset()
{
    QInputDialog dialog(this);
    dialog.setWindowTitle(tr("Name"));
    dialog.setLabelText(tr("Please enter name"));
    dialog.setTextValue(QString());
    dialog.setInputMode(QInputDialog::TextInput);
    // The dialog builds its layout when first measured.
    dialog.sizeHint();
    if (QLayout* layout = dialog.layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.textValue().trimmed();
    if (name.isEmpty())
        return;
    if (m_presets.contains(name)) {
        QMessageBox::warning(this, tr("Name"), tr("Preset with this name already exists."));
        return;
    }
    // getValues includes read-only parameters too, so a preset holds the full set as the model has
    // it.
    m_presets.insert(name, QJsonObject::fromVariantMap(m_model->getValues()));
    reloadPresetsCombo();
    // The search starts at 1 so that a preset named like the first entry is not mistaken for it.
    for (int i = 1; i < m_presetsCombo->count(); ++i) {
        if (m_presetsCombo->itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
            m_presetsCombo->setCurrentIndex(i);
            break;
        }
    }
}

void DeviceParametersEditor::deletePreset()
{
    if (!askQuestion(this, tr("Question"), tr("Delete preset?")))
        return;
    m_presets.remove(m_presetsCombo->currentText());
    reloadPresetsCombo();
}

void DeviceParametersEditor::loadPresets()
{
    m_presets = AppConfig::instance()->jsonValue(QLatin1String(DeviceKeys::Presets));
}

void DeviceParametersEditor::savePresets() const
{
    AppConfig::instance()->setJson(QLatin1String(DeviceKeys::Presets), m_presets);
}

void DeviceParametersEditor::reloadPresetsCombo()
{
    // Signals are blocked while the list is rebuilt, since clear and addItem move the current
    // index and would report states in between.
    m_presetsCombo->blockSignals(true);
    int index = m_presetsCombo->currentIndex();
    m_presetsCombo->clear();
    m_presetsCombo->addItem(tr("User defined"));
    m_presetsCombo->addItems(m_presets.keys());
    m_presetsCombo->blockSignals(false);
    // Keeps the position where it can: with three entries and index 2, deleting the last preset
    // leaves two, and min(2, 1) selects index 1. A new combo starts at -1 and ends at 0.
    index = std::max(0, std::min(index, m_presetsCombo->count() - 1));
    m_presetsCombo->setCurrentIndex(index);
    // setCurrentIndex emits nothing when the index stays the same, so the buttons are updated by a
    // direct call.
    currentPresetIndexChanged(index);
}
