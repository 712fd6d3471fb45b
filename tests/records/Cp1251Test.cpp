// Code page 1251, the names' bytes in the records files: every byte value both ways.
#include "platform/files/Cp1251.h"

#include <QStringDecoder>
#include <QTest>

// Checks the conversion one byte at a time in both directions, then all 256 bytes against Qt's own
// decoder where it has one, and last with characters that have no byte and must become a question
// mark.
class Cp1251Test : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips()
    {
        for (int b = 0; b < 256; ++b) {
            // Count and fill value keep byte 0 as an array of one byte; a C string would end
            // there.
            const QByteArray byte(1, static_cast<char>(b));
            const QString text = FromCp1251(byte);
            QCOMPARE(text.size(), 1);
            QVERIFY2(FitsCp1251(text[0]), qPrintable(QString::number(b, 16)));
            QCOMPARE(ToCp1251(text), byte);
        }
        // The one unassigned byte keeps its value, as ICU maps it.
        QCOMPARE(FromCp1251("\x98"), QString(QChar(0x0098)));
    }

    void agreesWithTheSystemCodec()
    {
        QStringDecoder decoder("windows-1251");
        if (!decoder.isValid())
            QSKIP("this Qt has no windows-1251 codec");
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(static_cast<char>(b));
        const QString system = decoder.decode(all);
        QCOMPARE(FromCp1251(all), system);
    }

    void charactersOutsideAreRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("smiley") << QStringLiteral("☺");
        QTest::newRow("CJK") << QStringLiteral("中");
        QTest::newRow("Cyrillic Ѐ, not in the code page") << QStringLiteral("Ѐ");
        // ä is U+00E4, but byte 0xE4 is д here, so merely cutting the code to a byte would store
        // another letter.
        QTest::newRow("Latin ä") << QStringLiteral("ä");
    }

    void charactersOutsideAreRefused()
    {
        QFETCH(QString, text);
        // Each row must be a single UTF-16 unit: only the first is tested, and one question mark
        // is expected.
        QVERIFY(!FitsCp1251(text[0]));
        QCOMPARE(ToCp1251(text), QByteArray("?"));
    }
};

QTEST_APPLESS_MAIN(Cp1251Test)
#include "Cp1251Test.moc"
