// The same searches over the same club on SQLite and on PostgreSQL answer the
// same rows, the same count and the same order of their sort keys: the SQL
// writer's two dialects mean the same thing. And both pick exactly the
// members an evaluator written apart from the SQL (evaluateur.h) picks from
// the club's data: they mean what docs/sql.md says.
//
// The club is the generated one (ClubDonnees), with a few values a careless
// SQL writer would trip on, loaded into an in-memory SQLite database and into
// a schema of its own on the test cluster; the searches are built in code
// over the shipped club fields file.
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
#include <QtCore/QDateTime>
#include <QtCore/QSet>
#include <QtCore/QTime>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

#include <algorithm>
#include <limits>
#include <memory>

// The club's library is built with the demo; without it the test only says
// so (tests/sql/CMakeLists.txt defines AVEC_CLUB when it is there).
#ifdef AVEC_CLUB
#include "evaluateur.h"

#include <club/clubdonnees.h>
#include <searchcore/querytosql.h>
#endif

using Recherche = std::shared_ptr<QuerySearch>;
// Gives Qt's meta-type system a name for the shared pointer, so a QTest data column can hold a
// search. Each QVariant copy shares the same QuerySearch, and the last holder frees it.
Q_DECLARE_METATYPE(Recherche)

namespace {

// The in-memory SQLite connection. Every search of the run goes through this one connection, so
// temporary tables made by the preparations of an earlier search are still there when the next one
// runs.
const QString NomSqlite = QStringLiteral("moteurs_sqlite");
// The connection to the PostgreSQL test cluster. initTestCase points its search_path at a schema
// named after this process, so the club's unqualified table names land there.
const QString NomPostgres = QStringLiteral("moteurs_postgres");
// The day the club's history ends, and the searches' "today": the last day
// of a month in a leap year, so that "a month ago" (29 February), "a quarter
// ago" (31 December) and a count of days each land on a different day, on
// which the generator puts members (registered on the first of the month and
// on the last day of the month before).
const QDate Aujourdhui(2028, 3, 31);
// Size of the generated club. The ids of the members that clubDuTest() rewrites must be among
// these members.
const int NombreAdherents = 300;
const quint32 Graine = 20261213u;

// Makes searches over the club's fields, by field name.
class Fabrique
{
public:
    // Keeps a reference, not a copy. The field manager must outlive the Fabrique and every search
    // it makes, because each QuerySearch is built on a pointer to it.
    explicit Fabrique(const GestionnaireChampsRecherches &champs)
        : mChamps(champs)
    {
    }

    // A name the file does not define gives a null descriptor. Callers pass it on, and the count
    // and validity checks of the tests then catch it.
    const FieldDescriptor *champ(const QString &nom) const
    {
        return mChamps.getLesDescripteursChamps().value(nom);
    }

    // A criterion on field @p nom, of the class the field asks for.
    template<class Critere> Critere *critere(const QString &nom, bool inversion = false) const
    {
        // The descriptor builds the criterion class its own filtering asks for. The caller only
        // names the class it expects.
        const FieldDescriptor *descripteur = champ(nom);
        std::unique_ptr<CritereRecherche> nouveau(descripteur ? descripteur->critereRecherche()
                                                              : nullptr);
        // A mismatch, such as asking for a text criterion on an enumeration field, fails the cast.
        // The unique_ptr then deletes the unwanted criterion and null comes back, so the row is
        // left with fewer criteria than it declares.
        auto *critere = dynamic_cast<Critere *>(nouveau.get());
        if (!critere)
            return nullptr;
        // Ownership passes to the caller, which is usually the group the criterion is appended to.
        nouveau.release();
        critere->setInversion(inversion);
        return critere;
    }

    // Text criterion with one rule and one expression. It is null when the field is unknown or is
    // not a text field, and the setters are then skipped.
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

    // The values are the host's labels, as the editor shows them, for example "Femme" or "Lundi".
    // An empty string stands for the missing value, and an empty list means no value chosen.
    CritereEnum *enumeration(const QString &nom, const QStringList &valeurs,
                             bool inversion = false) const
    {
        auto *critere = this->critere<CritereEnum>(nom, inversion);
        if (critere)
            critere->setActivatedValues(valeurs);
        return critere;
    }

    // Boolean criterion. @p etat is the state the member must have before any inversion.
    CritereBooleen *booleen(const QString &nom, bool etat, bool inversion = false) const
    {
        auto *critere = this->critere<CritereBooleen>(nom, inversion);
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
            // Only rules placed after EstDefini in CompareRule carry a value; AucuneBorne and
            // EstDefini store a null QVariant. For example, (AucuneBorne, 0, Inferieur, 12) keeps
            // only 12, on the right side, and the 0 is dropped.
            critere->setOperateurG(
                regleG, regleG > CritereRange::EstDefini ? QVariant(valeurG) : QVariant());
            critere->setOperateurD(
                regleD, regleD > CritereRange::EstDefini ? QVariant(valeurD) : QVariant());
        }
        return critere;
    }

    // A range whose sides hold @p valeurG and @p valeurD as they are, a null
    // QVariant included (a bound without value).
    CritereEntier *bornes(const QString &nom, CritereRange::CompareRule regleG,
                          const QVariant &valeurG, CritereRange::CompareRule regleD,
                          const QVariant &valeurD, bool inversion = false) const
    {
        // Unlike entier(), nothing is filtered, so null, decimal or oversized bounds reach the
        // writer and the evaluator exactly as given.
        auto *critere = this->critere<CritereEntier>(nom, inversion);
        if (critere) {
            critere->setOperateurG(regleG, valeurG);
            critere->setOperateurD(regleD, valeurD);
        }
        return critere;
    }

    CritereEntier *entiers(const QString &nom, const QList<int> &valeurs,
                           bool inversion = false) const
    {
        // A list criterion: the member's value must be one of @p valeurs. Duplicates and an empty
        // list are passed through untouched.
        auto *critere = this->critere<CritereEntier>(nom, inversion);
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
        // The same helper serves CritereDate and CritereTime, so both take each side as a rule, a
        // value and the unit that says how to read that value.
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
        // The caller owns the new group. An empty @p criteres list gives an empty group, which
        // several rows use on purpose.
        auto *groupe = new CritereOperateur;
        // @p et picks the group's operator; callers pass CritereOperateur::Et or
        // CritereOperateur::Ou.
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
        // The search is built on the shared field manager and owned by the shared pointer that the
        // test data holds.
        Recherche recherche(new QuerySearch(&mChamps));
        QList<ActivableField> colonnes;
        for (const QString &nom : affiches)
            colonnes.append(ActivableField(champ(nom), true));
        QList<OrderedField> ordre;
        for (const QString &cle : tri) {
            // A leading '-' is dropped from the name and turns the third argument to false. For
            // example, "-DATE_NAISSANCE" gives DATE_NAISSANCE in descending order.
            const bool descendant = cle.startsWith(QLatin1Char('-'));
            ordre.append(OrderedField(champ(descendant ? cle.mid(1) : cle), true, !descendant));
        }
        recherche->setRequestedFields(colonnes);
        recherche->setOrderedField(ordre);
        // When true, the writer gives one row per combination of displayed values instead of one
        // row per member.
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
    // Counts every node below @p groupe, groups included, but not @p groupe itself. Example:
    // Et{Ou{a, b}, c} gives Ou, a, b, c, which is 4.
    int nombre = 0;
    for (const CritereRecherche *critere : groupe->getCriteres()) {
        ++nombre;
        // A subgroup adds itself (already counted above) and then its own children, recursively.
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
    // Brings each engine's type for the same stored value to one text. Only dates, times and
    // floating-point values need a rule; everything else uses QVariant's own text.
    switch (valeur.metaType().id()) {
    case QMetaType::QDate:
        return valeur.toDate().toString(Qt::ISODate);
    case QMetaType::QTime: {
        const QTime heure = valeur.toTime();
        // Milliseconds are shown only when non-zero, so 10:00:00 stays "10:00:00" on both engines
        // while 10:00:00.001 keeps its fraction.
        return heure.toString(heure.msec() ? QStringLiteral("HH:mm:ss.zzz")
                                           : QStringLiteral("HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits is within what a double holds exactly in decimal, so a REAL
        // and a NUMERIC holding 33.5 both print "33.5".
        return QString::number(valeur.toDouble(), 'g', 15);
    default:
        return valeur.toString();
    }
}

// What a search answered on one engine.
struct Resultat
{
    // Set as soon as any step fails. The other fields then hold only what was read before the
    // failure.
    QString erreur; // empty when it ran
    QStringList entetes;
    // Cells are text from texte(), or "<NULL>" for a SQL NULL. This keeps an empty text apart from
    // a missing one.
    QStringList lignes; // cells joined by " | ", in the engine's order
    // One entry per row, built from the cells of the displayed sort columns only. The entry is
    // empty when no sort field is displayed.
    QStringList cles; // the sort keys of the rows, in the engine's order
    // -1 until the count query has run.
    qlonglong compte = -1; // requeteCompte()
};

// The positions, among the displayed columns, of the sort fields, in order.
QList<int> colonnesTri(const QuerySearch &recherche)
{
    // Only ticked columns are displayed, so positions are counted among those alone.
    QList<const FieldDescriptor *> affiches;
    for (const ActivableField &champ : recherche.requestedFields()) {
        if (champ.isSelected())
            affiches.append(champ.fieldDescriptor());
    }
    QList<int> colonnes;
    // A sort field that is unticked or not displayed adds no position. Example: displayed NOM,
    // PRENOM, VILLE and sorted by NOM then PRENOM gives [0, 1].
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
    // Each call writes the SQL afresh from the search. Nothing is cached between engines.
    Resultat resultat;
    // The subject table and its key, and the test's fixed "today", so relative dates resolve to
    // the same days that the evaluator uses.
    QueryToSql sql(dialecte,
                   QueryToSql::Sujet {QStringLiteral("ADHERENT"), QStringLiteral("ID_ADHERENT")},
                   Aujourdhui);
    // The visitor walks the search and its criteria, and collects the SQL, the bound values and
    // the headings.
    recherche.accept(sql);
    if (sql.hasError()) {
        resultat.erreur = QStringLiteral("not written: ") + sql.errorString();
        return resultat;
    }
    resultat.entetes = sql.entetes();
    // The false argument fetches the already-open connection without trying to reopen it.
    QSqlDatabase base = QSqlDatabase::database(nom, false);
    // Records the statement text with the driver's error, so a report shows what was sent, and
    // returns the result for an early return.
    const auto echec = [&resultat](const QSqlQuery &requete) {
        resultat.erreur = requete.lastQuery() + QStringLiteral(": ") + requete.lastError().text();
        return resultat;
    };
    // Preparations run in the writer's order before the main query. The first one that fails stops
    // everything, because the query would read tables that are not there.
    for (const QString &preparation : sql.preparations()) {
        QSqlQuery requete(base);
        if (!requete.exec(preparation))
            return echec(requete);
    }

    const QList<int> tri = colonnesTri(recherche);
    QSqlQuery requete(base);
    // Rows are read once, in order, so the driver need not keep them all.
    requete.setForwardOnly(true);
    if (!requete.prepare(sql.requete()))
        return echec(requete);
    // Values are bound by position in the writer's order and never pasted into the text. The count
    // query binds the same list again.
    for (const QVariant &valeur : sql.valeurs())
        requete.addBindValue(valeur);
    if (!requete.exec())
        return echec(requete);
    // A column count that differs from the headings is an error in itself. Without this check,
    // cells would be paired with the wrong titles.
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

    // The writer's count query shares the search's bound values. It must give exactly one row,
    // with the number in its first column.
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

// The members a search picks on one engine.
struct Membres
{
    // Set by the run or by the checks of the rows' shape. The ids are then incomplete.
    QString erreur; // empty when it ran
    // Kept as a list, not a set, so a key that comes twice can still be seen by the caller.
    QList<int> ids; // in the engine's order, as many as it gave
    qlonglong compte = -1; // requeteCompte()
};

// The members @p recherche picks: the same search with nothing displayed,
// sorted or grouped, which answers one row per member holding its key alone,
// the criteria untouched. (The club's fields have none for the key, and a
// search's own rows may stand for a member several times, one per visit, or
// for many members, grouped.)
Membres membresChoisis(const QString &nom, QueryToSql::Dialecte dialecte,
                       const QuerySearch &recherche)
{
    // Works on a clone so the test data's search keeps its columns, sort and grouping for the
    // other tests.
    std::unique_ptr<QuerySearch> copie(recherche.clone());
    copie->setRequestedFields({});
    copie->setOrderedField({});
    // Grouping is turned off as well, since grouped rows could stand for several members at once.
    copie->setGroupBy(false);
    const Resultat resultat = executer(nom, dialecte, *copie);
    Membres membres;
    membres.erreur = resultat.erreur;
    membres.compte = resultat.compte;
    if (!membres.erreur.isEmpty())
        return membres;
    // With nothing displayed, the writer must fall back on the subject's key alone. Any other
    // heading means the rows do not stand one per member.
    if (resultat.entetes != QStringList {QStringLiteral("ID_ADHERENT")}) {
        membres.erreur = QStringLiteral("rows titled %1, not the key alone")
                             .arg(resultat.entetes.join(QStringLiteral(", ")));
        return membres;
    }
    // Each row's text is a single key cell. A non-integer, or "<NULL>", stops parsing with an
    // error instead of adding a zero.
    for (const QString &ligne : resultat.lignes) {
        bool lu = false;
        membres.ids.append(ligne.toInt(&lu));
        if (!lu) {
            membres.erreur = QStringLiteral("a row that holds no key: ") + ligne;
            return membres;
        }
    }
    return membres;
}

// The rows of the club's three tables on a connection, "ADHERENT 300, ...".
QString lignesDesTables(const QString &nom)
{
    // A fresh query for each table. An unreadable table yields its error text instead of a count,
    // so a dropped or emptied table always changes the string.
    QStringList comptes;
    for (const char *table : {"ADHERENT", "VISITE", "ABONNEMENT"}) {
        QSqlQuery requete(QSqlDatabase::database(nom, false));
        const QString texteTable = QString::fromLatin1(table);
        if (!requete.exec(QStringLiteral("SELECT COUNT(*) FROM ") + texteTable) || !requete.next())
            comptes.append(texteTable + QStringLiteral(" unreadable: ")
                           + requete.lastError().text());
        else
            comptes.append(texteTable + QLatin1Char(' ') + requete.value(0).toString());
    }
    return comptes.join(QStringLiteral(", "));
}

// Members whose values would trip a writer that pasted values into its SQL,
// read LIKE wildcards, GLOB or regular expression characters in them, took an
// empty text for a missing one, trimmed blanks, or counted 16-bit units for
// characters. Their ids, in the club of NombreAdherents members.
const int IdPourcent = 3;
// Each id names one member whose single field clubDuTest() rewrites, so an exact row can expect
// exactly that member.
const int IdSouligne = 4;
const int IdBarres = 5;
const int IdInjection = 6;
const int IdJokers = 7;
const int IdVides = 8;
const int IdGuillemets = 9;
const int IdEnumeration = 10;
const int IdBarreFinale = 11;
const int IdExpression = 12;
const int IdBlanc = 13;
const int IdDecompose = 14;
const int IdHorsPlan = 15;
// A value that would end the statement and drop the member table if pasted into SQL.
// hostileValuesMatchLiterally recounts the tables after each of its searches.
const QString Injection = QStringLiteral("'; DROP TABLE ADHERENT; --");

ClubDonnees::Club clubDuTest()
{
    // Generated once. The same club feeds the evaluator, the SQLite database and the PostgreSQL
    // schema, so all three read identical data.
    ClubDonnees::Club club = ClubDonnees::genererEnMemoire(NombreAdherents, Graine, Aujourdhui);
    // Looks a member up by id and hands back a reference for rewriting in place. Every id given
    // must exist in the generated club, because the result is dereferenced unchecked.
    const auto adherent = [&club](int id) -> ClubDonnees::Adherent & {
        return *std::find_if(club.adherents.begin(), club.adherents.end(),
                             [id](const ClubDonnees::Adherent &a) { return a.id == id; });
    };
    adherent(IdPourcent).nom = QStringLiteral("100% Dupont");
    adherent(IdSouligne).nom = QStringLiteral("Le_Gall");
    adherent(IdBarres).adresse = QStringLiteral("3 rue C:\\Jeux\\%_");
    adherent(IdInjection).nom = Injection;
    adherent(IdJokers).prenom = QStringLiteral("Ma*[rie]?");
    // Empty texts, not missing ones: criteria must keep the two apart on every engine.
    adherent(IdVides).telephone = QStringLiteral("");
    adherent(IdVides).courriel = QStringLiteral("");
    adherent(IdVides).activitePrincipale = QStringLiteral("");
    // Two apostrophes stored as two characters, so a writer that unescapes quotes would see one.
    adherent(IdGuillemets).nom = QStringLiteral("O''Brien");
    adherent(IdGuillemets).prenom = QStringLiteral("Jean\"Luc");
    adherent(IdEnumeration).activitePrincipale = QStringLiteral("Yoga") + Injection;
    adherent(IdBarreFinale).ville = QStringLiteral("Lyon\\");
    adherent(IdExpression).nom = QStringLiteral("D'Arc (Jeanne)+.$^|{2}");
    // A trailing blank, so that equality and "ends with" reveal any trimming.
    adherent(IdBlanc).nom = QStringLiteral("Martin ");
    // The decomposed form is two code points. It must not equal the single precomposed é that
    // other members' first names use.
    adherent(IdDecompose).prenom = QStringLiteral("Rene\u0301"); // é as e and a combining accent
    // One code point that takes two 16-bit units in a QString. A writer or evaluator counting
    // units would see two characters.
    adherent(IdHorsPlan).nom = QStringLiteral("Dupont \U0001F3CA"); // beyond 16 bits
    return club;
}

// The field names the criteria of @p critere and below use.
void champsDesCriteres(const CritereRecherche &critere, QStringList &noms)
{
    // Groups are walked down to their leaves, so nested criteria report their fields as well.
    if (auto *groupe = dynamic_cast<const CritereOperateur *>(&critere)) {
        for (const CritereRecherche *enfant : groupe->getCriteres())
            champsDesCriteres(*enfant, noms);
    } else if (critere.hasFieldDescriptor()
               && !noms.contains(critere.fieldDescriptor().fieldName())) {
        noms.append(critere.fieldDescriptor().fieldName());
    }
}

// How @p obtenus differs from @p attendus, with the values of the fields the
// criteria use for the first members concerned: what a failure report needs.
QString ecart(const QString &moteur, const QSet<int> &obtenus, const QSet<int> &attendus,
              const QuerySearch &recherche, const Evaluateur &evaluateur)
{
    // The two set differences are sorted so a report lists ids in the same order on every run,
    // whatever QSet's order.
    QList<int> enTrop(obtenus.begin(), obtenus.end());
    enTrop.removeIf([&attendus](int id) { return attendus.contains(id); });
    QList<int> manquants(attendus.begin(), attendus.end());
    manquants.removeIf([&obtenus](int id) { return obtenus.contains(id); });
    std::sort(enTrop.begin(), enTrop.end());
    std::sort(manquants.begin(), manquants.end());
    QStringList champs;
    // A search with no root criterion describes members by id alone.
    if (recherche.critere())
        champsDesCriteres(*recherche.critere(), champs);

    const auto decrire = [&](const QList<int> &ids) {
        QStringList texte;
        for (int id : ids) {
            // At most five members are described. The sixth slot instead gives the total, for
            // example "... (12 in all)".
            if (texte.size() == 5) {
                texte.append(QStringLiteral("... (%1 in all)").arg(ids.size()));
                break;
            }
            QStringList valeurs;
            for (const QString &champ : champs) {
                QStringList liste;
                // An unknown field or member gives no values. A null value prints as "<NULL>", as
                // the engines' rows do.
                for (const QVariant &valeur :
                     evaluateur.valeurs(champ, id).value_or(QVariantList()))
                    liste.append(valeur.isValid() ? valeur.toString() : QStringLiteral("<NULL>"));
                // Visit fields give one value per visit, so long lists are cut to eight values
                // followed by "...".
                if (liste.size() > 8)
                    liste = liste.mid(0, 8) << QStringLiteral("...");
                valeurs.append(champ + QStringLiteral("=[") + liste.join(QStringLiteral(", "))
                               + QLatin1Char(']'));
            }
            texte.append(QStringLiteral("#%1 %2").arg(id).arg(valeurs.join(QLatin1Char(' '))));
        }
        return texte.join(QStringLiteral("; "));
    };
    // Names the engine, both sizes, and the members on each wrong side with the values that
    // decided them.
    return QStringLiteral("%1 picks %2 members, the evaluator %3. Picked but should not be: %4. "
                          "Not picked but should be: %5.")
        .arg(moteur)
        .arg(obtenus.size())
        .arg(attendus.size())
        .arg(enTrop.isEmpty() ? QStringLiteral("none") : decrire(enTrop),
             manquants.isEmpty() ? QStringLiteral("none") : decrire(manquants));
}
#endif

} // namespace

// Data-driven: tableau() feeds both the engine comparison and the evaluator comparison, while the
// values of the hostile members have a table of their own.
class TstMoteurs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void evaluatorReadsEveryField();
    void sameRowsOnBothEngines_data();
    void sameRowsOnBothEngines();
    void sameMembersAsTheEvaluator_data();
    void sameMembersAsTheEvaluator();
    void hostileValuesMatchLiterally_data();
    void hostileValuesMatchLiterally();

private:
    // The searches both engines and the evaluator must agree on.
    void tableau();
    // Compares the members @p recherche picks on each engine, and its count,
    // with @p attendus.
    void comparerMembres(const QuerySearch &recherche, const QSet<int> &attendus);

    // Created first and kept for the whole run: every search, the Fabrique's and the evaluator's
    // fields all point into it.
    std::unique_ptr<GestionnaireChampsRecherches> mChamps;
    // Empty until the schema is made, so cleanup drops nothing if initTestCase stopped earlier.
    QString mSchemaPostgres;
#ifdef AVEC_CLUB
    // Built from the same club as the databases. Each data row asks it for its members.
    std::unique_ptr<Evaluateur> mEvaluateur;
    // Taken from the club's own row counts. Later checks compare both connections to it to prove
    // no search changed the data.
    QString mLignesDesTables; // as lignesDesTables() must keep answering
#endif
};

void TstMoteurs::initTestCase()
{
    mChamps = std::make_unique<GestionnaireChampsRecherches>();
    QVERIFY2(mChamps->loadFields(QStringLiteral(SAMPLE_FIELDS_FILE)),
             qPrintable(mChamps->errorString()));

#ifndef AVEC_CLUB
    // Skips the whole test case before any connection opens. Cleanup then finds no connection to
    // close.
    QSKIP("The club data library (target vudidurodozur_club, demo/club/) is not built, the demo "
          "being off: no data to search.");
#else
    const ClubDonnees::Club club = clubDuTest();
    mEvaluateur = std::make_unique<Evaluateur>(club);
    // The expected counts come from the in-memory club, not from a database, so a partial load on
    // either engine fails the comparison below.
    mLignesDesTables = QStringLiteral("ADHERENT %1, VISITE %2, ABONNEMENT %3")
                           .arg(club.adherents.size())
                           .arg(club.visites.size())
                           .arg(club.abonnements.size());
    QString erreur;

    {
        // The database exists only as long as this named connection stays open; it is closed in
        // cleanupTestCase.
        QSqlDatabase sqlite = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), NomSqlite);
        sqlite.setDatabaseName(QStringLiteral(":memory:"));
        // QVERIFY2 returns from initTestCase on failure, which stops the test case.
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
    // Set on this connection only, before remplir, so the club's tables are created and later read
    // in the new schema.
    QVERIFY2(requete.exec(QStringLiteral("SET search_path TO %1").arg(mSchemaPostgres)),
             qPrintable(requete.lastError().text()));
    QVERIFY2(ClubDonnees::remplir(postgres, club, &erreur), qPrintable(erreur));
    // Both engines must now hold exactly the rows of the club in memory.
    QCOMPARE(lignesDesTables(NomSqlite), mLignesDesTables);
    QCOMPARE(lignesDesTables(NomPostgres), mLignesDesTables);
#endif
}

void TstMoteurs::cleanupTestCase()
{
    // Drops the schema before closing. QSqlDatabase::contains is false when initTestCase never got
    // as far as the connection.
    if (QSqlDatabase::contains(NomPostgres)) {
        {
            QSqlDatabase postgres = QSqlDatabase::database(NomPostgres, false);
            // isOpen() guards against a connection that was added but failed to open. An empty
            // name means the schema was never made.
            if (!mSchemaPostgres.isEmpty() && postgres.isOpen()) {
                QSqlQuery requete(postgres);
                // Keeps PostgreSQL's notices about each object dropped by CASCADE out of the test
                // output.
                requete.exec(QStringLiteral("SET client_min_messages TO warning"));
                QVERIFY2(
                    requete.exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(mSchemaPostgres)),
                    qPrintable(requete.lastError().text()));
            }
            // The handle lives in an inner block so that no QSqlDatabase copy is still alive when
            // the connection is removed.
            postgres.close();
        }
        QSqlDatabase::removeDatabase(NomPostgres);
    }
    if (QSqlDatabase::contains(NomSqlite)) {
        // The temporary handle dies at the end of the statement, before removeDatabase.
        QSqlDatabase::database(NomSqlite, false).close();
        QSqlDatabase::removeDatabase(NomSqlite);
    }
}

void TstMoteurs::evaluatorReadsEveryField()
{
#ifdef AVEC_CLUB
    // Every field of the file is one the evaluator knows, read from the SQL
    // the file holds now, and takes the criterion the field makes: a field
    // added or changed in the file fails here before any search uses it.
    QStringList noms;
    // Goes over every field the file defines. Each must be known to the evaluator, read from the
    // same SQL, and work with its default criterion.
    for (const FieldDescriptor *champ : mChamps->getLesDescripteursChamps()) {
        const QString nom = champ->fieldName();
        noms.append(nom);
        QVERIFY2(mEvaluateur->sorte(nom), qPrintable(QStringLiteral("unknown field ") + nom));
        // The evaluator keeps the SQL it was written from. A difference means the file changed and
        // the evaluator must be reviewed for the field.
        QCOMPARE(mEvaluateur->sqlLu(nom),
                 QStringList({champ->construction(), champ->where(), champ->selectPourCreation()})
                     .join(QStringLiteral(" | ")));
        // The field's default criterion, with no rule set, must run without an error. Its members
        // are not checked.
        std::unique_ptr<CritereRecherche> critere(champ->critereRecherche());
        QVERIFY(critere);
        mEvaluateur->membres(*critere);
        QVERIFY2(mEvaluateur->erreur().isEmpty(), qPrintable(mEvaluateur->erreur()));
    }
    // Sorted because champs() is compared as a list. The evaluator and the file must name the same
    // fields, none more and none fewer.
    noms.sort();
    QCOMPARE(mEvaluateur->champs(), noms);

    // And one it does not know is an error, not "nobody".
    FieldDescriptor inconnu;
    inconnu.setFieldName(QStringLiteral("INCONNU"));
    inconnu.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));
    CritereChaine critere(&inconnu);
    QVERIFY(mEvaluateur->membres(critere).isEmpty());
    // The error must name the field, so a failure report says which one.
    QVERIFY(mEvaluateur->erreur().contains(QStringLiteral("INCONNU")));
#endif
}

// Both tests get the same rows in the same order, so a row name points to one search across both.
void TstMoteurs::sameRowsOnBothEngines_data()
{
    tableau();
}

void TstMoteurs::sameMembersAsTheEvaluator_data()
{
    tableau();
}

void TstMoteurs::tableau()
{
    // Each row carries the search, the number of criteria it was built with, and whether an empty
    // answer is allowed.
    QTest::addColumn<Recherche>("recherche");
    QTest::addColumn<int>("criteres"); // how many criteria the search was built with
    QTest::addColumn<bool>("peutEtreVide"); // false: the club has rows for it

    using CC = CritereChaine;
    using CR = CritereRange;
    using CD = CritereDateTime;
    // A const Fabrique is enough, since it only reads the field manager.
    const Fabrique f(*mChamps);
    const QStringList identite = {QStringLiteral("NOM"), QStringLiteral("PRENOM")};
    // Displayed and sorted by the same two fields, name then first name.
    const QStringList &parNom = identite;
    // The row name is copied by newRow, so temporaries from qPrintable are fine here.
    const auto ligne
        = [&](const char *nom, const Recherche &recherche, int criteres, bool vide = false) {
              QTest::newRow(nom) << recherche << criteres << vide;
          };
    // Wraps one criterion in an AND root. compterCriteres does not count the root, so such a row
    // declares 1.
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
    // An inverted "is defined": members with no telephone. The member IdVides has an empty one,
    // not a missing one.
    ligne("no telephone",
          f.recherche(identite, parNom, seul(f.chaine("TELEPHONE", CC::EstDefini, "", true))), 1);
    ligne("e-mail does not contain 'a'",
          f.recherche({"NOM", "PRENOM", "COURRIEL"}, parNom,
                      seul(f.chaine("COURRIEL", CC::Contient, "a", true))),
          1);

    // Enumerations: the host's values, days, months, the empty value.
    ligne("women", f.recherche(identite, parNom, seul(f.enumeration("SEXE", {"Femme"}))), 1);
    // The empty label stands for the missing level, so members at beginner level and members with
    // no level both qualify.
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
    // A list on a per-member aggregate. A member with no visits must count as 0 and be kept.
    ligne("0, 1 or 2 visits",
          f.recherche({"NOM", "NB_VISITES"}, {"NB_VISITES", "NOM"},
                      seul(f.entiers("NB_VISITES", {0, 1, 2}))),
          1);
    ligne("sessions left",
          f.recherche({"NOM", "SEANCES_RESTANTES"}, parNom,
                      seul(f.entier("SEANCES_RESTANTES", CR::Superieur, 0, CR::AucuneBorne, 0))),
          1);
    // Amounts have cents. The bound 30 must keep exactly 30.00 and above on both engines, whether
    // the amount is stored as NUMERIC or REAL.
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
    // One month back from 31 March 2028 is 29 February 2028, so the criterion keeps last visits
    // from that day on.
    ligne("visited this last month",
          f.recherche({"NOM", "DATE_DERNIERE_VISITE"}, {"-DATE_DERNIERE_VISITE", "NOM"},
                      seul(f.moment<CritereDate>("DATE_DERNIERE_VISITE", CR::SuperieurOuEgal, -1,
                                                 CD::Mois, CR::AucuneBorne, {}, CD::AucuneUnite))),
          1);
    // Two years back is 31 March 2026 and one week back is 24 March 2028, so this keeps
    // registrations from 31 March 2026 up to 23 March 2028.
    ligne("registered within two years, not this week",
          f.recherche({"NOM", "DATE_INSCRIPTION"}, {"DATE_INSCRIPTION", "NOM"},
                      seul(f.moment<CritereDate>("DATE_INSCRIPTION", CR::SuperieurOuEgal, -2,
                                                 CD::Annees, CR::Inferieur, -1, CD::Semaines))),
          1);
    // Zero days on both sides keeps only 31 March 2028 itself.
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
    // The criterion is on the departure time while the displayed column is arrival, so criteria
    // and columns need not share fields.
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
    // Counts 4: the inverted OR group, its two children, and the town criterion. The AND root is
    // not counted.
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
    // Counts 4: the handicap criterion, the AND group, and its two visit criteria, under an OR
    // root.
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
    // Counts 2, the sex criterion and the birth-date criterion, under a grouped search that
    // displays only the town.
    ligne("women by town, born before 1990",
          f.recherche({"VILLE"}, {"VILLE"},
                      Fabrique::groupe(CritereOperateur::Et,
                                       {f.enumeration("SEXE", {"Femme"}),
                                        f.moment<CritereDate>("DATE_NAISSANCE", CR::AucuneBorne, {},
                                                              CD::AucuneUnite, CR::Inferieur,
                                                              QDate(1990, 1, 1), CD::Date)}),
                      true),
          2);

    // Booleans, both states, inverted; a member without a current
    // subscription has no active one (the field's CASE says 0, not missing).
    ligne("medical certificate",
          f.recherche(identite, parNom, seul(f.booleen("CERTIFICAT_MEDICAL", true))), 1);
    // Inverted with state true: the members without a certificate, plus any whose value is
    // missing.
    ligne("not: medical certificate",
          f.recherche(identite, parNom, seul(f.booleen("CERTIFICAT_MEDICAL", true, true))), 1);
    ligne("not: no handicap",
          f.recherche(identite, parNom, seul(f.booleen("HANDICAP", false, true))), 1);
    // A member without a current subscription has 0 here, so it is kept by this row and dropped by
    // the inverted one below.
    ligne("subscription not active",
          f.recherche(identite, parNom, seul(f.booleen("ABONNEMENT_ACTIF", false))), 1);
    ligne("not: subscription not active",
          f.recherche(identite, parNom, seul(f.booleen("ABONNEMENT_ACTIF", false, true))), 1);

    // Text: every rule, with an expression and without, plain and inverted, on
    // a field always there (NOM) and on fields often missing or empty.
    struct Texte
    {
        // Field name as Latin-1, since QString::fromLatin1 reads it below.
        const char *champ;
        CC::CheckRule regle;
        const char *expression;
        // Whether the plain criterion may keep nobody; it becomes peutEtreVide.
        bool vide; // the plain criterion may keep nobody
        // The same for the inverted criterion. For example, inverted "NOM is defined" keeps
        // nobody, because every member has a name.
        bool videInverse; // the inverted one may
    };
    // Each entry gives two rows, plain and inverted: 33 entries give 66 rows.
    const Texte textes[] = {
        {"NOM", CC::EstDefini, "", false, true},
        {"NOM", CC::EstEgal, "Martin", false, false},
        {"NOM", CC::EstEgal, "", true, false},
        {"NOM", CC::EstSimilaire, "lefèvre", false, false},
        {"NOM", CC::EstSimilaire, "MULLER", false, false},
        {"NOM", CC::EstSimilaire, "", true, false},
        {"NOM", CC::CommencePar, "Le", false, false},
        {"NOM", CC::CommencePar, "", false, true},
        {"NOM", CC::FiniPar, "ier", false, false},
        {"NOM", CC::FiniPar, "", false, true},
        {"NOM", CC::Contient, "ou", false, false},
        {"NOM", CC::Contient, "", false, true},
        {"PRENOM", CC::EstSimilaire, "EMILE", false, false},
        {"PRENOM", CC::EstSimilaire, "jean-francois", false, false},
        {"PRENOM", CC::EstSimilaire, "elis", true, false},
        {"PRENOM", CC::EstEgal, "émilie", true, false},
        {"PRENOM", CC::EstSimilaire, "SEAN", false, false},
        {"PRENOM", CC::CommencePar, "É", false, false},
        {"PRENOM", CC::FiniPar, "é", false, false},
        {"PRENOM", CC::FiniPar, "ène", false, false},
        {"NOM", CC::EstSimilaire, "ozturk", false, false},
        {"NOM", CC::EstSimilaire, "martinez", false, false},
        {"NOM", CC::EstSimilaire, "le gall", false, false},
        {"TELEPHONE", CC::EstDefini, "", false, false},
        {"TELEPHONE", CC::EstEgal, "", false, false},
        {"TELEPHONE", CC::EstSimilaire, "", false, false},
        {"TELEPHONE", CC::CommencePar, "06", false, false},
        {"TELEPHONE", CC::CommencePar, "", false, false},
        {"TELEPHONE", CC::FiniPar, "", false, false},
        {"TELEPHONE", CC::Contient, "", false, false},
        {"COURRIEL", CC::EstEgal, "", false, false},
        {"COURRIEL", CC::FiniPar, "@exemple.com", false, false},
        {"COURRIEL", CC::Contient, ".", false, false},
    };
    // Indexed directly by the rule's value, so the order must follow CheckRule, starting at
    // EstDefini.
    const char *const nomsRegles[]
        = {"is defined", "equals", "is similar to", "starts with", "ends with", "contains"};
    for (const Texte &t : textes) {
        const QString champ = QString::fromLatin1(t.champ);
        // Row names start with "not: " for the inverted form, for example "not: NOM contains
        // 'ou'".
        for (bool inversion : {false, true}) {
            const QString nom = QStringLiteral("%1%2 %3 '%4'")
                                    .arg(inversion ? QStringLiteral("not: ") : QString(), champ,
                                         QString::fromLatin1(nomsRegles[t.regle]),
                                         QString::fromUtf8(t.expression));
            // The expression is decoded from UTF-8, so accented literals such as "é" and "É" reach
            // the criterion intact.
            ligne(qPrintable(nom),
                  f.recherche(
                      {"NOM", "PRENOM", champ}, parNom,
                      seul(f.chaine(champ, t.regle, QString::fromUtf8(t.expression), inversion))),
                  1, inversion ? t.videInverse : t.vide);
        }
    }

    // Enumerations: the empty value, nothing chosen, a value not in the list.
    const auto enumeration = [&](const char *nom, const char *champ, const QStringList &valeurs,
                                 bool inversion, bool vide = false) {
        ligne(nom,
              f.recherche({"NOM", "PRENOM", champ}, parNom,
                          seul(f.enumeration(champ, valeurs, inversion))),
              1, vide);
    };
    // Sex missing: only members whose sex is absent, through the empty label.
    enumeration("sex missing", "SEXE", {""}, false);
    enumeration("not: woman or sex missing", "SEXE", {"Femme", ""}, true);
    enumeration("no current subscription", "TYPE_ABONNEMENT", {""}, false);
    enumeration("not: session pass", "TYPE_ABONNEMENT", {"Séance"}, true);
    enumeration("yearly or quarterly", "TYPE_ABONNEMENT", {"Annuel", "Trimestriel"}, false);
    // No value chosen may keep nobody plain, and is expected to keep members when inverted.
    enumeration("activity: no value chosen", "ACTIVITE_PRINCIPALE", {}, false, true);
    enumeration("not: activity, no value chosen", "ACTIVITE_PRINCIPALE", {}, true);
    enumeration("level not among the values", "NIVEAU", {"Expert"}, false, true);
    enumeration("not: beginner or no level", "NIVEAU", {"Débutant", ""}, true);
    enumeration("visits on a Monday", "JOUR_VISITE", {"Lundi"}, false);
    enumeration("no visit (day missing)", "JOUR_VISITE", {""}, false);
    enumeration("not: weekend visits", "JOUR_VISITE", {"Samedi", "Dimanche"}, true);
    enumeration("not: Sunday or no visit", "JOUR_VISITE", {"Dimanche", ""}, true);
    // A label that is no day must give nobody, not an error, on both engines and in the evaluator.
    enumeration("a day that is none", "JOUR_VISITE", {"Funday"}, false, true);
    enumeration("day: no value chosen", "JOUR_VISITE", {}, false, true);
    enumeration("not: registered in February", "MOIS_INSCRIPTION", {"Février"}, true);
    enumeration("registration month missing", "MOIS_INSCRIPTION", {""}, false, true);
    // One real month beside a label that is none. The real one must still keep the March
    // registrations.
    enumeration("registered in March, or a month that is none", "MOIS_INSCRIPTION",
                {"Mars", "Brumaire"}, false);

    // Integers: every rule on each side, plain and inverted, on a field
    // sometimes missing (AGE: no birth date).
    const CR::CompareRule comparaisons[]
        = {CR::EstDefini,       CR::Egal,     CR::InferieurOuEgal, CR::Inferieur,
           CR::SuperieurOuEgal, CR::Superieur};
    // Indexed by the rule's value. Entry 0 is empty because no row uses that rule here.
    const char *const nomsComparaisons[] = {"", "defined", "=", "<=", "<", ">=", ">"};
    // Six rules, two sides, two inversions: 24 rows, each with 18 on the chosen side and
    // AucuneBorne on the other.
    for (CR::CompareRule regle : comparaisons) {
        for (bool gauche : {true, false}) {
            for (bool inversion : {false, true}) {
                const QString nom
                    = QStringLiteral("%1age, %2 side %3 18")
                          .arg(inversion ? QStringLiteral("not: ") : QString(),
                               gauche ? QStringLiteral("left") : QStringLiteral("right"),
                               QString::fromLatin1(nomsComparaisons[regle]));
                ligne(qPrintable(nom),
                      f.recherche({"NOM", "AGE"}, {"AGE", "NOM"},
                                  seul(f.entier("AGE", gauche ? regle : CR::AucuneBorne, 18,
                                                gauche ? CR::AucuneBorne : regle, 18, inversion))),
                      1);
            }
        }
    }
    // Sorts by the tested field first, so the key comparison between engines covers the tested
    // values.
    const auto entier
        = [&](const char *nom, const char *champ, CritereEntier *critere, bool vide = false) {
              ligne(nom, f.recherche({"NOM", champ}, {champ, "NOM"}, seul(critere)), 1, vide);
          };
    entier("age 18 to 18, as the editor writes an equality", "AGE",
           f.entier("AGE", CR::SuperieurOuEgal, 18, CR::InferieurOuEgal, 18));
    // Contradictory sides, above 30 and below 18, which can keep nobody; the last argument allows
    // the empty answer.
    entier("age above 30 and below 18", "AGE",
           f.entier("AGE", CR::Superieur, 30, CR::Inferieur, 18), true);
    entier("not: aged 18 to 30", "AGE",
           f.entier("AGE", CR::SuperieurOuEgal, 18, CR::InferieurOuEgal, 30, true));
    // Equality with a bound without value may keep nobody. The evaluator must say so rather than
    // report an error.
    entier("age equal to a bound without value", "AGE",
           f.bornes("AGE", CR::AucuneBorne, {}, CR::Egal, QVariant()), true);
    entier("not: age equal to a bound without value", "AGE",
           f.bornes("AGE", CR::AucuneBorne, {}, CR::Egal, QVariant(), true));
    // A left bound without value plus "defined" on the right. Only the empty answer is allowed, as
    // the flag says.
    entier("age from a bound without value, defined", "AGE",
           f.bornes("AGE", CR::SuperieurOuEgal, QVariant(), CR::EstDefini, {}), true);
    // A decimal bound on an integer field: below 17.5 keeps ages up to 17.
    entier("age below a decimal bound", "AGE",
           f.bornes("AGE", CR::AucuneBorne, {}, CR::Inferieur, 17.5));
    // A bound above the largest signed 64-bit integer. Every known age is below it, so the row
    // expects members.
    entier("age below a bound beyond 64 bits", "AGE",
           f.bornes("AGE", CR::AucuneBorne, {}, CR::Inferieur,
                    QVariant(std::numeric_limits<quint64>::max())));
    // A duplicate in the list must neither double a member nor change the count.
    entier("age 12, 18 or 18 again", "AGE", f.entiers("AGE", {18, 12, 18}));
    entier("not: age 12 or 18", "AGE", f.entiers("AGE", {12, 18}, true));
    // A list criterion with no values expects members plain; inverted, it may keep nobody.
    entier("age: neither rule nor value", "AGE", f.entiers("AGE", {}));
    entier("not: age, neither rule nor value", "AGE", f.entiers("AGE", {}, true), true);
    // Amounts have cents: 33 keeps 33,00 and not 33,50, 33.5 the other way round.
    entier("amount at most 33", "MONTANT_COTISATION",
           f.entier("MONTANT_COTISATION", CR::AucuneBorne, 0, CR::InferieurOuEgal, 33));
    entier("amount of exactly 44", "MONTANT_COTISATION",
           f.entier("MONTANT_COTISATION", CR::AucuneBorne, 0, CR::Egal, 44));
    // 33.5 is a bound between cents: 33.50 is not above it and 33.51 is. The evaluator compares
    // hundredths, 3350 against the amount.
    entier("amount above a decimal bound", "MONTANT_COTISATION",
           f.bornes("MONTANT_COTISATION", CR::Superieur, 33.5, CR::AucuneBorne, {}));
    entier("not: amount above 100", "MONTANT_COTISATION",
           f.entier("MONTANT_COTISATION", CR::Superieur, 100, CR::AucuneBorne, 0, true));
    // Members with no visits must have a count of 0, not a missing value, to be kept.
    entier("never came", "NB_VISITES", f.entier("NB_VISITES", CR::AucuneBorne, 0, CR::Egal, 0));
    entier("at least 100 visits", "NB_VISITES",
           f.entier("NB_VISITES", CR::SuperieurOuEgal, 100, CR::AucuneBorne, 0));
    entier("not: no session left", "SEANCES_RESTANTES",
           f.entier("SEANCES_RESTANTES", CR::AucuneBorne, 0, CR::Egal, 0, true));

    // Dates relative to today in each unit, on each side; inverted, a missing
    // date (no visit) is kept.
    struct Periode
    {
        // The unit in which debut, fin and avenir count, from 31 March 2028.
        CD::TimeUnits unite;
        const char *nom;
        int debut; // before today
        int fin;
        int avenir; // after today
    };
    // Days -40 to -10 from 31 March 2028 run from 20 February to 21 March 2028; weeks -8 to -2 run
    // from 4 to 17 March 2028.
    const Periode periodes[] = {{CD::Jours, "days", -40, -10, 20},
                                {CD::Semaines, "weeks", -8, -2, 3},
                                {CD::Mois, "months", -6, -1, 2},
                                {CD::Trimestres, "quarters", -4, -1, 1},
                                {CD::Annees, "years", -3, -1, 1}};
    // Three rows per unit, fifteen in all: a past range, an inverted lower bound, and a future
    // upper bound.
    for (const Periode &p : periodes) {
        const QString unite = QString::fromLatin1(p.nom);
        ligne(
            qPrintable(
                QStringLiteral("registered from %1 to %2 %3").arg(p.debut).arg(p.fin).arg(unite)),
            f.recherche({"NOM", "DATE_INSCRIPTION"}, {"DATE_INSCRIPTION", "NOM"},
                        seul(f.moment<CritereDate>("DATE_INSCRIPTION", CR::SuperieurOuEgal, p.debut,
                                                   p.unite, CR::InferieurOuEgal, p.fin, p.unite))),
            1);
        ligne(qPrintable(QStringLiteral("not: last visit after %1 %2").arg(p.fin).arg(unite)),
              f.recherche(
                  {"NOM", "DATE_DERNIERE_VISITE"}, {"DATE_DERNIERE_VISITE", "NOM"},
                  seul(f.moment<CritereDate>("DATE_DERNIERE_VISITE", CR::Superieur, p.fin, p.unite,
                                             CR::AucuneBorne, {}, CD::AucuneUnite, true))),
              1);
        // A future bound: with months and 2, the end must fall before 31 May 2028.
        ligne(
            qPrintable(QStringLiteral("subscription ends before +%1 %2").arg(p.avenir).arg(unite)),
            f.recherche(
                {"NOM", "DATE_FIN_ABONNEMENT"}, {"DATE_FIN_ABONNEMENT", "NOM"},
                seul(f.moment<CritereDate>("DATE_FIN_ABONNEMENT", CR::AucuneBorne, {},
                                           CD::AucuneUnite, CR::Inferieur, p.avenir, p.unite))),
            1);
    }
    const auto date
        = [&](const char *nom, const char *champ, CritereDate *critere, bool vide = false) {
              ligne(nom, f.recherche({"NOM", champ}, {champ, "NOM"}, seul(critere)), 1, vide);
          };
    // From the last day of March: a month back is 29 February, a quarter
    // back 31 December, a year back 31 March; not so many days.
    date("registered a month ago", "DATE_INSCRIPTION",
         f.moment<CritereDate>("DATE_INSCRIPTION", CR::AucuneBorne, {}, CD::AucuneUnite, CR::Egal,
                               -1, CD::Mois));
    // From 29 February (a month back) to 1 March 2028 (31 March minus 30 days), so the range holds
    // just those two days.
    date("registered from a month ago to 30 days ago", "DATE_INSCRIPTION",
         f.moment<CritereDate>("DATE_INSCRIPTION", CR::SuperieurOuEgal, -1, CD::Mois,
                               CR::InferieurOuEgal, -30, CD::Jours));
    // Strictly after 31 December 2027, the date one quarter back from 31 March 2028.
    date("registered after a quarter ago", "DATE_INSCRIPTION",
         f.moment<CritereDate>("DATE_INSCRIPTION", CR::Superieur, -1, CD::Trimestres,
                               CR::AucuneBorne, {}, CD::AucuneUnite));
    // Four weeks back is 3 March 2028. Inverted, this keeps earlier registrations and members
    // without a registration date.
    date("not: registered from 4 weeks ago", "DATE_INSCRIPTION",
         f.moment<CritereDate>("DATE_INSCRIPTION", CR::SuperieurOuEgal, -4, CD::Semaines,
                               CR::AucuneBorne, {}, CD::AucuneUnite, true));
    // A bound far before any birth date. Every member with a birth date is kept, so the row
    // expects members.
    date("born at the earliest 100 000 years ago", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::SuperieurOuEgal, -100000, CD::Annees,
                               CR::AucuneBorne, {}, CD::AucuneUnite));
    // A five-digit year on the bound may keep nobody, but must still be written and read by both
    // engines and the evaluator.
    date("born after the year 10000", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::Superieur, QDate(10000, 1, 1), CD::Date,
                               CR::AucuneBorne, {}, CD::AucuneUnite),
         true);
    date("not: born after the year 10000", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::Superieur, QDate(10000, 1, 1), CD::Date,
                               CR::AucuneBorne, {}, CD::AucuneUnite, true));
    date("subscription ends tomorrow", "DATE_FIN_ABONNEMENT",
         f.moment<CritereDate>("DATE_FIN_ABONNEMENT", CR::AucuneBorne, {}, CD::AucuneUnite,
                               CR::Egal, 1, CD::Jours));
    date("subscription ended yesterday", "DATE_FIN_ABONNEMENT",
         f.moment<CritereDate>("DATE_FIN_ABONNEMENT", CR::Egal, -1, CD::Jours, CR::AucuneBorne, {},
                               CD::AucuneUnite));
    // Zero months means today itself, 31 March 2028.
    date("registered today, 0 months from now", "DATE_INSCRIPTION",
         f.moment<CritereDate>("DATE_INSCRIPTION", CR::AucuneBorne, {}, CD::AucuneUnite, CR::Egal,
                               0, CD::Mois));
    // Exactly 31 March 2010, eighteen years before the test's today.
    date("born 18 years ago today", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::AucuneBorne, {}, CD::AucuneUnite, CR::Egal,
                               -18, CD::Annees));
    date("born in the 1980s", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::SuperieurOuEgal, QDate(1980, 1, 1), CD::Date,
                               CR::InferieurOuEgal, QDate(1989, 12, 31), CD::Date));
    // A date and time as the bound of a date field. Each reader must handle the time part it
    // carries.
    date("born before 1 January 2000 at 8:30", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::AucuneBorne, {}, CD::AucuneUnite,
                               CR::Inferieur, QDateTime(QDate(2000, 1, 1), QTime(8, 30)),
                               CD::DateHeure));
    // A plain QDate with no unit, the way a bound without a unit may be stored.
    date("born after 2010, a day without unit", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::Superieur, QDate(2010, 1, 1), CD::AucuneUnite,
                               CR::AucuneBorne, {}, CD::AucuneUnite));
    date("not: born before 1970", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::AucuneBorne, {}, CD::AucuneUnite,
                               CR::Inferieur, QDate(1970, 1, 1), CD::Date, true));
    date("current subscription's end defined", "DATE_FIN_ABONNEMENT",
         f.moment<CritereDate>("DATE_FIN_ABONNEMENT", CR::EstDefini, {}, CD::AucuneUnite,
                               CR::EstDefini, {}, CD::AucuneUnite));
    date("date: no rule", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::AucuneBorne, {}, CD::AucuneUnite,
                               CR::AucuneBorne, {}, CD::AucuneUnite));
    date("not: date, no rule", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::AucuneBorne, {}, CD::AucuneUnite,
                               CR::AucuneBorne, {}, CD::AucuneUnite, true),
         true);
    // Equality with a null bound and a Date unit. It may keep nobody, and its inversion below is
    // expected to keep members.
    date("date equal to a bound without value", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::Egal, QVariant(), CD::Date, CR::AucuneBorne,
                               {}, CD::AucuneUnite),
         true);
    date("not: date equal to a bound without value", "DATE_NAISSANCE",
         f.moment<CritereDate>("DATE_NAISSANCE", CR::Egal, QVariant(), CD::Date, CR::AucuneBorne,
                               {}, CD::AucuneUnite, true));

    // Times of day: exact seconds, milliseconds, each side, inverted.
    const auto heure
        = [&](const char *nom, const char *champ, CritereTime *critere, bool vide = false) {
              // Sorted by name then time, since arrival times repeat across members.
              ligne(nom, f.recherche({"NOM", champ}, {"NOM", champ}, seul(critere)), 1, vide);
          };
    heure("arrived at 10:00 exactly", "HEURE_ARRIVEE",
          f.moment<CritereTime>("HEURE_ARRIVEE", CR::AucuneBorne, {}, CD::AucuneUnite, CR::Egal,
                                QTime(10, 0), CD::Heure));
    heure("arrived at 6:00 or before", "HEURE_ARRIVEE",
          f.moment<CritereTime>("HEURE_ARRIVEE", CR::AucuneBorne, {}, CD::AucuneUnite,
                                CR::InferieurOuEgal, QTime(6, 0), CD::Heure));
    // A window from 09:59:59.000 to just before 10:00:00.001, so only times with exact seconds and
    // no milliseconds beyond it qualify.
    heure("arrived from 9:59:59 to before 10:00:00.001", "HEURE_ARRIVEE",
          f.moment<CritereTime>("HEURE_ARRIVEE", CR::SuperieurOuEgal, QTime(9, 59, 59), CD::Heure,
                                CR::Inferieur, QTime(10, 0, 0, 1), CD::Heure));
    heure("arrived after 21:00", "HEURE_ARRIVEE",
          f.moment<CritereTime>("HEURE_ARRIVEE", CR::Superieur, QTime(21, 0), CD::Heure,
                                CR::AucuneBorne, {}, CD::AucuneUnite));
    heure("not: arrived from 18:00", "HEURE_ARRIVEE",
          f.moment<CritereTime>("HEURE_ARRIVEE", CR::SuperieurOuEgal, QTime(18, 0), CD::Heure,
                                CR::AucuneBorne, {}, CD::AucuneUnite, true));
    heure("arrived from 7:00, a time without unit", "HEURE_ARRIVEE",
          f.moment<CritereTime>("HEURE_ARRIVEE", CR::SuperieurOuEgal, QTime(7, 0), CD::AucuneUnite,
                                CR::AucuneBorne, {}, CD::AucuneUnite));
    heure("exit recorded", "HEURE_DEPART",
          f.moment<CritereTime>("HEURE_DEPART", CR::EstDefini, {}, CD::AucuneUnite, CR::EstDefini,
                                {}, CD::AucuneUnite));
    // A date and time bound on a time field: only its time of day, noon, is expected to matter to
    // the readers.
    heure("left before noon, a date and time", "HEURE_DEPART",
          f.moment<CritereTime>("HEURE_DEPART", CR::AucuneBorne, {}, CD::AucuneUnite, CR::Inferieur,
                                QDateTime(QDate(2001, 5, 5), QTime(12, 0)), CD::DateHeure));
    heure("time: no rule", "HEURE_DEPART",
          f.moment<CritereTime>("HEURE_DEPART", CR::AucuneBorne, {}, CD::AucuneUnite,
                                CR::AucuneBorne, {}, CD::AucuneUnite));
    heure("time equal to a bound without value", "HEURE_DEPART",
          f.moment<CritereTime>("HEURE_DEPART", CR::AucuneBorne, {}, CD::AucuneUnite, CR::Egal,
                                QVariant(), CD::Heure),
          true);

    // Groups: criteria on visits each on its own, inversions nested, empty groups.
    const auto dimanche
        = [&](bool inversion) { return f.enumeration("JOUR_VISITE", {"Dimanche"}, inversion); };
    const auto tot = [&](bool inversion) {
        return f.moment<CritereTime>("HEURE_ARRIVEE", CR::AucuneBorne, {}, CD::AucuneUnite,
                                     CR::InferieurOuEgal, QTime(7, 0), CD::Heure, inversion);
    };
    // Each criterion is met by any of the member's visits on its own: a Sunday visit at 09:00 and
    // a Monday visit at 06:30 together keep the member.
    ligne("Sunday, and arrived by 7:00, each on its own",
          f.recherche(identite, parNom,
                      Fabrique::groupe(CritereOperateur::Et, {dimanche(false), tot(false)})),
          2);
    // Counts 2: the two criteria, under an inverted OR root that is not counted.
    ligne("not (Sunday or arrived by 7:00)",
          f.recherche(identite, parNom,
                      Fabrique::groupe(CritereOperateur::Ou, {dimanche(false), tot(false)}, true)),
          2);
    ligne("not (not Sunday and not by 7:00)",
          f.recherche(identite, parNom,
                      Fabrique::groupe(CritereOperateur::Et, {dimanche(true), tot(true)}, true)),
          2);
    // Counts 5: the outer group, sex, the inner group, age and town, under the AND root that seul
    // adds.
    ligne("not (man and not (under 18 or not Villeurbanne))",
          f.recherche({"NOM", "SEXE", "AGE", "VILLE"}, parNom,
                      seul(Fabrique::groupe(
                          CritereOperateur::Et,
                          {f.enumeration("SEXE", {"Homme"}),
                           Fabrique::groupe(CritereOperateur::Ou,
                                            {f.entier("AGE", CR::AucuneBorne, 0, CR::Inferieur, 18),
                                             f.chaine("VILLE", CC::EstEgal, "Villeurbanne", true)},
                                            true)},
                          true))),
          5);
    // Counts 10: four nested groups, six leaf criteria, with inversion at the second, third and
    // fourth levels.
    ligne("four levels of alternate groups, inverted",
          f.recherche(
              identite, parNom,
              Fabrique::groupe(
                  CritereOperateur::Ou,
                  {Fabrique::groupe(
                       CritereOperateur::Et,
                       {f.booleen("CERTIFICAT_MEDICAL", true),
                        Fabrique::groupe(
                            CritereOperateur::Ou,
                            {f.booleen("HANDICAP", true),
                             Fabrique::groupe(
                                 CritereOperateur::Et,
                                 {f.enumeration("NIVEAU", {"Compétition"}),
                                  Fabrique::groupe(
                                      CritereOperateur::Ou,
                                      {f.entier("AGE", CR::SuperieurOuEgal, 65, CR::AucuneBorne, 0),
                                       f.enumeration("JOUR_VISITE", {"Lundi"})},
                                      true)})},
                            true)},
                       true),
                   f.enumeration("TYPE_ABONNEMENT", {"Séance"})})),
          10);
    // Two criteria on the same visit field, so they may be met by two different visits.
    ligne("came on a Monday and came on a Friday",
          f.recherche(identite, parNom,
                      Fabrique::groupe(CritereOperateur::Et,
                                       {f.enumeration("JOUR_VISITE", {"Lundi"}),
                                        f.enumeration("JOUR_VISITE", {"Vendredi"})})),
          2);
    // Counts 8: two AND groups of three criteria each, under an OR root, touching visits,
    // subscriptions and aggregates.
    ligne(
        "every linked table at once, some inverted",
        f.recherche(
            {"NOM", "TYPE_ABONNEMENT", "NB_VISITES"}, parNom,
            Fabrique::groupe(
                CritereOperateur::Ou,
                {Fabrique::groupe(CritereOperateur::Et,
                                  {f.enumeration("TYPE_ABONNEMENT", {"Mensuel"}, true),
                                   f.entier("NB_VISITES", CR::Superieur, 50, CR::AucuneBorne, 0),
                                   f.enumeration("JOUR_VISITE", {"Dimanche"}, true)}),
                 Fabrique::groupe(
                     CritereOperateur::Et,
                     {f.entier("SEANCES_RESTANTES", CR::SuperieurOuEgal, 5, CR::AucuneBorne, 0),
                      f.moment<CritereDate>("DATE_DERNIERE_VISITE", CR::AucuneBorne, {},
                                            CD::AucuneUnite, CR::Inferieur, -2, CD::Semaines, true),
                      f.booleen("ABONNEMENT_ACTIF", true)})})),
        8);
    // An empty group sets no condition and is expected to leave the OR to the telephone criterion.
    ligne("name defined, or an empty group",
          f.recherche(identite, parNom,
                      Fabrique::groupe(CritereOperateur::Ou,
                                       {f.chaine("TELEPHONE", CC::EstDefini, ""),
                                        Fabrique::groupe(CritereOperateur::Et, {})})),
          2);
    ligne("woman, and an inverted empty group",
          f.recherche(identite, parNom,
                      Fabrique::groupe(CritereOperateur::Et,
                                       {f.enumeration("SEXE", {"Femme"}),
                                        Fabrique::groupe(CritereOperateur::Ou, {}, true)})),
          2);
    // A root with no children: compterCriteres gives 0 even though critere() is not null.
    ligne("an empty root",
          f.recherche(identite, parNom, Fabrique::groupe(CritereOperateur::Et, {})), 0);
    ligne("an inverted empty root",
          f.recherche(identite, parNom, Fabrique::groupe(CritereOperateur::Ou, {}, true)), 0);
    // Counts 3: the inverted group and its two empty subgroups.
    ligne("not (a group of empty groups)",
          f.recherche(identite, parNom,
                      seul(Fabrique::groupe(CritereOperateur::Et,
                                            {Fabrique::groupe(CritereOperateur::Ou, {}),
                                             Fabrique::groupe(CritereOperateur::Et, {}, true)},
                                            true))),
          3);
    ligne("not (a group of one)",
          f.recherche(identite, parNom,
                      seul(Fabrique::groupe(CritereOperateur::Ou,
                                            {f.enumeration("SEXE", {"Femme"})}, true))),
          2);
    ligne(
        "an inverted root",
        f.recherche(identite, parNom,
                    Fabrique::groupe(CritereOperateur::Et,
                                     {f.enumeration("SEXE", {"Femme"}),
                                      f.entier("AGE", CR::SuperieurOuEgal, 18, CR::AucuneBorne, 0)},
                                     true)),
        2);
}

void TstMoteurs::sameRowsOnBothEngines()
{
    // QFETCH reads the current row's values into locals, so later rows are untouched.
    QFETCH(Recherche, recherche);
    QFETCH(int, criteres);

    // Every field named exists, every criterion went in (a misspelt name
    // would otherwise test a smaller search than it says).
    for (const ActivableField &champ : recherche->requestedFields())
        QVERIFY(champ.isValid());
    for (const OrderedField &champ : recherche->orderedFields())
        QVERIFY(champ.isValid());
    // A criterion that the Fabrique dropped for a misspelt field lowers the count below the
    // declared number and fails here.
    QCOMPARE(recherche->critere() ? compterCriteres(recherche->critere()) : 0, criteres);

#ifdef AVEC_CLUB
    QFETCH(bool, peutEtreVide);
    // SQLite runs first. Its failure stops the row before PostgreSQL is asked.
    const Resultat sqlite = executer(NomSqlite, QueryToSql::SQLite, *recherche);
    QVERIFY2(sqlite.erreur.isEmpty(), qPrintable(QStringLiteral("SQLite: ") + sqlite.erreur));
    const Resultat postgres = executer(NomPostgres, QueryToSql::PostgreSQL, *recherche);
    QVERIFY2(postgres.erreur.isEmpty(),
             qPrintable(QStringLiteral("PostgreSQL: ") + postgres.erreur));

    // A row not marked as possibly empty must give SQLite rows, otherwise it tests nothing.
    if (!peutEtreVide)
        QVERIFY2(!sqlite.lignes.isEmpty(),
                 "the club has no row for this search: it proves nothing");
    QCOMPARE(postgres.entetes, sqlite.entetes);
    // Rows whose sort keys tie may come in any order; the keys themselves may not.
    QCOMPARE(postgres.cles, sqlite.cles);
    QStringList lignesSqlite = sqlite.lignes;
    QStringList lignesPostgres = postgres.lignes;
    // The rows are compared sorted, since rows with tied keys may be ordered differently by each
    // engine.
    lignesSqlite.sort();
    lignesPostgres.sort();
    QCOMPARE(lignesPostgres, lignesSqlite);
    // The count query answers the same number on both.
    QCOMPARE(postgres.compte, sqlite.compte);
#endif
}

void TstMoteurs::sameMembersAsTheEvaluator()
{
    QFETCH(Recherche, recherche);
    QFETCH(bool, peutEtreVide);
#ifdef AVEC_CLUB
    // The evaluator's answer is the reference. An error from it fails the row before any engine is
    // asked.
    const QSet<int> attendus = mEvaluateur->membres(*recherche);
    if (!mEvaluateur->erreur().isEmpty())
        QFAIL(qPrintable(QStringLiteral("the evaluator cannot tell: ") + mEvaluateur->erreur()));
    // A row not marked as possibly empty must give the evaluator some members.
    if (!peutEtreVide)
        QVERIFY2(!attendus.isEmpty(), "the club has no member for this search: it proves little");
    comparerMembres(*recherche, attendus);
#else
    Q_UNUSED(peutEtreVide)
#endif
}

void TstMoteurs::comparerMembres(const QuerySearch &recherche, const QSet<int> &attendus)
{
#ifdef AVEC_CLUB
    // One engine: its report title, its connection and the dialect the writer must use for it.
    struct Moteur
    {
        QString titre;
        QString connexion;
        QueryToSql::Dialecte dialecte;
    };
    const Moteur moteurs[] = {{QStringLiteral("SQLite"), NomSqlite, QueryToSql::SQLite},
                              {QStringLiteral("PostgreSQL"), NomPostgres, QueryToSql::PostgreSQL}};
    // Both engines checked before failing, so that a report says which of them differ.
    QStringList fautes;
    for (const Moteur &moteur : moteurs) {
        // Each engine is asked for its members alone, with nothing displayed, sorted or grouped.
        const Membres membres = membresChoisis(moteur.connexion, moteur.dialecte, recherche);
        if (!membres.erreur.isEmpty()) {
            fautes.append(moteur.titre + QStringLiteral(": ") + membres.erreur);
            continue;
        }
        const QSet<int> ids(membres.ids.cbegin(), membres.ids.cend());
        // A member listed twice gives a list longer than its set.
        if (ids.size() != membres.ids.size())
            fautes.append(moteur.titre + QStringLiteral(": a member's key comes twice"));
        // The count query must agree with the number of rows of the same stripped search.
        if (membres.compte != membres.ids.size())
            fautes.append(QStringLiteral("%1 counts %2 members for %3 rows")
                              .arg(moteur.titre)
                              .arg(membres.compte)
                              .arg(membres.ids.size()));
        // A differing set produces the detailed report from ecart(), naming the members on each
        // wrong side.
        if (ids != attendus)
            fautes.append(ecart(moteur.titre, ids, attendus, recherche, *mEvaluateur));
        // The search itself, whatever it displays, counts the same members.
        const Resultat resultat = executer(moteur.connexion, moteur.dialecte, recherche);
        if (!resultat.erreur.isEmpty())
            fautes.append(moteur.titre + QStringLiteral(": ") + resultat.erreur);
        else if (resultat.compte != attendus.size())
            fautes.append(QStringLiteral("%1 counts %2 members, the evaluator %3")
                              .arg(moteur.titre)
                              .arg(resultat.compte)
                              .arg(attendus.size()));
    }
    // Failures are joined onto one message, so a single report shows every engine and check that
    // failed.
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QStringLiteral("\n   "))));
#else
    Q_UNUSED(recherche)
    Q_UNUSED(attendus)
#endif
}

void TstMoteurs::hostileValuesMatchLiterally_data()
{
    // The same columns as in the other tables are not needed here: these rows carry the exact set
    // of expected members instead of a criteria count.
    QTest::addColumn<Recherche>("recherche");
    // The members it must pick, when the club's hostile members alone can match.
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QList<int>>("attendus");

#ifdef AVEC_CLUB
    using CC = CritereChaine;
    const Fabrique f(*mChamps);
    // A null criterion gives an empty field name and an empty root. The check of the criteria
    // count then fails the row.
    const auto ligne = [&](const char *nom, CritereRecherche *critere, const QList<int> &attendus,
                           bool exact = true) {
        const QString champ = critere ? critere->fieldDescriptor().fieldName() : QString();
        QTest::newRow(nom) << f.recherche({"NOM", "PRENOM", champ}, {"NOM", "PRENOM"},
                                          Fabrique::groupe(CritereOperateur::Et, {critere}))
                           << exact << attendus;
    };
    // Shorthand for a text criterion on a field named in Latin-1.
    const auto texte = [&](const char *champ, CC::CheckRule regle, const QString &expression,
                           bool inversion = false) {
        return f.chaine(QString::fromLatin1(champ), regle, expression, inversion);
    };

    // LIKE's wildcards and escape.
    ligne("contains %", texte("NOM", CC::Contient, QStringLiteral("%")), {IdPourcent});
    ligne("contains _", texte("NOM", CC::Contient, QStringLiteral("_")), {IdSouligne});
    ligne("equals Le_Gall", texte("NOM", CC::EstEgal, QStringLiteral("Le_Gall")), {IdSouligne});
    // The '%' is literal, so IdSouligne's name, with an underscore where '%' stands, must not
    // match.
    ligne("equals Le%Gall", texte("NOM", CC::EstEgal, QStringLiteral("Le%Gall")), {});
    // No name begins with a literal percent sign. As a LIKE wildcard it would match every name.
    ligne("starts with %", texte("NOM", CC::CommencePar, QStringLiteral("%")), {});
    ligne("starts with 100%", texte("NOM", CC::CommencePar, QStringLiteral("100%")), {IdPourcent});
    ligne("ends with %", texte("NOM", CC::FiniPar, QStringLiteral("%")), {});
    // As a LIKE wildcard, '_' would match the G of IdSouligne's name, which ends with "Gall"; as a
    // literal, nothing ends with "_all".
    ligne("ends with _ and an ell", texte("NOM", CC::FiniPar, QStringLiteral("_all")), {});
    ligne("contains a backslash", texte("ADRESSE", CC::Contient, QStringLiteral("\\")), {IdBarres});
    // A backslash followed by the two LIKE wildcards, all three literal: only IdBarres's address
    // ends so.
    ligne("ends with backslash % _", texte("ADRESSE", CC::FiniPar, QStringLiteral("\\%_")),
          {IdBarres});
    // A trailing backslash must not escape the writer's own closing wildcard or quote.
    ligne("ends with a backslash", texte("VILLE", CC::FiniPar, QStringLiteral("\\")),
          {IdBarreFinale});
    ligne("equals a text ending with a backslash",
          texte("VILLE", CC::EstEgal, QStringLiteral("Lyon\\")), {IdBarreFinale});
    ligne("starts with a text ending with a backslash",
          texte("VILLE", CC::CommencePar, QStringLiteral("Lyon\\")), {IdBarreFinale});

    // Quotes and an injection.
    ligne("equals the injection", texte("NOM", CC::EstEgal, Injection), {IdInjection});
    ligne("starts with quote semicolon", texte("NOM", CC::CommencePar, QStringLiteral("';")),
          {IdInjection});
    ligne("contains DROP TABLE", texte("NOM", CC::Contient, QStringLiteral("DROP TABLE")),
          {IdInjection});
    // Not exact: every member but IdInjection is kept, and the evaluator's set is used as given.
    ligne("not: contains the injection", texte("NOM", CC::Contient, Injection, true), {}, false);
    // Two apostrophes in a row match IdGuillemets only; no generated name has them doubled.
    ligne("contains two quotes", texte("NOM", CC::Contient, QStringLiteral("''")), {IdGuillemets});
    // Not exact: generated names with apostrophes match too, as "name contains an apostrophe"
    // expects.
    ligne("contains a quote", texte("NOM", CC::Contient, QStringLiteral("'")), {}, false);
    ligne("first name equals a double quote",
          texte("PRENOM", CC::EstEgal, QStringLiteral("Jean\"Luc")), {IdGuillemets});
    ligne(
        "enumeration value with the injection",
        f.enumeration(QStringLiteral("ACTIVITE_PRINCIPALE"), {QStringLiteral("Yoga") + Injection}),
        {IdEnumeration});
    ligne("not: yoga, nor the injection",
          f.enumeration(QStringLiteral("ACTIVITE_PRINCIPALE"),
                        {QStringLiteral("Yoga"), QStringLiteral("Yoga") + Injection}, true),
          {}, false);
    // A day label that is the injection text matches no day, and the tables must still be whole
    // afterwards.
    ligne("a day that is the injection", f.enumeration(QStringLiteral("JOUR_VISITE"), {Injection}),
          {});

    // Characters a GLOB pattern or a regular expression would read.
    ligne("first name contains *", texte("PRENOM", CC::Contient, QStringLiteral("*")), {IdJokers});
    ligne("first name contains [rie]", texte("PRENOM", CC::Contient, QStringLiteral("[rie]")),
          {IdJokers});
    ligne("first name ends with ?", texte("PRENOM", CC::FiniPar, QStringLiteral("?")), {IdJokers});
    // Similarity ignores case, so the lowercase pattern matches IdJokers's first name; GLOB or
    // regex characters count as literal text.
    ligne("first name similar to ma*[rie]?",
          texte("PRENOM", CC::EstSimilaire, QStringLiteral("ma*[rie]?")), {IdJokers});
    // Read as a GLOB or a regex, '*' would match any first name; read literally it matches none.
    ligne("first name similar to *", texte("PRENOM", CC::EstSimilaire, QStringLiteral("*")), {});
    ligne("first name similar to ?????", texte("PRENOM", CC::EstSimilaire, QStringLiteral("?????")),
          {});
    ligne("first name similar to [a-z]*",
          texte("PRENOM", CC::EstSimilaire, QStringLiteral("[a-z]*")), {});
    ligne("similar to le_gall", texte("NOM", CC::EstSimilaire, QStringLiteral("le_gall")),
          {IdSouligne});
    // Seven underscores would match any seven-character name as LIKE wildcards, including
    // IdSouligne's; literally they match none.
    ligne("similar to seven underscores", texte("NOM", CC::EstSimilaire, QStringLiteral("_______")),
          {});
    ligne("similar to %", texte("NOM", CC::EstSimilaire, QStringLiteral("%")), {});
    ligne("similar to 100% dupont", texte("NOM", CC::EstSimilaire, QStringLiteral("100% DUPONT")),
          {IdPourcent});
    // As a regular expression, ".*" would match any name.
    ligne("similar to .*", texte("NOM", CC::EstSimilaire, QStringLiteral(".*")), {});
    ligne("similar to regular expression punctuation",
          texte("NOM", CC::EstSimilaire, QStringLiteral("d'arc (jeanne)+.$^|{2}")), {IdExpression});
    // As a regular expression, the second '.' could stand for the '+', so this must not match
    // IdExpression.
    ligne("similar to it with a dot for the plus",
          texte("NOM", CC::EstSimilaire, QStringLiteral("d'arc (jeanne).. $^|{2}")), {});
    ligne("similar to a text ending with a backslash",
          texte("VILLE", CC::EstSimilaire, QStringLiteral("LYON\\")), {IdBarreFinale});
    // The injection in lower case, matched through similarity in the other case.
    ligne("similar to the injection", texte("NOM", CC::EstSimilaire, Injection.toLower()),
          {IdInjection});

    // Blanks, combining accents and characters beyond 16 bits are characters like others.
    ligne("ends with a blank", texte("NOM", CC::FiniPar, QStringLiteral(" ")), {IdBlanc});
    // Not exact: generated members with that exact name are kept, but IdBlanc, with its trailing
    // blank, is not.
    ligne("equals Martin, not Martin and a blank",
          texte("NOM", CC::EstEgal, QStringLiteral("Martin")), {}, false);
    ligne("similar to martin and a blank",
          texte("NOM", CC::EstSimilaire, QStringLiteral("MARTIN ")), {IdBlanc});
    // Not exact: the generated members written with the precomposed é match, and IdDecompose does
    // not.
    ligne("first name equals René, composed", texte("PRENOM", CC::EstEgal, QStringLiteral("René")),
          {}, false);
    ligne("first name equals René, decomposed",
          texte("PRENOM", CC::EstEgal, QStringLiteral("Rene\u0301")), {IdDecompose});
    // The members called René, written with é, and not the decomposed one.
    ligne("first name similar to rene", texte("PRENOM", CC::EstSimilaire, QStringLiteral("rene")),
          {}, false);
    ligne("first name similar to RENE and the accent",
          texte("PRENOM", CC::EstSimilaire, QStringLiteral("RENE\u0301")), {IdDecompose});
    // The combining accent alone is a character that ends IdDecompose's first name.
    ligne("first name ends with the combining accent",
          texte("PRENOM", CC::FiniPar, QStringLiteral("\u0301")), {IdDecompose});
    // The character beyond 16 bits is one code point, two UTF-16 units; ending with it must match
    // IdHorsPlan.
    ligne("ends with a character beyond 16 bits",
          texte("NOM", CC::FiniPar, QStringLiteral("\U0001F3CA")), {IdHorsPlan});
    ligne("ends with a blank and it", texte("NOM", CC::FiniPar, QStringLiteral(" \U0001F3CA")),
          {IdHorsPlan});
    ligne("similar to dupont and it",
          texte("NOM", CC::EstSimilaire, QStringLiteral("DUPONT \U0001F3CA")), {IdHorsPlan});
    ligne("similar to dupont and two characters",
          texte("NOM", CC::EstSimilaire, QStringLiteral("dupont ??")), {});

    // An empty text is not a missing one, but "est vide" takes both.
    ligne("telephone equals nothing", texte("TELEPHONE", CC::EstEgal, QString()), {}, false);
    ligne("not: telephone defined", texte("TELEPHONE", CC::EstDefini, QString(), true), {}, false);
    ligne("e-mail contains nothing", texte("COURRIEL", CC::Contient, QString()), {}, false);
    // The empty label must take both the missing activity and IdVides's empty one.
    ligne("activity missing or empty",
          f.enumeration(QStringLiteral("ACTIVITE_PRINCIPALE"), {QString()}), {}, false);
    ligne("not: activity missing or empty",
          f.enumeration(QStringLiteral("ACTIVITE_PRINCIPALE"), {QString()}, true), {}, false);
    ligne("not: yoga",
          f.enumeration(QStringLiteral("ACTIVITE_PRINCIPALE"), {QStringLiteral("Yoga")}, true), {},
          false);
#endif
}

void TstMoteurs::hostileValuesMatchLiterally()
{
    // Each hostile row carries its expected members and whether that list is the whole answer.
    QFETCH(Recherche, recherche);
    QFETCH(bool, exact);
    QFETCH(QList<int>, attendus);

    // One criterion went in (a misspelt field would leave the root empty).
    QCOMPARE(recherche->critere() ? compterCriteres(recherche->critere()) : 0, 1);
#ifdef AVEC_CLUB
    // The evaluator's set is checked against the fixed list only when exact. Otherwise it is the
    // reference for the engines as given.
    const QSet<int> evalues = mEvaluateur->membres(*recherche);
    QVERIFY2(mEvaluateur->erreur().isEmpty(), qPrintable(mEvaluateur->erreur()));
    if (exact)
        QCOMPARE(evalues, QSet<int>(attendus.cbegin(), attendus.cend()));
    // The engines are compared with the evaluator's set even when the row lists no members.
    comparerMembres(*recherche, evalues);
    // QVERIFY2 inside comparerMembres returns only from that helper, so the failure is checked
    // here before going on.
    if (QTest::currentTestFailed())
        return;

    // The rows themselves, displayed, are the same on both.
    const Resultat sqlite = executer(NomSqlite, QueryToSql::SQLite, *recherche);
    const Resultat postgres = executer(NomPostgres, QueryToSql::PostgreSQL, *recherche);
    QVERIFY2(sqlite.erreur.isEmpty(), qPrintable(sqlite.erreur));
    QVERIFY2(postgres.erreur.isEmpty(), qPrintable(postgres.erreur));
    // Compared in the engines' order, unsorted: these rows are sorted by name then first name.
    QCOMPARE(postgres.lignes, sqlite.lignes);

    // Nothing was run but the search.
    QCOMPARE(lignesDesTables(NomSqlite), mLignesDesTables);
    QCOMPARE(lignesDesTables(NomPostgres), mLignesDesTables);
#else
    Q_UNUSED(exact)
    Q_UNUSED(attendus)
#endif
}

// A core application without a GUI: Qt SQL and QTest need only the event loop.
QTEST_GUILESS_MAIN(TstMoteurs)
#include "tst_moteurs.moc"
