// The same searches over the same club on SQLite and on PostgreSQL answer the
// same rows, the same count and the same order of their sort keys: the SQL
// writer's two dialects mean the same thing.
//
// The club is the generated one (ClubDonnees), loaded into an in-memory SQLite
// database and into a schema of its own on the test cluster; the searches are
// built in code over the shipped club fields file.
#include "connexionpostgres.h"

#include <searchcore/activablefield.h>
#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/orderedfield.h>
#include <searchcore/querysearch.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDate>
#include <QtCore/QTime>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

#include <memory>

// The club's library is built with the demo; without it the test only says
// so (tests/sql/CMakeLists.txt defines AVEC_CLUB when it is there).
#ifdef AVEC_CLUB
#include <club/clubdonnees.h>
#include <searchcore/querytosql.h>
#endif

using Recherche = std::shared_ptr<QuerySearch>;
Q_DECLARE_METATYPE(Recherche)

namespace {

const QString NomSqlite = QStringLiteral("moteurs_sqlite");
const QString NomPostgres = QStringLiteral("moteurs_postgres");
// The day the club's history ends, and the searches' "today".
const QDate Aujourdhui(2026, 12, 13);
const int NombreAdherents = 300;
const quint32 Graine = 20261213u;

// Makes searches over the club's fields, by field name.
class Fabrique
{
public:
    explicit Fabrique(const GestionnaireChampsRecherches &champs)
        : mChamps(champs)
    {
    }

    const FieldDescriptor *champ(const QString &nom) const
    {
        return mChamps.getLesDescripteursChamps().value(nom);
    }

    // A criterion on field @p nom, of the class the field asks for.
    template<class Critere> Critere *critere(const QString &nom, bool inversion = false) const
    {
        const FieldDescriptor *descripteur = champ(nom);
        std::unique_ptr<CritereRecherche> nouveau(descripteur ? descripteur->critereRecherche()
                                                              : nullptr);
        auto *critere = dynamic_cast<Critere *>(nouveau.get());
        if (!critere)
            return nullptr;
        nouveau.release();
        critere->setInversion(inversion);
        return critere;
    }

    CritereChaine *chaine(const QString &nom, CritereChaine::CheckRule regle, const QString &valeur,
                          bool inversion = false) const
    {
        auto *critere = this->critere<CritereChaine>(nom, inversion);
        if (critere) {
            critere->setCheckRule(regle);
            critere->setExpression(valeur);
        }
        return critere;
    }

    CritereEnum *enumeration(const QString &nom, const QStringList &valeurs,
                             bool inversion = false) const
    {
        auto *critere = this->critere<CritereEnum>(nom, inversion);
        if (critere)
            critere->setActivatedValues(valeurs);
        return critere;
    }

    CritereBooleen *booleen(const QString &nom, bool etat) const
    {
        auto *critere = this->critere<CritereBooleen>(nom);
        if (critere)
            critere->setState(etat);
        return critere;
    }

    // A range: each side a rule and a value, AucuneBorne for none.
    CritereEntier *entier(const QString &nom, CritereRange::CompareRule regleG, int valeurG,
                          CritereRange::CompareRule regleD, int valeurD,
                          bool inversion = false) const
    {
        auto *critere = this->critere<CritereEntier>(nom, inversion);
        if (critere) {
            critere->setOperateurG(
                regleG, regleG > CritereRange::EstDefini ? QVariant(valeurG) : QVariant());
            critere->setOperateurD(
                regleD, regleD > CritereRange::EstDefini ? QVariant(valeurD) : QVariant());
        }
        return critere;
    }

    CritereEntier *entiers(const QString &nom, const QList<int> &valeurs) const
    {
        auto *critere = this->critere<CritereEntier>(nom);
        if (critere)
            critere->setValues(valeurs);
        return critere;
    }

    // A date or time side: @p unite Date (QDate), Heure (QTime) or a period
    // (an int count from today).
    template<class Critere>
    Critere *moment(const QString &nom, CritereRange::CompareRule regleG, const QVariant &valeurG,
                    CritereDateTime::TimeUnits uniteG, CritereRange::CompareRule regleD,
                    const QVariant &valeurD, CritereDateTime::TimeUnits uniteD,
                    bool inversion = false) const
    {
        auto *critere = this->critere<Critere>(nom, inversion);
        if (critere) {
            critere->setOperateurG(regleG, valeurG, uniteG);
            critere->setOperateurD(regleD, valeurD, uniteD);
        }
        return critere;
    }

    static CritereOperateur *groupe(bool et, const QList<CritereRecherche *> &criteres,
                                    bool inversion = false)
    {
        auto *groupe = new CritereOperateur;
        groupe->setOperateur(et);
        groupe->setInversion(inversion);
        // A criterion that could not be made (null) is left out: the test
        // counts the criteria it expects.
        for (CritereRecherche *critere : criteres) {
            if (critere)
                groupe->appendCritere(critere);
        }
        return groupe;
    }

    // A search displaying @p affiches, sorted by @p tri ("-NOM": descending),
    // with @p racine (may be null) as its criteria.
    Recherche recherche(const QStringList &affiches, const QStringList &tri,
                        CritereOperateur *racine, bool grouper = false) const
    {
        Recherche recherche(new QuerySearch(&mChamps));
        QList<ActivableField> colonnes;
        for (const QString &nom : affiches)
            colonnes.append(ActivableField(champ(nom), true));
        QList<OrderedField> ordre;
        for (const QString &cle : tri) {
            const bool descendant = cle.startsWith(QLatin1Char('-'));
            ordre.append(OrderedField(champ(descendant ? cle.mid(1) : cle), true, !descendant));
        }
        recherche->setRequestedFields(colonnes);
        recherche->setOrderedField(ordre);
        recherche->setGroupBy(grouper);
        recherche->setSearch(racine);
        return recherche;
    }

private:
    const GestionnaireChampsRecherches &mChamps;
};

// Counts the criteria of @p groupe and below (groups included).
int compterCriteres(const CritereOperateur *groupe)
{
    int nombre = 0;
    for (const CritereRecherche *critere : groupe->getCriteres()) {
        ++nombre;
        if (auto *sousGroupe = dynamic_cast<const CritereOperateur *>(critere))
            nombre += compterCriteres(sousGroupe);
    }
    return nombre;
}

#ifdef AVEC_CLUB
// A cell as text, the same on both engines for the same value: dates and
// times read back as QDate/QTime from PostgreSQL and as text from SQLite;
// amounts as NUMERIC and REAL; integers as int or qlonglong. The caller
// writes NULL itself, whatever type the driver gives it.
QString texte(const QVariant &valeur)
{
    switch (valeur.metaType().id()) {
    case QMetaType::QDate:
        return valeur.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: {
        const QTime heure = valeur.toTime();
        return heure.toString(heure.msec() ? QStringLiteral("HH:mm:ss.zzz")
                                           : QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(valeur.toDouble(), 'g', 15);
    default:
        return valeur.toString();
    }
}

// What a search answered on one engine.
struct Resultat
{
    QString erreur; // empty when it ran
    QStringList entetes;
    QStringList lignes; // cells joined by " | ", in the engine's order
    QStringList cles; // the sort keys of the rows, in the engine's order
    qlonglong compte = -1; // requeteCompte()
};

// The positions, among the displayed columns, of the sort fields, in order.
QList<int> colonnesTri(const QuerySearch &recherche)
{
    QList<const FieldDescriptor *> affiches;
    for (const ActivableField &champ : recherche.requestedFields()) {
        if (champ.isSelected())
            affiches.append(champ.fieldDescriptor());
    }
    QList<int> colonnes;
    for (const OrderedField &champ : recherche.orderedFields()) {
        const qsizetype colonne = affiches.indexOf(champ.fieldDescriptor());
        if (champ.isSelected() && colonne >= 0)
            colonnes.append(int(colonne));
    }
    return colonnes;
}

// Runs @p recherche on the connection @p nom, on which the searches before
// it ran: as in a host, their temporary tables are still there.
Resultat executer(const QString &nom, QueryToSql::Dialecte dialecte, const QuerySearch &recherche)
{
    Resultat resultat;
    QueryToSql sql(dialecte,
                   QueryToSql::Sujet {QStringLiteral("ADHERENT"), QStringLiteral("ID_ADHERENT")},
                   Aujourdhui);
    recherche.accept(sql);
    if (sql.hasError()) {
        resultat.erreur = QStringLiteral("not written: ") + sql.errorString();
        return resultat;
    }
    resultat.entetes = sql.entetes();
    QSqlDatabase base = QSqlDatabase::database(nom, false);
    const auto echec = [&resultat](const QSqlQuery &requete) {
        resultat.erreur = requete.lastQuery() + QStringLiteral(": ") + requete.lastError().text();
        return resultat;
    };
    for (const QString &preparation : sql.preparations()) {
        QSqlQuery requete(base);
        if (!requete.exec(preparation))
            return echec(requete);
    }

    const QList<int> tri = colonnesTri(recherche);
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    if (!requete.prepare(sql.requete()))
        return echec(requete);
    for (const QVariant &valeur : sql.valeurs())
        requete.addBindValue(valeur);
    if (!requete.exec())
        return echec(requete);
    if (requete.record().count() != resultat.entetes.size()) {
        resultat.erreur = QStringLiteral("%1 columns for %2 titles")
                              .arg(requete.record().count())
                              .arg(resultat.entetes.size());
        return resultat;
    }
    while (requete.next()) {
        QStringList cellules;
        for (int colonne = 0; colonne < requete.record().count(); ++colonne)
            cellules.append(requete.isNull(colonne) ? QStringLiteral("<NULL>")
                                                    : texte(requete.value(colonne)));
        QStringList cle;
        for (int colonne : tri)
            cle.append(cellules.at(colonne));
        resultat.lignes.append(cellules.join(QStringLiteral(" | ")));
        resultat.cles.append(cle.join(QStringLiteral(" | ")));
    }

    QSqlQuery compte(base);
    if (!compte.prepare(sql.requeteCompte()))
        return echec(compte);
    for (const QVariant &valeur : sql.valeurs())
        compte.addBindValue(valeur);
    if (!compte.exec() || !compte.next())
        return echec(compte);
    resultat.compte = compte.value(0).toLongLong();
    // Done with both, as a host is before its next search, whose
    // preparations drop and make the temporary tables again: SQLite drops no
    // table a statement still reads.
    requete.finish();
    compte.finish();
    return resultat;
}
#endif

} // namespace

class TstMoteurs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void sameRowsOnBothEngines_data();
    void sameRowsOnBothEngines();

private:
    std::unique_ptr<GestionnaireChampsRecherches> mChamps;
    QString mSchemaPostgres;
};

void TstMoteurs::initTestCase()
{
    mChamps = std::make_unique<GestionnaireChampsRecherches>();
    QVERIFY2(mChamps->loadFields(QStringLiteral(SAMPLE_FIELDS_FILE)),
             qPrintable(mChamps->errorString()));

#ifndef AVEC_CLUB
    QSKIP("The club data library (target vudidurodozur_club, demo/club/) is not built, the demo "
          "being off: no data to search.");
#else
    const ClubDonnees::Club club
        = ClubDonnees::genererEnMemoire(NombreAdherents, Graine, Aujourdhui);
    QString erreur;

    {
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NomSqlite);
        sqlite.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY2(sqlite.open(), qPrintable(sqlite.lastError().text()));
        QVERIFY2(ClubDonnees::remplir(sqlite, club, &erreur), qPrintable(erreur));
    }

    const QString probleme = ConnexionPostgres::ouvrir(NomPostgres);
    QVERIFY2(probleme.isEmpty(), qPrintable(probleme));
    QSqlDatabase postgres = QSqlDatabase::database(NomPostgres, false);
    // A schema of this process's own: other tests may use the cluster at the same time.
    mSchemaPostgres = QStringLiteral("moteurs_%1").arg(QCoreApplication::applicationPid());
    QSqlQuery requete(postgres);
    QVERIFY2(requete.exec(QStringLiteral("CREATE SCHEMA %1").arg(mSchemaPostgres)),
             qPrintable(requete.lastError().text()));
    QVERIFY2(requete.exec(QStringLiteral("SET search_path TO %1").arg(mSchemaPostgres)),
             qPrintable(requete.lastError().text()));
    QVERIFY2(ClubDonnees::remplir(postgres, club, &erreur), qPrintable(erreur));
#endif
}

void TstMoteurs::cleanupTestCase()
{
    if (QSqlDatabase::contains(NomPostgres)) {
        {
            QSqlDatabase postgres = QSqlDatabase::database(NomPostgres, false);
            if (!mSchemaPostgres.isEmpty() && postgres.isOpen()) {
                QSqlQuery requete(postgres);
                requete.exec(QStringLiteral("SET client_min_messages TO warning"));
                QVERIFY2(
                    requete.exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(mSchemaPostgres)),
                    qPrintable(requete.lastError().text()));
            }
            postgres.close();
        }
        QSqlDatabase::removeDatabase(NomPostgres);
    }
    if (QSqlDatabase::contains(NomSqlite)) {
        QSqlDatabase::database(NomSqlite, false).close();
        QSqlDatabase::removeDatabase(NomSqlite);
    }
}

void TstMoteurs::sameRowsOnBothEngines_data()
{
    QTest::addColumn<Recherche>("recherche");
    QTest::addColumn<int>("criteres"); // how many criteria the search was built with
    QTest::addColumn<bool>("peutEtreVide"); // false: the club has rows for it

    using CC = CritereChaine;
    using CR = CritereRange;
    using CD = CritereDateTime;
    const Fabrique f(*mChamps);
    const QStringList identite = {QStringLiteral("NOM"), QStringLiteral("PRENOM")};
    const QStringList &parNom = identite;
    const auto ligne
        = [&](const char *nom, const Recherche &recherche, int criteres, bool vide = false) {
              QTest::newRow(nom) << recherche << criteres << vide;
          };
    const auto seul = [](CritereRecherche *critere) {
        return Fabrique::groupe(CritereOperateur::Et, {critere});
    };

    // Sorting alone: code-point order of accented names, NULLs of a descending date.
    ligne("everyone by name", f.recherche({"NOM", "PRENOM", "VILLE"}, parNom, nullptr), 0);
    ligne("birth date descending",
          f.recherche({"DATE_NAISSANCE", "NOM", "PRENOM"}, {"-DATE_NAISSANCE", "NOM", "PRENOM"},
                      nullptr),
          0);

    // Text rules, case and accents exact, wildcards literal.
    ligne("name starts with M",
          f.recherche(identite, parNom, seul(f.chaine("NOM", CC::CommencePar, "M"))), 1);
    ligne("first name equals Émilie",
          f.recherche(identite, parNom, seul(f.chaine("PRENOM", CC::EstEgal, "Émilie"))), 1);
    ligne("name contains an apostrophe",
          f.recherche(identite, parNom, seul(f.chaine("NOM", CC::Contient, "'"))), 1);
    ligne("name contains lowercase é",
          f.recherche(identite, parNom, seul(f.chaine("NOM", CC::Contient, "é"))), 1);
    ligne("name contains a percent sign",
          f.recherche(identite, parNom, seul(f.chaine("NOM", CC::Contient, "%"))), 1, true);
    ligne("name is similar to underscore",
          f.recherche(identite, parNom, seul(f.chaine("NOM", CC::EstSimilaire, "_"))), 1, true);
    ligne("e-mail ends with .fr",
          f.recherche(identite, parNom, seul(f.chaine("COURRIEL", CC::FiniPar, ".fr"))), 1);
    ligne("no telephone",
          f.recherche(identite, parNom, seul(f.chaine("TELEPHONE", CC::EstDefini, "", true))), 1);
    ligne("e-mail does not contain 'a'",
          f.recherche({"NOM", "PRENOM", "COURRIEL"}, parNom,
                      seul(f.chaine("COURRIEL", CC::Contient, "a", true))),
          1);

    // Enumerations: the host's values, days, months, the empty value.
    ligne("women", f.recherche(identite, parNom, seul(f.enumeration("SEXE", {"Femme"}))), 1);
    ligne("level beginner or none",
          f.recherche({"NOM", "PRENOM", "NIVEAU"}, parNom,
                      seul(f.enumeration("NIVEAU", {"Débutant", ""}))),
          1);
    ligne("not swimming nor yoga",
          f.recherche({"NOM", "ACTIVITE_PRINCIPALE"}, {"ACTIVITE_PRINCIPALE", "NOM"},
                      seul(f.enumeration("ACTIVITE_PRINCIPALE", {"Natation", "Yoga"}, true))),
          1);
    ligne("visits at the weekend",
          f.recherche({"NOM", "JOUR_VISITE"}, {"NOM", "-JOUR_VISITE"},
                      seul(f.enumeration("JOUR_VISITE", {"Samedi", "Dimanche"}))),
          1);
    ligne("registered in January or December",
          f.recherche({"NOM", "MOIS_INSCRIPTION"}, {"MOIS_INSCRIPTION", "NOM"},
                      seul(f.enumeration("MOIS_INSCRIPTION", {"Janvier", "Décembre"}))),
          1);
    ligne("current subscription monthly",
          f.recherche({"NOM", "TYPE_ABONNEMENT"}, parNom,
                      seul(f.enumeration("TYPE_ABONNEMENT", {"Mensuel"}))),
          1);

    // Integers: ranges, lists, computed fields and temporary tables.
    ligne("aged 18 to 30",
          f.recherche({"NOM", "AGE"}, {"AGE", "NOM"},
                      seul(f.entier("AGE", CR::SuperieurOuEgal, 18, CR::InferieurOuEgal, 30))),
          1);
    ligne("younger than 12",
          f.recherche({"NOM", "AGE"}, {"-AGE", "NOM"},
                      seul(f.entier("AGE", CR::AucuneBorne, 0, CR::Inferieur, 12))),
          1);
    ligne("0, 1 or 2 visits",
          f.recherche({"NOM", "NB_VISITES"}, {"NB_VISITES", "NOM"},
                      seul(f.entiers("NB_VISITES", {0, 1, 2}))),
          1);
    ligne("sessions left",
          f.recherche({"NOM", "SEANCES_RESTANTES"}, parNom,
                      seul(f.entier("SEANCES_RESTANTES", CR::Superieur, 0, CR::AucuneBorne, 0))),
          1);
    ligne("amount of 30 or more",
          f.recherche(
              {"NOM", "MONTANT_COTISATION"}, {"-MONTANT_COTISATION", "NOM"},
              seul(f.entier("MONTANT_COTISATION", CR::SuperieurOuEgal, 30, CR::AucuneBorne, 0))),
          1);

    // Dates and times: absolute, relative to today, defined.
    ligne("born before 1970",
          f.recherche(
              {"NOM", "DATE_NAISSANCE"}, {"DATE_NAISSANCE", "NOM"},
              seul(f.moment<CritereDate>("DATE_NAISSANCE", CR::AucuneBorne, {}, CD::AucuneUnite,
                                         CR::Inferieur, QDate(1970, 1, 1), CD::Date))),
          1);
    ligne(
        "birth date unknown",
        f.recherche(identite, parNom,
                    seul(f.moment<CritereDate>("DATE_NAISSANCE", CR::EstDefini, {}, CD::AucuneUnite,
                                               CR::EstDefini, {}, CD::AucuneUnite, true))),
        1);
    ligne("visited this last month",
          f.recherche({"NOM", "DATE_DERNIERE_VISITE"}, {"-DATE_DERNIERE_VISITE", "NOM"},
                      seul(f.moment<CritereDate>("DATE_DERNIERE_VISITE", CR::SuperieurOuEgal, -1,
                                                 CD::Mois, CR::AucuneBorne, {}, CD::AucuneUnite))),
          1);
    ligne("registered within two years, not this week",
          f.recherche({"NOM", "DATE_INSCRIPTION"}, {"DATE_INSCRIPTION", "NOM"},
                      seul(f.moment<CritereDate>("DATE_INSCRIPTION", CR::SuperieurOuEgal, -2,
                                                 CD::Annees, CR::Inferieur, -1, CD::Semaines))),
          1);
    ligne("subscription ends today",
          f.recherche(identite, parNom,
                      seul(f.moment<CritereDate>("DATE_FIN_ABONNEMENT", CR::SuperieurOuEgal, 0,
                                                 CD::Jours, CR::InferieurOuEgal, 0, CD::Jours))),
          1);
    ligne(
        "arrived from 10:00 to before noon",
        f.recherche({"NOM", "HEURE_ARRIVEE"}, {"HEURE_ARRIVEE", "NOM"},
                    seul(f.moment<CritereTime>("HEURE_ARRIVEE", CR::SuperieurOuEgal, QTime(10, 0),
                                               CD::Heure, CR::Inferieur, QTime(12, 0), CD::Heure))),
        1);
    ligne("exit not recorded",
          f.recherche({"NOM", "HEURE_ARRIVEE"}, {"NOM", "HEURE_ARRIVEE"},
                      seul(f.moment<CritereTime>("HEURE_DEPART", CR::EstDefini, {}, CD::AucuneUnite,
                                                 CR::EstDefini, {}, CD::AucuneUnite, true))),
          1);

    // Booleans, and groups with inversion.
    ligne("no medical certificate",
          f.recherche(identite, parNom, seul(f.booleen("CERTIFICAT_MEDICAL", false))), 1);
    ligne("active subscription",
          f.recherche(identite, parNom, seul(f.booleen("ABONNEMENT_ACTIF", true))), 1);
    ligne("not (man or under 18), with a town",
          f.recherche({"NOM", "SEXE", "AGE", "VILLE"}, parNom,
                      Fabrique::groupe(CritereOperateur::Et,
                                       {Fabrique::groupe(CritereOperateur::Ou,
                                                         {f.enumeration("SEXE", {"Homme"}),
                                                          f.entier("AGE", CR::AucuneBorne, 0,
                                                                   CR::Inferieur, 18)},
                                                         true),
                                        f.chaine("VILLE", CC::EstDefini, "")})),
          4);
    ligne("handicap or weekday visits after 18:00",
          f.recherche(
              {"NOM", "HANDICAP"}, parNom,
              Fabrique::groupe(
                  CritereOperateur::Ou,
                  {f.booleen("HANDICAP", true),
                   Fabrique::groupe(
                       CritereOperateur::Et,
                       {f.enumeration("JOUR_VISITE", {"Samedi", "Dimanche"}, true),
                        f.moment<CritereTime>("HEURE_ARRIVEE", CR::SuperieurOuEgal, QTime(18, 0),
                                              CD::Heure, CR::AucuneBorne, {}, CD::AucuneUnite)})})),
          4);

    // Grouped results: one row per combination, with the number of members.
    ligne("members by activity and level",
          f.recherche({"ACTIVITE_PRINCIPALE", "NIVEAU"}, {"ACTIVITE_PRINCIPALE", "-NIVEAU"},
                      nullptr, true),
          0);
    ligne("women by town, born before 1990",
          f.recherche({"VILLE"}, {"VILLE"},
                      Fabrique::groupe(CritereOperateur::Et,
                                       {f.enumeration("SEXE", {"Femme"}),
                                        f.moment<CritereDate>("DATE_NAISSANCE", CR::AucuneBorne, {},
                                                              CD::AucuneUnite, CR::Inferieur,
                                                              QDate(1990, 1, 1), CD::Date)}),
                      true),
          2);
}

void TstMoteurs::sameRowsOnBothEngines()
{
    QFETCH(Recherche, recherche);
    QFETCH(int, criteres);

    // Every field named exists, every criterion went in (a misspelt name
    // would otherwise test a smaller search than it says).
    for (const ActivableField &champ : recherche->requestedFields())
        QVERIFY(champ.isValid());
    for (const OrderedField &champ : recherche->orderedFields())
        QVERIFY(champ.isValid());
    QCOMPARE(recherche->critere() ? compterCriteres(recherche->critere()) : 0, criteres);

#ifdef AVEC_CLUB
    QFETCH(bool, peutEtreVide);
    const Resultat sqlite = executer(NomSqlite, QueryToSql::SQLite, *recherche);
    QVERIFY2(sqlite.erreur.isEmpty(), qPrintable(QStringLiteral("SQLite: ") + sqlite.erreur));
    const Resultat postgres = executer(NomPostgres, QueryToSql::PostgreSQL, *recherche);
    QVERIFY2(postgres.erreur.isEmpty(),
             qPrintable(QStringLiteral("PostgreSQL: ") + postgres.erreur));

    if (!peutEtreVide)
        QVERIFY2(!sqlite.lignes.isEmpty(),
                 "the club has no row for this search: it proves nothing");
    QCOMPARE(postgres.entetes, sqlite.entetes);
    // Rows whose sort keys tie may come in any order; the keys themselves may not.
    QCOMPARE(postgres.cles, sqlite.cles);
    QStringList lignesSqlite = sqlite.lignes;
    QStringList lignesPostgres = postgres.lignes;
    lignesSqlite.sort();
    lignesPostgres.sort();
    QCOMPARE(lignesPostgres, lignesSqlite);
    QCOMPARE(postgres.compte, sqlite.compte);
#endif
}

QTEST_GUILESS_MAIN(TstMoteurs)
#include "tst_moteurs.moc"
