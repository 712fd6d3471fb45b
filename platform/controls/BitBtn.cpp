// TBitBtn: the OK kind shows a green check mark and "OK".
#include "platform/controls/BitBtn.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace {

// The OK glyph: a green check mark drawn as a path at whatever size and pixel ratio it is asked
// for, so it stays sharp at every scale.
class CheckMarkEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = qMin(rect.width(), rect.height());
        const QPointF origin = QRectF(rect).center() - QPointF(side / 2, side / 2);
        QPainterPath tick;
        tick.moveTo(origin + QPointF(0.14, 0.52) * side);
        tick.lineTo(origin + QPointF(0.40, 0.78) * side);
        tick.lineTo(origin + QPointF(0.88, 0.24) * side);
        const QColor green = mode == QIcon::Disabled ? QColor(128, 128, 128) : QColor(0, 128, 0);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->strokePath(tick, QPen(green, side * 0.17, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new CheckMarkEngine; }
};

} // namespace

TBitBtn::TBitBtn(QWidget* parent, TBitBtnKind kind) : QPushButton(parent)
{
    switch (kind) {
    case TBitBtnKind::Ok:
        setText(QStringLiteral("OK"));
        setIcon(QIcon(new CheckMarkEngine));
        break;
    }
}
