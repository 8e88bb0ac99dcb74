#pragma once

#include <QStandardItemModel>

// The list of session types with their translated names and icons.
// Until the lists are built this holds the rows only; the list issue completes it.
class ExpTypesModel : public QStandardItemModel
{
    Q_OBJECT

public:
    static ExpTypesModel* instance();
    static void free();

    // Rebuilds the rows in the current language.
    void loadItems();

private:
    ExpTypesModel();
    ~ExpTypesModel() override;
};
