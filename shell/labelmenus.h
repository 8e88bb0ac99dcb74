#pragma once

#include "lists/lfjsonmodel.h"

#include <QAction>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class JSONTableView;
class LabelItem;
class QMenu;

// The label menus that the card list and the session lists share: the filter menu ("All",
// "No label" and one entry per label) and the menu that sets the label of the selected rows
// (the labels, "Empty label", "Edit labels..."). Every entry carries its label value as data:
// -1 all, 0 none, a label id, EditLabelsValue for the label editor.
namespace LabelMenus {

inline constexpr int EditLabelsValue = -100;

// Refills the filter menu; returns its checkable entries in menu order.
QList<QAction*> fillFilterMenu(QMenu* menu, const QVector<QSharedPointer<LabelItem>>& labels,
    const QString& allText, const QString& noLabelText);

struct LabelMenuEntries
{
    QList<QAction*> labels;
    QAction* emptyLabel = nullptr;
    QAction* editLabels = nullptr;
};
// Refills the label menu.
LabelMenuEntries fillLabelMenu(QMenu* menu, const QVector<QSharedPointer<LabelItem>>& labels,
    const QString& emptyText, const QString& editText);

// Checks the filter entries the filter holds; all of them while it holds -1.
void showFilterState(QMenu* menu, const QVector<int>& filter);
// Checks the label entries whose value is among the values, unchecks the rest.
void showLabelState(QMenu* menu, const QVector<int>& values);
// A click on a filter entry (its check already toggled): a label value filters by the checked
// entries (by that one alone when all were checked); "All" checked removes the filter.
void applyFilterClick(QMenu* menu, QAction* action, LFJSONModel* model);

// Whether a finished label request may have changed the labels: the menus are then rebuilt.
bool changesLabels(JSONRequest::JSONRequestType type);
// Checks the label entries of the labels of the table's selected rows.
void showSelectionState(QMenu* menu, const JSONTableView* table, const LFJSONModel* model);
// Gives every selected row the label of the entry.
void setSelectionLabel(const QAction* entry, const JSONTableView* table, LFJSONModel* model);

// The captions of the menus' fixed entries, translated by the owner.
struct Captions
{
    QString all;
    QString noLabel;
    QString emptyLabel;
    QString editLabels;
};

// Refills both menus from the labels of the owner's model and table: a filter entry filters
// the model (applyFilterClick), a label entry or "Empty label" labels the table's selected rows
// (setSelectionLabel), "Edit labels..." calls editSlot. The model takes the labels for its rows.
template<typename Owner>
void rebuild(QMenu* filterMenu, QMenu* labelMenu, const QVector<QSharedPointer<LabelItem>>& labels,
    const Captions& captions, LFJSONModel* model, const JSONTableView* table, Owner* owner,
    void (Owner::*editSlot)())
{
    for (QAction* entry : fillFilterMenu(filterMenu, labels, captions.all, captions.noLabel)) {
        QObject::connect(entry, &QAction::triggered, owner,
            [filterMenu, entry, model] { applyFilterClick(filterMenu, entry, model); });
    }
    const LabelMenuEntries entries
        = fillLabelMenu(labelMenu, labels, captions.emptyLabel, captions.editLabels);
    for (QAction* entry : entries.labels + QList<QAction*> {entries.emptyLabel}) {
        QObject::connect(entry, &QAction::triggered, owner,
            [entry, table, model] { setSelectionLabel(entry, table, model); });
    }
    QObject::connect(entries.editLabels, &QAction::triggered, owner, editSlot);
    model->setLabelItems(labels);
}

} // namespace LabelMenus
