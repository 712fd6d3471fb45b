// Texts of the records: times in the table and in words, file names, rows, notice and caption.
#include "RecordsFixtures.h"
#include "records/RecordsTexts.h"
#include "records/TimeTexts.h"

#include <QTest>

// Checks the texts of the records by comparing whole strings, blanks included, since the spacing
// is part of what is expected. Qt Test runs each _data slot first and then calls the slot of the
// same name once per row, where QFETCH picks up the columns by name. The table's times always show
// the seconds, while the message in words drops parts that are zero.
class RecordsTextsTest : public QObject {
    Q_OBJECT

private slots:
    void resultTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << QStringLiteral("  0 с.");
        QTest::newRow("7") << 7 << QStringLiteral("  7 с.");
        // Hours, minutes and seconds are joined by single spaces, and a part that is left out
        // still leaves its space. 60 has no hours, hence one leading space; 7 has neither hours
        // nor minutes, hence two; 3600 has two in the middle.
        QTest::newRow("60") << 60 << QStringLiteral(" 1 мин. 0 с.");
        QTest::newRow("65") << 65 << QStringLiteral(" 1 мин. 5 с.");
        QTest::newRow("3600") << 3600 << QStringLiteral("1 ч.  0 с.");
        QTest::newRow("3725") << 3725 << QStringLiteral("1 ч. 2 мин. 5 с.");
        // Hours are not carried into days: 90061 seconds stay 25 hours.
        QTest::newRow("25 h 1 min 1 s") << 25 * 3600 + 61 << QStringLiteral("25 ч. 1 мин. 1 с.");
        // 596523 hours are 2147482800 seconds; the remaining 847 are 14 minutes and 7 seconds.
        QTest::newRow("largest") << 2147483647 << QStringLiteral("596523 ч. 14 мин. 7 с.");
        // Only a foreign file holds these: the sign goes on the first number shown.
        QTest::newRow("-7") << -7 << QStringLiteral("  -7 с.");
        QTest::newRow("-65") << -65 << QStringLiteral(" -1 мин. 5 с.");
        // This value has no positive counterpart in an int, so simply negating it before splitting
        // would overflow.
        QTest::newRow("most negative") << int(0x80000000u) << QStringLiteral("-596523 ч. 14 мин. 8 с.");
    }

    void resultTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(FormatResultTime(seconds), text);
    }

    void timeMessage_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        const auto add = [](int seconds, const char* tail) {
            QTest::addRow("%d", seconds) << seconds << QStringLiteral("Вы уложились за ") + QString::fromUtf8(tail);
        };
        add(5, "  5 секунд");
        add(21, "  21 секунду");
        add(42, "  42 секунды");
        add(65, " 1 минуту 5 секунд");
        // The zero seconds vanish but the space before them stays, hence the trailing blank. For 0
        // only the two separating spaces remain.
        add(120, " 2 минуты ");
        // 671 is 11 * 60 + 11: both elevens take the plural form, although 21 and 51 take the form
        // of one.
        add(671, " 11 минут 11 секунд");
        add(3725, "1 час 2 минуты 5 секунд");
        add(7200, "2 часа  ");
        add(18061, "5 часов 1 минуту 1 секунду");
        add(0, "  ");
        add(12 * 60 + 22, " 12 минут 22 секунды");
        add(51 * 60 + 14, " 51 минуту 14 секунд");
        // Hours: the number itself decides, not its last two digits.
        add(11 * 3600, "11 часов  ");
        add(20 * 3600, "20 часов  ");
        add(21 * 3600, "21 час  ");
        add(24 * 3600, "24 часа  ");
        add(100 * 3600, "100 часов  ");
        add(111 * 3600, "111 час  ");
        add(112 * 3600, "112 часа  ");
    }

    void timeMessage()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeMessage(seconds), text);
    }

    void perSizeTexts_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("caption");
        for (int n = 3; n <= 9; ++n) {
            const QString d = QString::number(n);
            QTest::addRow("%d", n) << n << "rekord" + d + ".res"
                                   << "В режиме  " + d + " x " + d + "  пока рекордов нет !"
                                   << "Таблица рекордов в режиме  " + d + " x " + d;
        }
        // In the notice the second digit takes the place of a blank on each side, so the length
        // stays 36 as for the other sizes. The caption keeps both blanks, and the file name
        // carries the single digit 0.
        QTest::newRow("10") << 10 << QStringLiteral("rekord0.res")
                            << QStringLiteral("В режиме 10 x 10 пока рекордов нет !")
                            << QStringLiteral("Таблица рекордов в режиме  10 x 10");
    }

    void perSizeTexts()
    {
        QFETCH(int, size);
        QFETCH(QString, fileName);
        QFETCH(QString, notice);
        QFETCH(QString, caption);
        QCOMPARE(RecordsFileName(size), fileName);
        QCOMPARE(NoRecordsNotice(size).size(), 36);
        QCOMPARE(NoRecordsNotice(size), notice);
        QCOMPARE(RecordsCaption(size), caption);
    }

    void rowTexts()
    {
        // The two blanks are a fixed prefix and not padding to a width: 10 gets them as well.
        QCOMPARE(PlaceText(1), QStringLiteral("  1"));
        QCOMPARE(PlaceText(10), QStringLiteral("  10"));
        const ResultEntry entry = ToEntries({{QStringLiteral("Ёжик"), 65}}).front();
        const std::array<QString, 3> expected{QStringLiteral("  3"), QStringLiteral("Ёжик"),
                                              QStringLiteral(" 1 мин. 5 с.")};
        QCOMPARE(RowTexts(3, entry), expected);
        QCOMPARE(RecordsHeader(), QStringList({QStringLiteral("Место"), QStringLiteral("Имя"),
                                               QStringLiteral("Результат")}));
    }
};

// No application object is created; the tests here only compare strings and values.
QTEST_APPLESS_MAIN(RecordsTextsTest)
#include "RecordsTextsTest.moc"
