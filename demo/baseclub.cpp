/*
 * Parses a description the user types into driver, database name, host, port, user and extra
 * options. It opens a Qt SQL connection under a name unique to each BaseClub and, when that
 * database lacks the club's ADHERENT table, creates and fills it through ClubDonnees. analyser()
 * is static and needs no object. ouvrir() keeps the description, takes the password only from the
 * environment and opens the connection. preparer() and base() then use that connection, and the
 * destructor closes and removes it.
 */
#include "baseclub.h"

#include <club/clubdonnees.h>

#include <QtCore/QDir>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <atomic>

namespace {

const QString sSQLite = QStringLiteral("QSQLITE");
const QString sPostgreSQL = QStringLiteral("QPSQL");

// Every object gets a connection of its own: several demos can run in one
// process (the tests do).
QString nouvelleConnexion()
{
    // The counter is atomic and pre-incremented, so the first name ends in 1 and no two objects
    // share a name, whatever thread builds them.
    static std::atomic<int> compteur {0};
    return QStringLiteral("vudidurodozur-demo-%1").arg(++compteur);
}

} // namespace

QString BaseClub::variableMotDePasse()
{
    return QStringLiteral("VUDIDURODOZUR_DB_PASSWORD");
}

bool BaseClub::analyser(const QString &texte, Description *description, QString *erreur)
{
    // Stores the reason only when the caller gave somewhere to put it, and always returns false,
    // so each check ends with return refuser(...).
    const auto refuser = [erreur](const QString &raison) {
        if (erreur)
            *erreur = raison;
        return false;
    };
    // Everything before the first colon is the driver: QPSQL:host=/tmp;dbname=club gives QPSQL,
    // then the pairs host=/tmp and dbname=club. With no colon the position is negative and the
    // text is refused.
    const qsizetype deuxPoints = texte.indexOf(QLatin1Char(':'));
    const QString pilote = texte.left(deuxPoints).trimmed();
    if (deuxPoints < 0 || pilote.isEmpty())
        return refuser(tr("La description de la base commence par son pilote, QSQLITE ou QPSQL, "
                          "suivi de « : » (par exemple QPSQL:host=/tmp;dbname=club)."));
    if (pilote != sSQLite && pilote != sPostgreSQL)
        return refuser(tr("Pilote de base inconnu : %1. Les recherches s'écrivent pour QSQLITE "
                          "et QPSQL.")
                           .arg(pilote));

    Description lue;
    lue.pilote = pilote;
    QStringList vues;
    const QStringList paires = texte.mid(deuxPoints + 1).split(QLatin1Char(';'));
    for (const QString &paire : paires) {
        if (paire.trimmed().isEmpty())
            continue;
        const qsizetype egal = paire.indexOf(QLatin1Char('='));
        const QString cle = paire.left(egal).trimmed();
        // A password typed here by mistake is named by no message.
        if (egal < 0 || cle.isEmpty())
            return refuser(tr("Chaque paramètre de la base s'écrit clé=valeur, séparé du suivant "
                              "par « ; »."));
        const QString valeur = paire.mid(egal + 1).trimmed();
        const QString minuscules = cle.toLower();
        // A key containing password in any case, or exactly pwd or pass, refuses the whole
        // description; this comes before the duplicate check.
        if (minuscules.contains(QLatin1String("password")) || minuscules == QLatin1String("pwd")
            || minuscules == QLatin1String("pass"))
            return refuser(tr("Le mot de passe ne s'écrit pas dans la description de la base : "
                              "donnez-le dans la variable d'environnement %1.")
                               .arg(variableMotDePasse()));
        if (vues.contains(minuscules))
            return refuser(tr("Le paramètre %1 est donné deux fois.").arg(cle));
        vues.append(minuscules);
        if (minuscules == QLatin1String("dbname")) {
            lue.nom = valeur;
        } else if (minuscules == QLatin1String("host")) {
            lue.hote = valeur;
        } else if (minuscules == QLatin1String("user")) {
            lue.utilisateur = valeur;
        } else if (minuscules == QLatin1String("port")) {
            bool nombre = false;
            // toInt() reads the trimmed value; a non-number, 0 or anything above 65535 is refused,
            // so a kept port is -1 (not given) or 1 to 65535.
            lue.port = valeur.toInt(&nombre);
            if (!nombre || lue.port < 1 || lue.port > 65535)
                return refuser(tr("Le port de la base doit être un nombre de 1 à 65535."));
        } else {
            // Other keys keep their case and order; ouvrir() joins them back with semicolons as
            // the driver's connect options.
            lue.options.append(cle + QLatin1Char('=') + valeur);
        }
    }
    if (lue.nom.isEmpty())
        return refuser(tr("Il manque le nom de la base : dbname=…"));
    if (description)
        *description = lue;
    return true;
}

BaseClub::Description BaseClub::fichierSQLite(const QString &fichier)
{
    Description description;
    description.pilote = sSQLite;
    description.nom = fichier;
    return description;
}

BaseClub::BaseClub()
    : mConnexion(nouvelleConnexion())
{
}

BaseClub::~BaseClub()
{
    {
        // The handle lives in its own block so it is gone before removeDatabase(), which expects
        // no copy of the connection to remain.
        QSqlDatabase base = QSqlDatabase::database(mConnexion, false);
        if (base.isValid())
            base.close();
    }
    if (QSqlDatabase::contains(mConnexion))
        QSqlDatabase::removeDatabase(mConnexion);
}

bool BaseClub::ouvrir(const Description &description, QString *erreur)
{
    // Kept even when opening fails, so libelle() can still name the database in a message.
    mDescription = description;
    if (!QSqlDatabase::isDriverAvailable(description.pilote)) {
        if (erreur)
            *erreur = tr("Le pilote Qt SQL %1 n'est pas installé.").arg(description.pilote);
        return false;
    }
    QSqlDatabase base = QSqlDatabase::addDatabase(description.pilote, mConnexion);
    base.setDatabaseName(description.nom);
    if (!description.hote.isEmpty())
        base.setHostName(description.hote);
    if (description.port > 0)
        base.setPort(description.port);
    if (!description.utilisateur.isEmpty())
        base.setUserName(description.utilisateur);
    if (qEnvironmentVariableIsSet(qPrintable(variableMotDePasse())))
        base.setPassword(qEnvironmentVariable(qPrintable(variableMotDePasse())));
    base.setConnectOptions(description.options.join(QLatin1Char(';')));
    // Only QPSQL selects the PostgreSQL dialect; any other driver name falls back to SQLite.
    mDialecte = description.pilote == sPostgreSQL ? QueryToSql::PostgreSQL : QueryToSql::SQLite;
    if (!base.open()) {
        if (erreur)
            *erreur = base.lastError().text();
        return false;
    }
    // The server's notices ("table ... does not exist, skipping" for each
    // temporary table a run makes afresh) would fill the terminal.
    if (mDialecte == QueryToSql::PostgreSQL)
        QSqlQuery(base).exec(QStringLiteral("SET client_min_messages TO WARNING"));
    mOuverte = true;
    return true;
}

bool BaseClub::preparer(int adherents, quint32 graine, const QDate &aujourdhui, bool *cree,
                        QString *erreur)
{
    if (cree)
        *cree = false;
    QSqlDatabase base = this->base();
    if (!base.isOpen())
        return false;
    // A database that already has ADHERENT is used as it is, with cree false; otherwise the club
    // is generated in memory and written, schema and data, in one transaction.
    if (ClubDonnees::contientSchema(base))
        return true;
    // A file that is no database (a text named club.sqlite) is refused by
    // the first statement, with the engine's reason.
    const ClubDonnees::Club club = ClubDonnees::genererEnMemoire(adherents, graine, aujourdhui);
    if (!ClubDonnees::remplir(base, club, erreur))
        return false;
    if (cree)
        *cree = true;
    return true;
}

QSqlDatabase BaseClub::base() const
{
    return mOuverte ? QSqlDatabase::database(mConnexion, false) : QSqlDatabase();
}

QueryToSql::Dialecte BaseClub::dialecte() const
{
    return mDialecte;
}

QString BaseClub::libelle() const
{
    // QPSQL, dbname club, user u, host /tmp/sock, port 5432 gives "QPSQL club u@/tmp/sock:5432";
    // without a user, host h gives "QPSQL club h"; with only a port, "QPSQL club :5432".
    if (mDescription.pilote == sSQLite)
        return QDir::toNativeSeparators(mDescription.nom);
    QString texte = mDescription.pilote + QLatin1Char(' ') + mDescription.nom;
    if (!mDescription.utilisateur.isEmpty())
        texte += QLatin1Char(' ') + mDescription.utilisateur + QLatin1Char('@');
    else if (!mDescription.hote.isEmpty() || mDescription.port > 0)
        texte += QLatin1Char(' ');
    texte += mDescription.hote;
    if (mDescription.port > 0)
        texte += QLatin1Char(':') + QString::number(mDescription.port);
    return texte;
}
