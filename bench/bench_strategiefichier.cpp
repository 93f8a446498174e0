// Times the file storage strategy's listing (StrategieEnregistrementFichier::
// listerRecherches()) over a directory of 1,000 stored searches, against a
// bare QXmlStreamReader pass over the same 1,000 files (each file opened and
// read to its last token). The searches are those club staff make over the
// club's fields (searchcore/data/champs-club.xml): 5 to 20 criteria of every
// kind, some of them in an OR group, a few displayed and sorted fields, each
// search under its own name. They are written once, as the strategy writes
// them, into a temporary directory.
// Figures are medians of ratios taken run by run over interleaved runs
// (banc::Series). A closing table says whether the listing costs at most
// three bare passes; the program exits 0 either way.
//
// Usage: bench_strategiefichier [fields file]   (default: the club's sample fields)

#include "banc.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/critererecherche.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <vudidurodozur/strategieenregistrementfichier.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>
#include <QtWidgets/QApplication>

#include <memory>
#include <vector>

using namespace banc;

namespace {

constexpr int NombreRecherches = 1000;

/// The stored searches, as the strategy lists them: name to path.
struct Depot
{
    QTemporaryDir dossier;
    QHash<QString, QString> attendu;
    QStringList chemins; ///< the files, for the bare pass
    int elements = 0; ///< start elements of all the files together
    qint64 octets = 0;
    Composition composition;
};

std::unique_ptr<Depot> depot(GestionnaireChampsRecherches &g)
{
    auto d = std::make_unique<Depot>();
    if (!d->dossier.isValid())
        qFatal("no temporary directory");
    const QList<FieldDescriptor *> champs = g.getLesDescripteursChamps().values();
    const QDir dossier(d->dossier.path());
    for (int n = 0; n < NombreRecherches; ++n) {
        const std::unique_ptr<QuerySearch> r = rechercheEnregistree(g, champs, n);
        d->composition.compter(r->critere());
        const QString chemin = dossier.absoluteFilePath(
            QStringLiteral("recherche-%1.qse").arg(n, 4, 10, QLatin1Char('0')));
        QString erreur;
        if (!StrategieEnregistrementFichier::ecrire(*r, chemin, &erreur))
            qFatal("search %d not written: %s", n, qPrintable(erreur));
        if (d->attendu.contains(r->getNom()))
            qFatal("two searches named %s", qPrintable(r->getNom()));
        d->attendu.insert(r->getNom(), chemin);
        d->chemins.append(chemin);
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("%s cannot be read back", qPrintable(chemin));
        const QByteArray xml = f.readAll();
        d->elements += compterElements(xml);
        d->octets += xml.size();
    }
    d->composition.exigerToutes("the stored searches");
    return d;
}

// The listing writes one debug line (the names found and the directory) per
// run: it is dropped, and counted, so that the figures stay readable.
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

Tache listage(const QString &nom, StrategieEnregistrementFichier &strategie, const Depot &d)
{
    auto liste = std::make_shared<QHash<QString, QString>>();
    auto lignes = std::make_shared<int>(0);
    return {nom,
            [&strategie, liste, lignes] {
                const int avant = sLignesListage;
                *liste = strategie.listerRecherches();
                *lignes = sLignesListage - avant;
            },
            [nom, &d, liste, lignes] {
                if (liste->size() != NombreRecherches)
                    qFatal("%s: %lld searches listed instead of %d", qPrintable(nom),
                           static_cast<long long>(liste->size()), NombreRecherches);
                if (*liste != d.attendu)
                    qFatal("%s: the listing is not the searches stored", qPrintable(nom));
                if (*lignes != 1)
                    qFatal("%s: %d debug lines instead of one", qPrintable(nom), *lignes);
                liste->clear();
            }};
}

/// Every file opened and read to its last token, as the listing must at least do.
Tache passeNueFichiers(const QString &nom, const Depot &d)
{
    auto trouves = std::make_shared<int>(-1);
    auto erreur = std::make_shared<QString>();
    return {nom,
            [&d, trouves, erreur] {
                int n = 0;
                for (const QString &chemin : d.chemins) {
                    QFile f(chemin);
                    if (!f.open(QIODevice::ReadOnly)) {
                        *erreur = chemin + QStringLiteral(": ") + f.errorString();
                        return;
                    }
                    QXmlStreamReader lecteur(&f);
                    while (!lecteur.atEnd()) {
                        if (lecteur.readNext() == QXmlStreamReader::StartElement)
                            ++n;
                    }
                    if (lecteur.hasError()) {
                        *erreur = chemin + QStringLiteral(": ") + lecteur.errorString();
                        return;
                    }
                }
                *trouves = n;
            },
            [nom, &d, trouves, erreur] {
                if (!erreur->isEmpty())
                    qFatal("%s: %s", qPrintable(nom), qPrintable(*erreur));
                if (*trouves != d.elements)
                    qFatal("%s: %d elements instead of %d", qPrintable(nom), *trouves, d.elements);
                *trouves = -1;
            }};
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sAvant = qInstallMessageHandler(filtrer);
    QApplication app(argc, argv);
    annoncer();
    if (argc > 2)
        qFatal("usage: bench_strategiefichier [fields file]");
    const QString fichierChamps
        = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(FICHIER_CHAMPS);

    QElapsedTimer total;
    total.start();
    GestionnaireChampsRecherches g;
    if (!g.loadFields(fichierChamps))
        qFatal("%s: %s", qPrintable(fichierChamps), qPrintable(g.errorString()));

    const std::unique_ptr<Depot> d = depot(g);
    StrategieEnregistrementFichier strategie(d->dossier.path(), g);
    sLigneListage = QLatin1Char('"') + d->dossier.path() + QLatin1Char('"');
    afficher(QStringLiteral("%1 fields (%2); %3 searches written in %4 ms: %5 bytes, %6 elements "
                            "(%7 bytes, %8 elements a search on average)")
                 .arg(g.getLesDescripteursChamps().size())
                 .arg(QFileInfo(fichierChamps).fileName())
                 .arg(NombreRecherches)
                 .arg(total.elapsed())
                 .arg(d->octets)
                 .arg(d->elements)
                 .arg(d->octets / NombreRecherches)
                 .arg(d->elements / NombreRecherches));
    afficher(QStringLiteral("criteria: ") + d->composition.texte());

    Bilan bilan;
    const QString liste = QStringLiteral("listerRecherches %1").arg(NombreRecherches);
    const QString nue = QStringLiteral("bare pass %1 files").arg(NombreRecherches);
    Series serie({passeNueFichiers(nue, *d), listage(liste, strategie, *d)});
    serie.executer(30000, 11, 101);
    afficher(QStringLiteral("\nListing %1 stored searches, %2 rounds:")
                 .arg(NombreRecherches)
                 .arg(serie.tours()));
    bilan.rapport(QStringLiteral("listing / bare pass, %1 files").arg(NombreRecherches), serie,
                  liste, nue, 3);
    const double parRecherche = serie.medianeMs(serie.indice(liste)) * 1000 / NombreRecherches;
    afficher(QStringLiteral("  %1 µs a search listed").arg(chiffre(parRecherche)));
    bilan.ligne(QStringLiteral("listing, per search"),
                chiffre(parRecherche) + QStringLiteral(" µs"), QString(), true);
    bilan.imprimer();
    afficher(QStringLiteral("\ntotal %1 s").arg(chiffre(total.elapsed() / 1000.0)));
    return 0;
}
