#include "main_window/catalogue_window.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CatalogueWindow window;
    window.show();
    return app.exec();
}
