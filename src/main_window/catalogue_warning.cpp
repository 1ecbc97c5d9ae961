#include "main_window/catalogue_warning.h"

#include <QMessageBox>

#include <utility>

namespace quenra {

namespace {

CatalogueWarningHook &currentHook()
{
    static CatalogueWarningHook hook;
    return hook;
}

} // namespace

void catalogueWarning(QWidget *parent, const QString &text)
{
    if (const CatalogueWarningHook hook = currentHook()) {
        hook(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    // Warnings name files and folders, whose names may hold "<": never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

CatalogueWarningHook setCatalogueWarningHook(CatalogueWarningHook hook)
{
    return std::exchange(currentHook(), std::move(hook));
}

} // namespace quenra
