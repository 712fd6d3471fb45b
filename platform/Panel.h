// A bevelled panel with a caption, a colour, a number tag and a help-context field.
#pragma once

#include "platform/CaptionLayout.h"
#include "platform/Color.h"

#include <QFrame>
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
    // each face they draw in Qt's pixmap cache, keyed by everything it is drawn from: size,
    // colours, bevels, font and caption. Any panel that draws the same then blits it.
    void SetFaceShared(bool shared);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The colour, the bevels (each ring this many device pixels thick) and the caption.
    void PaintFace(QPainter& painter, const QColor& color, int rings);
    QString FaceKey(const QColor& color, int rings) const;

    QString caption_;
    TCaptionLayout captionLayout_;
    TColor color_ = clBtnFace;
    TColor fontColor_ = clBlack;
    TBevel bevelOuter_ = TBevel::Raised;
    TBevel bevelInner_ = TBevel::None;
    int bevelWidth_ = 1;
    bool faceShared_ = false;
};
