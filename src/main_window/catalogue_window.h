#pragma once

#include <QWidget>

// A plain window listing what the catalogues in the current folder hold, or why they could
// not be read. It stands in until the calculator window is built.
class CatalogueWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CatalogueWindow(QWidget *parent = nullptr);
};
