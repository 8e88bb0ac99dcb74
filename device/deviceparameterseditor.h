#pragma once

#include <QJsonObject>
#include <QModelIndex>
#include <QScrollArea>
#include <QTimer>
#include <QVector>

class DeviceParametersModel;
class InformationLabel;
class QComboBox;
class QFormLayout;
class QToolButton;

// The scrollable form that edits the connected camera's parameters: one field per parameter
// with its range, "Apply changes" to write them, "Reset to defaults" for a fixed set, and named
// presets of all values kept in the settings ("Presets"/"presetlist"). A write that the camera
// does not acknowledge in time leaves the form usable again with a message.
class DeviceParametersEditor : public QScrollArea
{
    Q_OBJECT

public:
    static constexpr int FieldMinimumWidth = 40;
    static constexpr int WriteTimeoutMs = 15000;

    explicit DeviceParametersEditor(QWidget* parent = nullptr);
    // Over another parameter model than the controller's (writes still go to the camera).
    DeviceParametersEditor(DeviceParametersModel* model, QWidget* parent);
    ~DeviceParametersEditor() override;

    void setWriteTimeout(int ms) { m_writeTimer.setInterval(ms); }

private slots:
    void writeParameters();
    void countChanged();
    void dataChanged(
        const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void paramsSent();
    void writeTimedOut();
    void resetToDefaults();
    void currentPresetIndexChanged(int index);
    void loadPreset();
    void savePreset();
    void deletePreset();

private:
    QToolButton* createButton(const QString& text) const;
    void setModelParameter(const QObject* field, const QVariant& value);
    void loadPresets();
    void savePresets() const;
    void reloadPresetsCombo();

    DeviceParametersModel* m_model;
    QWidget* m_parametersPanel;
    QWidget* m_controlsPanel;
    QFormLayout* m_parametersLayout;
    QToolButton* m_applyButton;
    QToolButton* m_resetButton;
    QComboBox* m_presetsCombo;
    QJsonObject m_presets;
    QToolButton* m_loadButton;
    QToolButton* m_saveButton;
    QToolButton* m_deleteButton;
    InformationLabel* m_errorLabel;
    QTimer m_writeTimer;
};
