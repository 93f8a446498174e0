// The throwaway PostgreSQL cluster of the tests, as the SQL tests use it:
// reached through its socket by Qt's driver, with values bound from Qt types
// coming back exactly as they went.
#include "connexionpostgres.h"

#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

namespace {
// Name of the one connection this test case uses: opened in initTestCase, removed in
// cleanupTestCase, and used by every query here.
const QString Connexion = QStringLiteral("tst_postgres");

QSqlDatabase base()
{
    // Passing false fetches the registered connection without opening it, so a connection that
    // initTestCase could not open is not reopened here.
    return QSqlDatabase::database(Connexion, false);
}

QString erreur(const QSqlQuery &requete)
{
    // Gives QVERIFY2 a message made of the SQL text and the driver's error, so a failing prepare
    // or exec shows both.
    return requete.lastQuery() + QStringLiteral(": ") + requete.lastError().text();
}
} // namespace

class TstPostgres : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void serverIsTheExpectedVersion();
    void reachedThroughTheSocketOnly();
    void boundValuesComeBackExactly_data();
    void boundValuesComeBackExactly();
};

void TstPostgres::initTestCase()
{
    // ouvrir returns an empty string on success and a description of the problem otherwise. A
    // failure in initTestCase makes QtTest skip every other test.
    const QString probleme = ConnexionPostgres::ouvrir(Connexion);
    QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
    // Temporary: tests running at the same time on the cluster each get their own.
    QSqlQuery requete(base());
    // The table is created once and keeps every row that the data rows insert. The SERIAL id
    // returned by each INSERT is what keeps the rows apart when the same text is inserted twice.
    QVERIFY2(
        requete.exec(QStringLiteral("CREATE TEMPORARY TABLE essai "
                                    "(id SERIAL PRIMARY KEY, texte TEXT, jour DATE, heure TIME)")),
        qPrintable(erreur(requete)));
}

void TstPostgres::cleanupTestCase()
{
    // The connection is closed before removeDatabase. The temporary QSqlDatabase from base() is
    // gone by then, so Qt finds no copy of the connection still in use.
    base().close();
    QSqlDatabase::removeDatabase(Connexion);
}

void TstPostgres::serverIsTheExpectedVersion()
{
    QSqlQuery requete(base());
    // The version number comes back as text. Integer division by 10000 keeps the major version:
    // 150018 / 10000 = 15.
    QVERIFY2(requete.exec(QStringLiteral("SHOW server_version_num")), qPrintable(erreur(requete)));
    QVERIFY(requete.next());
    // 150018 for 15.18.
    QCOMPARE(requete.value(0).toString().toInt() / 10000, POSTGRES_VERSION);
}

void TstPostgres::reachedThroughTheSocketOnly()
{
    QSqlQuery requete(base());
    // inet_server_addr() is NULL when the session came through a Unix socket, and an empty
    // listen_addresses means the server opened no TCP port at all.
    QVERIFY2(requete.exec(QStringLiteral(
                 "SELECT inet_server_addr() IS NULL, current_setting('listen_addresses'), "
                 "current_user, current_database()")),
             qPrintable(erreur(requete)));
    QVERIFY(requete.next());
    QCOMPARE(requete.value(0).toBool(), true); // no address: a Unix socket
    QCOMPARE(requete.value(1).toString(), QString()); // no TCP listener at all
    // Both the session's role and its database are expected to be named "club".
    QCOMPARE(requete.value(2).toString(), QStringLiteral("club"));
    QCOMPARE(requete.value(3).toString(), QStringLiteral("club"));
}

// A null QString, QDate or QTime binds NULL; an empty string binds ''.
void TstPostgres::boundValuesComeBackExactly_data()
{
    // Each row below is inserted and then read back. The rows cover quoting, escape characters,
    // SQL text inside a value, placeholder-like text, characters outside the BMP, fractional
    // seconds, and the difference between an empty and a null value.
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QDate>("jour");
    QTest::addColumn<QTime>("heure");

    QTest::newRow("plain") << "Martin" << QDate(2024, 3, 15) << QTime(18, 30, 0);
    QTest::newRow("quotes") << "L'Haÿ-les-Roses, \"chez l'un\" ''" << QDate(1999, 12, 31)
                            << QTime(23, 59, 59);
    QTest::newRow("backslashes") << "C:\\club\\n \\' \\\\" << QDate(2000, 1, 1) << QTime(0, 0, 0);
    QTest::newRow("accents") << "Éloïse Ærøskøbing œuf Straße ÇÀ" << QDate(2024, 2, 29)
                             << QTime(12, 0, 1);
    QTest::newRow("wildcards") << "100 % _x_ [a-z]* ?" << QDate(1950, 6, 30) << QTime(6, 5, 4);
    QTest::newRow("statement in a value")
        << "'); DROP TABLE essai; --" << QDate(2030, 1, 2) << QTime(9, 8, 7);
    QTest::newRow("dollar quotes") << "$$ $1 $tag$ ?" << QDate(1970, 1, 1) << QTime(1, 2, 3);
    QTest::newRow("line breaks and tabs")
        << "ligne 1\nligne 2\r\n\tfin" << QDate(2023, 11, 5) << QTime(10, 0, 0);
    // The two symbols are surrogate pairs in UTF-16: this text has 11 code points but a QString
    // size() of 13, so the length check compares with toUcs4().
    QTest::newRow("outside the BMP") << "nage 🏊 et 𝄞" << QDate(2025, 7, 14) << QTime(14, 7, 0);
    // TIME keeps fractions of a second, so 07:05:03.120 must come back with its 120 ms.
    QTest::newRow("milliseconds") << "x" << QDate(2024, 1, 31) << QTime(7, 5, 3, 120);
    QTest::newRow("empty text") << "" << QDate(2024, 5, 1) << QTime(8, 0, 0);
    QTest::newRow("nulls") << QString() << QDate() << QTime();
}

void TstPostgres::boundValuesComeBackExactly()
{
    QFETCH(QString, texte);
    QFETCH(QDate, jour);
    QFETCH(QTime, heure);

    // Values are bound to placeholders and never spliced into the SQL text, so quotes, backslashes
    // and the statement-like row reach the server as plain data.
    QSqlQuery insertion(base());
    QVERIFY2(
        insertion.prepare(QStringLiteral("INSERT INTO essai (texte, jour, heure) VALUES (?, ?, ?) "
                                         "RETURNING id")),
        qPrintable(erreur(insertion)));
    insertion.addBindValue(texte);
    insertion.addBindValue(jour);
    insertion.addBindValue(heure);
    QVERIFY2(insertion.exec(), qPrintable(erreur(insertion)));
    QVERIFY(insertion.next());
    // The id returned by the INSERT pins the read below to this row, because the table also holds
    // the rows inserted before it.
    const int id = insertion.value(0).toInt();

    // The server sees the very characters (length counts code points) and
    // matches the row on the same text bound again.
    QSqlQuery lecture(base());
    // IS NOT DISTINCT FROM treats NULL as equal to NULL, so the "nulls" row is found; with = the
    // comparison would give NULL and no row would match.
    QVERIFY2(
        lecture.prepare(QStringLiteral("SELECT texte, jour, heure, texte IS NULL, length(texte), "
                                       "jour IS NULL, heure IS NULL FROM essai "
                                       "WHERE id = ? AND texte IS NOT DISTINCT FROM ? "
                                       "AND jour IS NOT DISTINCT FROM ? "
                                       "AND heure IS NOT DISTINCT FROM ?")),
        qPrintable(erreur(lecture)));
    lecture.addBindValue(id);
    lecture.addBindValue(texte);
    lecture.addBindValue(jour);
    lecture.addBindValue(heure);
    QVERIFY2(lecture.exec(), qPrintable(erreur(lecture)));
    QVERIFY2(lecture.next(), "the row is not found by its own values");

    // Nullness is checked twice: on the server (columns 3, 5 and 6) and in the driver (isNull on
    // columns 0 to 2). The "empty text" row must give false in both places, and the "nulls" row
    // true in both.
    QCOMPARE(lecture.value(3).toBool(), texte.isNull());
    QCOMPARE(lecture.value(5).toBool(), jour.isNull());
    QCOMPARE(lecture.value(6).toBool(), heure.isNull());
    QCOMPARE(lecture.isNull(0), texte.isNull());
    QCOMPARE(lecture.isNull(1), jour.isNull());
    QCOMPARE(lecture.isNull(2), heure.isNull());
    if (!texte.isNull()) {
        QCOMPARE(lecture.value(0).toString(), texte);
        // The server's length() counts code points, so it is compared with the UCS-4 size: 11, not
        // 13, for the row outside the BMP.
        QCOMPARE(lecture.value(4).toInt(), texte.toUcs4().size());
    }
    // A null QDate or QTime is also invalid, so these checks run only for bound values. The meta
    // type check makes the driver return a QDate or QTime rather than a string that merely
    // converts.
    if (jour.isValid()) {
        QCOMPARE(lecture.value(1).metaType(), QMetaType::fromType<QDate>());
        QCOMPARE(lecture.value(1).toDate(), jour);
    }
    if (heure.isValid()) {
        QCOMPARE(lecture.value(2).metaType(), QMetaType::fromType<QTime>());
        QCOMPARE(lecture.value(2).toTime(), heure);
    }
    // The row must match exactly once; a second row would mean the id filter was not applied.
    QVERIFY(!lecture.next());
}

QTEST_GUILESS_MAIN(TstPostgres)
#include "tst_postgres.moc"
