#pragma once

#include "reports/report.h"

#include <QSize>
#include <QString>

// The product list the service computed for a full-scan session, as a table of products with
// picture, title, description and link.
class PvReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(QString jsonContent READ jsonContent WRITE setJsonContent NOTIFY jsonContentChanged)

public:
    explicit PvReport(QObject* parent = nullptr);

    QString jsonContent() const { return m_jsonContent; }
    void setJsonContent(const QString& json);

    // The table rows of the product list JSON; empty when it has no products.
    static QString productRows(const QString& json);
    // A product picture's box: the size fitted into 100 x 100, the computed side cut to
    // whole pixels; a size without area fills the box.
    static QSize pictureBox(int width, int height);

signals:
    void jsonContentChanged();

protected:
    void prepareReport() override;

private:
    QString m_jsonContent;
};
