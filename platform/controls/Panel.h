// A bevelled panel with a caption, a colour, a number tag and a help-context field.
#pragma once

#include "platform/controls/Color.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstdint>

class QPainter;

enum class TBevel { None, Lowered, Raised };

class TPanel : public QFrame {
    // A class name of its own, which screen readers' accessibility factories are asked with first.
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);

    int32_t Tag = 0;
    int32_t HelpContext = 0;

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetWidth(int width) { resize(width, height()); }
    void SetHeight(int height) { resize(width(), height); }
    void SetBounds(int left, int top, int width, int height) { setGeometry(left, top, width, height); }
    bool Visible() const { return !isHidden(); }

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    // Font size in points at 96 dots per inch, as the layout gives it.
    void SetFontSize(int points);

    void SetBevelOuter(TBevel bevel);
    void SetBevelInner(TBevel bevel);
    void SetBevelWidth(int width);

    // Panels that often draw what others draw too (a board's tiles, repainted at every deal) keep
    // what they draw in Qt's pixmap cache, keyed by everything it is drawn from: size, colours,
    // bevels and font for the face without a caption, and the caption too for the few pixels the
    // caption changes. Any panel that draws the same then blits them.
    void SetFaceShared(bool shared);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The colour, the bevels (each ring this many device pixels thick) and the caption given.
    void PaintFace(QPainter& painter, const QColor& color, int rings, const QString& caption) const;
    // A face to keep, drawn with the caption given.
    QPixmap DrawnFace(const QColor& color, int rings, const QString& caption) const;

    // Everything a face is drawn from but its caption.
    struct FaceState {
        QSize size;
        QRgb color = 0, light = 0, shadow = 0, pen = 0;
        TBevel outer = TBevel::None, inner = TBevel::None;
        int rings = 0;
        // The resolution a font given in points is drawn at.
        int dpi = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QFont font;

        bool operator==(const FaceState&) const = default;
        QString Key(const QString& fontKey) const;
    };

    QString caption_;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clBlack;
    TBevel bevelOuter_ = TBevel::Raised;
    TBevel bevelInner_ = TBevel::None;
    int bevelWidth_ = 1;
    bool faceShared_ = false;
    // The face last drawn and its caption; the face without a caption and the caption's piece,
    // each as the pixmap cache holds it (a repaint of the same blits them without a look-up) and
    // with its key there.
    FaceState faceState_;
    QString faceCaption_;
    QString fontKey_;
    QString backKey_;
    QString pieceKey_;
    QPixmap back_;
    QPixmap piece_;
};
