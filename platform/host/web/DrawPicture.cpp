// A build tool of the web build, run on the build machine with its own Qt (the program's version):
// draws an SVG picture stretched to a size in device pixels, as the picture control draws it.
// usage: DrawPicture <picture.svg> <width> <height> <ratio> <output> [<background #RRGGBB>]
// The output is premultiplied ARGB, one little-endian 32-bit word a pixel, row by row: on a
// transparent ground for the program, or over a background colour as a test's reference.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: DrawPicture <picture.svg> <width> <height> <ratio> <output> [<background>]\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const int width = QByteArray(argv[2]).toInt();
    const int height = QByteArray(argv[3]).toInt();
    const double ratio = QByteArray(argv[4]).toDouble();
    if (!svg.isValid() || width <= 0 || height <= 0 || ratio <= 0) {
        std::fprintf(stderr, "DrawPicture: cannot draw %s at %s x %s, ratio %s\n", argv[1], argv[2], argv[3], argv[4]);
        return 1;
    }
    svg.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(argc == 7 ? QColor(QString::fromLatin1(argv[6])) : QColor(Qt::transparent));
    image.setDevicePixelRatio(ratio);
    {
        QPainter painter(&image);
        svg.render(&painter, QRectF(0, 0, width / ratio, height / ratio));
    }
    std::vector<quint32> words;
    words.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            words.push_back(qToLittleEndian(quint32(row[x])));
    }
    QFile output(QString::fromLocal8Bit(argv[5]));
    const qint64 bytes = qint64(words.size() * sizeof(quint32));
    if (!output.open(QIODevice::WriteOnly) || output.write(reinterpret_cast<const char*>(words.data()), bytes) != bytes ||
        !output.flush()) {
        std::fprintf(stderr, "DrawPicture: cannot write %s\n", argv[5]);
        return 1;
    }
    return 0;
}
