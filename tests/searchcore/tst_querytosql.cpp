/*
 * Checks that QueryToSql turns search criteria into SQL that picks the right members, by running
 * what it writes on an in-memory SQLite database of twelve members with their visits and
 * subscriptions. Builders in the anonymous namespace make leaf criteria and groups, and recherche
 * wraps a root into a QuerySearch from the shared GestionnaireChampsRecherches. executer visits
 * the search with a fresh writer, runs its preparations, then runs its main and count statements
 * with the same bound values. Data-driven tests store one Fabrique per row, so each criterion is
 * built from the field map only when its row runs, after initTestCase has loaded the fields and
 * filled the tables. Other tests compare headers, grouped rows, refusal messages and bound values,
 * and check the PostgreSQL statements as text only.
 */
#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytosql.h>

#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

#include <functional>
#include <limits>
#include <memory>

// The writer's statements run on SQLite over a dozen members of the club,
// each chosen for an edge: missing values, days on the bounds of relative
// dates, names that differ by case or accent only, values holding SQL
// wildcards, quotes and a statement of their own.

namespace {

using Fabrique = std::function<CritereRecherche *(const MapFieldDescriptor &)>;
using C = CritereRange;
using U = CritereDateTime;

// Every writer gets this fixed day, so relative dates are counted from it rather than from the
// clock; the seeded dates sit around it, e.g. member 3, registered on 2026-12-13, is the only
// "today" match.
const QDate Aujourdhui(2026, 12, 13); // a Sunday
// The table and key the writer filters and returns; with nothing displayed the key is the lone
// column, headed ID_ADHERENT, which membres reads as column 0.
const QueryToSql::Sujet Sujet {QStringLiteral("ADHERENT"), QStringLiteral("ID_ADHERENT")};
// The keys of all twelve seeded members in ascending order, expected when a criterion filters no
// one out.
const QList<int> Tous = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Looks a field up by name and aborts the whole run with qFatal when it is absent, so a misspelt
// name in a data row stops at once instead of handing a null descriptor to a criterion.
const FieldDescriptor *ch(const MapFieldDescriptor &c, const char *nom)
{
    const FieldDescriptor *f = c.value(QString::fromUtf8(nom));
    if (!f)
        qFatal("no field %s in the club's fields file", nom);
    return f;
}

// Sets the inversion and gives back the same pointer, so each builder below can end with one call.
CritereRecherche *inverser(CritereRecherche *critere, bool inverse)
{
    critere->setInversion(inverse);
    return critere;
}

// regle is one of CritereChaine's rules such as EstEgal, EstSimilaire, CommencePar, FiniPar,
// Contient or EstDefini; the EstDefini rows pass an empty text. The pointer is handed on to a
// group or a search; nothing here deletes it.
CritereRecherche *chaine(const FieldDescriptor *f, int regle, const QString &texte,
                         bool inverse = false)
{
    auto *c = new CritereChaine(f);
    c->setCheckRule(regle);
    c->setExpression(texte);
    return inverser(c, inverse);
}

// etat true asks for yes, false for no; a missing value matches neither, and only an inversion
// brings it back, as the boolean rows show.
CritereRecherche *booleen(const FieldDescriptor *f, bool etat, bool inverse = false)
{
    auto *c = new CritereBooleen(f);
    c->setState(etat);
    return inverser(c, inverse);
}

/// The criterion the field's type calls for: days and months get their own kind.
CritereRecherche *enumeration(const FieldDescriptor *f, const QStringList &valeurs,
                              bool inverse = false)
{
    // Uses the criterion the descriptor creates for itself and stops the run if it is not an
    // enumeration; values are the labels a user sees, such as "Femme" or "Samedi", and the empty
    // label stands for a missing value.
    auto *c = dynamic_cast<CritereEnum *>(f->critereRecherche());
    if (!c)
        qFatal("not an enumeration field");
    c->setActivatedValues(valeurs);
    return inverser(c, inverse);
}

// g and vg form the lower side (Superieur, SuperieurOuEgal, Egal, EstDefini or AucuneBorne), d and
// vd the upper side; the values are QVariant so rows can pass doubles, text and 64-bit extremes.
CritereRecherche *entier(const FieldDescriptor *f, int g, const QVariant &vg, int d,
                         const QVariant &vd, bool inverse = false)
{
    auto *c = new CritereEntier(f);
    c->setOperateurG(g, vg);
    c->setOperateurD(d, vd);
    return inverser(c, inverse);
}

// A set of accepted values instead of bounds; duplicates are allowed, and an empty list matches
// every member, unlike an enumeration with no label.
CritereRecherche *liste(const FieldDescriptor *f, const QList<int> &valeurs, bool inverse = false)
{
    auto *c = new CritereEntier(f);
    c->setValues(valeurs);
    return inverser(c, inverse);
}

CritereRecherche *date(const FieldDescriptor *f, int g, const QVariant &vg, int ug, int d,
                       const QVariant &vd, int ud, bool inverse = false)
{
    // Each side has its own unit: with Jours, Semaines, Mois, Trimestres or Annees the value is an
    // offset from Aujourdhui, e.g. -1 with U::Mois gives 2026-11-13; with Date or DateHeure it is
    // an absolute day.
    auto *c = new CritereDate(f);
    c->setOperateurG(g, vg, ug);
    c->setOperateurD(d, vd, ud);
    return inverser(c, inverse);
}

/// One side only, as the date editor writes "before", "after" or "equal".
CritereRecherche *jour(const FieldDescriptor *f, int regle, const QVariant &v, int unite,
                       bool inverse = false)
{
    // Lower-bound operators go on the left side and every other rule on the right, the unused side
    // getting AucuneBorne; e.g. C::Egal, -1, U::Jours becomes a right side "equal to yesterday".
    const bool gauche = regle == C::Superieur || regle == C::SuperieurOuEgal;
    return gauche ? date(f, regle, v, unite, C::AucuneBorne, QVariant(), U::AucuneUnite, inverse)
                  : date(f, C::AucuneBorne, QVariant(), U::AucuneUnite, regle, v, unite, inverse);
}

CritereRecherche *heure(const FieldDescriptor *f, int g, const QVariant &vg, int d,
                        const QVariant &vd, bool inverse = false)
{
    auto *c = new CritereTime(f);
    // Any real operator gets U::Heure, while AucuneBorne and EstDefini get AucuneUnite, so callers
    // pass bare QTime values; rows that need another unit build a CritereTime by hand.
    c->setOperateurG(g, vg, g == C::AucuneBorne || g == C::EstDefini ? U::AucuneUnite : U::Heure);
    c->setOperateurD(d, vd, d == C::AucuneBorne || d == C::EstDefini ? U::AucuneUnite : U::Heure);
    return inverser(c, inverse);
}

// et is CritereOperateur::Et for AND or Ou for OR; children are appended in the order given, and
// an empty list makes a group whose effect the "groupe vide" rows pin down.
CritereOperateur *groupe(bool et, bool inverse, const QList<CritereRecherche *> &enfants)
{
    auto *g = new CritereOperateur;
    g->setOperateur(et);
    g->setInversion(inverse);
    for (CritereRecherche *enfant : enfants)
        g->appendCritere(enfant);
    return g;
}

/// A search on @p critere alone (a leaf goes into an AND root), nothing displayed.
std::unique_ptr<QuerySearch> recherche(const GestionnaireChampsRecherches &g,
                                       CritereRecherche *critere)
{
    // The name is fixed and the two other strings stay empty; displayed and sorted fields are set
    // afterwards by the tests that need them.
    std::unique_ptr<QuerySearch> r(
        g.instancierQuery(QStringLiteral("essai"), QString(), QString()));
    // A group serves as the root as it is, and any leaf is wrapped in a one-child AND. A null
    // criterion stays null, and such a search picks all twelve members (compteUnMembreUneFois).
    auto *racine = dynamic_cast<CritereOperateur *>(critere);
    if (!racine && critere)
        racine = groupe(CritereOperateur::Et, false, {critere});
    r->setSearch(racine);
    return r;
}

/// The "?" of @p sql outside its quoted texts and names.
qsizetype marques(const QString &sql)
{
    // Counts "?" outside quotes: a quote opens on ' or " and closes on the next identical
    // character, so 'O''Brien' closes and reopens with nothing counted in between; e.g. "NOM = '?'
    // AND AGE >= ?" gives 1.
    qsizetype n = 0;
    // Null while outside a quoted text, otherwise the quote character that will close it.
    QChar guillemet;
    for (const QChar c : sql) {
        if (!guillemet.isNull()) {
            if (c == guillemet)
                guillemet = QChar();
        } else if (c == u'\'' || c == u'"') {
            guillemet = c;
        } else if (c == u'?') {
            ++n;
        }
    }
    return n;
}

// Keys as one line for failure messages, e.g. {1, 4, 9} gives "1 4 9".
QString enTexte(const QList<int> &ids)
{
    QStringList t;
    for (const int id : ids)
        t.append(QString::number(id));
    return t.join(QLatin1Char(' '));
}

/// @p texte with the no-break spaces of French typography: inside « », before ":".
QString insecables(QString texte)
{
    return texte.replace(QStringLiteral("« "), QStringLiteral("«\u00A0"))
        .replace(QStringLiteral(" »"), QStringLiteral("\u00A0»"))
        .replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
}

QString texte(const QList<QVariantList> &lignes)
{
    QStringList t;
    for (const QVariantList &ligne : lignes) {
        QStringList cellules;
        for (const QVariant &v : ligne)
            cellules.append(v.isNull() ? QStringLiteral("NULL") : v.toString());
        t.append(cellules.join(QLatin1Char('|')));
    }
    return t.join(QLatin1Char('\n'));
}

} // namespace

// Lets QTest data columns hold Fabrique, the std::function type that QFETCH reads back in each
// data-driven test.
Q_DECLARE_METATYPE(Fabrique)

class TstQueryToSql : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before any test: loads the club's fields, adds the fields meant to be refused, and
    // creates and fills the tables every test reads.
    void initTestCase();
    // Closes and removes the named connection after the last test.
    void cleanupTestCase();

    void criteres_data();
    void criteres();
    void valeursHostiles_data();
    void valeursHostiles();
    void champsAffichesEtTri_data();
    void champsAffichesEtTri();
    void regroupement();
    void compteUnMembreUneFois();
    void memeConnexionDeuxFois();
    void refus_data();
    void refus();
    void erreurOublieeALaRechercheSuivante();
    void critereVisiteSeul();
    void groupesImbriques();
    void grandeRecherche();
    void valeursSelonLeMoteur();
    void postgreSQL();

private:
    // lignes holds the main statement's rows in order; compte is the count statement's single
    // value, left at -1 until it is read.
    struct Resultat
    {
        QList<QVariantList> lignes;
        qlonglong compte = -1;
    };

    // Visits r with a new SQLite writer, runs what it writes and fills resultat; false, with a
    // warning, on a refusal or any failed statement.
    bool executer(const QuerySearch &r, Resultat &resultat);
    // The keys of the picked members, read from column 0, provided the count agrees with the
    // number of rows.
    bool membres(const QuerySearch &r, QList<int> &ids);
    // The number of rows in table, or -1 when the count fails.
    qlonglong lignes(const QString &table);

    // Holds the club's fields and the extra ones added in initTestCase; every test builds its
    // searches and criteria from it.
    std::unique_ptr<GestionnaireChampsRecherches> mGestionnaire;
    // The in-memory connection shared by all tests; the one test that inserts a visit deletes it
    // again before checking its result.
    QSqlDatabase mBase;
    // The connection name, needed again to remove the connection.
    QString mConnexion;
};

void TstQueryToSql::initTestCase()
{
    // loadFields must succeed or the test case stops, since every row looks its fields up in this
    // manager.
    mGestionnaire = std::make_unique<GestionnaireChampsRecherches>();
    QVERIFY2(mGestionnaire->loadFields(QStringLiteral(SAMPLE_FIELDS_FILE)),
             qPrintable(mGestionnaire->errorString()));

    // Fields the writer must refuse, next to the club's.
    const auto ajouter = [this](const char *nom, const QString &construction, const QString &where,
                                const QStringList &tables, const QString &filtrage) {
        // A fresh uuid per field; the presentation is the bare name, so refusal messages quote it,
        // as in « SANS_SQL ».
        FieldDescriptor f;
        f.setUuid(QUuid::createUuid());
        f.setFieldName(QString::fromUtf8(nom));
        f.setPresentation(QString::fromUtf8(nom));
        f.setConstruction(construction);
        f.setWhere(where);
        f.setTablesLiees(tables);
        f.setTypeFiltrage(filtrage);
        QVERIFY(mGestionnaire->ajouterChamp(f));
    };
    const QStringList adherent = {QStringLiteral("ADHERENT")};
    const QStringList visite = {QStringLiteral("ADHERENT"), QStringLiteral("VISITE")};
    // A construction of blanks only, refused as a field without SQL.
    ajouter("SANS_SQL", QStringLiteral("  "), QString(), adherent,
            QStringLiteral("FILTRAGE_CHAINE"));
    // A "?" in the construction would be taken for a bound value, and refus expects it to be
    // refused.
    ajouter("MARQUE", QStringLiteral("COALESCE(ADHERENT.NOM, ?)"), QString(), adherent,
            QStringLiteral("FILTRAGE_CHAINE"));
    // An opening quote that is never closed.
    ajouter("CHAINE_OUVERTE", QStringLiteral("ADHERENT.NOM || 'x"), QString(), adherent,
            QStringLiteral("FILTRAGE_CHAINE"));
    // MOIS given two arguments where it takes one.
    ajouter("MOIS_DEUX", QStringLiteral("MOIS(ADHERENT.DATE_INSCRIPTION, CURRENT_DATE)"), QString(),
            adherent, QStringLiteral("FILTRAGE_ENUM(Month)"));
    // MOIS with its parenthesis left open.
    ajouter("MOIS_OUVERT", QStringLiteral("MOIS(ADHERENT.DATE_INSCRIPTION"), QString(), adherent,
            QStringLiteral("FILTRAGE_ENUM(Month)"));
    // Joins VISITE with an extra condition on the arrival time; displayed next to HEURE_ARRIVEE it
    // joins that table two ways, which refus expects to be refused.
    ajouter("VISITE_AUTREMENT", QStringLiteral("VISITE.DATE_VISITE"),
            QStringLiteral(
                "VISITE.ID_ADHERENT = ADHERENT.ID_ADHERENT AND VISITE.HEURE_ARRIVEE > '12:00:00'"),
            visite, QStringLiteral("FILTRAGE_DATE"));
    // Fills TMP_NB_VISITES, the temporary table behind NB_VISITES, with another statement;
    // displaying both would fill one temporary table two ways, which refus expects to be refused.
    FieldDescriptor recentes;
    recentes.setUuid(QUuid::createUuid());
    recentes.setFieldName(QStringLiteral("VISITES_RECENTES"));
    recentes.setPresentation(QStringLiteral("VISITES_RECENTES"));
    recentes.setConstruction(QStringLiteral("TMP_NB_VISITES.NB_VISITES"));
    recentes.setWhere(QStringLiteral("TMP_NB_VISITES.ID_ADHERENT = ADHERENT.ID_ADHERENT"));
    recentes.setTablesLiees({QStringLiteral("ADHERENT"), QStringLiteral("TMP_NB_VISITES")});
    recentes.setTypeFiltrage(QStringLiteral("FILTRAGE_ENTIER"));
    recentes.setNomTableTemp(QStringLiteral("TMP_NB_VISITES"));
    recentes.setSelectPourCreation(QStringLiteral("SELECT ID_ADHERENT, COUNT(*) AS NB_VISITES FROM "
                                                  "VISITE WHERE DATE_VISITE >= CURRENT_DATE"));
    QVERIFY(mGestionnaire->ajouterChamp(recentes));
    // Comments and a quoted "?" are harmless.
    ajouter("COMMENTE", QStringLiteral("ADHERENT.NOM -- le nom ?\n/* tel quel ? */"), QString(),
            adherent, QStringLiteral("FILTRAGE_CHAINE"));
    // A "?" and current_date inside quotes are plain text in the statement; the row "« ? » et
    // current_date entre apostrophes" expects this field to still find member 8.
    ajouter(
        "CITE",
        QStringLiteral("CASE WHEN ADHERENT.NOM = '?' THEN 'current_date' ELSE ADHERENT.NOM END"),
        QString(), adherent, QStringLiteral("FILTRAGE_CHAINE"));

    // A named connection leaves Qt's default connection alone; the ":memory:" database lives only
    // while it is open.
    mConnexion = QStringLiteral("tst_querytosql");
    mBase = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), mConnexion);
    mBase.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY2(mBase.open(), qPrintable(mBase.lastError().text()));

    // Dates and times are stored as ISO text and booleans as integers, matching the text values
    // the SQLite writer binds for dates and times in valeursSelonLeMoteur.
    QSqlQuery q(mBase);
    const QStringList schema = {
        QStringLiteral(
            "CREATE TABLE ADHERENT (ID_ADHERENT INTEGER PRIMARY KEY, NOM TEXT, PRENOM TEXT, "
            "ADRESSE TEXT, CODE_POSTAL TEXT, VILLE TEXT, TELEPHONE TEXT, COURRIEL TEXT, "
            "SEXE TEXT, DATE_NAISSANCE TEXT, DATE_INSCRIPTION TEXT, NUMERO_LICENCE TEXT, "
            "ACTIVITE_PRINCIPALE TEXT, NIVEAU TEXT, CERTIFICAT_MEDICAL INTEGER, "
            "HANDICAP INTEGER, ID_ABONNEMENT_COURANT INTEGER)"),
        QStringLiteral("CREATE TABLE VISITE (ID_VISITE INTEGER PRIMARY KEY, ID_ADHERENT INTEGER, "
                       "DATE_VISITE TEXT, HEURE_ARRIVEE TEXT, HEURE_DEPART TEXT)"),
        QStringLiteral(
            "CREATE TABLE ABONNEMENT (ID_ABONNEMENT INTEGER PRIMARY KEY, ID_ADHERENT INTEGER, "
            "TYPE_ABONNEMENT TEXT, DATE_DEBUT TEXT, DATE_FIN TEXT, SEANCES_RESTANTES INTEGER, "
            "MONTANT REAL)")};
    // Each statement must succeed; a failure stops the test case with SQLite's message.
    for (const QString &s : schema)
        QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));

    // A null QVariant, bound as SQL NULL.
    const QVariant n; // NULL
    // Literals are read as UTF-8 so accented names reach the database intact.
    const auto u = [](const char *t) { return QVariant(QString::fromUtf8(t)); };
    // ID, NOM, PRENOM, ADRESSE, CODE_POSTAL, VILLE, TELEPHONE, COURRIEL, SEXE, DATE_NAISSANCE,
    // DATE_INSCRIPTION, NUMERO_LICENCE, ACTIVITE_PRINCIPALE, NIVEAU, CERTIFICAT_MEDICAL, HANDICAP,
    // ID_ABONNEMENT_COURANT. Ages and days relative to Sunday 2026-12-13.
    const QList<QVariantList> adherents
        = {// 18 today; registered long ago; a weekend visitor.
           {1, u("Dupont"), u("Jean"), u("3 rue Haute"), u("01000"), u("Bourg"), u("0102030405"),
            u("jean@exemple.fr"), u("H"), u("2008-12-13"), u("2020-01-15"), u("L-001"),
            u("Musculation"), u("Débutant"), 1, 0, 101},
           // 18 tomorrow; capitals only.
           {2, u("DUPONT"), u("Marie"), u("12 AVENUE FOCH"), u("75016"), u("Paris"), n, n, u("F"),
            u("2008-12-14"), u("2021-03-01"), n, u("Natation"), n, 0, 0, 102},
           // An accent; registered today; an empty licence number.
           {3, u("Dupônt"), u("Éloïse"), u("1 place de l'Église"), u("69001"), u("Lyon"),
            u("0472000000"), u("eloise@exemple.fr"), u("F"), u("1990-02-28"), u("2026-12-13"),
            u(""), u("Yoga"), u("Confirmé"), 1, 1, n},
           // Small letters; no birth date; registered a month ago.
           {4, u("dupont"), u("Jean-Marc"), n, n, n, u("0600000000"), n, u("H"), n, u("2026-11-13"),
            u("L-004"), u("Tennis"), u("Compétition"), 0, 0, 103},
           // SQL wildcards; born on 29 February; registered a quarter ago.
           {5, u("Cent%_pour\\cent"), u("Zoé"), u("50% de remise_"), u("13001"), u("Marseille"), n,
            u("zoe@exemple.fr"), u("F"), u("2000-02-29"), u("2026-09-13"), u("A%B"), u("Danse"),
            u("Intermédiaire"), 1, 0, n},
           // A quote; registered a year ago; a subscription that starts today.
           {6, u("O'Brien"), u("Seán"), u("10 Downing St"), u("99999"), u("Dublin"), n, n, u("H"),
            u("1956-12-13"), u("2025-12-13"), u("A_B"), u("Escalade"), u("Débutant"), 1, 0, 105},
           // A statement; registered a week ago.
           {7, u("'; DROP TABLE ADHERENT; --"), u("Robert"), n, n, n, n, n, u("H"), u("1980-06-15"),
            u("2026-12-06"), u("A\\B"), u("Arts martiaux"), n, 0, 0, 106},
           // Nothing but a name.
           {8, u("Martin"), n, n, n, n, n, n, n, n, n, n, n, n, n, n, n},
           // One letter away from Dupont; registered yesterday.
           {9, u("Dupond"), u("Paul"), n, n, n, n, n, u("H"), u("2010-01-01"), u("2026-12-12"),
            u("AxB"), u("Cardio-training"), u("Débutant"), 1, 0, n},
           // Registered in a week; a session card that ends today.
           {10, u("Lefèvre"), u("Élise"), n, n, n, n, n, u("F"), u("1975-12-31"), u("2026-12-20"),
            u("L-010"), u("Natation"), u("Confirmé"), 1, 0, 107},
           // An empty name; registered tomorrow.
           {11, u(""), u("Anonyme"), n, n, n, n, n, u("F"), u("1999-03-01"), u("2026-12-14"), n,
            u("Yoga"), u("Débutant"), 0, 1, n},
           // Born today; registered ten years ago.
           {12, u("LEFEVRE"), u("elise"), n, n, n, n, n, u("H"), u("2026-12-13"), u("2016-12-13"),
            u("a%b"), u("Tennis"), u("Intermédiaire"), 0, 0, n}};
    // ID_VISITE, ID_ADHERENT, DATE_VISITE, HEURE_ARRIVEE, HEURE_DEPART
    const QList<QVariantList> visites
        = {{1, 1, u("2026-12-12"), u("08:30:00"), u("10:00:00")}, // Saturday
           {2, 1, u("2026-12-07"), u("18:00:00"), u("19:30:00")}, // Monday
           {3, 2, u("2026-12-08"), u("07:00:00"), u("08:00:00")}, // Tuesday
           {4, 2, u("2026-11-29"), u("09:30:00"), n}, // Sunday
           {5, 3, u("2026-12-13"), u("09:30:01"), u("11:00:00")}, // Sunday
           {6, 4, u("2026-12-09"), u("06:59:59"), u("08:00:00")}, // Wednesday
           {7, 6, u("2026-10-01"), u("12:00:00"), n}, // Thursday
           {8, 9, u("2026-12-11"), u("20:00:00"), u("21:00:00")}, // Friday
           {9, 10, u("2025-12-13"), u("10:00:00"), u("11:00:00")}, // Saturday
           {10, 12, u("2026-12-01"), u("08:00:00"), u("09:00:00")}}; // Tuesday
    // ID_ABONNEMENT, ID_ADHERENT, TYPE_ABONNEMENT, DATE_DEBUT, DATE_FIN, SEANCES_RESTANTES, MONTANT
    const QList<QVariantList> abonnements
        = {{101, 1, u("Mensuel"), u("2026-12-01"), u("2026-12-31"), n, 35.5},
           {102, 2, u("Annuel"), u("2025-01-01"), u("2025-12-31"), n, 300.0},
           {103, 4, u("Séance"), u("2026-06-01"), u("2027-06-01"), 5, 50.0},
           {104, 4, u("Séance"), u("2025-01-01"), u("2025-12-31"), 3, 40.0}, // expired
           {105, 6, u("Trimestriel"), u("2026-12-13"), u("2027-03-12"), n, 99.99},
           {106, 7, u(""), u("2026-01-01"), u("2026-12-12"), n, 0.0}, // ended yesterday
           {107, 10, u("Séance"), u("2026-01-01"), u("2026-12-13"), 2, 20.0}, // ends today
           {108, 10, u("Séance"), u("2026-12-01"), u("2027-12-01"), 0, 20.0}}; // no session left
    // Builds one "?" per cell, e.g. "INSERT INTO VISITE VALUES (?,?,?,?,?)" for a visit, and binds
    // the cells in order, so each row must list its columns in the table's order; q is prepared
    // anew for every row.
    const auto remplir = [&q](const QString &table, const QList<QVariantList> &lignes) {
        for (const QVariantList &ligne : lignes) {
            const QString marques
                = QStringList(ligne.size(), QStringLiteral("?")).join(QLatin1Char(','));
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marques)));
            for (const QVariant &v : ligne)
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    };
    remplir(QStringLiteral("ADHERENT"), adherents);
    remplir(QStringLiteral("VISITE"), visites);
    remplir(QStringLiteral("ABONNEMENT"), abonnements);
}

void TstQueryToSql::cleanupTestCase()
{
    // mBase is emptied before removeDatabase, since Qt warns that the connection is still in use
    // while any QSqlDatabase refers to it.
    mBase.close();
    mBase = QSqlDatabase();
    QSqlDatabase::removeDatabase(mConnexion);
}

qlonglong TstQueryToSql::lignes(const QString &table)
{
    QSqlQuery q(mBase);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

/// Runs @p r as a host does, and its count; false, with the reason, when anything fails.
bool TstQueryToSql::executer(const QuerySearch &r, Resultat &resultat)
{
    // A new writer per run, so nothing from an earlier search carries into these statements.
    QueryToSql sql(QueryToSql::SQLite, Sujet, Aujourdhui);
    // accept walks the whole search and leaves the statements, values, preparations and any error
    // in the writer.
    r.accept(sql);
    if (sql.hasError()) {
        qWarning().noquote() << "refused:" << sql.errorString();
        return false;
    }
    const QVariantList valeurs = sql.valeurs();
    // The same value list is bound to both statements, so each must hold exactly as many "?" as
    // there are values, or values would land in the wrong places.
    if (marques(sql.requete()) != valeurs.size()
        || marques(sql.requeteCompte()) != valeurs.size()) {
        qWarning().noquote() << "placeholders and values differ:" << valeurs.size()
                             << sql.requete();
        return false;
    }
    QSqlQuery q(mBase);
    // Preparations run first on the same connection, since the statements read what they create,
    // e.g. the temporary table behind NB_VISITES.
    const QStringList preparations = sql.preparations();
    for (const QString &p : preparations) {
        if (!q.exec(p)) {
            qWarning().noquote() << q.lastError().text() << p;
            return false;
        }
    }
    // Cleared first, so a Resultat reused across runs keeps no old rows.
    resultat = Resultat();
    // Prepares one statement on q and binds every value by position; preparing q again drops the
    // main statement's result, which is why its rows are read before the count runs.
    const auto lancer = [&](const QString &requete) {
        if (!q.prepare(requete)) {
            qWarning().noquote() << q.lastError().text() << requete;
            return false;
        }
        for (const QVariant &v : valeurs)
            q.addBindValue(v);
        if (!q.exec()) {
            qWarning().noquote() << q.lastError().text() << requete;
            return false;
        }
        return true;
    };
    if (!lancer(sql.requete()))
        return false;
    // Keeps every column of every row, so callers can compare whole rows with the headers.
    while (q.next()) {
        QVariantList ligne;
        for (int i = 0; i < q.record().count(); ++i)
            ligne.append(q.value(i));
        resultat.lignes.append(ligne);
    }
    // The count statement must give one row; its first column is the number of members picked,
    // whatever the main statement's row count.
    if (!lancer(sql.requeteCompte()) || !q.next())
        return false;
    resultat.compte = q.value(0).toLongLong();
    return true;
}

/// The members @p r picks, by key; a search without displayed fields answers them in order.
bool TstQueryToSql::membres(const QuerySearch &r, QList<int> &ids)
{
    Resultat resultat;
    if (!executer(r, resultat))
        return false;
    ids.clear();
    // Column 0 is the key when nothing is displayed, which is how criteres and valeursHostiles
    // call this.
    for (const QVariantList &ligne : std::as_const(resultat.lignes))
        ids.append(ligne.value(0).toInt());
    // One row per member is expected here, so a join that repeats a member shows up as a count
    // that disagrees with the rows.
    if (resultat.compte != ids.size()) {
        qWarning() << "the count says" << resultat.compte << "for" << ids;
        return false;
    }
    return true;
}

// Wraps an expression over the field map c into a Fabrique; the lambda captures nothing, so the
// expression may use only c, the helpers above and constants such as I, and [[maybe_unused]]
// covers expressions that ignore c.
#define F(expression)                                                                              \
    Fabrique([]([[maybe_unused]] const MapFieldDescriptor &c) -> CritereRecherche * {              \
        return expression;                                                                         \
    })

void TstQueryToSql::criteres_data()
{
    // Each row gives a builder and the keys it must pick, ascending, since these searches return
    // members by key.
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<QList<int>>("attendus");

    const bool I = true; // inverted
    using S = CritereChaine;
    const bool et = CritereOperateur::Et;
    const bool ou = CritereOperateur::Ou;

    // Text. Missing values (NULL) and the empty text are "not defined"; an
    // inverted criterion keeps the members whose value is missing.
    QTest::newRow("texte défini") << F(chaine(ch(c, "NUMERO_LICENCE"), S::EstDefini, QString()))
                                  << QList<int> {1, 4, 5, 6, 7, 9, 10, 12};
    // Member 3's empty licence counts as not defined along with the NULLs of 2, 8 and 11.
    QTest::newRow("texte défini, inversé")
        << F(chaine(ch(c, "NUMERO_LICENCE"), S::EstDefini, QString(), I))
        << QList<int> {2, 3, 8, 11};
    // Only member 1: DUPONT, Dupônt and dupont differ by case or accent.
    QTest::newRow("texte égal: casse et accents comptent")
        << F(chaine(ch(c, "NOM"), S::EstEgal, "Dupont")) << QList<int> {1};
    // Only member 1 has this number; members holding other numbers and members without a phone are
    // all kept by the inversion.
    QTest::newRow("texte égal, inversé: les valeurs manquantes sont gardées")
        << F(chaine(ch(c, "TELEPHONE"), S::EstEgal, "0102030405", I))
        << QList<int> {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Equal to the empty text is the same as not defined: the four members of the inverted
    // "défini" row.
    QTest::newRow("texte vide") << F(chaine(ch(c, "NUMERO_LICENCE"), S::EstEgal, QString()))
                                << QList<int> {2, 3, 8, 11};
    QTest::newRow("texte vide, inversé")
        << F(chaine(ch(c, "NUMERO_LICENCE"), S::EstEgal, QString(), I))
        << QList<int> {1, 4, 5, 6, 7, 9, 10, 12};
    // Dupont, DUPONT, Dupônt and dupont match; Dupond, one letter off, does not.
    QTest::newRow("similaire: sans casse ni accents")
        << F(chaine(ch(c, "NOM"), S::EstSimilaire, "dupont")) << QList<int> {1, 2, 3, 4};
    QTest::newRow("similaire, inversé") << F(chaine(ch(c, "NOM"), S::EstSimilaire, "DUPONT", I))
                                        << QList<int> {5, 6, 7, 8, 9, 10, 11, 12};
    // Lefèvre and LEFEVRE both match an accented capital expression.
    QTest::newRow("similaire: accent dans l'expression")
        << F(chaine(ch(c, "NOM"), S::EstSimilaire, "LEFÈVRE")) << QList<int> {10, 12};
    QTest::newRow("similaire: capitales accentuées")
        << F(chaine(ch(c, "PRENOM"), S::EstSimilaire, "ÉLISE")) << QList<int> {10, 12};
    // "elis" picks neither Élise nor elise: similar compares the whole text, not a part.
    QTest::newRow("similaire: texte entier")
        << F(chaine(ch(c, "PRENOM"), S::EstSimilaire, "elis")) << QList<int> {};
    // Only member 11, whose name is the empty text.
    QTest::newRow("similaire à un texte vide")
        << F(chaine(ch(c, "NOM"), S::EstSimilaire, QString())) << QList<int> {11};
    QTest::newRow("commence par") << F(chaine(ch(c, "NOM"), S::CommencePar, "Dup"))
                                  << QList<int> {1, 3, 9};
    QTest::newRow("commence par, inversé") << F(chaine(ch(c, "NOM"), S::CommencePar, "Dup", I))
                                           << QList<int> {2, 4, 5, 6, 7, 8, 10, 11, 12};
    // An empty prefix keeps each defined first name; member 8, with none, is left out.
    QTest::newRow("commence par un texte vide: tout texte défini")
        << F(chaine(ch(c, "PRENOM"), S::CommencePar, QString()))
        << QList<int> {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
    // Dupont and dupont; DUPONT fails on case, Dupônt on its accent.
    QTest::newRow("se termine par")
        << F(chaine(ch(c, "NOM"), S::FiniPar, "ont")) << QList<int> {1, 4};
    QTest::newRow("se termine par, inversé") << F(chaine(ch(c, "NOM"), S::FiniPar, "ont", I))
                                             << QList<int> {2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
    QTest::newRow("se termine par, accent")
        << F(chaine(ch(c, "NOM"), S::FiniPar, "ônt")) << QList<int> {3};
    // A suffix longer than any name matches nothing.
    QTest::newRow("se termine par plus long que la valeur")
        << F(chaine(ch(c, "NOM"), S::FiniPar, "xDupont")) << QList<int> {};
    // A suffix equal to the whole name, Dupond, still matches.
    QTest::newRow("se termine par la valeur entière")
        << F(chaine(ch(c, "NOM"), S::FiniPar, "Dupond")) << QList<int> {9};
    // Every name is defined, member 11's empty one included, so an empty suffix keeps all twelve.
    QTest::newRow("se termine par un texte vide")
        << F(chaine(ch(c, "NOM"), S::FiniPar, QString())) << Tous;
    // Dupont, dupont and Dupond contain "upon"; DUPONT and Dupônt do not.
    QTest::newRow("contient") << F(chaine(ch(c, "NOM"), S::Contient, "upon"))
                              << QList<int> {1, 4, 9};
    // Members 1, 3 and 5, whose email holds "exemple", are dropped; members without an email stay.
    QTest::newRow("contient, inversé: valeurs manquantes gardées")
        << F(chaine(ch(c, "COURRIEL"), S::Contient, "exemple", I))
        << QList<int> {2, 4, 6, 7, 8, 9, 10, 11, 12};
    // The field's SQL ends with a line comment and a block comment, yet the statement still runs
    // and finds Martin.
    QTest::newRow("champ avec commentaires")
        << F(chaine(ch(c, "COMMENTE"), S::EstEgal, "Martin")) << QList<int> {8};
    QTest::newRow("« ? » et current_date entre apostrophes")
        << F(chaine(ch(c, "CITE"), S::EstEgal, "Martin")) << QList<int> {8};

    // Enumerations: the empty value is a missing value (or an empty text).
    QTest::newRow("énumération") << F(enumeration(ch(c, "SEXE"), {"Femme"}))
                                 << QList<int> {2, 3, 5, 10, 11};
    // The five women are out; member 8, whose sex is missing, is kept with the men.
    QTest::newRow("énumération, inversée")
        << F(enumeration(ch(c, "SEXE"), {"Femme"}, I)) << QList<int> {1, 4, 6, 7, 8, 9, 12};
    // Excluding both labels leaves only member 8, whose value is missing.
    QTest::newRow("énumération, deux valeurs, inversée")
        << F(enumeration(ch(c, "SEXE"), {"Homme", "Femme"}, I)) << QList<int> {8};
    // The empty label picks the missing value: member 8 only.
    QTest::newRow("énumération vide") << F(enumeration(ch(c, "SEXE"), {""})) << QList<int> {8};
    // With no label ticked nothing matches; the next row shows its inversion keeps everyone.
    QTest::newRow("énumération sans valeur") << F(enumeration(ch(c, "SEXE"), {})) << QList<int> {};
    QTest::newRow("énumération sans valeur, inversée")
        << F(enumeration(ch(c, "SEXE"), {}, I)) << Tous;
    // Members 4 and 10; member 10 has two session cards yet appears once.
    QTest::newRow("énumération d'une table liée")
        << F(enumeration(ch(c, "TYPE_ABONNEMENT"), {"Séance"})) << QList<int> {4, 10};
    QTest::newRow("énumération d'une table liée, inversée")
        << F(enumeration(ch(c, "TYPE_ABONNEMENT"), {"Séance"}, I))
        << QList<int> {1, 2, 3, 5, 6, 7, 8, 9, 11, 12};
    // Member 7's type is the empty text and 3, 5, 8, 9, 11 and 12 have no current subscription
    // key; both count as the empty label, next to member 1's Mensuel.
    QTest::newRow("énumération: une valeur ou vide")
        << F(enumeration(ch(c, "TYPE_ABONNEMENT"), {"Mensuel", ""}))
        << QList<int> {1, 3, 5, 7, 8, 9, 11, 12};
    QTest::newRow("énumération: une valeur ou vide, inversée")
        << F(enumeration(ch(c, "TYPE_ABONNEMENT"), {"Mensuel", ""}, I)) << QList<int> {2, 4, 6, 10};
    // A label ticked twice works as once: the four Débutant members.
    QTest::newRow("énumération nommée, valeurs répétées")
        << F(enumeration(ch(c, "NIVEAU"), {"Débutant", "Débutant"})) << QList<int> {1, 6, 9, 11};
    // A label the fields file does not list matches nothing and is not an error.
    QTest::newRow("énumération: valeur inconnue du fichier")
        << F(enumeration(ch(c, "ACTIVITE_PRINCIPALE"), {"Plongée"})) << QList<int> {};
    // Saturday visits of member 1 (2026-12-12) and member 10 (2025-12-13), Sunday visits of
    // members 2 and 3.
    QTest::newRow("jours") << F(enumeration(ch(c, "JOUR_VISITE"), {"Samedi", "Dimanche"}))
                           << QList<int> {1, 2, 3, 10};
    // Members without a visit on either day, those with no visit at all (5, 7, 8, 11) included.
    QTest::newRow("jours, inversés: ni le samedi ni le dimanche")
        << F(enumeration(ch(c, "JOUR_VISITE"), {"Samedi", "Dimanche"}, I))
        << QList<int> {4, 5, 6, 7, 8, 9, 11, 12};
    // Member 2 came on Tuesday 2026-12-08, member 12 on Tuesday 2026-12-01.
    QTest::newRow("jours: mardi") << F(enumeration(ch(c, "JOUR_VISITE"), {"Mardi"}))
                                  << QList<int> {2, 12};
    // The empty label picks the members without any visit.
    QTest::newRow("jours: vide, sans visite")
        << F(enumeration(ch(c, "JOUR_VISITE"), {""})) << QList<int> {5, 7, 8, 11};
    // An unknown day name matches nothing.
    QTest::newRow("jours: nom inconnu")
        << F(enumeration(ch(c, "JOUR_VISITE"), {"Jourdi"})) << QList<int> {};
    // Registrations in January 2020 (member 1) and March 2021 (member 2).
    QTest::newRow("mois") << F(enumeration(ch(c, "MOIS_INSCRIPTION"), {"Janvier", "Mars"}))
                          << QList<int> {1, 2};
    // Members 10 and 11, registered after today but still in December, count too.
    QTest::newRow("mois: décembre") << F(enumeration(ch(c, "MOIS_INSCRIPTION"), {"Décembre"}))
                                    << QList<int> {3, 6, 7, 9, 10, 11, 12};
    // Member 8, with no registration date, is kept by the inversion.
    QTest::newRow("mois: décembre, inversé")
        << F(enumeration(ch(c, "MOIS_INSCRIPTION"), {"Décembre"}, I)) << QList<int> {1, 2, 4, 5, 8};

    // Booleans: a missing value is neither yes nor no.
    QTest::newRow("booléen oui") << F(booleen(ch(c, "CERTIFICAT_MEDICAL"), true))
                                 << QList<int> {1, 3, 5, 6, 9, 10};
    // Member 8's missing certificate answers neither yes nor no.
    QTest::newRow("booléen non") << F(booleen(ch(c, "CERTIFICAT_MEDICAL"), false))
                                 << QList<int> {2, 4, 7, 11, 12};
    // Inverting yes keeps the noes and member 8.
    QTest::newRow("booléen oui, inversé")
        << F(booleen(ch(c, "CERTIFICAT_MEDICAL"), true, I)) << QList<int> {2, 4, 7, 8, 11, 12};
    QTest::newRow("booléen non, inversé")
        << F(booleen(ch(c, "CERTIFICAT_MEDICAL"), false, I)) << QList<int> {1, 3, 5, 6, 8, 9, 10};
    // Active on 2026-12-13: member 6's subscription starts that day and counts, while member 7's
    // ended the day before and does not.
    QTest::newRow("booléen calculé: abonnement actif")
        << F(booleen(ch(c, "ABONNEMENT_ACTIF"), true)) << QList<int> {1, 4, 6, 10};
    // This computed yes-or-no has no missing value: member 8 falls among the inactive here, unlike
    // with the certificate.
    QTest::newRow("booléen calculé: abonnement inactif")
        << F(booleen(ch(c, "ABONNEMENT_ACTIF"), false)) << QList<int> {2, 3, 5, 7, 8, 9, 11, 12};

    // Integers. Ages: 18 (1), 17 (2), 36 (3), 26 (5), 70 (6), 46 (7), 16 (9), 50 (10), 27 (11), 0
    // (12).
    QTest::newRow("âge ≥ 18") << F(
        entier(ch(c, "AGE"), C::SuperieurOuEgal, 18, C::AucuneBorne, QVariant()))
                              << QList<int> {1, 3, 5, 6, 7, 10, 11};
    // Members 4 and 8 have no birth date, hence no age; the inversion keeps them with 2 (17,
    // turning 18 tomorrow), 9 and 12, while member 1, 18 today, stays out.
    QTest::newRow("âge ≥ 18, inversé")
        << F(entier(ch(c, "AGE"), C::SuperieurOuEgal, 18, C::AucuneBorne, QVariant(), I))
        << QList<int> {2, 4, 8, 9, 12};
    // Strictly above 18 drops member 1.
    QTest::newRow("âge > 18") << F(
        entier(ch(c, "AGE"), C::Superieur, 18, C::AucuneBorne, QVariant()))
                              << QList<int> {3, 5, 6, 7, 10, 11};
    // Both sides equal to 18: member 1 only.
    QTest::newRow("âge = 18, des deux côtés")
        << F(entier(ch(c, "AGE"), C::Egal, 18, C::Egal, 18)) << QList<int> {1};
    // Ages 16 and 0; member 2, at 17, comes in with the next row's ≤.
    QTest::newRow("âge < 17") << F(
        entier(ch(c, "AGE"), C::AucuneBorne, QVariant(), C::Inferieur, 17))
                              << QList<int> {9, 12};
    QTest::newRow("âge ≤ 17") << F(
        entier(ch(c, "AGE"), C::AucuneBorne, QVariant(), C::InferieurOuEgal, 17))
                              << QList<int> {2, 9, 12};
    QTest::newRow("âge entre 17 et 18")
        << F(entier(ch(c, "AGE"), C::SuperieurOuEgal, 17, C::InferieurOuEgal, 18))
        << QList<int> {1, 2};
    // Ages 18, 17 and 26; member 9 at 16 and member 11 at 27 sit on the bounds and are out.
    QTest::newRow("âge strictement entre 16 et 27")
        << F(entier(ch(c, "AGE"), C::Superieur, 16, C::Inferieur, 27)) << QList<int> {1, 2, 5};
    // Everyone outside [18, 27), plus the two members without an age.
    QTest::newRow("âge ≥ 18 et < 27, inversé")
        << F(entier(ch(c, "AGE"), C::SuperieurOuEgal, 18, C::Inferieur, 27, I))
        << QList<int> {2, 3, 4, 6, 7, 8, 9, 10, 11, 12};
    // EstDefini on both sides keeps every member with a birth date.
    QTest::newRow("âge défini") << F(
        entier(ch(c, "AGE"), C::EstDefini, QVariant(), C::EstDefini, QVariant()))
                                << QList<int> {1, 2, 3, 5, 6, 7, 9, 10, 11, 12};
    QTest::newRow("âge défini, inversé")
        << F(entier(ch(c, "AGE"), C::EstDefini, QVariant(), C::EstDefini, QVariant(), I))
        << QList<int> {4, 8};
    // EstDefini on the left adds nothing to the bound on the right: ages 17, 16 and 0.
    QTest::newRow("âge défini et < 18")
        << F(entier(ch(c, "AGE"), C::EstDefini, QVariant(), C::Inferieur, 18))
        << QList<int> {2, 9, 12};
    // The inversion of "defined and below 18" keeps 4 and 8.
    QTest::newRow("âge défini et < 18, inversé")
        << F(entier(ch(c, "AGE"), C::EstDefini, QVariant(), C::Inferieur, 18, I))
        << QList<int> {1, 3, 4, 5, 6, 7, 8, 10, 11};
    // 18 is given twice, and 0 picks member 12, born today.
    QTest::newRow("âge: liste") << F(liste(ch(c, "AGE"), {18, 0, 70, 18})) << QList<int> {1, 6, 12};
    QTest::newRow("âge: liste, inversée")
        << F(liste(ch(c, "AGE"), {18, 0, 70}, I)) << QList<int> {2, 3, 4, 5, 7, 8, 9, 10, 11};
    // An empty list filters no one out, members 4 and 8 without an age included; inverted it keeps
    // no one.
    QTest::newRow("âge: liste vide") << F(liste(ch(c, "AGE"), {})) << Tous;
    QTest::newRow("âge: liste vide, inversée") << F(liste(ch(c, "AGE"), {}, I)) << QList<int> {};
    // An operator without a value matches nothing, and inverted keeps everyone.
    QTest::newRow("borne sans valeur")
        << F(entier(ch(c, "AGE"), C::AucuneBorne, QVariant(), C::Egal, QVariant()))
        << QList<int> {};
    QTest::newRow("borne sans valeur, inversée")
        << F(entier(ch(c, "AGE"), C::AucuneBorne, QVariant(), C::Egal, QVariant(), I)) << Tous;
    // The smallest 64-bit integer as a lower bound keeps every defined age.
    QTest::newRow("plus petit entier de 64 bits")
        << F(entier(ch(c, "AGE"), C::SuperieurOuEgal, std::numeric_limits<qlonglong>::min(),
                    C::AucuneBorne, QVariant()))
        << QList<int> {1, 2, 3, 5, 6, 7, 9, 10, 11, 12};
    // The largest unsigned 64-bit value does not fit a signed 64-bit integer, yet as an upper
    // bound it still keeps every defined age.
    QTest::newRow("au-delà des entiers de 64 bits")
        << F(entier(ch(c, "AGE"), C::AucuneBorne, QVariant(), C::Inferieur,
                    std::numeric_limits<qulonglong>::max()))
        << QList<int> {1, 2, 3, 5, 6, 7, 9, 10, 11, 12};
    // 17.5 is not rounded down to 17: the result equals that of ≥ 18.
    QTest::newRow("borne décimale")
        << F(entier(ch(c, "AGE"), C::Superieur, 17.5, C::AucuneBorne, QVariant()))
        << QList<int> {1, 3, 5, 6, 7, 10, 11};
    // Members without a visit count as zero visits: 5, 7, 8 and 11.
    QTest::newRow("nombre de visites nul, sans visite")
        << F(entier(ch(c, "NB_VISITES"), C::AucuneBorne, QVariant(), C::Egal, 0))
        << QList<int> {5, 7, 8, 11};
    // Only 1 and 2 have two visits or more; the inversion keeps the rest, zero-visit members
    // included.
    QTest::newRow("nombre de visites ≥ 2, inversé")
        << F(entier(ch(c, "NB_VISITES"), C::SuperieurOuEgal, 2, C::AucuneBorne, QVariant(), I))
        << QList<int> {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Members 4 and 10 have sessions left; no other member has any.
    QTest::newRow("séances restantes ≥ 1")
        << F(entier(ch(c, "SEANCES_RESTANTES"), C::SuperieurOuEgal, 1, C::AucuneBorne, QVariant()))
        << QList<int> {4, 10};
    // Amounts 35.5 (member 1), 50.0 on the bound (member 4), 0.0 (member 7) and 20.0 (member 10).
    QTest::newRow("montant ≤ 50 (avec centimes)") << F(
        entier(ch(c, "MONTANT_COTISATION"), C::AucuneBorne, QVariant(), C::InferieurOuEgal, 50))
                                                  << QList<int> {1, 4, 7, 10};
    // 35.5 is above 35, so the cents matter for member 1; 300, 50 and 99.99 complete the set.
    QTest::newRow("montant > 35") << F(
        entier(ch(c, "MONTANT_COTISATION"), C::Superieur, 35, C::AucuneBorne, QVariant()))
                                  << QList<int> {1, 2, 4, 6};
    // Members without an amount are kept by the inversion, next to 300 (member 2) and 99.99
    // (member 6).
    QTest::newRow("montant ≤ 50, inversé") << F(
        entier(ch(c, "MONTANT_COTISATION"), C::AucuneBorne, QVariant(), C::InferieurOuEgal, 50, I))
                                           << QList<int> {2, 3, 5, 6, 8, 9, 11, 12};

    // Dates. Registered: 2020-01-15 (1), 2021-03-01 (2), today (3), -1 month (4), -1 quarter (5),
    // -1 year (6), -1 week (7), none (8), -1 day (9), +1 week (10), +1 day (11), -10 years (12).
    static constexpr const char *inscription = "DATE_INSCRIPTION";
    // Member 3 registered on 2026-12-13.
    QTest::newRow("date: aujourd'hui")
        << F(jour(ch(c, inscription), C::Egal, 0, U::Jours)) << QList<int> {3};
    // An offset of zero months is today as well.
    QTest::newRow("date: aujourd'hui, en mois")
        << F(jour(ch(c, inscription), C::Egal, 0, U::Mois)) << QList<int> {3};
    // 2026-12-12: member 9.
    QTest::newRow("date: hier") << F(jour(ch(c, inscription), C::Egal, -1, U::Jours))
                                << QList<int> {9};
    QTest::newRow("date: demain") << F(jour(ch(c, inscription), C::Egal, 1, U::Jours))
                                  << QList<int> {11};
    // Seven days back, 2026-12-06: member 7.
    QTest::newRow("date: moins une semaine")
        << F(jour(ch(c, inscription), C::Egal, -1, U::Semaines)) << QList<int> {7};
    QTest::newRow("date: plus une semaine")
        << F(jour(ch(c, inscription), C::Egal, 1, U::Semaines)) << QList<int> {10};
    // One month back from 2026-12-13 is 2026-11-13: member 4.
    QTest::newRow("date: moins un mois")
        << F(jour(ch(c, inscription), C::Egal, -1, U::Mois)) << QList<int> {4};
    // A quarter back is 2026-09-13: member 5.
    QTest::newRow("date: moins un trimestre")
        << F(jour(ch(c, inscription), C::Egal, -1, U::Trimestres)) << QList<int> {5};
    // A year back is 2025-12-13: member 6.
    QTest::newRow("date: moins un an")
        << F(jour(ch(c, inscription), C::Egal, -1, U::Annees)) << QList<int> {6};
    // Ten years back is 2016-12-13: member 12.
    QTest::newRow("date: moins dix ans")
        << F(jour(ch(c, inscription), C::Egal, -10, U::Annees)) << QList<int> {12};
    // Before 2026-11-13: member 4, registered on that day, is out; the next row takes it in.
    QTest::newRow("date: avant moins un mois")
        << F(jour(ch(c, inscription), C::Inferieur, -1, U::Mois)) << QList<int> {1, 2, 5, 6, 12};
    QTest::newRow("date: au plus tard moins un mois")
        << F(jour(ch(c, inscription), C::InferieurOuEgal, -1, U::Mois))
        << QList<int> {1, 2, 4, 5, 6, 12};
    // The inversion keeps member 8, who has no registration date.
    QTest::newRow("date: avant moins un mois, inversé")
        << F(jour(ch(c, inscription), C::Inferieur, -1, U::Mois, I))
        << QList<int> {3, 4, 7, 8, 9, 10, 11};
    // Strictly after today: 2026-12-14 and 2026-12-20.
    QTest::newRow("date: après aujourd'hui")
        << F(jour(ch(c, inscription), C::Superieur, 0, U::Jours)) << QList<int> {10, 11};
    // Zero years is today too: today or later gives 3, 10 and 11.
    QTest::newRow("date: au plus tôt aujourd'hui")
        << F(jour(ch(c, inscription), C::SuperieurOuEgal, 0, U::Annees)) << QList<int> {3, 10, 11};
    // Each side has its own unit: from 2026-12-06 to 2026-12-13 inclusive gives members 7, 9 and
    // 3.
    QTest::newRow("date: entre moins une semaine et aujourd'hui") << F(date(
        ch(c, inscription), C::SuperieurOuEgal, -1, U::Semaines, C::InferieurOuEgal, 0, U::Jours))
                                                                  << QList<int> {3, 7, 9};
    // Strictly between 2026-12-06 and 2026-12-20: members 7 and 10, on the bounds, are out.
    QTest::newRow("date: strictement entre moins et plus une semaine")
        << F(date(ch(c, inscription), C::Superieur, -7, U::Jours, C::Inferieur, 1, U::Semaines))
        << QList<int> {3, 9, 11};
    // The inversion keeps the members on the bounds and member 8.
    QTest::newRow("date: strictement entre, inversé")
        << F(date(ch(c, inscription), C::Superieur, -7, U::Jours, C::Inferieur, 1, U::Semaines, I))
        << QList<int> {1, 2, 4, 5, 6, 7, 8, 10, 12};
    // An absolute day with U::Date: 2021-03-01, member 2.
    QTest::newRow("date absolue") << F(
        jour(ch(c, inscription), C::Egal, QDate(2021, 3, 1), U::Date))
                                  << QList<int> {2};
    QTest::newRow("date absolue, au plus tard")
        << F(jour(ch(c, inscription), C::InferieurOuEgal, QDate(2021, 3, 1), U::Date))
        << QList<int> {1, 2, 12};
    // A date and time on a date field compares by its day: before 2021-03-01 leaves out member 2,
    // registered that day.
    QTest::newRow("date et heure: compte par son jour") << F(jour(
        ch(c, inscription), C::Inferieur, QDateTime(QDate(2021, 3, 1), QTime(8, 30)), U::DateHeure))
                                                        << QList<int> {1, 12};
    // With unit 9 a QDate is still read as an absolute day, while an integer with the same unit is
    // refused (see refus).
    QTest::newRow("date d'unité inconnue, lue par son type")
        << F(jour(ch(c, inscription), C::Egal, QDate(2021, 3, 1), 9)) << QList<int> {2};
    // Inverted "defined on both sides" keeps only member 8.
    QTest::newRow("date non définie")
        << F(date(ch(c, inscription), C::EstDefini, QVariant(), U::AucuneUnite, C::EstDefini,
                  QVariant(), U::AucuneUnite, I))
        << QList<int> {8};
    // Defined and before 2025-12-13: members 1, 2 and 12; member 6, on that day, is out.
    QTest::newRow("date définie et avant moins un an") << F(date(
        ch(c, inscription), C::EstDefini, QVariant(), U::AucuneUnite, C::Inferieur, -1, U::Annees))
                                                       << QList<int> {1, 2, 12};
    // A bound without a value matches nothing; inverted it keeps everyone.
    QTest::newRow("date sans valeur")
        << F(jour(ch(c, inscription), C::Egal, QVariant(), U::Date)) << QList<int> {};
    QTest::newRow("date sans valeur, inversée")
        << F(jour(ch(c, inscription), C::Egal, QVariant(), U::Date, I)) << Tous;
    // An offset of 100 000 years either way still yields every registered member.
    QTest::newRow("date: au plus tôt il y a 100 000 ans")
        << F(jour(ch(c, inscription), C::SuperieurOuEgal, -100000, U::Annees))
        << QList<int> {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
    QTest::newRow("date: avant dans 100 000 ans")
        << F(jour(ch(c, inscription), C::Inferieur, 100000, U::Annees))
        << QList<int> {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12};
    // A day past year 9999 matches nothing.
    QTest::newRow("date: après l'an 9999")
        << F(jour(ch(c, inscription), C::Superieur, QDate(10000, 1, 1), U::Date)) << QList<int> {};
    // Last visit on or after 2026-12-06: member 12's last was 2026-12-01 and member 6's in
    // October.
    QTest::newRow("date: dernière visite depuis une semaine")
        << F(jour(ch(c, "DATE_DERNIERE_VISITE"), C::SuperieurOuEgal, -1, U::Semaines))
        << QList<int> {1, 2, 3, 4, 9};
    // The inversion keeps the members without a visit.
    QTest::newRow("date: dernière visite depuis une semaine, inversé")
        << F(jour(ch(c, "DATE_DERNIERE_VISITE"), C::SuperieurOuEgal, -1, U::Semaines, I))
        << QList<int> {5, 6, 7, 8, 10, 11, 12};
    // Ended before today: member 2's subscription in 2025 and member 7's yesterday; member 10's
    // card ending today is not yet past.
    QTest::newRow("date: fin d'abonnement passée")
        << F(jour(ch(c, "DATE_FIN_ABONNEMENT"), C::Inferieur, 0, U::Jours)) << QList<int> {2, 7};
    // From today to 2027-01-13: member 1's ends 2026-12-31 and member 10's today.
    QTest::newRow("date: fin d'abonnement dans le mois")
        << F(date(ch(c, "DATE_FIN_ABONNEMENT"), C::SuperieurOuEgal, 0, U::Jours, C::InferieurOuEgal,
                  1, U::Mois))
        << QList<int> {1, 10};
    // 2000-02-29 is a real day; only member 5 was born on it.
    QTest::newRow("date de naissance: le 29 février")
        << F(jour(ch(c, "DATE_NAISSANCE"), C::Egal, QDate(2000, 2, 29), U::Date)) << QList<int> {5};

    // Times of day, on the members' visits: one visit in the range is enough.
    static constexpr const char *arrivee = "HEURE_ARRIVEE";
    // Inclusive bounds: member 2's 07:00 and 09:30 arrivals count, while member 3's 09:30:01 and
    // member 4's 06:59:59 are just outside.
    QTest::newRow("heure entre 7 h et 9 h 30") << F(
        heure(ch(c, arrivee), C::SuperieurOuEgal, QTime(7, 0), C::InferieurOuEgal, QTime(9, 30)))
                                               << QList<int> {1, 2, 12};
    // Members with no visit in the range, those with no visit at all included.
    QTest::newRow("heure entre 7 h et 9 h 30, inversé: aucune visite dans l'intervalle")
        << F(heure(ch(c, arrivee), C::SuperieurOuEgal, QTime(7, 0), C::InferieurOuEgal,
                   QTime(9, 30), I))
        << QList<int> {3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Member 12 arrived at 08:00:00.
    QTest::newRow("heure égale") << F(
        heure(ch(c, arrivee), C::Egal, QTime(8, 0), C::Egal, QTime(8, 0)))
                                 << QList<int> {12};
    // Only member 4's 06:59:59 arrival.
    QTest::newRow("heure avant 7 h")
        << F(heure(ch(c, arrivee), C::AucuneBorne, QVariant(), C::Inferieur, QTime(7, 0)))
        << QList<int> {4};
    // 09:30:01 (member 3) is after 09:30, 09:30:00 (member 2) is not.
    QTest::newRow("heure après 9 h 30")
        << F(heure(ch(c, arrivee), C::Superieur, QTime(9, 30), C::AucuneBorne, QVariant()))
        << QList<int> {1, 3, 6, 9, 10};
    // On or after 09:30 takes member 2 back.
    QTest::newRow("heure au plus tôt 9 h 30")
        << F(heure(ch(c, arrivee), C::SuperieurOuEgal, QTime(9, 30), C::AucuneBorne, QVariant()))
        << QList<int> {1, 2, 3, 6, 9, 10};
    // Milliseconds are kept: 09:30:00.500 leaves member 2's 09:30:00 out again.
    QTest::newRow("heure avec millisecondes") << F(
        heure(ch(c, arrivee), C::SuperieurOuEgal, QTime(9, 30, 0, 500), C::AucuneBorne, QVariant()))
                                              << QList<int> {1, 3, 6, 9, 10};
    // Member 2 has one departure missing and one given, and one is enough; member 6's only visit
    // has none.
    QTest::newRow("heure de départ définie")
        << F(heure(ch(c, "HEURE_DEPART"), C::EstDefini, QVariant(), C::EstDefini, QVariant()))
        << QList<int> {1, 2, 3, 4, 9, 10, 12};
    // Member 6 and the four members without visits.
    QTest::newRow("heure de départ définie, inversé")
        << F(heure(ch(c, "HEURE_DEPART"), C::EstDefini, QVariant(), C::EstDefini, QVariant(), I))
        << QList<int> {5, 6, 7, 8, 11};
    QTest::newRow("heure d'une date et heure") << Fabrique(
        [](const MapFieldDescriptor &c) -> CritereRecherche * {
            // Built by hand to pass a date and time with U::DateHeure; only its time is compared,
            // so before 07:00 picks member 4.
            auto *h = new CritereTime(ch(c, "HEURE_ARRIVEE"));
            h->setOperateurD(C::Inferieur, QDateTime(QDate(2000, 1, 1), QTime(7, 0)), U::DateHeure);
            return h;
        }) << QList<int> {4};

    // Groups: AND, OR, their inversion, and what a missing value does under them.
    const auto femme
        = [](const MapFieldDescriptor &c) { return enumeration(ch(c, "SEXE"), {"Femme"}); };
    // Women are 2, 3, 5, 10, 11; members of age are 1, 3, 5, 6, 7, 10, 11.
    const auto majeur = [](const MapFieldDescriptor &c) {
        return entier(ch(c, "AGE"), C::SuperieurOuEgal, 18, C::AucuneBorne, QVariant());
    };
    // AND: the women of age.
    QTest::newRow("ET") << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
        return groupe(et, false, {femme(c), majeur(c)});
    }) << QList<int> {3, 5, 10, 11};
    // OR: the union of both sets.
    QTest::newRow("OU") << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
        return groupe(ou, false, {femme(c), majeur(c)});
    }) << QList<int> {1, 2, 3, 5, 6, 7, 10, 11};
    // Inverted AND: everyone outside 3, 5, 10 and 11, members with a missing sex or age included.
    QTest::newRow("ET inversé") << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
        return groupe(et, I, {femme(c), majeur(c)});
    }) << QList<int> {1, 2, 4, 6, 7, 8, 9, 12};
    // Inverted OR: members in neither set, 4 and 8 with values missing, 9 and 12 as men under 18.
    QTest::newRow("OU inversé") << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
        return groupe(ou, I, {femme(c), majeur(c)});
    }) << QList<int> {4, 8, 9, 12};
    // Member 1 has the number, and members of age are out; 2 and 9 without a phone, 4 with another
    // number and no age, 8 with neither value, and 12 stay.
    QTest::newRow("OU inversé: valeurs manquantes gardées")
        << F(groupe(ou, I,
                    {chaine(ch(c, "TELEPHONE"), S::EstEgal, "0102030405"),
                     entier(ch(c, "AGE"), C::SuperieurOuEgal, 18, C::AucuneBorne, QVariant())}))
        << QList<int> {2, 4, 8, 9, 12};
    // A one-child inverted OR is a plain negation: men or unknown sex, of age, gives 1, 6 and 7.
    QTest::newRow("groupe d'une condition, inversé")
        << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
               return groupe(et, false, {groupe(ou, I, {femme(c)}), majeur(c)});
           })
        << QList<int> {1, 6, 7};
    // An inverted group around an inverted criterion gives back the certificate holders.
    QTest::newRow("double inversion")
        << F(groupe(et, I, {booleen(ch(c, "CERTIFICAT_MEDICAL"), true, I)}))
        << QList<int> {1, 3, 5, 6, 9, 10};
    // NOT(NOT(woman AND of age) OR named Martin) is the women of age not named Martin: 3, 5, 10
    // and 11.
    QTest::newRow("groupe inversé dans un groupe inversé")
        << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
               return groupe(ou, I,
                             {groupe(et, I, {femme(c), majeur(c)}),
                              chaine(ch(c, "NOM"), S::EstEgal, "Martin")});
           })
        << QList<int> {3, 5, 10, 11};
    // Certificate holders are 1, 3, 5, 6, 9, 10; with two visits or as women of age, 1, 3, 5, 10
    // remain; without any weekend visit, only 5.
    QTest::newRow("imbrication de la prose") << Fabrique([=](const MapFieldDescriptor &c)
                                                             -> CritereRecherche * {
        return groupe(
            et, false,
            {booleen(ch(c, "CERTIFICAT_MEDICAL"), true),
             groupe(ou, false,
                    {entier(ch(c, "NB_VISITES"), C::SuperieurOuEgal, 2, C::AucuneBorne, QVariant()),
                     groupe(et, false, {femme(c), majeur(c)})}),
             groupe(et, I, {enumeration(ch(c, "JOUR_VISITE"), {"Samedi", "Dimanche"})})});
    }) << QList<int> {5};
    // Men with a certificate are 1, 6 and 9; the inverted AND keeps everyone else, and Martin (8)
    // is already among them.
    QTest::newRow("OU d'un ET inversé")
        << F(groupe(ou, false,
                    {chaine(ch(c, "NOM"), S::EstEgal, "Martin"),
                     groupe(et, I,
                            {enumeration(ch(c, "SEXE"), {"Homme"}),
                             booleen(ch(c, "CERTIFICAT_MEDICAL"), true)})}))
        << QList<int> {2, 3, 4, 5, 7, 8, 10, 11, 12};
    // Each condition on its own: member 2 came on a Sunday, and at 7 h on a Tuesday.
    QTest::newRow("deux critères sur la même table liée")
        << F(groupe(et, false,
                    {enumeration(ch(c, "JOUR_VISITE"), {"Dimanche"}),
                     heure(ch(c, "HEURE_ARRIVEE"), C::AucuneBorne, QVariant(), C::InferieurOuEgal,
                           QTime(7, 0))}))
        << QList<int> {2};
    // An empty group is neutral: the AND gives the women alone.
    QTest::newRow("groupe vide dans un ET")
        << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
               return groupe(et, false, {groupe(ou, false, {}), femme(c)});
           })
        << QList<int> {2, 3, 5, 10, 11};
    // An inverted empty group is neutral too: the OR still gives the women alone, not everyone.
    QTest::newRow("groupe vide dans un OU")
        << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
               return groupe(ou, false, {groupe(et, I, {}), femme(c)});
           })
        << QList<int> {2, 3, 5, 10, 11};
    // An inverted empty root filters no one out.
    QTest::newRow("racine vide, inversée") << F(groupe(et, I, {})) << Tous;
    // Empty groups nested three deep, two of them inverted, still filter no one out.
    QTest::newRow("racine de groupes vides")
        << F(groupe(ou, I, {groupe(et, false, {groupe(ou, I, {})})})) << Tous;
    // An enumeration with no label is false rather than neutral: the inverted OR leaves the men
    // and member 8.
    QTest::newRow("critère toujours faux dans un OU inversé")
        << Fabrique([=](const MapFieldDescriptor &c) -> CritereRecherche * {
               return groupe(ou, I, {enumeration(ch(c, "SEXE"), {}), femme(c)});
           })
        << QList<int> {1, 4, 6, 7, 8, 9, 12};
}

void TstQueryToSql::criteres()
{
    QFETCH(Fabrique, fabrique);
    QFETCH(QList<int>, attendus);

    // The builder runs only now, with the fields loaded, and recherche wraps a leaf in an AND
    // root.
    const std::unique_ptr<QuerySearch> r
        = recherche(*mGestionnaire, fabrique(mGestionnaire->getLesDescripteursChamps()));
    QList<int> ids;
    QVERIFY(membres(*r, ids));
    // On failure the message lists the keys actually picked.
    QVERIFY2(ids == attendus, qPrintable(QStringLiteral("picked %1").arg(enTexte(ids))));
}

void TstQueryToSql::valeursHostiles_data()
{
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<QList<int>>("attendus");

    using S = CritereChaine;
    static constexpr const char *licence = "NUMERO_LICENCE";
    // The statement is matched as text: member 7 has it as a name.
    QTest::newRow("une requête, égale")
        << F(chaine(ch(c, "NOM"), S::EstEgal, "'; DROP TABLE ADHERENT; --")) << QList<int> {7};
    // Similar ignores case, so the lower-case statement still finds member 7.
    QTest::newRow("une requête, similaire")
        << F(chaine(ch(c, "NOM"), S::EstSimilaire, "'; drop table adherent; --")) << QList<int> {7};
    QTest::newRow("une requête, début")
        << F(chaine(ch(c, "NOM"), S::CommencePar, "'; DROP")) << QList<int> {7};
    QTest::newRow("une requête, fin")
        << F(chaine(ch(c, "NOM"), S::FiniPar, "; --")) << QList<int> {7};
    // A statement as a label matches nothing, and the checks after the row show ABONNEMENT keeps
    // its 8 rows.
    QTest::newRow("une requête dans une énumération")
        << F(enumeration(ch(c, "TYPE_ABONNEMENT"), {"'); DROP TABLE ABONNEMENT; --"}))
        << QList<int> {};
    QTest::newRow("apostrophe") << F(chaine(ch(c, "NOM"), S::EstEgal, "O'Brien")) << QList<int> {6};
    // O'Brien and the statement both hold an apostrophe.
    QTest::newRow("apostrophe, contenue")
        << F(chaine(ch(c, "NOM"), S::Contient, "'")) << QList<int> {6, 7};
    // "%", "_" and "\" are plain characters under equality: each finds its own member only.
    QTest::newRow("%, égal") << F(chaine(ch(c, licence), S::EstEgal, "A%B")) << QList<int> {5};
    QTest::newRow("_, égal") << F(chaine(ch(c, licence), S::EstEgal, "A_B")) << QList<int> {6};
    QTest::newRow("\\, égal") << F(chaine(ch(c, licence), S::EstEgal, "A\\B")) << QList<int> {7};
    // Contains "%" finds A%B and a%b but not A_B or AxB, so "%" is taken literally.
    QTest::newRow("%, contenu") << F(chaine(ch(c, licence), S::Contient, "%"))
                                << QList<int> {5, 12};
    // Only member 5's name holds "_"; no other name is picked as though "_" matched any character.
    QTest::newRow("_, contenu") << F(chaine(ch(c, "NOM"), S::Contient, "_")) << QList<int> {5};
    QTest::newRow("\\, contenu") << F(chaine(ch(c, "NOM"), S::Contient, "\\")) << QList<int> {5};
    // No name starts with a percent sign.
    QTest::newRow("%, au début") << F(chaine(ch(c, "NOM"), S::CommencePar, "%")) << QList<int> {};
    QTest::newRow("_, au début") << F(chaine(ch(c, licence), S::CommencePar, "A_"))
                                 << QList<int> {6};
    // Case counts: a%b (member 12) ends with "%b", A%B (member 5) does not.
    QTest::newRow("%, à la fin") << F(chaine(ch(c, licence), S::FiniPar, "%b")) << QList<int> {12};
    QTest::newRow("\\, à la fin") << F(chaine(ch(c, licence), S::FiniPar, "\\B")) << QList<int> {7};
    // Similar ignores case but still takes "%" literally: A%B and a%b, not AxB.
    QTest::newRow("%, similaire") << F(chaine(ch(c, licence), S::EstSimilaire, "a%b"))
                                  << QList<int> {5, 12};
    // Only A_B; AxB and A%B would match if "_" stood for any character.
    QTest::newRow("_, similaire") << F(chaine(ch(c, licence), S::EstSimilaire, "a_b"))
                                  << QList<int> {6};
    // "*", "?" and "[" are not patterns for similar either: these rows find nothing.
    QTest::newRow("*, similaire") << F(chaine(ch(c, "NOM"), S::EstSimilaire, "*")) << QList<int> {};
    QTest::newRow("?, similaire") << F(chaine(ch(c, licence), S::EstSimilaire, "A?B"))
                                  << QList<int> {};
    QTest::newRow("[, similaire") << F(chaine(ch(c, licence), S::EstSimilaire, "[A]%B"))
                                  << QList<int> {};
    // A "?" value is bound as text, not taken for a placeholder: no name holds one.
    QTest::newRow("?, contenu") << F(chaine(ch(c, "NOM"), S::Contient, "?")) << QList<int> {};
    // Member 5's address holds both wildcard characters.
    QTest::newRow("% et _, contenus")
        << F(chaine(ch(c, "ADRESSE"), S::Contient, "% de remise_")) << QList<int> {5};
}

void TstQueryToSql::valeursHostiles()
{
    QFETCH(Fabrique, fabrique);
    QFETCH(QList<int>, attendus);

    const std::unique_ptr<QuerySearch> r
        = recherche(*mGestionnaire, fabrique(mGestionnaire->getLesDescripteursChamps()));
    QList<int> ids;
    QVERIFY(membres(*r, ids));
    QVERIFY2(ids == attendus, qPrintable(QStringLiteral("picked %1").arg(enTexte(ids))));
    // After each row the three tables still hold their 12, 10 and 8 rows.
    QCOMPARE(lignes(QStringLiteral("ADHERENT")), 12);
    QCOMPARE(lignes(QStringLiteral("VISITE")), 10);
    QCOMPARE(lignes(QStringLiteral("ABONNEMENT")), 8);
}

void TstQueryToSql::champsAffichesEtTri_data()
{
    QTest::addColumn<QStringList>("affiches"); // checked displayed fields, in order
    QTest::addColumn<QStringList>("tris"); // checked sort fields, "-" before a descending one
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<QStringList>("entetes");
    QTest::addColumn<QString>("lignes");

    // No criterion: every member is listed.
    const Fabrique aucun = [](const MapFieldDescriptor &) -> CritereRecherche * { return nullptr; };
    // Text sorts by bytes, not by language: the empty name first, capitals before small letters,
    // accented letters after unaccented ones.
    QTest::newRow("tri du texte, octet par octet")
        << QStringList {"NOM"} << QStringList {"NOM"} << aucun << QStringList {"Nom"}
        << "\n'; DROP TABLE ADHERENT; "
           "--\nCent%_pour\\cent\nDUPONT\nDupond\nDupont\nDupônt\nLEFEVRE\nLefèvre\n"
           "Martin\nO'Brien\ndupont";
    // Descending birth dates with the two missing ones last; member 8's first name is missing too.
    QTest::newRow("tri décroissant, valeurs manquantes à la fin")
        << QStringList {"PRENOM", "DATE_NAISSANCE"} << QStringList {"-DATE_NAISSANCE"} << aucun
        << QStringList {"Prénom", "Date de naissance"}
        << "elise|2026-12-13\nPaul|2010-01-01\nMarie|2008-12-14\nJean|2008-12-13\nZoé|2000-02-29\n"
           "Anonyme|1999-03-01\nÉloïse|1990-02-28\nRobert|1980-06-15\nÉlise|1975-12-31\nSeán|1956-"
           "12-13\n"
           "Jean-Marc|NULL\nNULL|NULL";
    // No sort: rows follow the key, so ages 18, 17 and 0 give members 1, 2 and 12.
    QTest::newRow("sans tri: par clé")
        << QStringList {"SEXE"} << QStringList {} << F(liste(ch(c, "AGE"), {18, 17, 0}))
        << QStringList {"Sexe"} << "Homme\nFemme\nHomme";
    // A displayed visit field gives one row per visit, and NB_VISITES repeats on each; rows with
    // equal names follow the key, then the arrival time.
    QTest::newRow("une ligne par visite affichée")
        << QStringList {"NOM", "HEURE_ARRIVEE", "NB_VISITES"} << QStringList {"NOM"}
        << F(chaine(ch(c, "NOM"), CritereChaine::EstSimilaire, "dupont"))
        << QStringList {"Nom", "Heure d'arrivée", "Visites"}
        << "DUPONT|07:00:00|2\nDUPONT|09:30:00|2\nDupont|08:30:00|2\nDupont|18:00:00|2\nDupônt|09:"
           "30:01|1\n"
           "dupont|06:59:59|1";
    // Sorting descending by a field with several values ranks each member once, by its latest
    // arrival: 18:00, 10:00, 09:30:01, 09:30, 08:00.
    QTest::newRow("tri sur un champ non affiché de plusieurs valeurs")
        << QStringList {"PRENOM"} << QStringList {"-HEURE_ARRIVEE"}
        << F(enumeration(ch(c, "JOUR_VISITE"), {"Samedi", "Dimanche", "Mardi"}))
        << QStringList {"Prénom"} << "Jean\nÉlise\nÉloïse\nMarie\nelise";
    // Levels ascending, then first names descending by bytes: Éloïse before Élise, Seán before
    // Paul.
    QTest::newRow("deux tris")
        << QStringList {"NIVEAU", "PRENOM"} << QStringList {"NIVEAU", "-PRENOM"}
        << F(enumeration(ch(c, "NIVEAU"), {"Débutant", "Confirmé"}))
        << QStringList {"Niveau", "Prénom"}
        << "Confirmé|Éloïse\nConfirmé|Élise\nDébutant|Seán\nDébutant|Paul\nDébutant|Jean\n"
           "Débutant|Anonyme";
    // With nothing displayed the only column is the key; Dupônt, Dupont, Dupond in descending
    // bytes give 3, 1, 9.
    QTest::newRow("rien d'affiché: la clé")
        << QStringList {} << QStringList {"-NOM"}
        << F(chaine(ch(c, "NOM"), CritereChaine::CommencePar, "Dup")) << QStringList {"ID_ADHERENT"}
        << "3\n1\n9";
}

void TstQueryToSql::champsAffichesEtTri()
{
    QFETCH(QStringList, affiches);
    QFETCH(QStringList, tris);
    QFETCH(Fabrique, fabrique);
    QFETCH(QStringList, entetes);
    QFETCH(QString, lignes);

    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    const std::unique_ptr<QuerySearch> r = recherche(*mGestionnaire, fabrique(c));
    // Unchecked entries, even of fields that could not be written, change nothing.
    QList<ActivableField> champs = {ActivableField(c.value("SANS_SQL"), false)};
    for (const QString &nom : affiches)
        champs.append(ActivableField(c.value(nom), true));
    // MARQUE would be refused for its "?" if checked (see refus); unchecked it is ignored.
    champs.append(ActivableField(c.value("MARQUE"), false));
    // An unchecked sort entry on SANS_SQL comes first for the same reason.
    QList<OrderedField> ordre = {OrderedField(c.value("SANS_SQL"), false, true)};
    for (const QString &tri : tris) {
        const bool desc = tri.startsWith(u'-');
        // A leading "-" is cut from the name and turns the sort descending; the last argument is
        // true for ascending.
        ordre.append(OrderedField(c.value(desc ? tri.mid(1) : tri), true, !desc));
    }
    r->setRequestedFields(champs);
    r->setOrderedField(ordre);

    // A writer of its own, only to read the headers; executer makes another to run the search.
    QueryToSql sql(QueryToSql::SQLite, Sujet, Aujourdhui);
    r->accept(sql);
    QCOMPARE(sql.entetes(), entetes);
    Resultat resultat;
    QVERIFY(executer(*r, resultat));
    QCOMPARE(texte(resultat.lignes), lignes);
    // Each row has one cell per header.
    for (const QVariantList &ligne : std::as_const(resultat.lignes))
        QCOMPARE(ligne.size(), entetes.size());
}

void TstQueryToSql::regroupement()
{
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    // Builds a grouped search; its sort fields are descending, the last argument being false.
    const auto grouper
        = [&](const QStringList &affiches, const QStringList &tris, CritereRecherche *critere) {
              std::unique_ptr<QuerySearch> r = recherche(*mGestionnaire, critere);
              QList<ActivableField> champs;
              for (const QString &nom : affiches)
                  champs.append(ActivableField(c.value(nom), true));
              QList<OrderedField> ordre;
              for (const QString &tri : tris)
                  ordre.append(OrderedField(c.value(tri), true, false));
              r->setRequestedFields(champs);
              r->setOrderedField(ordre);
              // Grouping gives one row per distinct displayed value with a count of members,
              // headed "Nombre".
              r->setGroupBy(true);
              return r;
          };

    // "Nombre" counts members; a missing value makes a group of its own, last.
    std::unique_ptr<QuerySearch> r = grouper({"SEXE"}, {}, nullptr);
    // This writer only reads headers here; it is reused for the last check.
    QueryToSql sql(QueryToSql::SQLite, Sujet, Aujourdhui);
    r->accept(sql);
    QCOMPARE(sql.entetes(), (QStringList {"Sexe", "Nombre"}));
    Resultat resultat;
    QVERIFY(executer(*r, resultat));
    QCOMPARE(texte(resultat.lignes), QString("Femme|5\nHomme|6\nNULL|1"));
    // The count statement counts the twelve members, not the three groups.
    QCOMPARE(resultat.compte, 12);

    // A member with two visits on Tuesdays counts once; a member without visits has no day.
    r = grouper({"JOUR_VISITE"}, {}, enumeration(c.value("SEXE"), {"Femme"}));
    // Women's visits: member 2 on a Tuesday and a Sunday, 3 on a Sunday, 10 on a Saturday; days
    // come back as 2, 6 and 7, while 5 and 11 form the NULL group. Member 2 counts in two groups,
    // yet the count stays at five.
    QVERIFY(executer(*r, resultat));
    QCOMPARE(texte(resultat.lignes), QString("2|1\n6|1\n7|2\nNULL|2"));
    QCOMPARE(resultat.compte, 5);

    // Sorted by a field that is not displayed: each group by its largest value.
    r = grouper({"NIVEAU"}, {"AGE"}, nullptr);
    // Largest ages per level: Débutant 70, Confirmé 50, missing level 46, Intermédiaire 26,
    // Compétition none; sorted descending, the group without any age comes last.
    QVERIFY(executer(*r, resultat));
    QCOMPARE(texte(resultat.lignes),
             QString("Débutant|4\nConfirmé|2\nNULL|3\nIntermédiaire|2\nCompétition|1"));

    // Nothing displayed: one row, the number of members picked.
    r = grouper({}, {}, chaine(c.value("NOM"), CritereChaine::CommencePar, "Dup"));
    // Visiting again replaces the headers the writer held from the first check.
    r->accept(sql);
    QCOMPARE(sql.entetes(), QStringList {"Nombre"});
    QVERIFY(executer(*r, resultat));
    // Three members' names start with "Dup".
    QCOMPARE(texte(resultat.lignes), QString("3"));
}

void TstQueryToSql::compteUnMembreUneFois()
{
    // Displayed visits give a row each; the count still counts members.
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    // No criterion: every member, one row per visit shown.
    std::unique_ptr<QuerySearch> r = recherche(*mGestionnaire, nullptr);
    r->setRequestedFields({ActivableField(c.value("HEURE_ARRIVEE"), true)});
    Resultat resultat;
    QVERIFY(executer(*r, resultat));
    // The four without visits are 5, 7, 8 and 11.
    QCOMPARE(resultat.lignes.size(), 14); // 10 visits, and 4 members without any
    QCOMPARE(resultat.compte, 12);
}

void TstQueryToSql::memeConnexionDeuxFois()
{
    // The live count runs the same search again and again on one connection.
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    // NB_VISITES reads a temporary table, so the second run must rebuild it to see the visit added
    // in between.
    std::unique_ptr<QuerySearch> r = recherche(
        *mGestionnaire,
        entier(c.value("NB_VISITES"), C::SuperieurOuEgal, 2, C::AucuneBorne, QVariant()));
    r->setRequestedFields({ActivableField(c.value("DATE_DERNIERE_VISITE"), true)});
    QList<int> premiere;
    QVERIFY(membres(*r, premiere));
    QSqlQuery q(mBase);
    // A second visit for member 3, the day before the fixed today.
    QVERIFY(q.exec(
        QStringLiteral("INSERT INTO VISITE VALUES (99, 3, '2026-12-12', '10:00:00', NULL)")));
    Resultat seconde;
    const bool executee = executer(*r, seconde);
    // Deleted before the result is checked, so a failure cannot leave the extra visit behind for
    // later tests.
    QVERIFY(q.exec(QStringLiteral("DELETE FROM VISITE WHERE ID_VISITE = 99")));
    QVERIFY(executee);
    // Members 1 and 2 on the first run.
    QCOMPARE(premiere.size(), 2);
    // The temporary table was made anew: member 3 now has two visits.
    QCOMPARE(texte(seconde.lignes), QString("2026-12-12\n2026-12-08\n2026-12-13"));
}

void TstQueryToSql::refus_data()
{
    QTest::addColumn<Fabrique>("fabrique");
    QTest::addColumn<QString>("affiche"); // checked displayed fields, joined by "+"
    QTest::addColumn<QString>("raison");

    // No criterion; only the displayed fields can cause the refusal.
    const Fabrique aucun = [](const MapFieldDescriptor &) -> CritereRecherche * { return nullptr; };
    // substitut gives a descriptor whose uuid is not in the fields file, named after the vanished
    // field; the message quotes that name.
    QTest::newRow("champ disparu")
        << Fabrique([this](const MapFieldDescriptor &) -> CritereRecherche * {
               return chaine(
                   mGestionnaire->substitut(QUuid::createUuid(), "FILTRAGE_CHAINE", "Ancien nom"),
                   CritereChaine::EstEgal, "x");
           })
        << QString() << "Le champ « Ancien nom » n'existe plus dans le fichier des champs.";
    // The vanished field sits behind an empty group and a valid criterion, and is still reported.
    QTest::newRow("champ disparu, au fond d'un groupe")
        << Fabrique([this](const MapFieldDescriptor &c) -> CritereRecherche * {
               return groupe(CritereOperateur::Ou, true,
                             {groupe(CritereOperateur::Et, false, {}),
                              enumeration(ch(c, "SEXE"), {"Femme"}),
                              booleen(mGestionnaire->substitut(QUuid::createUuid(),
                                                               "FILTRAGE_BOOLEEN", "Ancien"),
                                      true)});
           })
        << QString() << "Le champ « Ancien » n'existe plus dans le fichier des champs.";
    // A construction of blanks counts as none.
    QTest::newRow("champ sans construction")
        << F(chaine(ch(c, "SANS_SQL"), CritereChaine::EstDefini, QString())) << QString()
        << "Le champ « SANS_SQL » n'a pas de construction SQL.";
    // The same refusal when the field is only displayed.
    QTest::newRow("champ affiché sans construction")
        << aucun << "SANS_SQL"
        << "Le champ « SANS_SQL » n'a pas de construction SQL.";
    // A boolean criterion built without a field.
    QTest::newRow("critère sans champ") << Fabrique(
        [](const MapFieldDescriptor &) -> CritereRecherche * { return new CritereBooleen; })
                                        << QString() << "Un critère ne porte sur aucun champ.";
    QTest::newRow("« ? » dans le SQL d'un champ")
        << aucun << "MARQUE"
        << "Le SQL du champ « MARQUE » est incorrect : il contient un « ? », "
           "qui serait pris pour une valeur de la recherche.";
    QTest::newRow("chaîne non refermée")
        << F(chaine(ch(c, "CHAINE_OUVERTE"), CritereChaine::EstDefini, QString())) << QString()
        << "Le SQL du champ « CHAINE_OUVERTE » est incorrect : une chaîne de "
           "caractères n'est pas refermée.";
    QTest::newRow("MOIS à deux arguments")
        << F(enumeration(ch(c, "MOIS_DEUX"), {"Mars"})) << QString()
        << "Le SQL du champ « MOIS_DEUX » est incorrect : MOIS attend un argument.";
    QTest::newRow("MOIS non refermé")
        << F(enumeration(ch(c, "MOIS_OUVERT"), {"Mars"})) << QString()
        << "Le SQL du champ « MOIS_OUVERT » est incorrect : la parenthèse de MOIS "
           "n'est pas refermée.";
    // The criterion itself is valid; the two displayed fields join VISITE in different ways.
    QTest::newRow("une table jointe de deux façons")
        << F(enumeration(ch(c, "SEXE"), {"Homme"})) << "HEURE_ARRIVEE+VISITE_AUTREMENT"
        << "Les champs « Heure d'arrivée » et « VISITE_AUTREMENT » "
           "joignent la table VISITE de deux façons différentes.";
    // Both displayed fields fill TMP_NB_VISITES with different statements.
    QTest::newRow("une table temporaire remplie de deux façons")
        << aucun << "NB_VISITES+VISITES_RECENTES"
        << "Les champs « Visites » et « VISITES_RECENTES » remplissent la table temporaire "
           "TMP_NB_VISITES de deux façons différentes.";
    // An empty raison means the search must be written without error.
    QTest::newRow("heure sans valeur: pas une faute")
        << F(heure(ch(c, "HEURE_ARRIVEE"), C::AucuneBorne, QVariant(), C::Egal, QVariant()))
        << QString() << QString();
    // A day offset as a time bound is refused, the message quoting the raw value.
    QTest::newRow("période sur une heure")
        << Fabrique([](const MapFieldDescriptor &c) -> CritereRecherche * {
               auto *h = new CritereTime(ch(c, "HEURE_ARRIVEE"));
               h->setOperateurD(C::Inferieur, -2, U::Jours);
               return h;
           })
        << QString()
        << "Le critère sur le champ « Heure d'arrivée » a une borne que la recherche ne sait pas "
           "lire (-2).";
    // A time on a date field is refused; the message shows the value with its milliseconds.
    QTest::newRow("heure sur une date")
        << F(jour(ch(c, "DATE_INSCRIPTION"), C::Inferieur, QTime(8, 30), U::Heure)) << QString()
        << "Le critère sur le champ « Date d'inscription » a une borne que la "
           "recherche ne sait pas lire (08:30:00.000).";
    // An integer with unit 9 is refused, whereas a QDate with that unit is read as a day
    // (criteres).
    QTest::newRow("unité inconnue")
        << F(jour(ch(c, "DATE_INSCRIPTION"), C::Inferieur, 3, 9)) << QString()
        << "Le critère sur le champ « Date d'inscription » a une borne que la "
           "recherche ne sait pas lire (3).";
    // Text that is no number is refused, quoted as given.
    QTest::newRow("nombre illisible")
        << F(entier(ch(c, "AGE"), C::SuperieurOuEgal, "abc", C::AucuneBorne, QVariant()))
        << QString()
        << "Le critère sur le champ « Âge » a une borne que la recherche ne sait pas "
           "lire (abc).";
}

void TstQueryToSql::refus()
{
    QFETCH(Fabrique, fabrique);
    QFETCH(QString, affiche);
    QFETCH(QString, raison);

    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    const std::unique_ptr<QuerySearch> r = recherche(*mGestionnaire, fabrique(c));
    QList<ActivableField> champs;
    // SkipEmptyParts turns an empty affiche into no displayed field at all.
    const QStringList noms = affiche.split(u'+', Qt::SkipEmptyParts);
    for (const QString &nom : noms)
        champs.append(ActivableField(c.value(nom), true));
    r->setRequestedFields(champs);
    // Each refusal, or its absence, must hold for both dialects.
    for (const QueryToSql::Dialecte dialecte : {QueryToSql::SQLite, QueryToSql::PostgreSQL}) {
        QueryToSql sql(dialecte, Sujet, Aujourdhui);
        r->accept(sql);
        // Expected messages gain their no-break spaces first; an empty one stays empty.
        QCOMPARE(sql.errorString(), insecables(raison));
        QCOMPARE(sql.hasError(), !raison.isEmpty());
        if (!sql.hasError())
            continue;
        // A refused search leaves no partial output behind.
        QVERIFY(sql.requete().isEmpty());
        QVERIFY(sql.requeteCompte().isEmpty());
        QVERIFY(sql.valeurs().isEmpty());
        QVERIFY(sql.preparations().isEmpty());
        QVERIFY(sql.entetes().isEmpty());
    }
}

void TstQueryToSql::erreurOublieeALaRechercheSuivante()
{
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    // One writer serves both searches.
    QueryToSql sql(QueryToSql::SQLite, Sujet, Aujourdhui);
    const std::unique_ptr<QuerySearch> mauvaise = recherche(
        *mGestionnaire, chaine(c.value("SANS_SQL"), CritereChaine::EstDefini, QString()));
    mauvaise->accept(sql);
    QVERIFY(sql.hasError());
    const std::unique_ptr<QuerySearch> bonne
        = recherche(*mGestionnaire, chaine(c.value("NOM"), CritereChaine::EstEgal, "Martin"));
    // Visiting a good search clears the earlier error and values: only "Martin" remains bound.
    bonne->accept(sql);
    QVERIFY(!sql.hasError());
    QVERIFY(sql.errorString().isEmpty());
    QCOMPARE(sql.valeurs(), QVariantList {"Martin"});

    // No subject: nothing can be written.
    QueryToSql sansSujet(QueryToSql::SQLite, {QString(), QString()}, Aujourdhui);
    // A subject with no table or key cannot be written: a refusal and an empty statement.
    bonne->accept(sansSujet);
    QVERIFY(sansSujet.hasError());
    QVERIFY(sansSujet.requete().isEmpty());
}

void TstQueryToSql::critereVisiteSeul()
{
    // A criterion visited on its own is written as a search of that criterion alone.
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    // The unique_ptr deletes the group at the end; no QuerySearch holds it.
    const std::unique_ptr<CritereRecherche> critere(
        groupe(CritereOperateur::Ou, false,
               {enumeration(c.value("JOUR_VISITE"), {"Mardi"}),
                chaine(c.value("NOM"), CritereChaine::EstEgal, "Martin")}));
    QueryToSql sql(QueryToSql::SQLite, Sujet, Aujourdhui);
    // Visited directly, not through a QuerySearch.
    critere->accept(sql);
    QVERIFY2(!sql.hasError(), qPrintable(sql.errorString()));
    // With nothing displayed the key is the lone column.
    QCOMPARE(sql.entetes(), QStringList {"ID_ADHERENT"});
    QSqlQuery q(mBase);
    QVERIFY(q.prepare(sql.requete()));
    for (const QVariant &v : sql.valeurs())
        q.addBindValue(v);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    QList<int> ids;
    while (q.next())
        ids.append(q.value(0).toInt());
    // Tuesday visitors 2 and 12, and Martin (8), in key order.
    QCOMPARE(ids, (QList<int> {2, 8, 12}));

    const std::unique_ptr<CritereRecherche> feuille(
        chaine(c.value("SANS_SQL"), CritereChaine::EstDefini, QString()));
    // After a successful visit, a leaf on a field without SQL is still refused by the same writer.
    feuille->accept(sql);
    QVERIFY(sql.hasError());
}

void TstQueryToSql::groupesImbriques()
{
    // Groups of alternate operators, each with a condition true for nearly
    // everyone; the innermost condition decides.
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    // Starts from the women and wraps them n times, an AND at even steps and an OR at odd ones;
    // each AND drops member 11, whose name is empty, and each OR adds no one.
    const auto imbriquer = [&](int niveaux) {
        CritereRecherche *interieur = enumeration(c.value("SEXE"), {"Femme"});
        for (int i = 0; i < niveaux; ++i) {
            const bool et = i % 2 == 0;
            // AND: the name is defined (all but 11); OR: the name is "personne" (no one).
            CritereRecherche *voisin = et
                ? chaine(c.value("NOM"), CritereChaine::EstDefini, QString())
                : chaine(c.value("NOM"), CritereChaine::EstEgal, "personne");
            interieur = groupe(et, false, {voisin, interieur});
        }
        // When n is odd the outermost group is an AND, like the root around it.
        return recherche(*mGestionnaire, groupe(CritereOperateur::Et, false, {interieur}));
    };
    // 51 alternating groups pass on SQLite: the women less member 11.
    std::unique_ptr<QuerySearch> r = imbriquer(51);
    QList<int> ids;
    QVERIFY(membres(*r, ids));
    QCOMPARE(ids, (QList<int> {2, 3, 5, 10}));

    // Same operators in a row, and inversions, add no depth.
    CritereRecherche *chaineEt = enumeration(c.value("SEXE"), {"Femme"});
    // 300 ANDs in a row, each beside an inverted OR of a condition nobody meets; every name is
    // defined, so each inverted OR is true for all, and all five women, member 11 included, come
    // back.
    for (int i = 0; i < 300; ++i)
        chaineEt = groupe(CritereOperateur::Et, false,
                          {chaineEt,
                           groupe(CritereOperateur::Ou, true,
                                  {chaine(c.value("NOM"), CritereChaine::EstEgal, "personne")})});
    r = recherche(*mGestionnaire, chaineEt);
    QVERIFY(membres(*r, ids));
    QCOMPARE(ids, (QList<int> {2, 3, 5, 10, 11}));

    // Deeper than SQLite's parser safely takes: refused for SQLite only.
    r = imbriquer(52);
    // 52 alternating groups: SQLite refuses with the limit in its message, while PostgreSQL writes
    // the search.
    QueryToSql sqlite(QueryToSql::SQLite, Sujet, Aujourdhui);
    r->accept(sqlite);
    QCOMPARE(
        sqlite.errorString(),
        insecables(
            "La recherche imbrique trop de groupes de conditions : 51 niveaux, pour 50 au plus."));
    QueryToSql postgres(QueryToSql::PostgreSQL, Sujet, Aujourdhui);
    r->accept(postgres);
    QVERIFY(!postgres.hasError());
}

void TstQueryToSql::grandeRecherche()
{
    // More criteria than a derived table has columns, in a list longer than
    // SQLite takes in one expression.
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    QList<CritereRecherche *> enfants;
    // 1500 visit counts from 1000 up, which no member has.
    for (int i = 0; i < 1500; ++i)
        enfants.append(
            entier(c.value("NB_VISITES"), C::AucuneBorne, QVariant(), C::Egal, 1000 + i));
    // The one condition that matches: exactly two visits, members 1 and 2.
    enfants.append(entier(c.value("NB_VISITES"), C::AucuneBorne, QVariant(), C::Egal, 2));
    // 1500 names made of digits, which no member has.
    for (int i = 0; i < 1500; ++i)
        enfants.append(chaine(c.value("NOM"), CritereChaine::EstEgal, QString::number(i)));
    const std::unique_ptr<QuerySearch> r
        = recherche(*mGestionnaire, groupe(CritereOperateur::Ou, false, enfants));
    QList<int> ids;
    QVERIFY(membres(*r, ids));
    QCOMPARE(ids, (QList<int> {1, 2}));
}

void TstQueryToSql::valeursSelonLeMoteur()
{
    // Each engine gets dates and times in the form it stores them.
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    // A day one month back, a time with milliseconds, a yes on HANDICAP and two months, visited by
    // both dialects.
    const std::unique_ptr<QuerySearch> r
        = recherche(*mGestionnaire,
                    groupe(CritereOperateur::Et, false,
                           {jour(c.value("DATE_INSCRIPTION"), C::Inferieur, -1, U::Mois),
                            heure(c.value("HEURE_ARRIVEE"), C::SuperieurOuEgal, QTime(7, 5, 0, 20),
                                  C::AucuneBorne, QVariant()),
                            booleen(c.value("HANDICAP"), true),
                            enumeration(c.value("MOIS_INSCRIPTION"), {"Mars", "Décembre"})}));
    QueryToSql sqlite(QueryToSql::SQLite, Sujet, Aujourdhui);
    r->accept(sqlite);
    QueryToSql postgres(QueryToSql::PostgreSQL, Sujet, Aujourdhui);
    r->accept(postgres);
    // The visits' criterion comes first: its derived table precedes the WHERE.
    QCOMPARE(sqlite.valeurs(), (QVariantList {"07:05:00.020", "2026-11-13", 1, 3, 12}));
    QCOMPARE(postgres.valeurs(),
             (QVariantList {QTime(7, 5, 0, 20), QDate(2026, 11, 13), 1, 3, 12}));
    // SQLite gets the day 2026-11-13 as text and PostgreSQL as a QDate; the boolean and the months
    // go as integers 1, 3 and 12 either way.
    QCOMPARE(sqlite.valeurs().at(1).metaType().id(), QMetaType::QString);
    QCOMPARE(postgres.valeurs().at(1).metaType().id(), QMetaType::QDate);
}

void TstQueryToSql::postgreSQL()
{
    const MapFieldDescriptor &c = mGestionnaire->getLesDescripteursChamps();
    // Names starting with "Dup" and no Saturday visit, with the name and visit count displayed and
    // sorted by name.
    std::unique_ptr<QuerySearch> r
        = recherche(*mGestionnaire,
                    groupe(CritereOperateur::Et, false,
                           {chaine(c.value("NOM"), CritereChaine::CommencePar, "Dup"),
                            enumeration(c.value("JOUR_VISITE"), {"Samedi"}, true)}));
    r->setRequestedFields(
        {ActivableField(c.value("NOM"), true), ActivableField(c.value("NB_VISITES"), true)});
    r->setOrderedField({OrderedField(c.value("NOM"), true, true)});
    QueryToSql sql(QueryToSql::PostgreSQL, Sujet, Aujourdhui);
    r->accept(sql);
    QVERIFY2(!sql.hasError(), qPrintable(sql.errorString()));
    // The temporary table is dropped and rebuilt before each run; here the statements are only
    // compared as text.
    QCOMPARE(
        sql.preparations(),
        (QStringList {
            "DROP TABLE IF EXISTS pg_temp.TMP_NB_VISITES",
            "CREATE TEMPORARY TABLE TMP_NB_VISITES AS SELECT ID_ADHERENT, COUNT(*) AS NB_VISITES "
            "FROM VISITE GROUP BY ID_ADHERENT"}));
    // The visit condition sits in a derived table with one row per member and, per condition, a
    // MAX(CASE …) column that is 1 when any visit matches; the WHERE keeps C1 = 0 for the inverted
    // condition. Sorting uses MIN of the name, then the key, then the displayed columns, with "C"
    // collation for byte order.
    QCOMPARE(
        sql.requete(),
        QString(
            "SELECT ADHERENT.NOM, (COALESCE(TMP_NB_VISITES.NB_VISITES, 0))\n"
            "FROM ADHERENT\n"
            "LEFT JOIN TMP_NB_VISITES ON (TMP_NB_VISITES.ID_ADHERENT = ADHERENT.ID_ADHERENT)\n"
            "LEFT JOIN (SELECT ADHERENT.ID_ADHERENT AS CLE, MAX(CASE WHEN (CAST(EXTRACT(ISODOW "
            "FROM "
            "VISITE.DATE_VISITE) AS INTEGER)) = ? THEN 1 ELSE 0 END) AS C1 FROM ADHERENT LEFT JOIN "
            "VISITE "
            "ON (VISITE.ID_ADHERENT = ADHERENT.ID_ADHERENT) GROUP BY ADHERENT.ID_ADHERENT) AS "
            "CRITERES_1 "
            "ON CRITERES_1.CLE = ADHERENT.ID_ADHERENT\n"
            "WHERE strpos(ADHERENT.NOM, ?) = 1 AND CRITERES_1.C1 = 0\n"
            "GROUP BY ADHERENT.ID_ADHERENT, ADHERENT.NOM, (COALESCE(TMP_NB_VISITES.NB_VISITES, "
            "0))\n"
            "ORDER BY MIN(ADHERENT.NOM COLLATE \"C\") ASC NULLS LAST, ADHERENT.ID_ADHERENT ASC, "
            "ADHERENT.NOM COLLATE \"C\" ASC NULLS LAST, (COALESCE(TMP_NB_VISITES.NB_VISITES, 0)) "
            "ASC "
            "NULLS LAST"));
    // The derived table's Saturday value, 6, comes before the WHERE's "Dup" because its
    // placeholder comes first in the text.
    QCOMPARE(sql.valeurs(), (QVariantList {6, "Dup"}));
    // The count statement keeps the derived table and the WHERE, without the temporary table, the
    // grouping and the order.
    QCOMPARE(sql.requeteCompte(),
             QString("SELECT COUNT(*)\n"
                     "FROM ADHERENT\n"
                     "LEFT JOIN (SELECT ADHERENT.ID_ADHERENT AS CLE, MAX(CASE WHEN "
                     "(CAST(EXTRACT(ISODOW FROM "
                     "VISITE.DATE_VISITE) AS INTEGER)) = ? THEN 1 ELSE 0 END) AS C1 FROM ADHERENT "
                     "LEFT JOIN VISITE "
                     "ON (VISITE.ID_ADHERENT = ADHERENT.ID_ADHERENT) GROUP BY "
                     "ADHERENT.ID_ADHERENT) AS CRITERES_1 "
                     "ON CRITERES_1.CLE = ADHERENT.ID_ADHERENT\n"
                     "WHERE strpos(ADHERENT.NOM, ?) = 1 AND CRITERES_1.C1 = 0"));

    // The portable functions and the other text rules.
    r = recherche(
        *mGestionnaire,
        groupe(CritereOperateur::Ou, false,
               {entier(c.value("AGE"), C::SuperieurOuEgal, 18, C::Inferieur, 5000000000LL),
                enumeration(c.value("MOIS_INSCRIPTION"), {"Mars"}),
                booleen(c.value("ABONNEMENT_ACTIF"), true),
                chaine(c.value("NOM"), CritereChaine::EstSimilaire, "Dupônt.*"),
                chaine(c.value("NOM"), CritereChaine::FiniPar, "ont"),
                chaine(c.value("PRENOM"), CritereChaine::Contient, "an", true),
                enumeration(c.value("SEXE"), {"Homme", ""}),
                entier(c.value("MONTANT_COTISATION"), C::Superieur, 35.5, C::AucuneBorne,
                       QVariant())}));
    // The same writer now writes the second search, replacing the first.
    r->accept(sql);
    QVERIFY2(!sql.hasError(), qPrintable(sql.errorString()));
    const QString requete = sql.requete();
    // Age from the fixed day as a literal: the year difference, less one when the birthday has not
    // yet come that year.
    QVERIFY(requete.contains(
        "CAST(EXTRACT(YEAR FROM (DATE '2026-12-13')) - EXTRACT(YEAR FROM "
        "ADHERENT.DATE_NAISSANCE) - CASE WHEN EXTRACT(MONTH FROM (DATE '2026-12-13')) * 100 + "
        "EXTRACT(DAY FROM (DATE '2026-12-13')) < EXTRACT(MONTH FROM ADHERENT.DATE_NAISSANCE) * "
        "100 + EXTRACT(DAY FROM ADHERENT.DATE_NAISSANCE) THEN 1 ELSE 0 END AS INTEGER)) >= ? AND"));
    // 5000000000 does not fit 32 bits and is cast to BIGINT.
    QVERIFY(requete.contains("< CAST(? AS BIGINT)"));
    QVERIFY(
        requete.contains("(CAST(EXTRACT(MONTH FROM ADHERENT.DATE_INSCRIPTION) AS INTEGER)) = ?"));
    // An active subscription has started by the fixed day and not yet ended, both bounds included.
    QVERIFY(requete.contains(
        "ABONNEMENT.DATE_DEBUT <= DATE '2026-12-13' AND ABONNEMENT.DATE_FIN >= DATE '2026-12-13'"));
    // Similar becomes a regular expression under byte collation.
    QVERIFY(requete.contains("ADHERENT.NOM COLLATE \"C\" ~ ?"));
    // The suffix test takes the end of the name as long as the value, so the value is bound twice.
    QVERIFY(requete.contains(
        "substr(ADHERENT.NOM, length(ADHERENT.NOM) - length(CAST(? AS TEXT)) + 1) = ?"));
    // COALESCE makes a missing first name "not containing", so the inversion keeps it.
    QVERIFY(requete.contains("NOT COALESCE(strpos(ADHERENT.PRENOM, ?) > 0, FALSE)"));
    // The empty label adds IS NULL and = '' tests on the label expression.
    QVERIFY(requete.contains(
        "(CASE ADHERENT.SEXE WHEN 'H' THEN 'Homme' WHEN 'F' THEN 'Femme' END) IS NULL OR "
        "(CASE ADHERENT.SEXE WHEN 'H' THEN 'Homme' WHEN 'F' THEN 'Femme' END) = '' OR "
        "(CASE ADHERENT.SEXE WHEN 'H' THEN 'Homme' WHEN 'F' THEN 'Femme' END) COLLATE \"C\" = ?"));
    // 35.5 is cast to NUMERIC so the cents survive.
    QVERIFY(requete.contains("ABONNEMENT.MONTANT > CAST(? AS NUMERIC)"));
    // Neither the clock's date nor the SQLite date function appears in the PostgreSQL text.
    QVERIFY(!requete.contains("CURRENT_DATE"));
    QVERIFY(!requete.contains("strftime"));
    QCOMPARE(marques(requete), sql.valeurs().size());
    const QVariantList valeurs = sql.valeurs();
    // The user's "." and "*" are escaped, and each letter becomes a class of its cases and
    // accented forms.
    QVERIFY(valeurs.contains(
        QVariant(QStringLiteral("^[dD][uUùÙúÚûÛüÜ][pP][oOòÒóÓôÔõÕöÖøØ][nNñÑ][tT]\\.\\*$"))));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstQueryToSql)

#include "tst_querytosql.moc"
