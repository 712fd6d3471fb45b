// Exports resources/icon.svg as the PNG icons a desktop installs, with the renderer the game uses.
// usage: icon-export <source tree>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Draws the SVG of the given source tree at eight sizes and saves each as a PNG. It returns 2 for
// a wrong argument count and 1 for an SVG that does not load or a failed save, which leaves the
// icons already written in place.
int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon-export <source tree>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer svg(root + QStringLiteral("/resources/icon.svg"));
    if (!svg.isValid())
        return 1;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        // Both %2 marks take the size, so 16 gives the folder 16x16. The folder must exist, as
        // save does not create it.
        const QString file = QStringLiteral("%1/resources/icons/hicolor/%2x%2/apps/vekso15.png").arg(root).arg(size);
        if (!image.convertToFormat(QImage::Format_ARGB32).save(file))
            return 1;
    }
    return 0;
}
