// Exports resources/icon.svg as the PNG icons a desktop installs and the ones a phone's launcher
// takes from the site's manifest, with the renderer the game uses.
// usage: icon-export <source tree>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// The sizes the game reads as its window icon at start-up (resources/CMakeLists.txt).
constexpr std::array StartUpSizes{16, 32, 48};

quint32 Crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> entries{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray BigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type, 4) + data;
    return BigEndian32(quint32(data.size())) + typed + BigEndian32(Crc32(typed));
}

// The image as a PNG whose rows all have filter type 0 (none), in the chunks and the compression
// Qt's own writer uses, so that the file differs from Qt's only in the filters. Reading it then
// costs libpng no pass to undo a row's prediction.
QByteArray UnfilteredPng(const QImage& image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray rows;
    for (int y = 0; y < rgba.height(); ++y) {
        rows.append('\0');
        rows.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    QByteArray header = BigEndian32(quint32(rgba.width())) + BigEndian32(quint32(rgba.height()));
    // 8 bits a channel, red, green, blue and alpha, deflate, adaptive filtering, no interlace.
    header.append("\x08\x06\x00\x00\x00", 5);
    const QByteArray density = BigEndian32(quint32(rgba.dotsPerMeterX())) + BigEndian32(quint32(rgba.dotsPerMeterY()))
        + QByteArray(1, '\x01');
    // qCompress puts the length in front of the zlib stream.
    const QByteArray deflated = qCompress(rows, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("pHYs", density)
        + Chunk("IDAT", deflated) + Chunk("IEND", QByteArray());
}

// The icon drawn into a square of the given edge at the given place, on a ground of one colour.
QImage Drawn(QSvgRenderer& svg, int edge, const QRect& place, const QColor& ground)
{
    QImage image(edge, edge, QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    svg.render(&painter, place);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool Save(const QImage& image, const QString& file, bool unfiltered)
{
    if (!unfiltered)
        return image.save(file);
    QFile out(file);
    const QByteArray png = UnfilteredPng(image);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(png) == png.size() && out.flush();
}

} // namespace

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
        const QString file = QStringLiteral("%1/resources/icons/hicolor/%2x%2/apps/vekso15.png").arg(root).arg(size);
        const bool startUp = std::find(StartUpSizes.begin(), StartUpSizes.end(), size) != StartUpSizes.end();
        if (!Save(Drawn(svg, size, QRect(0, 0, size, size), Qt::transparent), file, startUp))
            return 1;
    }
    const QString web = root + QStringLiteral("/resources/icons/web/");
    for (int size : {192, 512}) {
        if (!Drawn(svg, size, QRect(0, 0, size, size), Qt::transparent).save(web + QStringLiteral("icon-%1.png").arg(size)))
            return 1;
    }
    // A launcher's mask keeps at least the circle of 40 % of the edge around the middle: the board
    // (28 of the icon's 32 units) drawn at 10 pixels a unit fits inside it, on the frame's red.
    constexpr int Maskable = 512, IconEdge = 320;
    const QRect middle((Maskable - IconEdge) / 2, (Maskable - IconEdge) / 2, IconEdge, IconEdge);
    if (!Drawn(svg, Maskable, middle, QColor(0x80, 0, 0)).save(web + QStringLiteral("icon-maskable-512.png")))
        return 1;
    return 0;
}
