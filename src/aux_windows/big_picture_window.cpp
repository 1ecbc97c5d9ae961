#include "aux_windows/big_picture_window.h"

#include "aux_windows/close_on_escape.h"
#include "resources/picture_names.h"
#include "toolkit/control_array.h"
#include "toolkit/picture_box.h"
#include "toolkit/svg_picture.h"
#include "toolkit/twips.h"

#include <QPixmap>
#include <QTimer>

namespace quenra {

namespace {

constexpr int kClientLeftTwips = 108;
constexpr int kClientTopTwips = 432;
constexpr int kClientWidthTwips = 5640;
constexpr int kClientHeightTwips = 5628;

} // namespace

QImage BigPictureWindow::enlargedPicture(int k)
{
    if (k < 0 || k >= kPictureCount)
        return QImage();
    // Drawn once per run (again only if the screen's pixel ratio changes): every load shows
    // all thirteen.
    static std::array<QImage, kPictureCount> rendered;
    const qreal ratio = toolkit::screenPixelRatio();
    if (rendered[k].isNull() || rendered[k].devicePixelRatio() != ratio)
        rendered[k] = toolkit::renderSvgPicture(
            pictures::bearingPicture(k), QSize(kPicturePixels, kPicturePixels), Qt::white, ratio);
    return rendered[k];
}

BigPictureWindow::BigPictureWindow(PictureIndexSource pictureIndex)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_pictureIndex(pictureIndex ? std::move(pictureIndex) : PictureIndexSource([] { return 0; })),
      m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("big_pic"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Esc closes it, as it closes the parameter sheet.
    closeOnEscape(this);
    toolkit::setTwipGeometry(this, kClientLeftTwips, kClientTopTwips, kClientWidthTwips,
                             kClientHeightTwips);

    for (int k = 0; k < kPictureCount; ++k) {
        auto *picture = new toolkit::PictureBox(this);
        picture->setObjectName(toolkit::controlArrayName(QStringLiteral("Image100"), k));
        picture->setStretch(true);
        picture->setPicture(QPixmap::fromImage(enlargedPicture(k)), pictures::bearingPicture(k));
        m_image100[k] = picture;
    }

    for (auto *picture : m_image100)
        picture->hide();
    const int k = m_pictureIndex();
    if (auto *picture = image100(k))
        picture->show();
    storeAppliedState(k);
    fillClientArea(k);
    setWindowTitle(QString());

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(kFollowIntervalMs);
    connect(m_timer1, &QTimer::timeout, this, &BigPictureWindow::onTimer1Tick);
    m_timer1->start();
}

BigPictureWindow *BigPictureWindow::open(QPointer<BigPictureWindow> &loaded,
                                         PictureIndexSource pictureIndex)
{
    delete loaded.data();
    loaded = new BigPictureWindow(std::move(pictureIndex));
    loaded->show();
    return loaded;
}

// No event pump here: Qt repaints on its own, and pumping inside the tick could let this
// window be unloaded under its own feet.
void BigPictureWindow::onTimer1Tick()
{
    followSelection();
}

// A resize is followed at once rather than at the next tick; a window whose outer size did not
// change is not laid out again.
void BigPictureWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    followSelection();
}

void BigPictureWindow::followSelection()
{
    // A resize can arrive while the window is still being built.
    if (!m_image100.back())
        return;
    const int k = m_pictureIndex();
    for (int i = 0; i < kPictureCount; ++i) {
        if (i != k)
            m_image100[i]->hide();
    }
    if (auto *picture = image100(k))
        picture->show();

    const QSize outer = frameGeometry().size();
    if (toolkit::pixelsToTwips(outer.width()) != m_appliedOuterWidth
        || toolkit::pixelsToTwips(outer.height()) != m_appliedOuterHeight || k != m_appliedIndex) {
        fillClientArea(k);
        storeAppliedState(k);
    }
}

void BigPictureWindow::fillClientArea(int k)
{
    toolkit::PictureBox *picture = image100(k);
    if (!picture)
        return;
    toolkit::setTwipPosition(picture, 0, 0);
    toolkit::setTwipHeight(picture, toolkit::twipHeight(this));
    toolkit::setTwipWidth(picture, toolkit::twipWidth(this));
}

void BigPictureWindow::storeAppliedState(int k)
{
    const QSize outer = frameGeometry().size();
    m_appliedOuterWidth = toolkit::pixelsToTwips(outer.width());
    m_appliedOuterHeight = toolkit::pixelsToTwips(outer.height());
    m_appliedIndex = k;
}

// An index outside 0 to 12 has no picture: then none is shown.
toolkit::PictureBox *BigPictureWindow::image100(int k) const
{
    return k >= 0 && k < kPictureCount ? m_image100[k] : nullptr;
}

} // namespace quenra
