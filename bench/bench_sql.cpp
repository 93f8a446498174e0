// Runs searches of the club as SQL on SQLite, over 100,000 generated members
// (with their subscriptions and visits), and weighs:
//  - turning a search into SQL (QueryToSql) against running the statement it
//    gives (every row read), for the 300-criterion club search and a typical
//    three-criterion one;
//  - the generated statement of the typical search against the same search
//    written by hand, side by side;
//  - the count of members the demo shows (requeteCompte());
//  - apart, making the temporary tables the fields file asks for (its
//    aggregates over every visit and subscription): they depend on the data,
//    not on the search, so they are made before the statements are timed.
// Figures are medians of ratios taken round by round over interleaved runs
// (banc::Series); a closing table says whether writing costs under 1 % of
// running and whether the generated search runs within 1.5 times the
// hand-written one. The program exits 0 either way.
//
// Usage: bench_sql [members]   (100000 by default)

#include "banc.h"

#include <club/clubdonnees.h>

#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querytosql.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <algorithm>
#include <memory>
#include <vector>

using namespace banc;

namespace {

const QueryToSql::Sujet Sujet {QStringLiteral("ADHERENT"), QStringLiteral("ID_ADHERENT")};

const FieldDescriptor *champ(const GestionnaireChampsRecherches &g, const char *nom)
{
    const auto &champs = g.getLesDescripteursChamps();
    for (auto it = champs.cbegin(); it != champs.cend(); ++it) {
        if (it.value()->fieldName() == QLatin1String(nom))
            return it.value();
    }
    qFatal("no field %s in the club's fields file", nom);
}

/**
 * The typical search of a front desk: adult swimmers seen in the last 30
 * days, name and first name sorted by name.
 */
std::unique_ptr<QuerySearch> rechercheTypique(const GestionnaireChampsRecherches &g)
{
    std::unique_ptr<QuerySearch> r(
        g.instancierQuery(QStringLiteral("Nageurs adultes récents"), QString(), QString()));
    const FieldDescriptor *nom = champ(g, "NOM");
    const FieldDescriptor *prenom = champ(g, "PRENOM");
    r->setRequestedFields({ActivableField(nom, true), ActivableField(prenom, true)});
    r->setOrderedField({OrderedField(nom, true, true), OrderedField(prenom, true, true)});
    auto *racine = new CritereOperateur;
    auto *age = new CritereEntier(champ(g, "AGE"));
    age->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(18));
    racine->appendCritere(age);
    auto *activite = new CritereEnum(champ(g, "ACTIVITE_PRINCIPALE"));
    activite->setActivatedValues({QStringLiteral("Natation")});
    racine->appendCritere(activite);
    auto *visite = new CritereDate(champ(g, "DATE_DERNIERE_VISITE"));
    visite->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(-30), CritereDateTime::Jours);
    racine->appendCritere(visite);
    r->setSearch(racine);
    return r;
}

/// The same search, written by hand as a developer would, with its values.
struct Manuelle
{
    QString texte;
    QVariantList valeurs;
};

Manuelle rechercheTypiqueManuelle(const QDate &aujourdhui)
{
    // Age in whole years, as the fields file's ANNEES_ENTRE() reads on SQLite.
    return {QStringLiteral("SELECT a.NOM, a.PRENOM FROM ADHERENT a "
                           "WHERE a.DATE_NAISSANCE IS NOT NULL "
                           "AND a.DATE_NAISSANCE <= ? "
                           "AND a.ACTIVITE_PRINCIPALE = ? "
                           "AND (SELECT MAX(v.DATE_VISITE) FROM VISITE v WHERE v.ID_ADHERENT = "
                           "a.ID_ADHERENT) >= ? "
                           "ORDER BY a.NOM, a.PRENOM"),
            {aujourdhui.addYears(-18).toString(Qt::ISODate), QStringLiteral("Natation"),
             aujourdhui.addDays(-30).toString(Qt::ISODate)}};
}

/// 300 leaves over the club's fields in turn, in groups four deep, as
/// bench_editionrecherche builds them over its own fields.
std::unique_ptr<QuerySearch> recherche300(const GestionnaireChampsRecherches &g)
{
    std::unique_ptr<QuerySearch> r(
        g.instancierQuery(QStringLiteral("Club, 300 critères"), QString(), QString()));
    std::vector<const FieldDescriptor *> champs;
    for (const FieldDescriptor *c : g.getLesDescripteursChamps())
        champs.push_back(c);
    QList<ActivableField> affiches;
    for (const FieldDescriptor *c : champs)
        affiches.append(ActivableField(c,
                                       c->fieldName() == QLatin1String("NOM")
                                           || c->fieldName() == QLatin1String("PRENOM")
                                           || c->fieldName() == QLatin1String("VILLE")));
    r->setRequestedFields(affiches);
    r->setOrderedField({OrderedField(champ(g, "NOM"), true, true)});
    int n = 0;
    auto ajouterFeuilles = [&](CritereOperateur *groupe, int combien) {
        for (int k = 0; k < combien; ++k, ++n) {
            if (!groupe->appendCritere(feuille(champs[size_t(n) % champs.size()], n)))
                qFatal("a leaf refused");
        }
    };
    auto *racine = new CritereOperateur;
    for (int i = 0; i < 10; ++i) {
        auto *ou = new CritereOperateur;
        ou->setOperateur(CritereOperateur::Ou);
        ajouterFeuilles(ou, 2);
        for (int j = 0; j < 4; ++j) {
            auto *et = new CritereOperateur;
            ajouterFeuilles(et, 5);
            auto *ouInterne = new CritereOperateur;
            ouInterne->setOperateur(CritereOperateur::Ou);
            ajouterFeuilles(ouInterne, 2);
            et->appendCritere(ouInterne);
            ou->appendCritere(et);
        }
        racine->appendCritere(ou);
    }
    r->setSearch(racine);
    if (n != 300)
        qFatal("%d leaves", n);
    return r;
}

struct Ecrite
{
    QStringList preparations;
    QString requete;
    QString compte;
    QVariantList valeurs;
};

Ecrite ecrireSql(const QuerySearch &recherche, const QDate &aujourdhui)
{
    QueryToSql sql(QueryToSql::SQLite, Sujet, aujourdhui);
    recherche.accept(sql);
    if (sql.hasError())
        qFatal("the search cannot be written: %s", qPrintable(sql.errorString()));
    return {sql.preparations(), sql.requete(), sql.requeteCompte(), sql.valeurs()};
}

/// Runs @p texte with @p valeurs and reads every row; answers the rows and a digest of them.
QPair<int, QString> executer(const QSqlDatabase &base, const QString &texte,
                             const QVariantList &valeurs)
{
    QSqlQuery requete(base);
    requete.setForwardOnly(true);
    if (!requete.prepare(texte))
        qFatal("prepare: %s", qPrintable(requete.lastError().text()));
    for (const QVariant &v : valeurs)
        requete.addBindValue(v);
    if (!requete.exec())
        qFatal("exec: %s", qPrintable(requete.lastError().text()));
    int lignes = 0;
    QString premiere;
    while (requete.next()) {
        if (lignes == 0)
            premiere = requete.value(0).toString();
        ++lignes;
    }
    return {lignes, premiere};
}

void preparer(const QSqlDatabase &base, const QStringList &preparations)
{
    // They drop a temporary table left by the previous run before making it again.
    for (const QString &instruction : preparations) {
        QSqlQuery creation(base);
        if (!creation.exec(instruction))
            qFatal("%s: %s", qPrintable(instruction), qPrintable(creation.lastError().text()));
    }
}

Tache ecriture(const QString &nom, const QuerySearch &recherche, const QDate &aujourdhui)
{
    auto ecrite = std::make_shared<Ecrite>();
    return {nom, [ecrite, &recherche, aujourdhui] { *ecrite = ecrireSql(recherche, aujourdhui); },
            [nom, ecrite] {
                if (ecrite->requete.isEmpty())
                    qFatal("%s: no statement", qPrintable(nom));
                *ecrite = Ecrite();
            }};
}

/// The search's statement (its temporary tables already made), every row read.
Tache execution(const QString &nom, const QSqlDatabase &base, const QString &texte,
                const QVariantList &valeurs, int attendues)
{
    auto lignes = std::make_shared<int>(-1);
    return {nom, [lignes, base, texte, valeurs] { *lignes = executer(base, texte, valeurs).first; },
            [nom, lignes, attendues] {
                if (*lignes != attendues)
                    qFatal("%s: %d rows instead of %d", qPrintable(nom), *lignes, attendues);
            }};
}

Tache manuelle(const QString &nom, const QSqlDatabase &base, const Manuelle &m, int attendues)
{
    auto lignes = std::make_shared<int>(-1);
    return {nom, [lignes, base, &m] { *lignes = executer(base, m.texte, m.valeurs).first; },
            [nom, lignes, attendues] {
                if (*lignes != attendues)
                    qFatal("%s: %d rows instead of %d", qPrintable(nom), *lignes, attendues);
            }};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    annoncer();
    const int adherents = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;
    if (adherents <= 0)
        qFatal("usage: bench_sql [members]");

    GestionnaireChampsRecherches g;
    if (!g.loadFields(QStringLiteral(FICHIER_CHAMPS)))
        qFatal("fields file: %s", qPrintable(g.errorString()));

    const QDate aujourdhui(2026, 12, 13);
    QElapsedTimer chrono;
    chrono.start();
    const ClubDonnees::Club club = ClubDonnees::genererEnMemoire(adherents, 20261213u, aujourdhui);
    const qint64 generation = chrono.restart();
    QSqlDatabase base
        = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("banc"));
    base.setDatabaseName(QStringLiteral(":memory:"));
    QString erreur;
    if (!base.open() || !ClubDonnees::creerSchema(base, &erreur)
        || !ClubDonnees::inserer(base, club, &erreur))
        qFatal("club database: %s",
               qPrintable(erreur.isEmpty() ? base.lastError().text() : erreur));
    afficher(QStringLiteral(
                 "%1 members, %2 subscriptions, %3 visits: generated in %4 s, inserted in %5 s")
                 .arg(club.adherents.size())
                 .arg(club.abonnements.size())
                 .arg(club.visites.size())
                 .arg(double(generation) / 1000, 0, 'f', 1)
                 .arg(double(chrono.elapsed()) / 1000, 0, 'f', 1));

    const std::unique_ptr<QuerySearch> typique = rechercheTypique(g);
    const std::unique_ptr<QuerySearch> grande = recherche300(g);
    const Ecrite sqlTypique = ecrireSql(*typique, aujourdhui);
    const Ecrite sqlGrande = ecrireSql(*grande, aujourdhui);
    const Manuelle aLaMain = rechercheTypiqueManuelle(aujourdhui);

    // Both ways of the typical search pick the same rows before anything is timed.
    preparer(base, sqlTypique.preparations);
    const auto generee = executer(base, sqlTypique.requete, sqlTypique.valeurs);
    const auto ecriteALaMain = executer(base, aLaMain.texte, aLaMain.valeurs);
    if (generee != ecriteALaMain)
        qFatal("typical search: %d rows generated, %d by hand", generee.first, ecriteALaMain.first);
    preparer(base, sqlGrande.preparations);
    const int lignesGrande = executer(base, sqlGrande.requete, sqlGrande.valeurs).first;
    afficher(QStringLiteral("typical search: %1 rows; 300-criterion search: %2 rows")
                 .arg(generee.first)
                 .arg(lignesGrande));

    // The temporary tables, made once by each search's statements, then
    // kept for the timed runs (the last ones made are the 300-criterion
    // search's, a superset of the typical search's).
    QList<double> preparations;
    for (int i = 0; i < 5; ++i) {
        chrono.restart();
        preparer(base, sqlTypique.preparations);
        preparations.append(double(chrono.nsecsElapsed()) / 1e6);
    }
    std::sort(preparations.begin(), preparations.end());
    preparer(base, sqlGrande.preparations);
    const int compteTypique = executer(base, sqlTypique.compte, sqlTypique.valeurs).second.toInt();

    Bilan bilan;
    Series serie(
        {ecriture(QStringLiteral("write typical"), *typique, aujourdhui),
         execution(QStringLiteral("run typical"), base, sqlTypique.requete, sqlTypique.valeurs,
                   generee.first),
         manuelle(QStringLiteral("run typical by hand"), base, aLaMain, generee.first),
         execution(QStringLiteral("count typical"), base, sqlTypique.compte, sqlTypique.valeurs, 1),
         ecriture(QStringLiteral("write 300"), *grande, aujourdhui),
         execution(QStringLiteral("run 300"), base, sqlGrande.requete, sqlGrande.valeurs,
                   lignesGrande)});
    serie.executer(60000, 7, 41);
    afficher(QStringLiteral("\n%1 rounds:").arg(serie.tours()));
    // Writing weighs so little beside running that the table shows it in percent.
    const std::pair<const char *, const char *> recherches[]
        = {{"typical", "typical search"}, {"300", "300-criterion search"}};
    for (const auto &[quelle, intitule] : recherches) {
        const double pourcent = 100
            * serie.rapport(QStringLiteral("write ") + QLatin1String(quelle),
                            QStringLiteral("run ") + QLatin1String(quelle));
        bilan.ligne(QStringLiteral("writing / running, %1").arg(QLatin1String(intitule)),
                    QString::number(pourcent, 'g', 2) + QStringLiteral(" %"),
                    QStringLiteral("< 1 %"), pourcent < 1);
    }
    bilan.rapport(QStringLiteral("generated / by hand, typical search"), serie,
                  QStringLiteral("run typical"), QStringLiteral("run typical by hand"), 1.5);
    for (const char *nom : {"write typical", "run typical", "run typical by hand", "count typical",
                            "write 300", "run 300"})
        bilan.ligne(QStringLiteral("%1, in ms").arg(QLatin1String(nom)),
                    chiffre(serie.medianeMs(serie.indice(QLatin1String(nom))))
                        + QStringLiteral(" ms"),
                    QString(), true);
    bilan.ligne(QStringLiteral("temporary tables of the typical search (median of 5), in ms"),
                chiffre(preparations.at(2)) + QStringLiteral(" ms"), QString(), true);
    afficher(QStringLiteral("the typical search counts %1 members").arg(compteTypique));

    bilan.imprimer();
    return 0;
}
