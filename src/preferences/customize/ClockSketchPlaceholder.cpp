/*
 * Paints a sketch page by hand: a still picture of the clock face at the left and, beside it, the
 * type's name over one line of text. paintEvent asks renderPreview for a new picture only when the
 * side has changed, and otherwise reuses the one it holds. Each showing posts the type's panel-set
 * identifier, which the panel area listens for.
 */
#include "preferences/customize/ClockSketchPlaceholder.h"

#include "clocks/ClockFaces.h"
#include "clocks/face/ClockFace.h"
#include "clocks/face/ClockViewController.h"
#include "core/Notifications.h"
#include "platform/NotificationCenter.h"
#include "ui/theme/InterfaceColors.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr int previewMaximumSide = 260;
constexpr int margin = 20;

} // namespace

ClockSketchPlaceholder::ClockSketchPlaceholder(ClockType type, QWidget *parent) : QWidget(parent), m_type(type)
{
    setObjectName(QString(clockTypeRow(type).sketchIdentifier));
    // A repaint is enough for either colour: paintEvent reads the text colours afresh, and the
    // face picture is kept as it is.
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::titleLabelText),
                                                    [this](const Notification &) { update(); });
    NotificationCenter::defaultCenter().addObserver(this, QString::fromUtf8(InterfaceColorNotification::textLabelsText),
                                                    [this](const Notification &) { update(); });
}

QString ClockSketchPlaceholder::displayName(ClockType type)
{
    // The order must match clockTypeIndex, which picks the name; a new type needs its name at its
    // own index.
    static const std::array<QString, clockTypeCount> names{
        QStringLiteral("Analog"),          QStringLiteral("Digital"), QStringLiteral("Fantasy Seconds"),
        QStringLiteral("Fantasy Minutes"), QStringLiteral("Hybrid"),  QStringLiteral("Bend"),
    };
    return names[size_t(clockTypeIndex(type))];
}

void ClockSketchPlaceholder::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    NotificationCenter::defaultCenter().post(notificationChangeCustomizePanelsSet,
                                             QString(clockTypeRow(m_type).panelSetIdentifier));
}

void ClockSketchPlaceholder::renderPreview(int side)
{
    // The side is noted before the early return, so a type without a face, or a side of zero or
    // less, leaves a null picture and is not tried again until the side changes.
    m_previewSide = side;
    m_preview = QPixmap();
    std::unique_ptr<ClockFace> face(ClockFaces::makeFace(m_type));
    if (!face || side <= 0)
        return;
    // The pixmap is made in device pixels but drawn on in logical ones: a 200 by 200 shape at
    // ratio 2 gets 400 by 400 pixels.
    const qreal ratio = devicePixelRatioF();
    const QSize shape = ClockViewController::faceSize(m_type, side);
    QPixmap picture(shape * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    face->resize(shape);
    face->setActive(true);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // picture is stored.
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        face->renderAt(p, face->time().now());
    }
    face->setActive(false);
    m_preview = picture;
}

void ClockSketchPlaceholder::paintEvent(QPaintEvent *)
{
    const bool hasFace = ClockFaces::hasFace(m_type);
    // A page 300 high gives 260, exactly the cap; one 200 high gives 160.
    const int side = std::min(previewMaximumSide, height() - 2 * margin);
    if (hasFace && side != m_previewSide)
        renderPreview(side);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRect textArea = rect().adjusted(margin, margin, -margin, -margin);
    if (!m_preview.isNull()) {
        const QSize shown = m_preview.deviceIndependentSize().toSize();
        const QRect pictureRect(QPoint(textArea.left() + margin, (height() - shown.height()) / 2), shown);
        p.drawPixmap(pictureRect, m_preview);
        // With the picture 260 wide at x 40, right() is 299, so the text starts at 339. Without a
        // picture the text keeps the full width and is centred.
        textArea.setLeft(pictureRect.right() + 2 * margin);
    }
    const Qt::Alignment horizontal = m_preview.isNull() ? Qt::AlignHCenter : Qt::AlignLeft;

    QFont title = font();
    title.setPixelSize(34);
    title.setWeight(QFont::Light);
    QFont line = font();
    line.setPixelSize(14);
    const int titleHeight = QFontMetrics(title).height();
    const int lineHeight = QFontMetrics(line).height();
    // Title, gap of 8 and line are centred as one block: with 260 of height, a title of 40 and a
    // line of 20, 192 is left over and the title starts 96 below the area's top.
    const int top = textArea.top() + (textArea.height() - titleHeight - 8 - lineHeight) / 2;

    p.setFont(title);
    p.setPen(InterfaceColors::titleLabelColor());
    p.drawText(QRect(textArea.left(), top, textArea.width(), titleHeight), horizontal | Qt::AlignVCenter,
               displayName(m_type));
    QColor lineColor = InterfaceColors::allLabelsColors();
    // The colour's own alpha is scaled, not replaced: 0.5 becomes 0.35.
    lineColor.setAlphaF(lineColor.alphaF() * 0.7f);
    p.setFont(line);
    p.setPen(lineColor);
    p.drawText(QRect(textArea.left(), top + titleHeight + 8, textArea.width(), lineHeight),
               horizontal | Qt::AlignVCenter, QStringLiteral("Settings for this clock arrive soon."));
}
