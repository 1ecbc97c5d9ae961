#include "aux_windows/help_window.h"

#include "aux_windows/close_on_escape.h"
#include "aux_windows/help_text.h"
#include "resources/picture_names.h"
#include "toolkit/fonts.h"
#include "toolkit/picture_box.h"
#include "toolkit/svg_picture.h"
#include "toolkit/twips.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

namespace quenra {

namespace {

QPointer<HelpWindow> loadedHelp;

const QSize SymbolPixels(225, 225);

// The paragraph's face: a Traditional Chinese UI typeface that also carries Latin letters.
QFont paragraphFont()
{
    QFont font = toolkit::windowFont(toolkit::CaptionPoints);
    font.setFamilies({QStringLiteral("Microsoft JhengHei"), QStringLiteral("Noto Sans CJK TC"),
                      QStringLiteral("Carlito")});
    return font;
}

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect placed(QPoint(0, 0), window->size());
    placed.moveCenter(screen->geometry().center());
    window->move(placed.topLeft());
}

} // namespace

HelpWindow::HelpWindow(int languageMode)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      m_image1(new toolkit::PictureBox(this)),
      m_label1(new QLabel(this))
{
    setObjectName(QStringLiteral("help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Information"));
    // Esc closes it, as it closes the parameter sheet.
    closeOnEscape(this);
    setWindowIcon(QIcon(QString::fromLatin1(pictures::WindowIcon)));
    toolkit::setTwipSize(this, 7296, 2652);

    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setStretch(true);
    toolkit::setTwipGeometry(m_image1, 120, 240, 732, 732);
    // The symbol's corners take the window's face, as the picture was made against it.
    const QImage symbol = toolkit::renderSvgPicture(pictures::HelpSymbol, SymbolPixels,
                                                    palette().color(QPalette::Window));
    m_image1->setPicture(QPixmap::fromImage(symbol), pictures::HelpSymbol);

    m_label1->setObjectName(QStringLiteral("Label1"));
    toolkit::setTwipGeometry(m_label1, 960, 240, 6012, 2172);
    m_label1->setFont(paragraphFont());
    m_label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label1->setWordWrap(true);
    m_label1->setText(QStringLiteral("..."));

    const QString paragraph = helpParagraph(languageMode);
    if (!paragraph.isNull())
        m_label1->setText(paragraph);
}

HelpWindow *HelpWindow::showOrRaise(int languageMode)
{
    // A closed window waits for its deletion hidden; it counts as unloaded.
    if (loadedHelp && loadedHelp->isVisible()) {
        if (loadedHelp->isMinimized())
            loadedHelp->showNormal();
        loadedHelp->raise();
        loadedHelp->activateWindow();
        return loadedHelp;
    }
    loadedHelp = new HelpWindow(languageMode);
    centreOnScreen(loadedHelp);
    loadedHelp->show();
    return loadedHelp;
}

HelpWindow *HelpWindow::loadedWindow()
{
    return loadedHelp && loadedHelp->isVisible() ? loadedHelp.data() : nullptr;
}

} // namespace quenra
