#pragma once

#include "app/fingertype.h"
#include "results/expwindow.h"

#include <QList>
#include <QVector>

#include <memory>

class AuraDetailsWidget;
class AuraWidget;
class ChakraWidget;
class CompareFieldsWidget;
class QAction;
class QActionGroup;

namespace Ui {
class BAWindow;
}

// The result window of before/after sessions: two full scans of one person in one document.
// Both sets appear in one energy field and one chakra view, each with its legend, and side by
// side on the Compare page. A page shows when the "after" set loaded its view and the account
// may see it.
class BAWindow : public ExpWindow
{
    Q_OBJECT

public:
    BAWindow(QWidget* parent, QWidget* owner);
    ~BAWindow() override;

    bool loadFile(DataFile* file) override;
    QToolBar* getToolbarWidget() const override;

    // Loads one set into the three views; the page actions follow this set.
    bool loadOneSet(const QString& title, bool before);

    // The titles of the two sets: "Before" with the time of the first scan when the document
    // keeps it, "After" with the session's time.
    QString beforeTitle() const;
    QString afterTitle() const;

    QList<QAction*> pageActions() const;
    AuraWidget* auraWidget() const { return m_aura; }
    ChakraWidget* chakraWidget() const { return m_chakras; }
    AuraDetailsWidget* auraDetails() const { return m_details; }
    CompareFieldsWidget* compareWidget() const { return m_compare; }

private slots:
    void currentAuraSelectionChanged(FingerType::Type finger, int sector);
    void currentAuraLegendRowChanged(int row);
    void showChakraDescription(ChakraWidget* view, int index);
    void on_actionCompare_triggered();
    void on_actionEnergy_field_triggered();
    void on_actionChakras_triggered();
    void on_BalancedChakrasButton_clicked(bool checked);
    void on_EnergyFieldSaveAsPictureButton_clicked();
    void on_ChakraSaveAsPictureButton_clicked();
    void on_CompareSaveAsPictureButton_clicked();

private:
    AuraWidget* m_aura;
    ChakraWidget* m_chakras;
    std::unique_ptr<Ui::BAWindow> ui;
    QActionGroup* m_pageGroup;
    AuraDetailsWidget* m_details = nullptr;
    CompareFieldsWidget* m_compare;
    // Per data set of the views, in load order, whether it is the "after" set: a set whose
    // result is missing adds none, so a view's index alone does not tell the set.
    QVector<bool> m_auraSets;
    QVector<bool> m_chakraSets;
};
