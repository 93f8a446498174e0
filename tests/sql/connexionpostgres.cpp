/*
 * Reads the test server's connection from VUDIDURODOZUR_TEST_PG, checks it, and opens a QPSQL
 * connection under the given name. Each step that fails returns its reason at once, so the caller
 * can skip or fail with that text. An empty string means the connection is open.
 */
#include "connexionpostgres.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>

namespace ConnexionPostgres {

QString ouvrir(const QString &nom)
{
    const QString texte = qEnvironmentVariable("VUDIDURODOZUR_TEST_PG");
    if (texte.isEmpty())
        return QStringLiteral("VUDIDURODOZUR_TEST_PG is not set: run this test through CTest, "
                              "whose fixture \"postgres\" starts the server");
    QHash<QString, QString> parametres;
    // Splitting on single spaces with empty parts skipped lets pairs be separated by several
    // blanks, but no value can hold a space.
    for (const QString &paire : texte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype egal = paire.indexOf(QLatin1Char('='));
        // Both -1 (no '=') and 0 (an empty key, as in "=5432") are refused; a repeated key keeps
        // its last value.
        if (egal <= 0)
            return QStringLiteral("VUDIDURODOZUR_TEST_PG: \"%1\" is not key=value").arg(paire);
        parametres.insert(paire.left(egal), paire.mid(egal + 1));
    }
    for (const char *cle : {"host", "port", "dbname", "user"}) {
        if (!parametres.contains(QLatin1String(cle)))
            return QStringLiteral("VUDIDURODOZUR_TEST_PG: no %1 in \"%2\"")
                .arg(QLatin1String(cle), texte);
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        return QStringLiteral("Qt's PostgreSQL driver (QPSQL) is not available");

    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nom);
    base.setHostName(parametres.value(QStringLiteral("host")));
    // A port that is not a number reads as 0.
    base.setPort(parametres.value(QStringLiteral("port")).toInt());
    base.setDatabaseName(parametres.value(QStringLiteral("dbname")));
    base.setUserName(parametres.value(QStringLiteral("user")));
    if (!base.open())
        return QStringLiteral("cannot connect to \"%1\": %2").arg(texte, base.lastError().text());
    return QString();
}

} // namespace ConnexionPostgres
