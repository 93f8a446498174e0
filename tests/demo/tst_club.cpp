/*
 * Checks ClubDonnees, the generator of the demo club. The in-memory tests check that a seed and a
 * day always give the same club, that its rows keep realistic rules, and that every value and
 * boundary a search might ask for is present. The database tests build a throwaway Base for each
 * engine, fill it and compare every row, written as "a|b|c" text, with the generated club. They
 * also check column types, all-or-nothing insertion and the rejected cases. The last test runs the
 * SQL of every field in the fields file loaded into mChamps against a filled schema.
 */
#include <club/clubdonnees.h>

#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytosql.h>

#ifdef AVEC_POSTGRES
#include "connexionpostgres.h"
#endif

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

#include <map>
#include <memory>

using Club = ClubDonnees::Club;

namespace {

// This marker is used both for null values and for the sNull entries that
// chaqueValeurDuFichierDesChamps expects to find among a field's values.
const QString sNull = QStringLiteral("NULL");

// A null QString becomes "NULL", but an empty, non-null one stays empty, so the two cases never
// compare equal.
QString texte(const QString &valeur)
{
    return valeur.isNull() ? sNull : valeur;
}

QString texte(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : sNull;
}

// This format matches what lignesDeLaBase gives for a QTime answer, so both engines' times compare
// as equal text.
QString texte(const QTime &heure)
{
    return heure.isValid() ? heure.toString(QStringLiteral("HH:mm:ss")) : sNull;
}

QString texte(const std::optional<int> &valeur)
{
    return valeur ? QString::number(*valeur) : sNull;
}

// The rows of each table as SQLite stores them, one text a row; MONTANT in cents.
QStringList lignesAdherents(const Club &club)
{
    QStringList lignes;
    for (const ClubDonnees::Adherent &a : club.adherents) {
        // The field order here must match the ADHERENT column order, because insertion() compares
        // these lines with SELECT * of that table. The two booleans are written as 0 or 1.
        lignes.append(QStringList {
            QString::number(a.id), a.nom, a.prenom, texte(a.adresse), texte(a.codePostal),
            texte(a.ville), texte(a.telephone), texte(a.courriel), texte(a.sexe),
            texte(a.dateNaissance), texte(a.dateInscription), texte(a.numeroLicence),
            texte(a.activitePrincipale), texte(a.niveau), QString::number(int(a.certificatMedical)),
            QString::number(int(a.handicap)), texte(a.idAbonnementCourant)}
                          .join(QLatin1Char('|')));
    }
    return lignes;
}

QStringList lignesAbonnements(const Club &club)
{
    QStringList lignes;
    for (const ClubDonnees::Abonnement &a : club.abonnements) {
        // montantCentimes is written as an integer. lignesDeLaBase turns the database's MONTANT
        // into the same unit, for example 12.5 gives 1250.
        lignes.append(QStringList {QString::number(a.id), QString::number(a.idAdherent), a.type,
                                   texte(a.debut), texte(a.fin), texte(a.seancesRestantes),
                                   QString::number(a.montantCentimes)}
                          .join(QLatin1Char('|')));
    }
    return lignes;
}

QStringList lignesVisites(const Club &club)
{
    QStringList lignes;
    for (const ClubDonnees::Visite &v : club.visites) {
        lignes.append(QStringList {QString::number(v.id), QString::number(v.idAdherent),
                                   texte(v.date), texte(v.arrivee), texte(v.depart)}
                          .join(QLatin1Char('|')));
    }
    return lignes;
}

// The same, read back from the database, in key order: what either engine
// answers (a text or a QDate, a REAL or a NUMERIC) in the one form above.
QStringList lignesDeLaBase(const QSqlDatabase &base, const QString &instruction)
{
    // Returns an empty list when the statement fails, after a warning. A comparison against real
    // rows then fails, and the warning explains why.
    QStringList lignes;
    QSqlQuery requete(base);
    // With this policy, numeric columns such as PostgreSQL's NUMERIC come back as a double, not as
    // text, so the MONTANT branch can multiply them.
    requete.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    if (!requete.exec(instruction)) {
        qWarning("%s", qPrintable(requete.lastError().text()));
        return lignes;
    }
    // The column names are read once, before the rows, so they can decide how each value is
    // formatted.
    const QSqlRecord colonnes = requete.record();
    while (requete.next()) {
        QStringList valeurs;
        for (int i = 0; i < colonnes.count(); ++i) {
            const QVariant valeur = requete.value(i);
            // Null comes first, whatever the type. MONTANT is matched without case because
            // PostgreSQL reports lowercase names. A computed column such as typeof(MONTANT) has
            // another name, so it is kept as text. Dates and times get the same text as texte(),
            // and SQLite's ISO text goes through toString() unchanged.
            if (valeur.isNull())
                valeurs.append(sNull);
            else if (colonnes.fieldName(i).compare(QLatin1String("MONTANT"), Qt::CaseInsensitive)
                     == 0)
                valeurs.append(QString::number(qRound64(valeur.toDouble() * 100)));
            else if (valeur.typeId() == QMetaType::QDate)
                valeurs.append(texte(valeur.toDate()));
            else if (valeur.typeId() == QMetaType::QTime)
                valeurs.append(texte(valeur.toTime()));
            else
                valeurs.append(valeur.toString());
        }
        lignes.append(valeurs.join(QLatin1Char('|')));
    }
    return lignes;
}

// Returns -1 when the query fails, so a failed count cannot be mistaken for an empty table.
qint64 compter(const QSqlDatabase &base, const QString &table)
{
    QSqlQuery requete(base);
    if (!requete.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !requete.next())
        return -1;
    return requete.value(0).toLongLong();
}

/// Whole years from @p debut to @p fin (born on 29 February: a year older on 1 March).
int age(const QDate &debut, const QDate &fin)
{
    // For example, for someone born on 15 March, on 14 March twenty-six years later the months
    // match and 14 < 15, so the result is 26 - 1 = 25. For someone born on 29 February, on 28
    // February the day is lower (one year fewer), and on 1 March the month is higher (no year
    // removed).
    const bool avantAnniversaire
        = fin.month() < debut.month() || (fin.month() == debut.month() && fin.day() < debut.day());
    return fin.year() - debut.year() - (avantAnniversaire ? 1 : 0);
}

// An empty database of its own, removed with the object: SQLite in memory,
// or a schema of its own in the throwaway PostgreSQL cluster, which other
// tests use at the same time.
class Base
{
public:
    // The counter gives each Base its own connection name, so several bases can live at once, and
    // the destructor removes only its own.
    explicit Base(QueryToSql::Dialecte moteur)
        : mNom(QStringLiteral("tst_club_%1").arg(++sCompteur))
    {
        if (moteur == QueryToSql::SQLite) {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mNom);
            // Each SQLite connection to ":memory:" is a separate, empty database that is discarded
            // when the connection closes.
            base.setDatabaseName(QStringLiteral(":memory:"));
            if (!base.open())
                mProbleme = base.lastError().text();
            // For SQLite no schema is set, so mSchema stays empty and the destructor drops
            // nothing.
            return;
        }
#ifdef AVEC_POSTGRES
        mProbleme = ConnexionPostgres::ouvrir(mNom);
        if (!mProbleme.isEmpty())
            return;
        // The process id and the counter keep the schema names apart between concurrent test
        // processes and between bases of one run.
        mSchema
            = QStringLiteral("club_%1_%2").arg(QCoreApplication::applicationPid()).arg(sCompteur);
        QSqlQuery requete(base());
        // search_path makes the unqualified table names of ClubDonnees and of the queries resolve
        // inside this schema. The message level hides PostgreSQL's NOTICE output.
        if (!requete.exec(QStringLiteral("CREATE SCHEMA ") + mSchema)
            || !requete.exec(QStringLiteral("SET search_path TO ") + mSchema)
            || !requete.exec(QStringLiteral("SET client_min_messages TO WARNING")))
            mProbleme = requete.lastError().text();
#else
        // Without PostgreSQL support a problem is still recorded, and OUVRIR turns it into a skip.
        mProbleme = QStringLiteral("no PostgreSQL server for this build");
#endif
    }

    // The inner scope ends the local QSqlDatabase handle before removeDatabase(), which Qt expects
    // when no copies of the connection are still alive.
    ~Base()
    {
        {
            QSqlDatabase base = QSqlDatabase::database(mNom, false);
            if (!mSchema.isEmpty() && base.isOpen())
                QSqlQuery(base).exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(mSchema));
            base.close();
        }
        QSqlDatabase::removeDatabase(mNom);
    }

    QSqlDatabase base() const
    {
        return QSqlDatabase::database(mNom, false);
    }
    /// Why there is no database; empty when there is one.
    QString probleme() const
    {
        return mProbleme;
    }

private:
    // This counter is only ever incremented, so connection names are never reused within a run.
    static int sCompteur;
    QString mNom;
    QString mSchema;
    QString mProbleme;
};

int Base::sCompteur = 0;

// The engines as rows of a data-driven test.
void lignesParMoteur(const char *nom = nullptr)
{
    QTest::addColumn<int>("moteur");
    // The optional name is appended to both row names so that several data-driven tests using this
    // helper still have distinct rows.
    const QByteArray suffixe = nom ? QByteArray(": ") + nom : QByteArray();
    QTest::newRow(QByteArray("SQLite" + suffixe).constData()) << int(QueryToSql::SQLite);
    QTest::newRow(QByteArray("PostgreSQL" + suffixe).constData()) << int(QueryToSql::PostgreSQL);
}

} // namespace

class TestClub : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void memeGraineMemeClub();
    void memeClubPartout();
    void contraintesRealistes_data();
    void contraintesRealistes();
    void chaqueValeurDuFichierDesChamps_data();
    void chaqueValeurDuFichierDesChamps();
    void limitesDuJour();
    void insertion_data();
    void insertion();
    void insertionToutOuRien_data();
    void insertionToutOuRien();
    void schemaEnDouble_data();
    void schemaEnDouble();
    void piloteNonPrisEnCharge();
    void chaqueChampSExecute_data();
    void chaqueChampSExecute();

private:
    // The fields file is loaded once in initTestCase() and then shared by
    // chaqueValeurDuFichierDesChamps and chaqueChampSExecute.
    GestionnaireChampsRecherches mChamps;
    // A fixed day keeps every generated club reproducible, since the generator takes the day as
    // input.
    const QDate mJour {2026, 12, 13};
};

void TestClub::initTestCase()
{
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")));
    // SAMPLE_FIELDS_FILE is a path given at build time. If it fails to load, every test that uses
    // mChamps is meaningless, so the whole run stops here.
    QVERIFY2(mChamps.loadFields(QStringLiteral(SAMPLE_FIELDS_FILE)),
             qPrintable(mChamps.errorString()));
}

void TestClub::memeGraineMemeClub()
{
    const Club premier = ClubDonnees::genererEnMemoire(400, 42, mJour);
    const Club second = ClubDonnees::genererEnMemoire(400, 42, mJour);
    QCOMPARE(premier.aujourdhui, mJour);
    QCOMPARE(premier.adherents.size(), std::size_t(400));
    // Comparing the text lines also covers nulls and every field, without needing an equality
    // operator on the structures.
    QCOMPARE(lignesAdherents(second), lignesAdherents(premier));
    QCOMPARE(lignesAbonnements(second), lignesAbonnements(premier));
    QCOMPARE(lignesVisites(second), lignesVisites(premier));

    // Another seed, another club; another day, another history.
    const Club autreGraine = ClubDonnees::genererEnMemoire(400, 43, mJour);
    QVERIFY(lignesAdherents(autreGraine) != lignesAdherents(premier));
    const Club autreJour = ClubDonnees::genererEnMemoire(400, 42, mJour.addDays(1));
    QVERIFY(lignesVisites(autreJour) != lignesVisites(premier));
    // Zero members must give an empty club, not an error. schemaEnDouble then inserts such a club.
    QVERIFY(ClubDonnees::genererEnMemoire(0, 42, mJour).adherents.empty());
}

// The generator is the project's own, integers only: a club is the same with
// every compiler and standard library. This fingerprint changes only when
// the generator is changed on purpose (then the demo's database is another).
void TestClub::memeClubPartout()
{
    const Club club = ClubDonnees::genererEnMemoire(150, 1905, mJour);
    QCryptographicHash empreinte(QCryptographicHash::Sha256);
    // The three tables are hashed in a fixed order, each as lines joined by newlines, so any
    // change to any field or row changes the fingerprint.
    for (const QStringList &lignes :
         {lignesAdherents(club), lignesAbonnements(club), lignesVisites(club)})
        empreinte.addData(lignes.join(QLatin1Char('\n')).toUtf8());
    // Only the first 16 hex digits are compared, which is enough to detect a change.
    QCOMPARE(QString::fromLatin1(empreinte.result().toHex().left(16)),
             QStringLiteral("979999ea428a430e"));
}

void TestClub::contraintesRealistes_data()
{
    QTest::addColumn<int>("adherents");
    QTest::addColumn<quint32>("graine");
    QTest::addColumn<QDate>("jour");
    // The rows cover a large club on an ordinary day, a leap day, the first of a year and a tiny
    // club, where the date rules are most likely to break.
    QTest::newRow("club de la démo") << 2000 << quint32(1905) << QDate(2026, 12, 13);
    QTest::newRow("29 février") << 500 << quint32(7) << QDate(2028, 2, 29);
    QTest::newRow("1er janvier") << 500 << quint32(8) << QDate(2027, 1, 1);
    QTest::newRow("petit club") << 12 << quint32(9) << QDate(2026, 6, 30);
}

void TestClub::contraintesRealistes()
{
    QFETCH(int, adherents);
    QFETCH(quint32, graine);
    QFETCH(QDate, jour);
    const Club club = ClubDonnees::genererEnMemoire(adherents, graine, jour);
    QCOMPARE(club.adherents.size(), std::size_t(adherents));

    // Identifiers must run 1, 2, 3… in vector order. parId then lets the later loops check that
    // every foreign key points to an existing member.
    std::map<int, const ClubDonnees::Adherent *> parId;
    for (std::size_t i = 0; i < club.adherents.size(); ++i) {
        const ClubDonnees::Adherent &a = club.adherents[i];
        QCOMPARE(a.id, int(i) + 1);
        parId[a.id] = &a;
        QVERIFY(!a.nom.trimmed().isEmpty() && !a.prenom.trimmed().isEmpty());
        QVERIFY(a.sexe.isNull() || a.sexe == "H" || a.sexe == "F");
        // The registration must fall between ten years before the day and the day itself.
        QVERIFY2(a.dateInscription.isValid() && a.dateInscription <= jour
                     && a.dateInscription >= jour.addYears(-10),
                 qPrintable(texte(a.dateInscription)));
        if (a.dateNaissance.isValid()) {
            // Age is computed against the generation day, not against the clock, so it stays
            // stable between runs.
            const int ans = age(a.dateNaissance, jour);
            QVERIFY2(ans >= 6 && ans <= 90, qPrintable(QString::number(ans)));
            // Nobody registers before turning five.
            QVERIFY(a.dateInscription >= a.dateNaissance.addYears(5));
        }
        QVERIFY(a.activitePrincipale.isNull()
                || ClubDonnees::activites().contains(a.activitePrincipale));
        QVERIFY(a.niveau.isNull() || ClubDonnees::niveaux().contains(a.niveau));
        QVERIFY(a.codePostal.isNull() || (a.codePostal.size() == 5 && a.codePostal.toInt() > 0));
        // The address comes whole or not at all.
        QCOMPARE(a.ville.isNull(), a.codePostal.isNull());
        QVERIFY(a.courriel.isNull() || a.courriel.count(QLatin1Char('@')) == 1);
    }

    // Subscriptions: the member's, after the registration, one after the other.
    QHash<int, const ClubDonnees::Abonnement *> abonnements;
    // Each member's subscriptions are kept in vector order. The check on precedents.last()
    // therefore requires each member's subscriptions to appear by start date, with no overlap: the
    // previous end is strictly before the next start.
    QHash<int, QList<const ClubDonnees::Abonnement *>> parAdherent;
    for (std::size_t i = 0; i < club.abonnements.size(); ++i) {
        const ClubDonnees::Abonnement &ab = club.abonnements[i];
        QCOMPARE(ab.id, int(i) + 1);
        abonnements.insert(ab.id, &ab);
        // count() is used instead of operator[] so that a missing member fails the check instead
        // of inserting a null entry.
        QVERIFY(parId.count(ab.idAdherent));
        const ClubDonnees::Adherent &a = *parId[ab.idAdherent];
        QVERIFY(ClubDonnees::typesAbonnement().contains(ab.type));
        QVERIFY(ab.debut <= ab.fin);
        QVERIFY2(ab.debut >= a.dateInscription, qPrintable(texte(ab.debut)));
        QVERIFY(ab.montantCentimes > 0);
        // Only "Séance" subscriptions track a remaining count, which stays between 0 and 10
        // sessions.
        QCOMPARE(ab.seancesRestantes.has_value(), ab.type == QStringLiteral("Séance"));
        if (ab.seancesRestantes)
            QVERIFY(*ab.seancesRestantes >= 0 && *ab.seancesRestantes <= 10);
        const QList<const ClubDonnees::Abonnement *> &precedents = parAdherent[ab.idAdherent];
        if (!precedents.isEmpty())
            QVERIFY2(precedents.last()->fin < ab.debut, qPrintable(texte(ab.debut)));
        parAdherent[ab.idAdherent].append(&ab);
    }

    // The current subscription is one of the member's, the one covering the
    // day when there is one; none only for members who never subscribed.
    for (const ClubDonnees::Adherent &a : club.adherents) {
        // value() returns an empty list for members who have no subscription.
        const QList<const ClubDonnees::Abonnement *> siens = parAdherent.value(a.id);
        QCOMPARE(a.idAbonnementCourant.has_value(), !siens.isEmpty());
        if (!a.idAbonnementCourant)
            continue;
        const ClubDonnees::Abonnement *courant = abonnements.value(*a.idAbonnementCourant);
        QVERIFY(courant);
        QCOMPARE(courant->idAdherent, a.id);
        // If any of the member's subscriptions covers the day, the current one must be that kind.
        // If none covers it, the current one cannot cover it either, and the comparison still
        // holds.
        const bool unCouvre = std::any_of(siens.cbegin(), siens.cend(), [&](const auto *ab) {
            return ab->debut <= jour && ab->fin >= jour;
        });
        QCOMPARE(courant->debut <= jour && courant->fin >= jour, unCouvre);
    }

    // Visits: after the registration, up to the day, in the order they came.
    for (std::size_t i = 0; i < club.visites.size(); ++i) {
        const ClubDonnees::Visite &v = club.visites[i];
        QCOMPARE(v.id, int(i) + 1);
        QVERIFY(parId.count(v.idAdherent));
        QVERIFY2(v.date >= parId[v.idAdherent]->dateInscription && v.date <= jour,
                 qPrintable(texte(v.date)));
        // Arrivals fall within opening hours, from 06:00 inclusive to 22:00 exclusive. An invalid
        // departure means the member is still present.
        QVERIFY(v.arrivee >= QTime(6, 0) && v.arrivee < QTime(22, 0));
        QVERIFY(!v.depart.isValid() || v.depart >= v.arrivee);
        // The order is by date, then by arrival time, so equal times on the same day are allowed.
        if (i > 0) {
            const ClubDonnees::Visite &avant = club.visites[i - 1];
            QVERIFY(avant.date < v.date || (avant.date == v.date && avant.arrivee <= v.arrivee));
        }
    }
}

void TestClub::chaqueValeurDuFichierDesChamps_data()
{
    QTest::addColumn<quint32>("graine");
    QTest::newRow("graine de la démo") << quint32(1905);
    QTest::newRow("autre graine") << quint32(2024);
}

// Each value a search over the club's fields can ask for is there, with
// the missing ones: a search on any of them finds members.
void TestClub::chaqueValeurDuFichierDesChamps()
{
    QFETCH(quint32, graine);
    const Club club = ClubDonnees::genererEnMemoire(2000, graine, mJour);
    QHash<int, const ClubDonnees::Abonnement *> abonnements;
    for (const ClubDonnees::Abonnement &ab : club.abonnements)
        abonnements.insert(ab.id, &ab);

    // Each entry goes through texte(), so a null value is recorded as "NULL" next to the real
    // values of that field.
    QHash<QString, QSet<QString>> vues; // field name -> values found ("NULL" among them)
    const auto noter = [&vues](const char *champ, const QString &valeur) {
        vues[QLatin1String(champ)].insert(texte(valeur));
    };
    for (const ClubDonnees::Adherent &a : club.adherents) {
        // The stored "H" and "F" are mapped to the labels the fields file lists for SEXE, so the
        // comparison below runs against the file's own enumeration.
        noter("SEXE",
              a.sexe == "H"       ? QStringLiteral("Homme")
                  : a.sexe == "F" ? QStringLiteral("Femme")
                                  : QString());
        noter("ACTIVITE_PRINCIPALE", a.activitePrincipale);
        noter("NIVEAU", a.niveau);
        noter("MOIS_INSCRIPTION", QString::number(a.dateInscription.month()));
        noter("CERTIFICAT_MEDICAL", QString::number(int(a.certificatMedical)));
        noter("HANDICAP", QString::number(int(a.handicap)));
        // For these fields only presence matters to a search, so each one is recorded as "présent"
        // or null.
        for (const auto &[champ, valeur] :
             {std::pair {"ADRESSE", a.adresse},
              {"TELEPHONE", a.telephone},
              {"COURRIEL", a.courriel},
              {"NUMERO_LICENCE", a.numeroLicence},
              {"DATE_NAISSANCE", a.dateNaissance.isValid() ? texte(a.dateNaissance) : QString()}})
            noter(champ, valeur.isNull() ? QString() : QStringLiteral("présent"));
        // A member without a subscription, or whose subscription id is unknown, counts as having
        // no current subscription. It then adds a null TYPE_ABONNEMENT and an ABONNEMENT_ACTIF of
        // 0.
        const ClubDonnees::Abonnement *courant
            = a.idAbonnementCourant ? abonnements.value(*a.idAbonnementCourant) : nullptr;
        noter("TYPE_ABONNEMENT", courant ? courant->type : QString());
        noter("ABONNEMENT_ACTIF",
              QString::number(int(courant && courant->debut <= mJour && courant->fin >= mJour)));
    }
    for (const ClubDonnees::Visite &v : club.visites) {
        noter("JOUR_VISITE", QString::number(v.date.dayOfWeek()));
        noter("HEURE_DEPART", v.depart.isValid() ? QStringLiteral("présent") : QString());
    }

    // The enumerations of the fields file, read from it.
    for (const char *nom : {"SEXE", "TYPE_ABONNEMENT", "ACTIVITE_PRINCIPALE", "NIVEAU"}) {
        // The expected values come from the loaded file, not from this test, so the file and the
        // generator cannot drift apart unnoticed.
        const FieldDescriptor *champ = mChamps.getLesDescripteursChamps().value(QLatin1String(nom));
        QVERIFY2(champ && !champ->valeursEnum().isEmpty(), nom);
        for (const QString &valeur : champ->valeursEnum())
            QVERIFY2(vues.value(QLatin1String(nom)).contains(valeur),
                     qPrintable(QStringLiteral("%1 = %2").arg(QLatin1String(nom), valeur)));
    }
    // dateInscription.month() runs from 1 to 12, and dayOfWeek() from 1 (Monday) to 7. Every value
    // must occur at least once among 2000 members and their visits.
    for (int i = 1; i <= 12; ++i)
        QVERIFY2(vues.value("MOIS_INSCRIPTION").contains(QString::number(i)),
                 qPrintable(QString::number(i)));
    for (int i = 1; i <= 7; ++i)
        QVERIFY2(vues.value("JOUR_VISITE").contains(QString::number(i)),
                 qPrintable(QString::number(i)));
    // Exactly {0, 1}: both values appear, and nothing else does.
    for (const char *booleen : {"CERTIFICAT_MEDICAL", "HANDICAP", "ABONNEMENT_ACTIF"})
        QCOMPARE(vues.value(QLatin1String(booleen)), (QSet<QString> {"0", "1"}));
    // Missing values, where a real club has them.
    for (const char *nullable :
         {"SEXE", "ACTIVITE_PRINCIPALE", "NIVEAU", "TYPE_ABONNEMENT", "ADRESSE", "TELEPHONE",
          "COURRIEL", "NUMERO_LICENCE", "DATE_NAISSANCE", "HEURE_DEPART"}) {
        // The field must have both a missing value and at least one real one. A field that is
        // always null would pass the first check and fail the second.
        QVERIFY2(vues.value(QLatin1String(nullable)).contains(sNull), nullable);
        QVERIFY2(vues.value(QLatin1String(nullable)).size() > 1, nullable);
    }
}

// The boundaries a search on today's club meets, whatever the day.
void TestClub::limitesDuJour()
{
    // Besides the usual day, the list includes a leap day, the day after a February, and a first
    // of January, where the previous day falls in another year and another month.
    for (const QDate &jour : {mJour, QDate(2028, 2, 29), QDate(2027, 3, 1), QDate(2027, 1, 1)}) {
        const QString quand = jour.toString(Qt::ISODate);
        const Club club = ClubDonnees::genererEnMemoire(2000, 1905, jour);
        QSet<QDate> naissances;
        QSet<QDate> inscriptions;
        for (const ClubDonnees::Adherent &a : club.adherents) {
            naissances.insert(a.dateNaissance);
            inscriptions.insert(a.dateInscription);
        }
        // Born N years ago today, as a date N years before reads it.
        for (int ans : {6, 12, 18, 30, 65, 90})
            QVERIFY2(naissances.contains(jour.addYears(-ans)),
                     qPrintable(quand + ": " + QString::number(ans)));
        // The registrations must include the day itself, the first of its month and the last day
        // of the previous month. For a first of January, that last day is 31 December of the year
        // before.
        const QDate premierDuMois(jour.year(), jour.month(), 1);
        for (const QDate &date : {jour, premierDuMois, premierDuMois.addDays(-1)})
            QVERIFY2(inscriptions.contains(date), qPrintable(quand + ": " + texte(date)));
        // At least one member born on 29 February must exist, so that the rule in age() is
        // exercised.
        QVERIFY(std::any_of(club.adherents.cbegin(), club.adherents.cend(), [](const auto &a) {
            return a.dateNaissance.month() == 2 && a.dateNaissance.day() == 29;
        }));

        // The subscription starts and ends are stored as day offsets from the day, so "yesterday",
        // "today" and "tomorrow" become -1, 0 and 1 for any day tested.
        QSet<qint64> fins;
        QSet<qint64> debuts;
        for (const ClubDonnees::Abonnement &ab : club.abonnements) {
            fins.insert(jour.daysTo(ab.fin));
            debuts.insert(jour.daysTo(ab.debut));
        }
        for (qint64 jours : {-1, 0, 1}) {
            QVERIFY2(fins.contains(jours), qPrintable(quand));
            QVERIFY2(debuts.contains(jours), qPrintable(quand));
        }
        // The subscriptions that run go on for days, months, a year.
        QVERIFY2(std::count_if(fins.cbegin(), fins.cend(), [](qint64 jours) { return jours > 1; })
                     > 100,
                 qPrintable(quand));

        // Only the day's visits count here. Those with no departure are members still inside when
        // the search runs.
        QSet<QTime> arriveesDuJour;
        int sansDepart = 0;
        for (const ClubDonnees::Visite &v : club.visites) {
            if (v.date == jour) {
                arriveesDuJour.insert(v.arrivee);
                sansDepart += v.depart.isValid() ? 0 : 1;
            }
        }
        QVERIFY2(arriveesDuJour.size() > 10, qPrintable(quand));
        QVERIFY(sansDepart > 0);
        // Arrivals at exactly 06:00, 09:59:59 and 10:00 cover the opening time and both sides of a
        // ten o'clock boundary.
        for (const QTime &heure : {QTime(6, 0), QTime(9, 59, 59), QTime(10, 0)})
            QVERIFY2(arriveesDuJour.contains(heure), qPrintable(quand + ": " + texte(heure)));
    }
}

// Opens @p base, or skips the test when the engine is not there: PostgreSQL
// runs only within the fixture that starts a server.
#define OUVRIR(base)                                                                               \
    do {                                                                                           \
        if (!(base).probleme().isEmpty()) {                                                        \
            if (QueryToSql::Dialecte(moteur) == QueryToSql::PostgreSQL)                            \
                QSKIP(qPrintable((base).probleme()));                                              \
            QFAIL(qPrintable((base).probleme()));                                                  \
        }                                                                                          \
    } while (false)

void TestClub::insertion_data()
{
    QTest::addColumn<int>("moteur");
    QTest::addColumn<bool>("enUneFois");
    // Each engine runs both paths: remplir() in one call, or creerSchema() followed by inserer().
    // Both must leave the same rows.
    QTest::newRow("SQLite, creerSchema puis inserer") << int(QueryToSql::SQLite) << false;
    QTest::newRow("SQLite, remplir") << int(QueryToSql::SQLite) << true;
    QTest::newRow("PostgreSQL, creerSchema puis inserer") << int(QueryToSql::PostgreSQL) << false;
    QTest::newRow("PostgreSQL, remplir") << int(QueryToSql::PostgreSQL) << true;
}

void TestClub::insertion()
{
    QFETCH(int, moteur);
    QFETCH(bool, enUneFois);
    const Club club = ClubDonnees::genererEnMemoire(300, 11, mJour);
    Base memoire {QueryToSql::Dialecte(moteur)};
    // OUVRIR reads the local variable moteur, so every test that uses it must fetch moteur first.
    OUVRIR(memoire);
    QSqlDatabase base = memoire.base();
    // The dialect is detected from the connection's driver and must match the engine this base was
    // opened with.
    QVERIFY(ClubDonnees::dialecte(base) == QueryToSql::Dialecte(moteur));
    const bool sqlite = moteur == QueryToSql::SQLite;
    // SQLite checks references only when asked: every one is, a member's
    // current subscription being its own among them.
    if (sqlite)
        QVERIFY(QSqlQuery(base).exec(QStringLiteral("PRAGMA foreign_keys = ON")));
    // A fresh base must not report a schema, otherwise contientSchema() could not tell an empty
    // base from a filled one.
    QVERIFY(!ClubDonnees::contientSchema(base));
    QString erreur;
    if (enUneFois) {
        QVERIFY2(ClubDonnees::remplir(base, club, &erreur), qPrintable(erreur));
    } else {
        QVERIFY2(ClubDonnees::creerSchema(base, &erreur), qPrintable(erreur));
        QVERIFY(ClubDonnees::contientSchema(base));
        QVERIFY2(ClubDonnees::inserer(base, club, &erreur), qPrintable(erreur));
    }
    QVERIFY(ClubDonnees::contientSchema(base));
    QVERIFY(erreur.isEmpty());

    // SELECT * depends on the column order matching the order of the lignes* functions. ORDER BY
    // on the key matches the vectors' identifier order.
    QCOMPARE(lignesDeLaBase(base, QStringLiteral("SELECT * FROM ADHERENT ORDER BY ID_ADHERENT")),
             lignesAdherents(club));
    QCOMPARE(
        lignesDeLaBase(base, QStringLiteral("SELECT * FROM ABONNEMENT ORDER BY ID_ABONNEMENT")),
        lignesAbonnements(club));
    QCOMPARE(lignesDeLaBase(base, QStringLiteral("SELECT * FROM VISITE ORDER BY ID_VISITE")),
             lignesVisites(club));

    // The columns have the types the fields' SQL relies on.
    if (sqlite) {
        // Dates and times as ISO texts, amounts as numbers, missing values NULL.
        QCOMPARE(lignesDeLaBase(base,
                                QStringLiteral("SELECT DISTINCT typeof(DATE_NAISSANCE) FROM "
                                               "ADHERENT ORDER BY 1")),
                 (QStringList {"null", "text"}));
        QCOMPARE(lignesDeLaBase(base,
                                QStringLiteral("SELECT DISTINCT typeof(MONTANT), "
                                               "typeof(DATE_FIN) FROM ABONNEMENT")),
                 (QStringList {"real|text"}));
        QCOMPARE(lignesDeLaBase(base,
                                QStringLiteral("SELECT DISTINCT typeof(HEURE_DEPART) FROM "
                                               "VISITE ORDER BY 1")),
                 (QStringList {"null", "text"}));
        QCOMPARE(lignesDeLaBase(base, QStringLiteral("PRAGMA foreign_key_check")), QStringList());
    } else {
        // current_schema() limits the listing to this base's own schema, since other tests create
        // their own schemas in the same cluster at the same time.
        QCOMPARE(
            lignesDeLaBase(base,
                           QStringLiteral("SELECT table_name, column_name, data_type FROM "
                                          "information_schema.columns WHERE table_schema = "
                                          "current_schema() AND (column_name LIKE 'date%' OR "
                                          "column_name LIKE 'heure%' OR column_name = 'montant') "
                                          "ORDER BY 1, 2")),
            (QStringList {"abonnement|date_debut|date", "abonnement|date_fin|date",
                          "abonnement|montant|numeric", "adherent|date_inscription|date",
                          "adherent|date_naissance|date", "visite|date_visite|date",
                          "visite|heure_arrivee|time without time zone",
                          "visite|heure_depart|time without time zone"}));
    }
}

// A failed insertion leaves nothing behind: the second copy of a club
// collides on its keys, and none of its rows stays.
void TestClub::insertionToutOuRien_data()
{
    lignesParMoteur();
}

void TestClub::insertionToutOuRien()
{
    QFETCH(int, moteur);
    const Club club = ClubDonnees::genererEnMemoire(80, 12, mJour);
    // The second club reuses identifiers 1 to 80 of the first, so its insertion has to hit a key
    // collision.
    const Club autre = ClubDonnees::genererEnMemoire(90, 13, mJour);
    Base memoire {QueryToSql::Dialecte(moteur)};
    OUVRIR(memoire);
    QSqlDatabase base = memoire.base();
    QString erreur;
    QVERIFY2(ClubDonnees::remplir(base, club, &erreur), qPrintable(erreur));
    // The counts are read before the failed insertion so they can be compared exactly afterwards.
    // VISITE is not fixed in advance, but it must not change.
    const qint64 adherents = compter(base, QStringLiteral("ADHERENT"));
    const qint64 visites = compter(base, QStringLiteral("VISITE"));
    QCOMPARE(adherents, qint64(80));

    // The failure must be reported both by the return value and by a non-empty error text.
    QVERIFY(!ClubDonnees::inserer(base, autre, &erreur));
    QVERIFY(!erreur.isEmpty());
    QCOMPARE(compter(base, QStringLiteral("ADHERENT")), adherents);
    QCOMPARE(compter(base, QStringLiteral("VISITE")), visites);
    QCOMPARE(lignesDeLaBase(base, QStringLiteral("SELECT * FROM ADHERENT ORDER BY ID_ADHERENT")),
             lignesAdherents(club));
    // The connection is usable afterwards: no transaction left open.
    QVERIFY(base.transaction());
    QVERIFY(base.rollback());
}

void TestClub::schemaEnDouble_data()
{
    lignesParMoteur();
}

void TestClub::schemaEnDouble()
{
    QFETCH(int, moteur);
    Base memoire {QueryToSql::Dialecte(moteur)};
    OUVRIR(memoire);
    QSqlDatabase base = memoire.base();
    QString erreur;
    QVERIFY2(ClubDonnees::creerSchema(base, &erreur), qPrintable(erreur));
    // The second call must fail, and its error must contain the engine's "already exists" message.
    QVERIFY(!ClubDonnees::creerSchema(base, &erreur));
    QVERIFY2(erreur.contains(QStringLiteral("already exists")), qPrintable(erreur));
    QVERIFY(ClubDonnees::contientSchema(base));
    // The failed call must not have dropped or refilled the tables left by the first call.
    QCOMPARE(compter(base, QStringLiteral("ADHERENT")), qint64(0));
    // A club with nobody is a club.
    QVERIFY(ClubDonnees::inserer(base, ClubDonnees::genererEnMemoire(0, 1, mJour), &erreur));
}

void TestClub::piloteNonPrisEnCharge()
{
    // Both messages must be declared before addDatabase() warns about the unknown driver.
    // Otherwise the warnings would be printed, and an expected message that never comes would fail
    // the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QMIMOSA")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("available drivers")));
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QMIMOSA"),
                                                      QStringLiteral("tst_club_mimosa"));
        // An unknown driver gives no dialect, and creerSchema() must then fail and name the driver
        // in its error.
        QVERIFY(!ClubDonnees::dialecte(base));
        QString erreur;
        QVERIFY(!ClubDonnees::creerSchema(base, &erreur));
        QVERIFY2(erreur.contains(QStringLiteral("QMIMOSA")), qPrintable(erreur));
    }
    // The handle is already out of scope here, so removing the connection triggers no in-use
    // warning.
    QSqlDatabase::removeDatabase(QStringLiteral("tst_club_mimosa"));
}

void TestClub::chaqueChampSExecute_data()
{
    lignesParMoteur();
}

// Each field of the club's fields file, shown and sorted on, runs on the
// schema and finds values: its SQL fits the tables and the portable functions.
void TestClub::chaqueChampSExecute()
{
    QFETCH(int, moteur);
    const QueryToSql::Dialecte dialecte = QueryToSql::Dialecte(moteur);
    Base memoire {dialecte};
    OUVRIR(memoire);
    QSqlDatabase base = memoire.base();
    QString erreur;
    QVERIFY2(ClubDonnees::remplir(base, ClubDonnees::genererEnMemoire(500, 21, mJour), &erreur),
             qPrintable(erreur));

    for (const FieldDescriptor *champ : mChamps.getLesDescripteursChamps()) {
        const QByteArray nom = champ->fieldName().toUtf8();
        // The unique_ptr owns the query and frees it after each field, so every field starts from
        // a fresh query with no leftover criteria.
        std::unique_ptr<QuerySearch> recherche(
            mChamps.instancierQuery(QString(), QString(), QString()));
        // Each query shows exactly one field and sorts on it, so any field whose SQL is wrong in
        // either the select list or the ORDER BY fails here.
        recherche->setRequestedFields({mChamps.activableField(champ->identifiant(), true)});
        recherche->setOrderedField({mChamps.orderedField(champ->identifiant(), true, false)});
        // The query is built on ADHERENT with key ID_ADHERENT, and on mJour so that fields
        // relative to the day get the same day as the generated data.
        QueryToSql sql(dialecte, {QStringLiteral("ADHERENT"), QStringLiteral("ID_ADHERENT")},
                       mJour);
        recherche->accept(sql);
        QVERIFY2(!sql.hasError(), qPrintable(champ->fieldName() + ": " + sql.errorString()));

        QSqlQuery requete(base);
        const auto pourquoi
            = [&]() -> QString { return champ->fieldName() + ": " + requete.lastError().text(); };
        // The preparation statements run first, in order, on the same QSqlQuery and connection as
        // the main query that relies on them.
        for (const QString &preparation : sql.preparations())
            QVERIFY2(requete.exec(preparation), qPrintable(pourquoi()));
        QVERIFY2(requete.prepare(sql.requete()), qPrintable(pourquoi()));
        // The values are bound by position, in the order sql.valeurs() gives them, to match the
        // placeholders in sql.requete().
        for (const QVariant &valeur : sql.valeurs())
            requete.addBindValue(valeur);
        QVERIFY2(requete.exec(), qPrintable(pourquoi()));
        int lignes = 0;
        QSet<QString> valeurs;
        while (requete.next()) {
            ++lignes;
            // Only the first column is read: the one requested field.
            valeurs.insert(requete.value(0).isNull() ? sNull : requete.value(0).toString());
        }
        // Every member (those with several visits once a visit's value), and
        // more than one value among them.
        QVERIFY2(lignes >= 500, nom.constData());
        // NULL is removed before counting, so a field that only ever yields nulls or a single
        // value fails.
        valeurs.remove(sNull);
        QVERIFY2(valeurs.size() > 1, nom.constData());
    }
}

QTEST_GUILESS_MAIN(TestClub)
#include "tst_club.moc"
