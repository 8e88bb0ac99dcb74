#pragma once

#include "lists/jsonmodel.h"

#include <QHash>
#include <QTableView>
#include <QVector>
#include <QWidget>

#include <functional>

class CheckedSelectionModel;
class InformationLabel;
class PagedNavigationWidget;
class QAction;
class QToolBar;
class QVBoxLayout;

// Shows the columns of a list as its model declares them: each shown column with the width it
// takes (stretched, fitted to its texts or at its width), the hidden ones hidden, and sorted
// by the model's opening sort when it has one. No column stretches for being the last one. The
// table's model is the list model or a proxy that keeps its columns.
void showModelColumns(QTableView* table, const BaseListModel* model);

// The table of a server-backed list: a banner over the rows while the service is asked
// ("Please wait...") or after it failed (its error text), the selected record kept selected
// across reloads (the one chosen last, also while a request was out), and the model's page
// size taken from the rows that fit the view's height.
class JSONTableView : public QTableView
{
    Q_OBJECT

public:
    JSONTableView(JSONModel* model, QWidget* parent = nullptr);

    void setVerticalSize(int size);
    int verticalSize() const;
    // Extended (Ctrl/Shift) selection, or a single row.
    void setMultiSelect(bool multi);
    // The columns as the model declares them (the free showModelColumns).
    void showModelColumns();
    void enableDragAndDrop(bool enable, QAbstractItemView::DragDropMode mode);

    // -1 without a current row.
    int currentRow() const;
    int currentId() const;
    QVector<int> selectedRows() const;
    QVector<int> selectedIds() const;
    // Selects the row alone and makes it current, in either layout direction.
    void makeRowCurrent(int row);
    // Reloads page 1 and selects its first row.
    void refreshToFirstRow();
    // Asked before the current row moves to another one (a click, a key, a call, the row chosen
    // after a reload), with the row it would move to: false keeps the current row and the
    // selection as they are. Rows that the model takes away move it without asking.
    void setRowChangeCheck(const std::function<bool(const QModelIndex& next)>& check);

    // Called after each page-size adjustment.
    virtual void afterResize();
    // From a resize until the page size has followed the new height: a moment later, so that a
    // window dragged to a new size asks the service once rather than at every step.
    bool pageSizePending() const { return m_resizePending; }

    InformationLabel* banner() const { return m_banner; }
    JSONModel* jsonModel() const { return m_model; }

public slots:
    void on_beginLoading();
    void on_endLoading(bool isError, QString errorString, JSONRequest::JSONRequestType rtype);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private slots:
    void updateIcon();

private:
    void setBanner(const QColor& background, const QString& text);
    void centerBanner();
    void adjustPageSize();
    void rememberChoice(int row);

    InformationLabel* m_banner = nullptr;
    CheckedSelectionModel* m_selection = nullptr;
    // The record to keep current when the request under way ends: the one current when it
    // began, or the one chosen since.
    int m_rememberedId = -1;
    int m_rememberedRow = -1;
    // The page whose rows are shown, and by page the record that was current on it when it
    // was left: coming back to a page selects that record again, not the row number of the
    // page left.
    int m_shownPage = -1;
    QHash<int, int> m_pageRecords;
    bool m_toFirstRow = false;
    bool m_resizePending = false;
    JSONModel* m_model;
    // The empty-page reload: asked for, and the request that carries it running. A service
    // whose total does not match its pages gets one such reload per request, never a loop.
    bool m_emptyReloadAsked = false;
    bool m_inEmptyReload = false;
};

// A list table above its navigation bar: previous page, page numbers, next page, refresh.
class JSONTableWidget : public QWidget
{
    Q_OBJECT

public:
    JSONTableWidget(JSONModel* model, JSONTableView* view, QWidget* parent = nullptr);

    void updateNav();
    void showRefresh(bool show);

    QVBoxLayout* boxLayout() const { return m_layout; }
    JSONTableView* view() const { return m_view; }
    QToolBar* toolBar() const { return m_toolBar; }
    QAction* previousAction() const { return m_previous; }
    QAction* nextAction() const { return m_next; }
    QAction* refreshAction() const { return m_refresh; }
    PagedNavigationWidget* pageStrip() const { return m_pages; }

signals:
    void onUpdateList();

private:
    QVBoxLayout* m_layout;
    JSONTableView* m_view;
    JSONModel* m_model;
    QToolBar* m_toolBar;
    QAction* m_previous;
    QAction* m_next;
    QAction* m_refresh;
    PagedNavigationWidget* m_pages;
};
