// A picture control: an SVG stretched to the control, or an icon drawn at its own size.
#pragma once

#include <QIcon>
#include <QWidget>

class QSvgRenderer;

class TImage : public QWidget {
public:
    TImage(QWidget* parent, int left, int top, int width, int height);

    // The drawing fills the control; the background shows around it.
    void LoadStretched(const QString& svgResource);
    // The icon at its own size from the top-left corner.
    void LoadIcon(const QIcon& icon, QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* svg_ = nullptr;
    QIcon icon_;
    QSize iconSize_;
};
