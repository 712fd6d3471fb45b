// A picture control: an SVG stretched to the control, or drawn at a size of its own.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class QSvgRenderer;

class TImage : public QWidget {
public:
    TImage(QWidget* parent, int left, int top, int width, int height);

    // The drawing fills the control; the background shows around it.
    void LoadStretched(const QString& svgResource);
    // The drawing at this size from the top-left corner, as an icon sits in its picture.
    void LoadIcon(const QString& svgResource, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    QSvgRenderer* svg_ = nullptr;
    QSize drawSize_;
    // The build's own drawing of the picture at drawnFor_ device pixels, where there is one.
    QImage drawn_;
    QSize drawnFor_;
};
