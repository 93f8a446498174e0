#ifndef VUDIDURODOZUR_DEMO_BASECLUB_H
#define VUDIDURODOZUR_DEMO_BASECLUB_H

#include <searchcore/querytosql.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtSql/QSqlDatabase>

/**
 * The demo's connection to the club's database, named after a description
 * the user gives on the command line:
 *
 *     PILOTE:clé=valeur;clé=valeur...
 *
 * PILOTE is the Qt SQL driver, QSQLITE or QPSQL (the two engines the
 * searches are written for). The keys: "dbname" (required: the database's
 * name, or the file for QSQLITE), "host" (a host name, or for QPSQL the
 * directory of the server's socket), "port" and "user"; any other key=value
 * is passed on to the driver as a connection option (QPSQL's
 * "connect_timeout=5", QSQLITE's "QSQLITE_OPEN_READONLY"...). Blanks around
 * keys and values are ignored; a value cannot hold ";". For example:
 *
 *     QPSQL:host=/tmp/sock;port=5432;dbname=club;user=club
 *     QSQLITE:dbname=/home/accueil/club.sqlite
 *
 * The password is never part of a description, so that it never shows in a
 * command line, a process list or a message: a description with a password
 * key is refused, and the password, when the server wants one, is read from
 * the environment variable VUDIDURODOZUR_DB_PASSWORD.
 *
 * One object, one connection: it is removed with the object, which must
 * therefore outlive every query made on it.
 */
class BaseClub
{
    Q_DECLARE_TR_FUNCTIONS(BaseClub)

public:
    /// A description, read.
    struct Description
    {
        QString pilote;
        QString nom; ///< dbname
        QString hote;
        int port = -1;
        QString utilisateur;
        QStringList options; ///< the other "key=value" pairs, in order
    };

    /// How many members a database the demo makes has, and the seed they come from.
    static constexpr int sAdherents = 2000;
    static constexpr quint32 sGraine = 1905;

    /// "VUDIDURODOZUR_DB_PASSWORD".
    static QString variableMotDePasse();

    /**
     * Reads @p texte into @p description. False when it is not a valid
     * description; @p erreur then says why, in the user's language, without
     * repeating any value of it.
     */
    static bool analyser(const QString &texte, Description *description, QString *erreur);

    /// A SQLite file.
    static Description fichierSQLite(const QString &fichier);

    BaseClub();
    ~BaseClub();
    BaseClub(const BaseClub &) = delete;
    BaseClub &operator=(const BaseClub &) = delete;

    /**
     * Connects to the database @p description names, with the password of
     * the environment when there is one. False with the database's message
     * in @p erreur when it cannot be opened. One call per object.
     */
    bool ouvrir(const Description &description, QString *erreur);

    /**
     * When the database has no table ADHERENT, creates the club's schema in
     * it and fills it with @p adherents members made from @p graine for the
     * day @p aujourdhui (ClubDonnees), all in one transaction; a database
     * that has the table is used as it is. @p cree tells whether the data
     * was made. False with the database's message in @p erreur on failure.
     */
    bool preparer(int adherents, quint32 graine, const QDate &aujourdhui, bool *cree,
                  QString *erreur);

    /// The open connection; invalid before ouvrir() succeeded.
    QSqlDatabase base() const;
    QueryToSql::Dialecte dialecte() const;
    /// What the user reads for this database: the file of a SQLite base, else
    /// the driver, the database's name and where it is (never a password).
    QString libelle() const;

private:
    QString mConnexion;
    Description mDescription;
    QueryToSql::Dialecte mDialecte = QueryToSql::SQLite;
    bool mOuverte = false;
};

#endif
