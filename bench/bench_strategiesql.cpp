// Times the SQL storage strategy (StrategieEnregistrementSql) against the
// file one (StrategieEnregistrementFichier) over the same 1,000 stored
// searches: the listing (listerRecherches()) of all of them, and query() of
// one of them, on SQLite (a file) and on PostgreSQL. The searches are those
// bench_strategiefichier makes over the club's fields: 5 to 20 criteria of
// every kind, some in an OR group, a few displayed and sorted fields, each
// under its own name; they are written once as files into a temporary
// directory and stored once in each database.
//
// PostgreSQL is the server VUDIDURODOZUR_TEST_PG names (as the SQL tests read
// it); without that variable it is left out, and the program says so.
// tools/bench-pg.sh runs this program with a throwaway server. The searches
// go into a schema of their own, dropped at the end.
//
// A query() is also set against a bare read of the same row: its document
// selected by identifier through a statement prepared once, then read by
// the core, the least any SQL store must do. On PostgreSQL every statement
// is a round trip to the server, and a statement prepared afresh costs three
// (prepare, execute, release).
//
// Figures are medians of ratios taken run by run over interleaved runs
// (banc::Series). The closing table says whether a listing from a database
// costs at most what the file listing does, a query() on SQLite at most
// twice a file's, and a query() at most 1.5 bare reads of its engine; the
// program exits 0 either way.
//
// Usage: bench_strategiesql [fields file]   (default: the club's sample fields)

#include "banc.h"
#include "connexionpostgres.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/critererecherche.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include <vudidurodozur/strategieenregistrementsql.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

using namespace banc;

namespace {

constexpr int NombreRecherches = 1000;
/// query() calls timed together, so that one round lasts long enough for the clock.
constexpr int Lectures = 100;
/// The search query() reads, among the 1,000.
constexpr int RechercheLue = NombreRecherches / 2;

const QString ConnexionSqlite = QStringLiteral("bench-sqlite");
const QString ConnexionPostgresql = QStringLiteral("bench-postgresql");


/// One store of the 1,000 searches: what its listing must give, and the
/// identifier of the search query() reads.
struct Depot
{
    QString nom; ///< "files", "SQLite", "PostgreSQL"
    QString connexion; ///< of a database
    IStrategieEnregistrement *strategie = nullptr;
    QHash<QString, QString> attendu;
    QString idLu;
    QString nomLu;
    double msEcriture = 0;
};

// The file listing writes one debug line (the names found and the
// directory) per run: it is dropped, and counted, so that the figures stay
// readable.
QtMessageHandler sAvant = nullptr;
QString sLigneListage;
int sLignesListage = 0;

void filtrer(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (type == QtDebugMsg && !sLigneListage.isEmpty()
        && message.startsWith(QLatin1String("QList(")) && message.endsWith(sLigneListage)) {
        ++sLignesListage;
        return;
    }
    sAvant(type, contexte, message);
}

Tache listage(const QString &nom, const Depot &d)
{
    auto liste = std::make_shared<QHash<QString, QString>>();
    return {nom, [&d, liste] { *liste = d.strategie->listerRecherches(); },
            [nom, &d, liste] {
                if (liste->size() != NombreRecherches)
                    qFatal("%s: %lld searches listed instead of %d", qPrintable(nom),
                           static_cast<long long>(liste->size()), NombreRecherches);
                if (*liste != d.attendu)
                    qFatal("%s: the listing is not the searches stored", qPrintable(nom));
                liste->clear();
            }};
}

/// The least a read from a database must do: the row's document, by
/// identifier, through a statement prepared once, read by the core.
Tache lectureNue(const QString &nom, const Depot &d, const QString &connexion,
                 GestionnaireChampsRecherches &g)
{
    auto requete = std::make_shared<QSqlQuery>(QSqlDatabase::database(connexion, false));
    requete->setForwardOnly(true);
    if (!requete->prepare(
            QStringLiteral("SELECT document FROM VUDI_RECHERCHES WHERE identifiant = ?")))
        qFatal("%s: %s (has the strategy's table changed?)", qPrintable(nom),
               qPrintable(requete->lastError().text()));
    auto lues = std::make_shared<std::vector<QuerySearch *>>();
    return {nom,
            [&d, &g, requete, lues] {
                for (int i = 0; i < Lectures; ++i) {
                    requete->bindValue(0, d.idLu);
                    QuerySearch *r = nullptr;
                    if (requete->exec() && requete->next()) {
                        QByteArray document = requete->value(0).toString().toUtf8();
                        QBuffer tampon(&document);
                        tampon.open(QIODevice::ReadOnly);
                        r = QueryStreamReader(&tampon).readQuery(g);
                    }
                    requete->finish();
                    lues->push_back(r);
                }
            },
            [nom, &d, &g, lues] {
                for (QuerySearch *r : *lues) {
                    if (!r || r->getNom() != d.nomLu || !r->critere())
                        qFatal("%s: the search read is not the one stored", qPrintable(nom));
                    g.release(r);
                }
                lues->clear();
            }};
}

Tache lecture(const QString &nom, const Depot &d, GestionnaireChampsRecherches &g)
{
    auto lues = std::make_shared<std::vector<QuerySearch *>>();
    return {nom,
            [&d, lues] {
                for (int i = 0; i < Lectures; ++i)
                    lues->push_back(d.strategie->query(d.idLu));
            },
            [nom, &d, &g, lues] {
                for (QuerySearch *r : *lues) {
                    if (!r || r->getId() != d.idLu || r->getNom() != d.nomLu || !r->critere())
                        qFatal("%s: the search read is not the one stored", qPrintable(nom));
                    g.release(r);
                }
                lues->clear();
            }};
}

/// Stores every search of @p recherches in @p strategie as a new search.
void stocker(Depot &d, StrategieEnregistrementSql &strategie,
             const std::vector<std::unique_ptr<QuerySearch>> &recherches)
{
    QElapsedTimer chrono;
    chrono.start();
    if (!strategie.preparer())
        qFatal("%s: preparer(): %s", qPrintable(d.nom), qPrintable(strategie.erreur()));
    for (size_t n = 0; n < recherches.size(); ++n) {
        const QuerySearch &r = *recherches[n];
        r.setId(QString());
        if (!strategie.enregistrerQuery(r))
            qFatal("%s: search %d not stored: %s", qPrintable(d.nom), int(n),
                   qPrintable(strategie.erreur()));
        d.attendu.insert(r.getNom(), r.getId());
        if (int(n) == RechercheLue) {
            d.idLu = r.getId();
            d.nomLu = r.getNom();
        }
        r.setId(QString());
    }
    d.msEcriture = double(chrono.nsecsElapsed()) / 1e6;
    d.strategie = &strategie;
}

void fermer(const QString &connexion)
{
    {
        QSqlDatabase base = QSqlDatabase::database(connexion, false);
        if (base.isValid())
            base.close();
    }
    QSqlDatabase::removeDatabase(connexion);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sAvant = qInstallMessageHandler(filtrer);
    QApplication app(argc, argv);
    annoncer();
    if (argc > 2)
        qFatal("usage: bench_strategiesql [fields file]");
    const QString fichierChamps
        = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(FICHIER_CHAMPS);

    QElapsedTimer total;
    total.start();
    GestionnaireChampsRecherches g;
    if (!g.loadFields(fichierChamps))
        qFatal("%s: %s", qPrintable(fichierChamps), qPrintable(g.errorString()));
    const QList<FieldDescriptor *> champs = g.getLesDescripteursChamps().values();
    std::vector<std::unique_ptr<QuerySearch>> recherches;
    for (int n = 0; n < NombreRecherches; ++n)
        recherches.push_back(rechercheEnregistree(g, champs, n));

    // The files.
    QTemporaryDir dossier;
    if (!dossier.isValid())
        qFatal("no temporary directory");
    Depot fichiers;
    fichiers.nom = QStringLiteral("files");
    {
        QElapsedTimer chrono;
        chrono.start();
        const QDir repertoire(dossier.filePath(QStringLiteral("recherches")));
        if (!repertoire.mkpath(QStringLiteral(".")))
            qFatal("no directory for the files");
        for (int n = 0; n < NombreRecherches; ++n) {
            const QString chemin = repertoire.absoluteFilePath(
                QStringLiteral("recherche-%1.qse").arg(n, 4, 10, QLatin1Char('0')));
            QString erreur;
            if (!StrategieEnregistrementFichier::ecrire(*recherches[n], chemin, &erreur))
                qFatal("search %d not written: %s", n, qPrintable(erreur));
            fichiers.attendu.insert(recherches[n]->getNom(), chemin);
            if (n == RechercheLue) {
                fichiers.idLu = chemin;
                fichiers.nomLu = recherches[n]->getNom();
            }
        }
        fichiers.msEcriture = double(chrono.nsecsElapsed()) / 1e6;
        sLigneListage = QLatin1Char('"') + repertoire.path() + QLatin1Char('"');
    }
    StrategieEnregistrementFichier strategieFichiers(dossier.filePath(QStringLiteral("recherches")),
                                                     g);
    fichiers.strategie = &strategieFichiers;

    // SQLite, in a file of the temporary directory.
    Depot sqlite;
    sqlite.nom = QStringLiteral("SQLite");
    sqlite.connexion = ConnexionSqlite;
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), ConnexionSqlite);
        base.setDatabaseName(dossier.filePath(QStringLiteral("recherches.sqlite")));
        if (!base.open())
            qFatal("SQLite: %s", qPrintable(base.lastError().text()));
    }
    auto strategieSqlite
        = std::make_unique<StrategieEnregistrementSql>(ConnexionSqlite, QStringLiteral("Banc"), g);
    stocker(sqlite, *strategieSqlite, recherches);

    // PostgreSQL, in a schema of its own, when a server is named.
    Depot postgresql;
    postgresql.nom = QStringLiteral("PostgreSQL");
    postgresql.connexion = ConnexionPostgresql;
    std::unique_ptr<StrategieEnregistrementSql> strategiePostgresql;
    QString schema;
    if (qEnvironmentVariableIsEmpty("VUDIDURODOZUR_TEST_PG")) {
        afficher(QStringLiteral("VUDIDURODOZUR_TEST_PG is not set: PostgreSQL left out "
                                "(tools/bench-pg.sh runs this benchmark with a throwaway server)"));
    } else {
        const QString probleme = ConnexionPostgres::ouvrir(ConnexionPostgresql);
        if (!probleme.isEmpty())
            qFatal("PostgreSQL: %s", qPrintable(probleme));
        schema = QStringLiteral("banc_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        QSqlQuery requete(QSqlDatabase::database(ConnexionPostgresql, false));
        if (!requete.exec(QStringLiteral("CREATE SCHEMA %1").arg(schema))
            || !requete.exec(QStringLiteral("SET search_path TO %1").arg(schema))
            || !requete.exec(QStringLiteral("SET client_min_messages TO WARNING")))
            qFatal("PostgreSQL: %s", qPrintable(requete.lastError().text()));
        strategiePostgresql = std::make_unique<StrategieEnregistrementSql>(
            ConnexionPostgresql, QStringLiteral("Banc"), g);
        stocker(postgresql, *strategiePostgresql, recherches);
    }
    std::vector<const Depot *> depots {&fichiers, &sqlite};
    if (strategiePostgresql)
        depots.push_back(&postgresql);
    for (const Depot *d : depots)
        afficher(QStringLiteral("%1: %2 searches stored in %3 ms")
                     .arg(d->nom)
                     .arg(NombreRecherches)
                     .arg(chiffre(d->msEcriture)));

    // The tasks hold statements on the connections: they go before them.
    {
        Bilan bilan;
        const auto nomListage = [](const Depot &d) {
            return QStringLiteral("listerRecherches %1, %2").arg(NombreRecherches).arg(d.nom);
        };
        const auto nomLecture = [](const Depot &d) {
            return QStringLiteral("query() x%1, %2").arg(Lectures).arg(d.nom);
        };
        const auto nomLectureNue = [](const Depot &d) {
            return QStringLiteral("bare read x%1, %2").arg(Lectures).arg(d.nom);
        };

        std::vector<Tache> listages;
        for (const Depot *d : depots)
            listages.push_back(listage(nomListage(*d), *d));
        Series serieListages(listages);
        serieListages.executer(30000, 11, 101);
        afficher(QStringLiteral("\nListing %1 stored searches, %2 rounds:")
                     .arg(NombreRecherches)
                     .arg(serieListages.tours()));
        for (const Depot *d : depots) {
            const double ms = serieListages.medianeMs(serieListages.indice(nomListage(*d)));
            afficher(QStringLiteral("  %1: %2 ms, %3 µs a search")
                         .arg(d->nom, chiffre(ms), chiffre(ms * 1000 / NombreRecherches)));
            if (d != &fichiers)
                bilan.rapport(QStringLiteral("listing %1 / listing files").arg(d->nom),
                              serieListages, nomListage(*d), nomListage(fichiers), 1);
        }
        if (sLignesListage == 0)
            qFatal("the file listing wrote no debug line: the filter no longer recognises it");

        std::vector<Tache> lectures;
        for (const Depot *d : depots) {
            lectures.push_back(lecture(nomLecture(*d), *d, g));
            if (d != &fichiers)
                lectures.push_back(lectureNue(nomLectureNue(*d), *d, d->connexion, g));
        }
        Series serieLectures(lectures);
        serieLectures.executer(30000, 11, 101);
        afficher(QStringLiteral("\nReading one search, %1 times a round, %2 rounds:")
                     .arg(Lectures)
                     .arg(serieLectures.tours()));
        const auto parLecture = [&](const QString &tache) -> QString {
            return chiffre(serieLectures.medianeMs(serieLectures.indice(tache)) * 1000 / Lectures)
                + QStringLiteral(" µs");
        };
        for (const Depot *d : depots) {
            afficher(QStringLiteral("  %1: %2 a query()").arg(d->nom, parLecture(nomLecture(*d))));
            bilan.ligne(QStringLiteral("query(), %1").arg(d->nom), parLecture(nomLecture(*d)),
                        QString(), true);
            if (d == &fichiers)
                continue;
            afficher(
                QStringLiteral("  %1: %2 a bare read").arg(d->nom, parLecture(nomLectureNue(*d))));
            // A server's round trips are not the strategy's to save: no
            // target against a file on PostgreSQL.
            bilan.rapport(QStringLiteral("query() %1 / query() file").arg(d->nom), serieLectures,
                          nomLecture(*d), nomLecture(fichiers), d == &sqlite ? 2 : 0);
            bilan.rapport(QStringLiteral("query() %1 / bare read %1").arg(d->nom), serieLectures,
                          nomLecture(*d), nomLectureNue(*d), 1.5);
        }
        if (!strategiePostgresql)
            bilan.ligne(QStringLiteral("PostgreSQL (VUDIDURODOZUR_TEST_PG not set)"),
                        QStringLiteral("not measured"), QString(), true);
        bilan.imprimer();
    }

    strategieSqlite.reset();
    fermer(ConnexionSqlite);
    if (strategiePostgresql) {
        strategiePostgresql.reset();
        QSqlQuery(QSqlDatabase::database(ConnexionPostgresql, false))
            .exec(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema));
        fermer(ConnexionPostgresql);
    }
    afficher(QStringLiteral("\ntotal %1 s").arg(chiffre(total.elapsed() / 1000.0)));
    return 0;
}
