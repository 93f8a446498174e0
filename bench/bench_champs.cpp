// Times fields files of growing size (200, 800 and 5000 fields by default):
//  - GestionnaireChampsRecherches::loadFields() against a bare
//    QXmlStreamReader pass over the same bytes;
//  - the reading of a search that lists every one of those fields, displayed
//    and sorted on, with a few criteria, against a bare pass over its bytes;
//    its prose and its writing against that reading;
//  - how loading, reading, prose and writing grow from one size to the next.
// Figures are medians of ratios taken run by run over interleaved runs
// (banc::Series). A closing table says which figures meet their targets; the
// program exits 0 either way.
//
// Usage: bench_champs [fields fields fields]   (three growing sizes; default 200 800 5000)

#include "banc.h"

#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QXmlStreamWriter>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace banc;

namespace {

/// The fields of a club, repeated with a number to reach the size wanted.
struct Modele
{
    const char *nom;
    const char *presentation;
    const char *filtrage;
    const char *genre; ///< null: the default, masculine
    const char *elision; ///< null: the default, auto
    const char *prose; ///< null: none, the presentation serves
    const char *valeurs; ///< '|' between values; null: none
    const char *infobulle;
};

const Modele Modeles[] = {
    {"NOM", "Nom", "FILTRAGE_CHAINE", "masculin", nullptr, nullptr, nullptr,
     "Nom de famille de l'adhérent."},
    {"DATE_NAISSANCE", "Date de naissance", "FILTRAGE_DATE", "feminin", nullptr, nullptr, nullptr,
     "Date de naissance, telle que sur la pièce d'identité."},
    {"NB_VISITES", "Visites", "FILTRAGE_ENTIER", nullptr, nullptr, "nombre de visites", nullptr,
     "Visites depuis l'inscription, séances d'essai & stages compris."},
    {"SEXE", "Sexe", "FILTRAGE_ENUM", nullptr, nullptr, nullptr, "Homme|Femme", nullptr},
    {"JOUR_VISITE", "Jour de visite", "FILTRAGE_ENUM(DOW)", nullptr, nullptr, nullptr, nullptr,
     "Jour de la semaine de la visite."},
    {"MOIS_INSCRIPTION", "Mois d'inscription", "FILTRAGE_ENUM(Month)", nullptr, nullptr, nullptr,
     nullptr, nullptr},
    {"CERTIFICAT_MEDICAL", "Certificat médical fourni", "FILTRAGE_BOOLEEN", nullptr, nullptr,
     nullptr, nullptr, "Coché quand le certificat de l'année a été remis."},
    {"HEURE_ARRIVEE", "Heure d'arrivée", "FILTRAGE_TIME", "feminin", nullptr, nullptr, nullptr,
     "Heure de passage au contrôle d'accès (< 23 h 59)."},
    {"TYPE_ABONNEMENT", "Type d'abonnement", "FILTRAGE_ENUM", nullptr, nullptr, nullptr,
     "Mensuel|Trimestriel|Annuel|Séance", "Formule choisie à l'inscription."},
    {"NIVEAU", "Niveau", "FILTRAGE_ENUM(Niveau)", nullptr, nullptr, nullptr,
     "Débutant|Intermédiaire|Confirmé|Compétition", nullptr},
    {"ADRESSE", "Adresse", "FILTRAGE_CHAINE", "feminin", nullptr, nullptr, nullptr,
     "Numéro et rue, avec le complément d'adresse éventuel."},
    {"HANDICAP", "Handicap signalé", "FILTRAGE_BOOLEEN", nullptr, "non", nullptr, nullptr, nullptr},
    {"MONTANT_COTISATION", "Montant de la cotisation", "FILTRAGE_ENTIER", nullptr, nullptr,
     nullptr, nullptr, "En euros, remises déduites."},
    {"DATE_FIN_ABONNEMENT", "Date de fin d'abonnement", "FILTRAGE_DATE", "feminin", nullptr,
     nullptr, nullptr, nullptr},
};
constexpr int NombreModeles = int(sizeof(Modeles) / sizeof(Modeles[0]));

/// A fields file of @p nombre fields, as an editor would indent it.
QByteArray fichierChamps(int nombre)
{
    QBuffer sortie;
    sortie.open(QIODevice::WriteOnly);
    QXmlStreamWriter x(&sortie);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(1);
    x.writeStartDocument();
    x.writeComment(QStringLiteral(" Champs d'un club, répétés pour la mesure "));
    x.writeStartElement(QStringLiteral("champs"));
    x.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    x.writeAttribute(QStringLiteral("sujet"), QStringLiteral("adhérents"));
    x.writeAttribute(QStringLiteral("genre"), QStringLiteral("masculin"));
    for (int i = 0; i < nombre; ++i) {
        const Modele &m = Modeles[i % NombreModeles];
        const int rang = i / NombreModeles + 1;
        const QString nom = QStringLiteral("%1_%2").arg(QLatin1String(m.nom)).arg(rang);
        x.writeStartElement(QStringLiteral("champ"));
        x.writeAttribute(QStringLiteral("uuid"),
                         QStringLiteral("{3c9e52d0-7b1a-4f3e-9d2c-%1}")
                             .arg(i, 12, 16, QLatin1Char('0')));
        if (m.genre)
            x.writeAttribute(QStringLiteral("genre"), QLatin1String(m.genre));
        if (m.elision)
            x.writeAttribute(QStringLiteral("elision"), QLatin1String(m.elision));
        x.writeTextElement(QStringLiteral("nom"), nom);
        x.writeTextElement(QStringLiteral("presentation"),
                           QStringLiteral("%1 %2").arg(QString::fromUtf8(m.presentation)).arg(rang));
        if (m.infobulle)
            x.writeTextElement(QStringLiteral("infobulle"), QString::fromUtf8(m.infobulle));
        x.writeTextElement(QStringLiteral("construction"), QStringLiteral("ADHERENT.") + nom);
        x.writeTextElement(QStringLiteral("filtrage"), QLatin1String(m.filtrage));
        if (i % 3 == 0)
            x.writeTextElement(QStringLiteral("mailing"), nom);
        x.writeStartElement(QStringLiteral("tablesLiees"));
        x.writeTextElement(QStringLiteral("table"), QStringLiteral("ADHERENT"));
        if (i % 5 == 2) {
            // A computed field, through a temporary table.
            const QString table = QStringLiteral("TMP_") + nom;
            x.writeTextElement(QStringLiteral("table"), table);
            x.writeEndElement();
            x.writeTextElement(QStringLiteral("where"),
                               table + QStringLiteral(".ID_ADHERENT = ADHERENT.ID_ADHERENT"));
            x.writeTextElement(QStringLiteral("select"),
                               QStringLiteral("SELECT ID_ADHERENT, COUNT(*) AS %1 FROM VISITE "
                                              "WHERE DATE_VISITE >= '2011-01-01' GROUP BY "
                                              "ID_ADHERENT")
                                   .arg(nom));
            x.writeTextElement(QStringLiteral("tableTemporaire"), table);
        } else {
            x.writeEndElement();
        }
        if (m.prose)
            x.writeTextElement(QStringLiteral("prose"),
                               QStringLiteral("%1 %2").arg(QString::fromUtf8(m.prose)).arg(rang));
        if (m.valeurs) {
            x.writeStartElement(QStringLiteral("valeurs"));
            for (const QString &v : QString::fromUtf8(m.valeurs).split(QLatin1Char('|')))
                x.writeTextElement(QStringLiteral("valeur"), v);
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndDocument();
    if (x.hasError())
        qFatal("the fields file could not be written");
    return sortie.data();
}

/**
 * A search that lists every field, displayed and sorted on, with a few
 * criteria of every kind: sixteen leaves, half in the root, half in a group
 * below it, each kind in both its forms.
 */
std::unique_ptr<QuerySearch> recherche(const GestionnaireChampsRecherches &g)
{
    std::unique_ptr<QuerySearch> r(g.instancierQuery(
        QStringLiteral("Tous les champs"), QStringLiteral("Chaque champ affiché et trié"),
        QStringLiteral("/srv/recherches/tous-les-champs.qse")));
    QList<ActivableField> affiches;
    QList<OrderedField> tri;
    int i = 0;
    for (const FieldDescriptor *champ : g.getLesDescripteursChamps()) {
        affiches.append(ActivableField(champ, i % 3 != 0));
        tri.append(OrderedField(champ, i % 2, i % 5 != 0));
        ++i;
    }
    r->setRequestedFields(affiches);
    r->setOrderedField(tri);

    auto *racine = new CritereOperateur;
    auto *groupe = new CritereOperateur;
    groupe->setOperateur(CritereOperateur::Ou);
    for (int forme = 0; forme < 2; ++forme) {
        for (int t = 0; t < NombreTypes; ++t) {
            const QLatin1String type(Types[t]);
            const FieldDescriptor *champ = nullptr;
            for (const FieldDescriptor *c : g.getLesDescripteursChamps()) {
                if (c->typeFiltrage() == type) {
                    champ = c;
                    break;
                }
            }
            if (!champ)
                qFatal("no field of type %s", Types[t]);
            // feuille() takes the form from n / NombreTypes.
            (forme ? groupe : racine)->appendCritere(feuille(champ, t + forme * NombreTypes));
        }
    }
    racine->appendCritere(groupe);
    r->setSearch(racine);
    return r;
}

/// One size: the fields file, its fields loaded, and the search over them.
struct Taille
{
    int champs = 0;
    QByteArray fichier;
    int elementsFichier = 0;
    std::unique_ptr<GestionnaireChampsRecherches> g;
    QByteArray xml;
    int elements = 0;
    Attendu attendu;
    std::unique_ptr<QuerySearch> lue;
    int affichesRetenus = 0; ///< displayed fields the prose names
    int triesRetenus = 0; ///< sort fields the prose names
};

std::unique_ptr<Taille> taille(int champs)
{
    auto t = std::make_unique<Taille>();
    t->champs = champs;
    t->fichier = fichierChamps(champs);
    t->elementsFichier = compterElements(t->fichier);
    t->g = std::make_unique<GestionnaireChampsRecherches>();
    {
        QBuffer tampon;
        tampon.setData(t->fichier);
        tampon.open(QIODevice::ReadOnly);
        if (!t->g->loadFields(&tampon))
            qFatal("%d fields: %s", champs, qPrintable(t->g->errorString()));
    }
    if (t->g->getLesDescripteursChamps().size() != champs)
        qFatal("%d fields load as %lld", champs,
               static_cast<long long>(t->g->getLesDescripteursChamps().size()));

    const std::unique_ptr<QuerySearch> r = recherche(*t->g);
    Composition composition;
    composition.compter(r->critere());
    composition.exigerToutes("the search over every field");
    for (const ActivableField &a : r->requestedFields())
        t->affichesRetenus += a.isSelected();
    for (const OrderedField &o : r->orderedFields())
        t->triesRetenus += o.isSelected();
    t->xml = ecrire(*r);
    t->elements = compterElements(t->xml);
    t->attendu = {composition.feuilles(), champs, champs, 2};

    QBuffer tampon;
    tampon.setData(t->xml);
    tampon.open(QIODevice::ReadOnly);
    QueryStreamReader lecteur(&tampon);
    t->lue.reset(lecteur.readQuery(*t->g));
    if (!t->lue)
        qFatal("%d fields: readQuery failed: %s", champs, qPrintable(lecteur.errorString()));

    afficher(QStringLiteral("%1 fields: fields file %2 bytes, %3 elements; search %4 bytes, %5 "
                            "elements, %6 displayed and %7 sort fields, %8 criteria")
                 .arg(champs)
                 .arg(t->fichier.size())
                 .arg(t->elementsFichier)
                 .arg(t->xml.size())
                 .arg(t->elements)
                 .arg(champs)
                 .arg(champs)
                 .arg(composition.feuilles()));
    return t;
}

/// What the prose of @p t's search must say; an empty string when it does.
QString controleProse(const Taille &t, const QString &texte)
{
    const QList<QStringView> paragraphes = QStringView(texte).split(QStringLiteral("\n\n"));
    if (paragraphes.size() != 4)
        return QStringLiteral("%1 paragraphs").arg(paragraphes.size());
    // Every displayed field, in the order of the list.
    qsizetype position = 0;
    for (const ActivableField &a : t.lue->requestedFields()) {
        if (!a.isSelected())
            continue;
        // The whole name, not the start of a longer one ("Nom 1" in "Nom 12").
        const QString nom = a.fieldDescriptor()->presentation();
        for (;;) {
            position = paragraphes[0].indexOf(nom, position);
            if (position < 0)
                return QStringLiteral("the displayed field « %1 » is missing or out of order")
                    .arg(nom);
            position += nom.size();
            if (position < paragraphes[0].size()
                && (paragraphes[0][position] == u',' || paragraphes[0][position] == u'.'))
                break;
        }
    }
    int tris = 0;
    for (qsizetype i = paragraphes[2].indexOf(u"dans l'ordre"); i >= 0;
         i = paragraphes[2].indexOf(u"dans l'ordre", i + 1))
        ++tris;
    if (tris != t.triesRetenus)
        return QStringLiteral("%1 sort fields told instead of %2").arg(tris).arg(t.triesRetenus);
    return QString();
}

QString nomTache(const char *mesure, int champs)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(mesure)).arg(champs);
}

std::vector<Tache> taches(Taille &t)
{
    const int n = t.champs;
    const Taille *pt = &t;
    return {passeNue(nomTache("bare pass fields file", n), t.fichier, t.elementsFichier),
            chargement(nomTache("load fields file", n), t.fichier, n),
            passeNue(nomTache("bare pass search", n), t.xml, t.elements),
            lecture(nomTache("read search", n), t.xml, *t.g, t.attendu),
            prose(nomTache("prose search", n), *t.lue,
                  [pt](const QString &texte) { return controleProse(*pt, texte); }),
            ecriture(nomTache("write search", n), *t.lue, t.xml)};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    annoncer();
    std::vector<int> nombres = {200, 800, 5000};
    if (argc == 4) {
        for (int i = 0; i < 3; ++i)
            nombres[size_t(i)] = std::atoi(argv[i + 1]);
    } else if (argc != 1) {
        qFatal("usage: bench_champs [fields fields fields]");
    }
    for (size_t i = 0; i < nombres.size(); ++i) {
        if (nombres[i] < NombreModeles || nombres[i] > 10000
            || (i > 0 && nombres[i] <= nombres[i - 1]))
            qFatal("sizes must grow, from %d to 10000 fields", NombreModeles);
    }

    std::vector<std::unique_ptr<Taille>> tailles;
    for (int n : nombres)
        tailles.push_back(taille(n));

    Bilan bilan;
    std::vector<Tache> croissance;
    for (const std::unique_ptr<Taille> &t : tailles) {
        const int n = t->champs;
        const bool principale = n == nombres.back();
        afficher(QString());
        afficher(QStringLiteral("%1 fields:").arg(n));
        const std::vector<Tache> lesTaches = taches(*t);
        Series serie(lesTaches);
        serie.executer(5000, 15, 201);
        // The loading target is set for the largest file; the smaller ones
        // are shown for comparison, where fixed costs weigh more.
        bilan.rapport(QStringLiteral("load / bare pass, %1-field file").arg(n), serie,
                      nomTache("load fields file", n), nomTache("bare pass fields file", n),
                      principale ? 3 : 0);
        bilan.rapport(QStringLiteral("read / bare pass, search listing %1 fields").arg(n), serie,
                      nomTache("read search", n), nomTache("bare pass search", n), 3);
        bilan.rapport(QStringLiteral("prose / read, search listing %1 fields").arg(n), serie,
                      nomTache("prose search", n), nomTache("read search", n), 1);
        bilan.rapport(QStringLiteral("write / read, search listing %1 fields").arg(n), serie,
                      nomTache("write search", n), nomTache("read search", n), 1);
        for (const Tache &tache : lesTaches) {
            if (!tache.nom.startsWith(QLatin1String("bare pass")))
                croissance.push_back(tache);
        }
    }

    // Every size in the same rounds, so that each growth compares runs made
    // side by side.
    afficher(QString());
    afficher(QStringLiteral("growth:"));
    Series serie(croissance);
    serie.executer(16000, 7, 41);
    for (const char *mesure : {"load fields file", "read search", "prose search", "write search"}) {
        for (size_t i = 1; i < nombres.size(); ++i) {
            const int petit = nombres[i - 1];
            const int grand = nombres[i];
            bilan.croissance(QStringLiteral("growth of %1, %2 → %3 fields")
                                 .arg(QLatin1String(mesure))
                                 .arg(petit)
                                 .arg(grand),
                             serie, nomTache(mesure, grand), nomTache(mesure, petit),
                             double(grand) / petit, 13);
        }
    }
    bilan.imprimer();
    return 0;
}
