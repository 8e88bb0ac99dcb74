/*
 * Builds the label filter menu and the label-setting menu, keeps their check marks in step with a
 * filter or a selection, and turns clicks into calls on the list model. The integer stored as each
 * entry's data links the two directions: the fill functions write it, the state functions match it
 * against a filter or row labels, and the click functions pass it to the model. No state is kept
 * here, so check marks stay as they are until a state function or a click changes them.
 */
#include "shell/labelmenus.h"

#include "app/utilsgui.h"
#include "lists/labelitem.h"
#include "lists/lfjsonmodel.h"
#include "shell/jsontablewidgets.h"
#include "widgets/toolbaractions.h"

#include <QAction>
#include <QMenu>

namespace LabelMenus {

namespace {
const int IconSize = 16;

QAction* addEntry(QMenu* menu, const QString& text, int value, bool checkable = true)
{
    QAction* action = menu->addAction(text);
    action->setCheckable(checkable);
    action->setChecked(false);
    action->setData(value);
    return action;
}

QList<QAction*> addLabelEntries(QMenu* menu, const QVector<QSharedPointer<LabelItem>>& labels)
{
    QList<QAction*> entries;
    for (const QSharedPointer<LabelItem>& label : labels) {
        // A label's name is shown as typed: an "&" is no shortcut mark.
        QAction* action = addEntry(menu,
            QString(label->name()).replace(QLatin1Char('&'), QLatin1String("&&")), label->id());
        action->setIcon(iconFromColor(label->color(), IconSize));
        entries.append(action);
    }
    return entries;
}
} // namespace

QList<QAction*> fillFilterMenu(QMenu* menu, const QVector<QSharedPointer<LabelItem>>& labels,
    const QString& allText, const QString& noLabelText)
{
    // Clearing deletes the entries the menu owns, along with their connections: pointers returned
    // by an earlier fill are invalid from here on, and the caller connects the new entries.
    menu->clear();
    QList<QAction*> entries;
    entries.append(addEntry(menu, allText, LFJSONModel::FilterAll));
    menu->addSeparator();
    entries.append(addEntry(menu, noLabelText, LFJSONModel::FilterNone));
    menu->addSeparator();
    entries.append(addLabelEntries(menu, labels));
    return entries;
}

LabelMenuEntries fillLabelMenu(QMenu* menu, const QVector<QSharedPointer<LabelItem>>& labels,
    const QString& emptyText, const QString& editText)
{
    menu->clear();
    LabelMenuEntries entries;
    entries.labels = addLabelEntries(menu, labels);
    menu->addSeparator();
    entries.emptyLabel = addEntry(menu, emptyText, LFJSONModel::FilterNone);
    menu->addSeparator();
    // Not checkable, so showLabelState passes over it.
    entries.editLabels = addEntry(menu, editText, EditLabelsValue, false);
    return entries;
}

void showFilterState(QMenu* menu, const QVector<int>& filter)
{
    // A filter of {-1} checks every entry; {0, 5} checks just the "no label" entry and label 5.
    const bool all = filter.contains(LFJSONModel::FilterAll);
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator())
            action->setChecked(all || filter.contains(action->data().toInt()));
    }
}

void showLabelState(QMenu* menu, const QVector<int>& values)
{
    for (QAction* action : menu->actions()) {
        if (action->isCheckable())
            action->setChecked(values.contains(action->data().toInt()));
    }
}

void applyFilterClick(QMenu* menu, QAction* action, LFJSONModel* model)
{
    if (!action)
        return;
    if (action->data().toInt() == LFJSONModel::FilterAll) {
        if (action->isChecked())
            model->removeLabelFilters(true);
        return;
    }
    // The old filter goes first, since the loop below appends each checked entry; the reload waits
    // until the filter is complete.
    model->removeLabelFilters(false);
    checkOnlyOneMenuAction(menu, action);
    for (QAction* entry : menu->actions()) {
        if (!entry->isSeparator() && entry->isChecked())
            model->appendLabelFilter(entry->data().toInt(), false);
    }
    model->refreshData();
}

bool changesLabels(JSONRequest::JSONRequestType type)
{
    switch (type) {
    case JSONRequest::List:
    case JSONRequest::ListAppend:
    case JSONRequest::Edit:
    case JSONRequest::Delete:
    case JSONRequest::SetSomeFields:
    case JSONRequest::Move:
        return true;
    default:
        return false;
    }
}

void showSelectionState(QMenu* menu, const JSONTableView* table, const LFJSONModel* model)
{
    // Rows labelled 3 and 5 check both entries; without selected rows every checkable entry is
    // unchecked.
    QVector<int> values;
    for (int row : table->selectedRows())
        values.append(model->getRowLabelId(row));
    showLabelState(menu, values);
}

void setSelectionLabel(const QAction* entry, const JSONTableView* table, LFJSONModel* model)
{
    if (!entry)
        return;
    // The ids are collected once, before the first label is set.
    for (int id : table->selectedIds())
        model->setLabel(id, entry->data().toInt());
}

} // namespace LabelMenus
