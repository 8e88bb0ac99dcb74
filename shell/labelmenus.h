#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class LabelItem;
class LFJSONModel;
class QAction;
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

} // namespace LabelMenus
