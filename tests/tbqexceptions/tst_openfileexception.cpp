/*
 * Checks OpenFileException's message, which is built in French from a file name and a QIODevice
 * open mode with guillemets and non-breaking spaces, and checks that its accessors return what it
 * was built with. When thrown through BOOST_THROW_EXCEPTION, the same object must be catchable as
 * std::exception, as boost::exception and as the project's Exception base. The throw site's file,
 * line and function must then show in Boost's diagnostic text. A default-constructed Exception
 * must give an empty message through both its narrow and its QString interfaces.
 */
#include <tbqexceptions/openfileexception.h>

#include <QtTest/QTest>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>

using TBQ::Exceptions::Exception;
using TBQ::Exceptions::OpenFileException;

class TstOpenFileException : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesFileAndMode_data();
    void namesFileAndMode();
    void caughtAsEveryBase();
    void throwSiteTravelsWithIt();
    void emptyMessage();
};

namespace {
QString attendu(const QString &fichier, const QString &mode)
{
    const QChar nbsp(0x00A0);
    return QStringLiteral("Impossible d'ouvrir le fichier «") + nbsp + fichier + nbsp
        + QStringLiteral("» ") + mode + QLatin1Char('.');
}
} // namespace

// Each row pairs one flag combination with the phrase the exception must produce. Extra flags
// (Truncate, Text, NewOnly) add a bracketed detail, and Append alone is described as write-only
// with appending.
void TstOpenFileException::namesFileAndMode_data()
{
    QTest::addColumn<QString>("fichier");
    QTest::addColumn<QIODevice::OpenMode>("mode");
    QTest::addColumn<QString>("message");

    const QString accents = QStringLiteral("/données/recherche été.qse");
    QTest::newRow("lecture") << accents << QIODevice::OpenMode(QIODevice::ReadOnly)
                             << attendu(accents, QStringLiteral("en lecture seule"));
    QTest::newRow("écriture") << QStringLiteral("a.qse")
                              << QIODevice::OpenMode(QIODevice::WriteOnly | QIODevice::Truncate)
                              << attendu(QStringLiteral("a.qse"),
                                         QStringLiteral("en écriture seule (contenu remplacé)"));
    QTest::newRow("lecture-écriture texte")
        << QStringLiteral("b") << QIODevice::OpenMode(QIODevice::ReadWrite | QIODevice::Text)
        << attendu(QStringLiteral("b"), QStringLiteral("en lecture et écriture (mode texte)"));
    QTest::newRow("ajout nouveau") << QStringLiteral("c")
                                   << QIODevice::OpenMode(QIODevice::Append | QIODevice::NewOnly)
                                   << attendu(QStringLiteral("c"),
                                              QStringLiteral("en écriture seule (ajout en fin de "
                                                             "fichier, création obligatoire)"));
    // NotOpen with a null name must still produce a full sentence rather than an empty or partial
    // one.
    QTest::newRow("aucun mode") << QString() << QIODevice::OpenMode(QIODevice::NotOpen)
                                << attendu(QString(), QStringLiteral("sans mode d'accès"));
}

void TstOpenFileException::namesFileAndMode()
{
    QFETCH(QString, fichier);
    QFETCH(QIODevice::OpenMode, mode);
    QFETCH(QString, message);

    // what() is decoded as UTF-8 and must equal whatQString(), so the accented letters and
    // non-breaking spaces survive the narrow std::exception interface.
    const OpenFileException e(fichier, mode);
    QCOMPARE(e.whatQString(), message);
    QCOMPARE(QString::fromUtf8(e.what()), message);
    QCOMPARE(e.fileName(), fichier);
    QCOMPARE(e.openMode(), mode);
}

void TstOpenFileException::caughtAsEveryBase()
{
    const QString fichier = QStringLiteral("/nulle/part.qse");
    // Each of the three throws below is caught through a different base, and a flag or string
    // records what the handler saw, so that a throw slipping past its handler fails the test.
    bool std = false;
    try {
        BOOST_THROW_EXCEPTION(OpenFileException(fichier, QIODevice::ReadOnly));
    } catch (const std::exception &e) {
        std = QString::fromUtf8(e.what()).contains(fichier);
    }
    QVERIFY(std);

    bool boost = false;
    try {
        BOOST_THROW_EXCEPTION(OpenFileException(fichier, QIODevice::ReadOnly));
    } catch (const boost::exception &e) {
        // The dynamic cast proves that the object reached through boost::exception is the
        // OpenFileException itself and not a separate wrapper.
        boost = dynamic_cast<const OpenFileException *>(&e) != nullptr;
    }
    QVERIFY(boost);

    QString base;
    try {
        BOOST_THROW_EXCEPTION(OpenFileException(fichier, QIODevice::ReadOnly));
    } catch (const Exception &e) {
        // Caught as the project's base, the message must still name both the file and the
        // read-only mode.
        base = e.whatQString();
    }
    QVERIFY(base.contains(fichier));
    QVERIFY(base.contains(QStringLiteral("lecture seule")));
}

void TstOpenFileException::throwSiteTravelsWithIt()
{
    std::string diagnostic;
    int ligne = 0;
    try {
        // __LINE__ + 1 is the line of the BOOST_THROW_EXCEPTION just below; the two lines must
        // stay adjacent or the line check further down fails.
        ligne = __LINE__ + 1;
        BOOST_THROW_EXCEPTION(OpenFileException(QStringLiteral("x.qse"), QIODevice::ReadOnly));
    } catch (const boost::exception &e) {
        // diagnostic_information includes the file, line and function that BOOST_THROW_EXCEPTION
        // recorded at the throw.
        diagnostic = boost::diagnostic_information(e);
    }
    const QString texte = QString::fromStdString(diagnostic);
    QVERIFY2(texte.contains(QLatin1String("tst_openfileexception.cpp")), qPrintable(texte));
    // Boost writes the line as "file(line)", so the line is searched for in brackets, such as
    // "(270)".
    QVERIFY2(texte.contains(QStringLiteral("(%1)").arg(ligne)), qPrintable(texte));
    QVERIFY2(texte.contains(QLatin1String("throwSiteTravelsWithIt")), qPrintable(texte));
}

void TstOpenFileException::emptyMessage()
{
    // A default Exception must return a non-null pointer to an empty C string, so callers can
    // print what() without a null check.
    const Exception e;
    QVERIFY(e.what() != nullptr);
    QCOMPARE(e.what()[0], '\0');
    QVERIFY(e.whatQString().isEmpty());
}

QTEST_GUILESS_MAIN(TstOpenFileException)
#include "tst_openfileexception.moc"
