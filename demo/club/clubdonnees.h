#ifndef VUDIDURODOZUR_DEMO_CLUB_CLUBDONNEES_H
#define VUDIDURODOZUR_DEMO_CLUB_CLUBDONNEES_H

#include <searchcore/querytosql.h>

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtCore/QVariant>

#include <optional>
#include <vector>

class QSqlDatabase;

/**
 * The database of a sports and leisure club, as the club's fields file
 * (searchcore/data/champs-club.xml) reads it: its schema on SQLite and on
 * PostgreSQL, and made-up but realistic data to fill it.
 *
 * The schema. Three tables, with the same columns on both engines:
 *   ADHERENT   (ID_ADHERENT, NOM, PRENOM, ADRESSE, CODE_POSTAL, VILLE,
 *               TELEPHONE, COURRIEL, SEXE, DATE_NAISSANCE, DATE_INSCRIPTION,
 *               NUMERO_LICENCE, ACTIVITE_PRINCIPALE, NIVEAU,
 *               CERTIFICAT_MEDICAL, HANDICAP, ID_ABONNEMENT_COURANT)
 *   VISITE     (ID_VISITE, ID_ADHERENT, DATE_VISITE, HEURE_ARRIVEE, HEURE_DEPART)
 *   ABONNEMENT (ID_ABONNEMENT, ID_ADHERENT, TYPE_ABONNEMENT, DATE_DEBUT,
 *               DATE_FIN, SEANCES_RESTANTES, MONTANT)
 * Identifiers, counts and the booleans (0 or 1) are INTEGER; SEXE is 'H' or
 * 'F'; texts are TEXT. Dates are DATE and times of day TIME on PostgreSQL,
 * TEXT 'YYYY-MM-DD' and 'HH:MM:SS' on SQLite; MONTANT is NUMERIC(8,2) on
 * PostgreSQL and REAL on SQLite. Missing values are NULL. VISITE and
 * ABONNEMENT refer to their member, ID_ABONNEMENT_COURANT to one of the
 * member's subscriptions (a constraint checked at commit), and both
 * ID_ADHERENT columns are indexed.
 *
 * The data. genererEnMemoire() makes a club of several years up to a given
 * day, the same for the same seed on every platform (its own generator, no
 * standard distribution). A few members are made on the boundaries a search
 * meets: born exactly 6, 12, 18, 30, 65 or 90 years ago that day (and the
 * days around), on 29 February, registered that day, on the first of the
 * month or the last day of the month before, a subscription that ends or
 * starts that day or ended the day before, visits that day, one at exactly
 * 10:00:00.
 *
 * Every function is static; the engine is told by the connection's driver
 * (QSQLITE or QPSQL).
 */
class ClubDonnees
{
public:
    /// One row of ADHERENT. A null text, an invalid date or no value is NULL.
    struct Adherent
    {
        int id = 0;
        QString nom;
        QString prenom;
        QString adresse;
        QString codePostal;
        QString ville;
        QString telephone;
        QString courriel;
        QString sexe; ///< "H", "F", or null
        QDate dateNaissance;
        QDate dateInscription; ///< never NULL
        QString numeroLicence;
        QString activitePrincipale; ///< one of activites(), or null
        QString niveau; ///< one of niveaux(), or null
        bool certificatMedical = false;
        bool handicap = false;
        /// One of the member's subscriptions: the one that covers the day
        /// when there is one, else the last one started; none without any.
        std::optional<int> idAbonnementCourant;
    };

    /// One row of VISITE.
    struct Visite
    {
        int id = 0;
        int idAdherent = 0;
        QDate date;
        QTime arrivee;
        QTime depart; ///< invalid (NULL): still inside, or the exit was not recorded
    };

    /// One row of ABONNEMENT.
    struct Abonnement
    {
        int id = 0;
        int idAdherent = 0;
        QString type; ///< one of typesAbonnement()
        QDate debut;
        QDate fin; ///< the last day covered
        std::optional<int> seancesRestantes; ///< session passes ("Séance") only
        int montantCentimes = 0; ///< MONTANT, in cents
    };

    /// A whole club: every member, subscription and visit, identifiers from 1.
    struct Club
    {
        QDate aujourdhui; ///< the day the data was made for
        std::vector<Adherent> adherents;
        std::vector<Abonnement> abonnements;
        std::vector<Visite> visites;
    };

    /// The engine of @p base, from its driver; none for a driver other than QSQLITE and QPSQL.
    static std::optional<QueryToSql::Dialecte> dialecte(const QSqlDatabase &base);

    /// The statements that create the schema on @p dialecte, in order.
    static QStringList instructionsSchema(QueryToSql::Dialecte dialecte);

    /// True when @p base has a table ADHERENT (in any case; on PostgreSQL,
    /// one the search path finds).
    static bool contientSchema(const QSqlDatabase &base);

    /**
     * Creates the tables and indexes in @p base, open, in one transaction.
     * False, leaving nothing behind, when the driver is not one of the two
     * or the database refuses a statement: @p erreur then receives the
     * database's message.
     */
    static bool creerSchema(QSqlDatabase &base, QString *erreur = nullptr);

    /**
     * Makes a club of @p adherents members (0 or more) whose history ends on
     * @p aujourdhui, from @p graine: the same arguments give the same club.
     */
    static Club genererEnMemoire(int adherents, quint32 graine, const QDate &aujourdhui);

    /**
     * Inserts @p club into the tables of @p base, with bound values, in one
     * transaction: all or nothing. @p erreur as creerSchema().
     */
    static bool inserer(QSqlDatabase &base, const Club &club, QString *erreur = nullptr);

    /// creerSchema() and inserer() in one transaction.
    static bool remplir(QSqlDatabase &base, const Club &club, QString *erreur = nullptr);

    /// A date or a time of day as @p dialecte stores and compares it: a text
    /// on SQLite, a QDate or QTime on PostgreSQL; a typed null when invalid.
    static QVariant valeurDate(const QDate &date, QueryToSql::Dialecte dialecte);
    static QVariant valeurHeure(const QTime &heure, QueryToSql::Dialecte dialecte);

    /// The values the generator uses, those of the fields file's enumerations.
    static QStringList typesAbonnement();
    static QStringList activites();
    static QStringList niveaux();
};

#endif
