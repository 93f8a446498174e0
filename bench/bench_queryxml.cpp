// Times the ".qse" search files in three shapes (a tree of small groups, one
// flat group, one chain as deep as the reader allows), each at a small and a
// ten times larger number of leaf criteria:
//  - QueryStreamReader::readQuery() against a bare QXmlStreamReader pass
//    over the same bytes: what the reader costs beyond parsing the XML;
//  - the prose and the writing of the search as read, against its reading;
//  - how reading, prose and writing grow when the work grows ten times.
// Every figure is the median of ratios taken run by run, the two runs of a
// ratio interleaved (banc::Series). A closing table says which figures meet
// their targets; the program exits 0 either way.
//
// Usage: bench_queryxml [criteria]   (default 5000; the large size is ten times it)

#include "banc.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/critererecherche.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QUuid>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace banc;

namespace {

constexpr int NombreChamps = 200;
/// Children of a group in the tree shape, as a user makes them.
constexpr int TailleGroupe = 8;
/// Fields displayed and sorted on: a search is about its criteria here.
constexpr int NombreAffiches = 12;
constexpr int NombreTries = 3;

void remplir(GestionnaireChampsRecherches &g)
{
    for (int i = 0; i < NombreChamps; ++i) {
        FieldDescriptor champ;
        champ.setUuid(QUuid::fromString(
            QStringLiteral("{6a1f0c00-0000-4000-8000-%1}").arg(i, 12, 16, QLatin1Char('0'))));
        champ.setFieldName(QStringLiteral("CHAMP_%1").arg(i, 3, 10, QLatin1Char('0')));
        champ.setPresentation(QStringLiteral("Champ n°\u00A0%1").arg(i));
        champ.setTypeFiltrage(QLatin1String(Types[i % NombreTypes]));
        if (QLatin1String(Types[i % NombreTypes]) == QLatin1String("FILTRAGE_ENUM"))
            champ.setValeursEnum(valeursEnumeration());
        if (!g.ajouterChamp(champ))
            qFatal("field %d refused", i);
    }
}

enum class Forme { Arbre, Plat, Chaine };

QString nomForme(Forme forme)
{
    switch (forme) {
    case Forme::Arbre:
        return QStringLiteral("arbre");
    case Forme::Plat:
        return QStringLiteral("plat");
    case Forme::Chaine:
        return QStringLiteral("chaine");
    }
    return QString();
}

CritereOperateur *nouveauGroupe(int i)
{
    auto *groupe = new CritereOperateur;
    groupe->setOperateur(i % 2 ? CritereOperateur::Ou : CritereOperateur::Et);
    groupe->setInversion(i % 9 == 4);
    return groupe;
}

void ajouter(CritereOperateur *groupe, CritereRecherche *critere)
{
    if (!groupe->appendCritere(critere))
        qFatal("a criterion refused by its group");
}

/// Groups of TailleGroupe, then groups of those, up to a single root.
CritereOperateur *arbre(std::vector<CritereRecherche *> niveau)
{
    int numero = 0;
    do {
        std::vector<CritereRecherche *> dessus;
        for (size_t debut = 0; debut < niveau.size(); debut += TailleGroupe) {
            CritereOperateur *groupe = nouveauGroupe(numero++);
            const size_t fin = std::min(niveau.size(), debut + TailleGroupe);
            for (size_t i = debut; i < fin; ++i)
                ajouter(groupe, niveau[i]);
            dessus.push_back(groupe);
        }
        niveau = std::move(dessus);
    } while (niveau.size() > 1);
    return static_cast<CritereOperateur *>(niveau.front());
}

/**
 * @p profondeur groups, each holding the next after its own share of the
 * leaves. Built from the bottom up: each group's leaves go in before the
 * group below, so that no append looks through a deep subtree.
 */
CritereOperateur *chaine(const std::vector<CritereRecherche *> &feuilles, int profondeur)
{
    CritereOperateur *dessous = nullptr;
    for (int niveau = profondeur - 1; niveau >= 0; --niveau) {
        CritereOperateur *groupe = nouveauGroupe(niveau);
        const size_t debut = feuilles.size() * size_t(niveau) / size_t(profondeur);
        const size_t fin = feuilles.size() * size_t(niveau + 1) / size_t(profondeur);
        for (size_t i = debut; i < fin; ++i)
            ajouter(groupe, feuilles[i]);
        if (dessous)
            ajouter(groupe, dessous);
        dessous = groupe;
    }
    return dessous;
}

std::unique_ptr<QuerySearch> recherche(const GestionnaireChampsRecherches &g, Forme forme,
                                       int nombreFeuilles, int profondeurChaine)
{
    std::unique_ptr<QuerySearch> r(g.instancierQuery(
        QStringLiteral("Forme %1").arg(nomForme(forme)),
        QStringLiteral("Recherche de mesure\nsur deux lignes"),
        QStringLiteral("/srv/recherches/mesure-%1-%2.qse").arg(nomForme(forme)).arg(nombreFeuilles)));
    std::vector<const FieldDescriptor *> champs;
    for (const FieldDescriptor *champ : g.getLesDescripteursChamps())
        champs.push_back(champ);
    QList<ActivableField> affiches;
    for (int i = 0; i < NombreAffiches; ++i)
        affiches.append(ActivableField(champs[size_t(i * 13 % NombreChamps)], i % 4 != 3));
    QList<OrderedField> tri;
    for (int i = 0; i < NombreTries; ++i)
        tri.append(OrderedField(champs[size_t(i * 13 % NombreChamps)], true, i % 2));
    r->setRequestedFields(affiches);
    r->setOrderedField(tri);

    // 7 is prime to the number of fields: the leaves take every field, and
    // so every type, in turn.
    std::vector<CritereRecherche *> feuilles;
    for (int n = 0; n < nombreFeuilles; ++n)
        feuilles.push_back(feuille(champs[size_t(n * 7 % NombreChamps)], n));

    switch (forme) {
    case Forme::Arbre:
        r->setSearch(arbre(std::move(feuilles)));
        break;
    case Forme::Plat: {
        CritereOperateur *racine = nouveauGroupe(0);
        for (CritereRecherche *f : feuilles)
            ajouter(racine, f);
        r->setSearch(racine);
        break;
    }
    case Forme::Chaine:
        r->setSearch(chaine(feuilles, profondeurChaine));
        break;
    }
    return r;
}

std::unique_ptr<QuerySearch> lire(const QByteArray &xml, GestionnaireChampsRecherches &g,
                                  QString &erreur)
{
    QBuffer tampon;
    tampon.setData(xml);
    tampon.open(QIODevice::ReadOnly);
    QueryStreamReader lecteur(&tampon);
    std::unique_ptr<QuerySearch> lue(lecteur.readQuery(g));
    erreur = lecteur.errorString();
    return lue;
}

/**
 * The chain shape must be exactly as deep as the reader allows: a chain of
 * ProfondeurMax groups, the root counted, reads back; one more is refused.
 * Otherwise the limit has moved without this benchmark. The deeper document
 * is the first one wrapped in one more group by hand, since the writer may
 * refuse to write it.
 */
void verifierProfondeurMax(GestionnaireChampsRecherches &g)
{
    const int maximum = QueryStreamReader::ProfondeurMax;
    const std::unique_ptr<QuerySearch> r = recherche(g, Forme::Chaine, maximum, maximum);
    if (profondeur(r->critere()) != maximum)
        qFatal("a chain of %d groups is built %d deep", maximum, profondeur(r->critere()));
    const QByteArray xml = ecrire(*r);
    QString erreur;
    const std::unique_ptr<QuerySearch> lue = lire(xml, g, erreur);
    if (!lue)
        qFatal("a chain of ProfondeurMax (%d) groups is refused: %s", maximum,
               qPrintable(erreur));
    if (profondeur(lue->critere()) != maximum)
        qFatal("a chain of %d groups reads back %d deep", maximum, profondeur(lue->critere()));

    QByteArray plusProfond = xml;
    const qsizetype debut = plusProfond.indexOf("<criteres>");
    const qsizetype fin = plusProfond.lastIndexOf("</criteres>");
    if (debut < 0 || fin < debut)
        qFatal("no <criteres> in the written search");
    plusProfond.insert(fin, "</groupe>");
    plusProfond.insert(debut + qsizetype(sizeof("<criteres>") - 1),
                       "<groupe operateur=\"et\" inversion=\"false\">");
    if (compterElements(plusProfond) != compterElements(xml) + 1)
        qFatal("the deeper chain is not one group more");
    if (lire(plusProfond, g, erreur))
        qFatal("a chain of %d groups is accepted: ProfondeurMax is not the deepest the reader "
               "accepts",
               maximum + 1);
    afficher(QStringLiteral("a chain of %1 groups reads back; one of %2 is refused: %3")
                 .arg(maximum)
                 .arg(maximum + 1)
                 .arg(erreur));
}

/// The number of times @p motif appears in @p texte.
int occurrences(QStringView texte, QStringView motif)
{
    int n = 0;
    for (qsizetype i = texte.indexOf(motif); i >= 0; i = texte.indexOf(motif, i + motif.size()))
        ++n;
    return n;
}

/// A search document of one shape and size, with the search read from it.
struct Document
{
    QString nom;
    QByteArray xml;
    int elements = 0;
    Attendu attendu;
    std::unique_ptr<QuerySearch> lue;
};

Document document(GestionnaireChampsRecherches &g, Forme forme, int nombreFeuilles)
{
    Document d;
    d.nom = QStringLiteral("%1 %2").arg(nomForme(forme)).arg(nombreFeuilles);
    const std::unique_ptr<QuerySearch> r
        = recherche(g, forme, nombreFeuilles, QueryStreamReader::ProfondeurMax);
    Composition composition;
    composition.compter(r->critere());
    composition.exigerToutes(qPrintable(d.nom));
    d.xml = ecrire(*r);
    d.elements = compterElements(d.xml);
    d.attendu.feuilles = nombreFeuilles;
    d.attendu.affiches = NombreAffiches;
    d.attendu.tries = NombreTries;
    d.attendu.profondeur = profondeur(r->critere());
    if (forme == Forme::Chaine && d.attendu.profondeur != QueryStreamReader::ProfondeurMax)
        qFatal("the chain is %d deep", d.attendu.profondeur);
    QString erreur;
    d.lue = lire(d.xml, g, erreur);
    if (!d.lue)
        qFatal("%s: readQuery failed: %s", qPrintable(d.nom), qPrintable(erreur));
    afficher(QStringLiteral("%1 criteria: %2 bytes, %3 elements, %4 deep; %5")
                 .arg(d.nom)
                 .arg(d.xml.size())
                 .arg(d.elements)
                 .arg(d.attendu.profondeur)
                 .arg(composition.texte()));
    return d;
}

/// The four timed tasks of a document; their names end with its name.
std::vector<Tache> taches(Document &d, GestionnaireChampsRecherches &g)
{
    const int feuilles = d.attendu.feuilles;
    return {passeNue(QStringLiteral("bare pass ") + d.nom, d.xml, d.elements),
            lecture(QStringLiteral("read ") + d.nom, d.xml, g, d.attendu),
            prose(QStringLiteral("prose ") + d.nom, *d.lue,
                  [feuilles](const QString &texte) {
                      // Each leaf names its field once, and only the
                      // criteria's paragraph (the second) holds the leaves.
                      const QList<QStringView> paragraphes
                          = QStringView(texte).split(QStringLiteral("\n\n"));
                      if (paragraphes.size() != 4)
                          return QStringLiteral("%1 paragraphs").arg(paragraphes.size());
                      const int n = occurrences(paragraphes[1], u"champ n°\u00A0");
                      if (n != feuilles)
                          return QStringLiteral("%1 leaves told instead of %2").arg(n).arg(feuilles);
                      return QString();
                  }),
            ecriture(QStringLiteral("write ") + d.nom, *d.lue, d.xml)};
}

std::vector<Tache> ensemble(std::vector<Tache> a, const std::vector<Tache> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    annoncer();
    const int petit = argc > 1 ? std::atoi(argv[1]) : 5000;
    if (petit < 1 || petit > 100000)
        qFatal("usage: bench_queryxml [criteria, 1 to 100000]");
    const int grand = 10 * petit;

    GestionnaireChampsRecherches g;
    remplir(g);
    verifierProfondeurMax(g);
    afficher(QStringLiteral("%1 fields; chains %2 groups deep (QueryStreamReader::ProfondeurMax, "
                            "the root counted); trees of groups of %3")
                 .arg(NombreChamps)
                 .arg(QueryStreamReader::ProfondeurMax)
                 .arg(TailleGroupe));

    Bilan bilan;
    for (Forme forme : {Forme::Arbre, Forme::Plat, Forme::Chaine}) {
        const QString nom = nomForme(forme);
        afficher(QString());
        Document p = document(g, forme, petit);
        Document gd = document(g, forme, grand);
        const std::vector<Tache> tachesPetit = taches(p, g);
        const std::vector<Tache> tachesGrand = taches(gd, g);

        // The small size alone first, with more rounds, for its ratios;
        // then both sizes in the same rounds, for the large size's ratios
        // and the growth between them.
        Series seule(tachesPetit);
        seule.executer(4000, 15, 201);
        Series lesDeux(ensemble(tachesPetit, tachesGrand));
        lesDeux.executer(16000, 5, 41);

        for (const auto &[serie, d] : {std::pair<const Series *, const Document *>{&seule, &p},
                                       {&lesDeux, &gd}}) {
            const QString cas = QStringLiteral("%1, %2 criteria").arg(nom).arg(d->attendu.feuilles);
            bilan.rapport(QStringLiteral("read / bare pass, ") + cas, *serie,
                          QStringLiteral("read ") + d->nom, QStringLiteral("bare pass ") + d->nom, 3);
            bilan.rapport(QStringLiteral("prose / read, ") + cas, *serie,
                          QStringLiteral("prose ") + d->nom, QStringLiteral("read ") + d->nom, 1);
            bilan.rapport(QStringLiteral("write / read, ") + cas, *serie,
                          QStringLiteral("write ") + d->nom, QStringLiteral("read ") + d->nom, 1);
        }
        for (const QString &mesure :
             {QStringLiteral("bare pass"), QStringLiteral("read"), QStringLiteral("prose"),
              QStringLiteral("write")}) {
            const QString intitule = QStringLiteral("growth of %1, %2, %3 → %4 criteria")
                                         .arg(mesure, nom)
                                         .arg(petit)
                                         .arg(grand);
            // The bare pass has no target: it shows how the parser itself
            // grows, against which the others read.
            const double cible = mesure == QLatin1String("bare pass") ? 0 : 13;
            bilan.croissance(intitule, lesDeux, mesure + QLatin1Char(' ') + gd.nom,
                             mesure + QLatin1Char(' ') + p.nom, 10, cible);
        }
    }
    bilan.imprimer();
    return 0;
}
