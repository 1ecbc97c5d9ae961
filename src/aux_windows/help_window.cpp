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
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>

namespace quenra {

namespace {

const QSize kSymbolPixels(225, 225);
// The text's place at the design size: from its corner to the window's other edges, these
// margins stay when the window is resized.
constexpr int kTextLeft = 960;
constexpr int kTextTop = 240;
constexpr int kTextWidth = 6012;
constexpr int kTextHeight = 2172;
constexpr int kWindowWidth = 7296;
constexpr int kWindowHeight = 2652;

// The paragraph's face: a Traditional Chinese UI typeface that also carries Latin letters.
QFont paragraphFont()
{
    QFont font = toolkit::windowFont(toolkit::kCaptionPoints);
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

HelpWindow::HelpWindow(Language language)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint),
      m_image1(new toolkit::PictureBox(this)),
      m_label1(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("help"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(helpTitle(Language::English));
    // Esc closes it, as it closes the parameter sheet.
    closeOnEscape(this);
    setWindowIcon(QIcon(QString::fromLatin1(pictures::WindowIcon)));
    toolkit::setTwipSize(this, kWindowWidth, kWindowHeight);

    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setStretch(true);
    toolkit::setTwipGeometry(m_image1, 120, 240, 732, 732);
    // The symbol's corners take the window's face, as the picture was made against it.
    const QImage symbol = toolkit::renderSvgPicture(pictures::HelpSymbol, kSymbolPixels,
                                                    palette().color(QPalette::Window));
    m_image1->setPicture(QPixmap::fromImage(symbol), pictures::HelpSymbol);

    // A read-only text on the window's face that scrolls; the keyboard scrolls it too.
    m_label1->setObjectName(QStringLiteral("Label1"));
    toolkit::setTwipGeometry(m_label1, kTextLeft, kTextTop, kTextWidth, kTextHeight);
    m_label1->setFont(paragraphFont());
    m_label1->setFrameShape(QFrame::NoFrame);
    m_label1->setOpenLinks(false);
    m_label1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_label1->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette face = m_label1->palette();
    face.setColor(QPalette::Base, palette().color(QPalette::Window));
    m_label1->setPalette(face);
    m_label1->document()->setDocumentMargin(0);
    m_label1->setPlainText(QStringLiteral("..."));
    setFocusProxy(m_label1);

    setLanguage(language);
}

void HelpWindow::setLanguage(Language language)
{
    const QString text = helpText(language);
    if (text.isNull())
        return;
    setWindowTitle(helpTitle(language));
    m_label1->setHtml(text);
    m_label1->verticalScrollBar()->setValue(0);
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int right = toolkit::twipsToPixels(kWindowWidth - kTextLeft - kTextWidth);
    const int bottom = toolkit::twipsToPixels(kWindowHeight - kTextTop - kTextHeight);
    const QPoint corner = m_label1->pos();
    m_label1->resize(qMax(1, width() - corner.x() - right),
                     qMax(1, height() - corner.y() - bottom));
}

HelpWindow *HelpWindow::showOrRaise(QPointer<HelpWindow> &loaded, Language language)
{
    // A closed window waits for its deletion hidden; it counts as unloaded.
    if (loaded && loaded->isVisible()) {
        if (loaded->isMinimized())
            loaded->showNormal();
        loaded->raise();
        loaded->activateWindow();
        return loaded;
    }
    loaded = new HelpWindow(language);
    centreOnScreen(loaded);
    loaded->show();
    return loaded;
}

} // namespace quenra
