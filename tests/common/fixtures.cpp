/*
 * Builds test data for the search code: a field registry for members, a search that uses every
 * criterion kind, and a small criteria tree. ecrire() and lireRecherche() run a search through
 * QueryToXml and QueryStreamReader in memory buffers. memeRecherche() compares two searches
 * attribute by attribute and then down the criteria tree, failing the running test at the first
 * difference through QTest::qFail. FuseauHoraire sets TZ for a scope and restores it afterwards.
 * The fixture searches look their fields up by name, so gestionnaire() must register every name
 * that champ() is asked for.
 */
#include "fixtures.h"

#include <time.h>

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/querystreamreader.h>
#include <searchcore/querytoxml.h>

#include <QtCore/QBuffer>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtTest/QTest>

#include <typeinfo>

namespace Fixtures {

namespace {

// Fills every attribute of a field from its arguments: the tooltip is the presentation followed by
// " de l'adhérent", the construction is "ADHERENT." followed by the field name, and the only
// linked table is ADHERENT.
FieldDescriptor descripteur(const char *uuid, const QString &nom, const QString &presentation,
                            const char *type, FieldDescriptor::Genre genre,
                            const QString &prose = QString())
{
    FieldDescriptor d;
    d.setUuid(QUuid::fromString(QLatin1String(uuid)));
    d.setFieldName(nom);
    d.setPresentation(presentation);
    d.setTooltip(presentation + QStringLiteral(" de l'adhérent"));
    d.setTypeFiltrage(QLatin1String(type));
    d.setGenre(genre);
    d.setLibelleProse(prose);
    d.setTablesLiees({QStringLiteral("ADHERENT")});
    d.setConstruction(QStringLiteral("ADHERENT.") + nom);
    return d;
}

// Records a failure on the running test and answers false, so a check can be written as its
// condition or echec(...), keeping the condition's truth while logging when it is false.
bool echec(const QString &quoi)
{
    QTest::qFail(qPrintable(quoi), __FILE__, __LINE__);
    return false;
}

// Type, nullness and value are each compared, so an int 2 read back as a double 2.0 fails on the
// type, reported as "root/3/0 left: int(2) != double(2)".
bool memesValeurs(const QVariant &a, const QVariant &b, const QString &ou)
{
    if (a.metaType() != b.metaType() || a.isNull() != b.isNull() || a != b)
        return echec(QStringLiteral("%1: %2 != %3").arg(ou, decrire(a), decrire(b)));
    return true;
}

// Walks two criteria trees in step; ou is the path to the current node, extended with /i for each
// child, so a mismatch is reported as for instance "root/3/1: integer values differ".
bool memeCritere(const CritereRecherche *a, const CritereRecherche *b, const QString &ou)
{
    // Two nulls are equal; one null alone fails.
    if (!a || !b)
        return a == b || echec(ou + QStringLiteral(": one criterion is null"));
    // Kinds must match exactly, so a CritereEnumDOW read back as a plain CritereEnum fails here
    // even though both are enumerations.
    if (typeid(*a) != typeid(*b))
        return echec(QStringLiteral("%1: kinds %2 and %3").arg(ou, QLatin1String(typeid(*a).name()),
                                                               QLatin1String(typeid(*b).name())));
    if (a->fieldDescriptor().getUuid() != b->fieldDescriptor().getUuid())
        return echec(ou + QStringLiteral(": fields differ"));
    if (a->getInversion() != b->getInversion())
        return echec(ou + QStringLiteral(": inversion differs"));
    // Groups compare their operator, then their size, then their children in order, stopping at
    // the first child that differs.
    if (auto ga = dynamic_cast<const CritereOperateur *>(a)) {
        auto gb = static_cast<const CritereOperateur *>(b);
        if (ga->getOperateur() != gb->getOperateur())
            return echec(ou + QStringLiteral(": operator differs"));
        if (ga->getCriteres().size() != gb->getCriteres().size())
            return echec(ou + QStringLiteral(": group sizes differ"));
        for (int i = 0; i < ga->getCriteres().size(); ++i) {
            if (!memeCritere(ga->getCriteres().at(i), gb->getCriteres().at(i),
                             ou + QStringLiteral("/%1").arg(i)))
                return false;
        }
        return true;
    }
    if (auto ba = dynamic_cast<const CritereBooleen *>(a))
        return ba->getState() == static_cast<const CritereBooleen *>(b)->getState()
            || echec(ou + QStringLiteral(": state differs"));
    if (auto ca = dynamic_cast<const CritereChaine *>(a)) {
        auto cb = static_cast<const CritereChaine *>(b);
        if (ca->getCheckRule() != cb->getCheckRule())
            return echec(ou + QStringLiteral(": rule differs"));
        return ca->getExpression() == cb->getExpression()
            || echec(QStringLiteral("%1: expression '%2' != '%3'")
                         .arg(ou, ca->getExpression(), cb->getExpression()));
    }
    // This dynamic_cast also catches the days and months forms, which derive from CritereEnum;
    // that their exact types match was checked above.
    if (auto ea = dynamic_cast<const CritereEnum *>(a))
        return ea->activatedValues() == static_cast<const CritereEnum *>(b)->activatedValues()
            || echec(ou + QStringLiteral(": activated values differ"));
    // Past this point only range criteria are expected; b has the same type as a, so rb is
    // non-null whenever ra is.
    auto ra = dynamic_cast<const CritereRange *>(a);
    auto rb = dynamic_cast<const CritereRange *>(b);
    if (!ra)
        return echec(ou + QStringLiteral(": unexpected criterion kind"));
    if (ra->operateurG() != rb->operateurG() || ra->operateurD() != rb->operateurD())
        return echec(ou + QStringLiteral(": rules differ"));
    if (!memesValeurs(ra->valeurG(), rb->valeurG(), ou + QStringLiteral(" left"))
        || !memesValeurs(ra->valeurD(), rb->valeurD(), ou + QStringLiteral(" right")))
        return false;
    // An integer criterion also carries a list of values (see liste in rechercheComplete()),
    // compared after the bounds.
    if (auto ia = dynamic_cast<const CritereEntier *>(a))
        return ia->getValues() == static_cast<const CritereEntier *>(b)->getValues()
            || echec(ou + QStringLiteral(": integer values differ"));
    // Any other range criterion is taken to be a date or time, whose bound units must match as
    // well.
    auto da = static_cast<const CritereDateTime *>(a);
    auto db = static_cast<const CritereDateTime *>(b);
    return (da->uniteG() == db->uniteG() && da->uniteD() == db->uniteD())
        || echec(ou + QStringLiteral(": units differ"));
}

} // namespace

// Registers twelve fields covering each filtering type the fixtures use: text, enumeration, days,
// months, date, integer, time and boolean. Only Sexe and TypeAbonnement get enumeration values
// here, and only DerniereVisite and Visites get a prose label.
std::unique_ptr<GestionnaireChampsRecherches> gestionnaire()
{
    auto g = std::make_unique<GestionnaireChampsRecherches>();
    g->setSujet(QStringLiteral("adhérents"), FieldDescriptor::Masculin);
    using G = FieldDescriptor;
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-000000000001}", Nom,
                                QStringLiteral("Nom"), "FILTRAGE_CHAINE", G::Masculin));
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-000000000002}", Prenom,
                                QStringLiteral("Prénom"), "FILTRAGE_CHAINE", G::Masculin));
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-000000000003}", Adresse,
                                QStringLiteral("Adresse"), "FILTRAGE_CHAINE", G::Feminin));
    FieldDescriptor sexe = descripteur("{5d3c1a10-0000-4000-8000-000000000004}", Sexe,
                                       QStringLiteral("Sexe"), "FILTRAGE_ENUM", G::Masculin);
    sexe.setValeursEnum({QStringLiteral("Homme"), QStringLiteral("Femme")});
    g->ajouterChamp(sexe);
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-000000000005}", DateNaissance,
                                QStringLiteral("Date de naissance"), "FILTRAGE_DATE", G::Feminin));
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-000000000006}", DerniereVisite,
                                QStringLiteral("Date derniére visite"), "FILTRAGE_DATE", G::Feminin,
                                QStringLiteral("date de dernière visite")));
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-000000000007}", Visites,
                                QStringLiteral("Visites"), "FILTRAGE_ENTIER", G::Masculin,
                                QStringLiteral("nombre de visites")));
    FieldDescriptor type = descripteur("{5d3c1a10-0000-4000-8000-000000000008}", TypeAbonnement,
                                       QStringLiteral("Type d'abonnement"), "FILTRAGE_ENUM",
                                       G::Masculin);
    type.setValeursEnum({QStringLiteral("Mensuel"), QStringLiteral("Trimestriel"),
                         QStringLiteral("Annuel")});
    g->ajouterChamp(type);
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-000000000009}", JourVisite,
                                QStringLiteral("Jour de visite"), "FILTRAGE_ENUM(DOW)", G::Masculin));
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-00000000000a}", MoisInscription,
                                QStringLiteral("Mois d'inscription"), "FILTRAGE_ENUM(Month)",
                                G::Masculin));
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-00000000000b}", HeureArrivee,
                                QStringLiteral("Heure d'arrivée"), "FILTRAGE_TIME", G::Feminin));
    g->ajouterChamp(descripteur("{5d3c1a10-0000-4000-8000-00000000000c}", AbonnementActif,
                                QStringLiteral("Abonnement actif"), "FILTRAGE_BOOLEEN", G::Masculin));
    return g;
}

// Looks a field up by name; qFatal() stops the whole test run on an unknown name instead of
// dereferencing a null pointer.
const FieldDescriptor &champ(const GestionnaireChampsRecherches &g, const QString &nom)
{
    const FieldDescriptor *d = g.getLesDescripteursChamps().value(nom);
    if (!d)
        qFatal("no test field %s", qPrintable(nom));
    return *d;
}

// Builds one search that exercises the writer and reader throughout: a name and description with
// guillemets, quotes, ampersands, angle brackets, a newline, a tab and trailing spaces; every
// criterion kind; groups nested two deep under an And root, one an Or and one inverted; and
// unusual bounds. The criteria tree is handed to q by setSearch() at the end.
QuerySearch *rechercheComplete(const GestionnaireChampsRecherches &g)
{
    QuerySearch *q = g.instancierQuery(
        QStringLiteral("Adhérentes « fidèles » <& co>"),
        QStringLiteral("Première ligne\nSeconde ligne\ttabulée, \"guillemets\" & <balises>  "),
        QStringLiteral("/tmp/recherches/fidèles.qse"));
    q->setReadOnly(true);
    q->setGroupBy(true);
    q->setRequestedFields({g.activableField(champ(g, Nom).identifiant(), true),
                           g.activableField(champ(g, Prenom).identifiant(), true),
                           g.activableField(champ(g, Adresse).identifiant(), false),
                           g.activableField(champ(g, Visites).identifiant(), true)});
    q->setOrderedField({g.orderedField(champ(g, Nom).identifiant(), true, true),
                        g.orderedField(champ(g, Visites).identifiant(), true, false),
                        g.orderedField(champ(g, Prenom).identifiant(), false, true)});

    auto *racine = new CritereOperateur;
    racine->setOperateur(CritereOperateur::Et);

    auto *nom = new CritereChaine(&champ(g, Nom));
    nom->setCheckRule(CritereChaine::CommencePar);
    // Leading and trailing spaces and markup characters test that the expression reads back
    // unchanged.
    nom->setExpression(QStringLiteral("  Du « Pont » & <fils>  "));
    nom->setInversion(true);
    racine->appendCritere(nom);

    auto *actif = new CritereBooleen(&champ(g, AbonnementActif));
    actif->setState(true);
    racine->appendCritere(actif);

    auto *sexe = new CritereEnum(&champ(g, Sexe));
    sexe->setActivatedValues({QStringLiteral("Femme")});
    racine->appendCritere(sexe);

    auto *ou = new CritereOperateur;
    ou->setOperateur(CritereOperateur::Ou);

    auto *visites = new CritereEntier(&champ(g, Visites));
    // Greater than 2 and at most -8 can never hold together; the round trip must still bring both
    // bounds back as set.
    visites->setOperateurG(CritereRange::Superieur, QVariant(2));
    visites->setOperateurD(CritereRange::InferieurOuEgal, QVariant(-8));
    ou->appendCritere(visites);

    auto *liste = new CritereEntier(&champ(g, Visites));
    // Duplicates, zero and a negative value beyond 16 bits must all come back as set.
    liste->setValues({3, 1, 3, 0, -65536});
    ou->appendCritere(liste);

    auto *naissance = new CritereDate(&champ(g, DateNaissance));
    // A fixed date bound on the left and a relative one on the right, -3 with the unit Mois.
    naissance->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(QDate(2011, 3, 1)),
                             CritereDateTime::Date);
    naissance->setOperateurD(CritereRange::Inferieur, QVariant(-3), CritereDateTime::Mois);
    ou->appendCritere(naissance);

    auto *visite = new CritereDate(&champ(g, DerniereVisite));
    // No left bound at all: AucuneBorne with an invalid QVariant and no unit.
    visite->setOperateurG(CritereRange::AucuneBorne, QVariant(), CritereDateTime::AucuneUnite);
    visite->setOperateurD(CritereRange::Egal, QVariant(2), CritereDateTime::Semaines);
    ou->appendCritere(visite);

    auto *defini = new CritereDate(&champ(g, DerniereVisite));
    // EstDefini on both sides carries no value; the criterion is also inverted.
    defini->setOperateurG(CritereRange::EstDefini, QVariant(), CritereDateTime::AucuneUnite);
    defini->setOperateurD(CritereRange::EstDefini, QVariant(), CritereDateTime::AucuneUnite);
    defini->setInversion(true);
    ou->appendCritere(defini);

    racine->appendCritere(ou);

    auto *inverse = new CritereOperateur;
    inverse->setInversion(true);

    auto *heure = new CritereTime(&champ(g, HeureArrivee));
    // The milliseconds 5 and 999 check that times keep their sub-second part.
    heure->setOperateurG(CritereRange::SuperieurOuEgal, QVariant(QTime(8, 0, 0, 5)),
                         CritereDateTime::Heure);
    heure->setOperateurD(CritereRange::InferieurOuEgal, QVariant(QTime(12, 30, 59, 999)),
                         CritereDateTime::Heure);
    inverse->appendCritere(heure);

    auto *jours = new CritereEnumDOW(&champ(g, JourVisite));
    jours->setActivatedValues({QStringLiteral("Samedi"), QStringLiteral("Dimanche")});
    inverse->appendCritere(jours);

    auto *mois = new CritereEnumMonth(&champ(g, MoisInscription));
    mois->setActivatedValues({QStringLiteral("Août"), QStringLiteral("Décembre")});
    inverse->appendCritere(mois);

    auto *type = new CritereEnum(&champ(g, TypeAbonnement));
    // An enumeration with no value activated must still read back as empty.
    type->setActivatedValues({});
    inverse->appendCritere(type);

    auto *adresse = new CritereChaine(&champ(g, Adresse));
    // A text criterion with the EstDefini rule and no expression.
    adresse->setCheckRule(CritereChaine::EstDefini);
    inverse->appendCritere(adresse);

    racine->appendCritere(inverse);
    q->setSearch(racine);
    return q;
}

// Compares the search attributes in a fixed order, then the criteria trees starting from the path
// "root"; the first difference fails the test and answers false.
bool memeRecherche(const QuerySearch &a, const QuerySearch &b)
{
    if (a.getId() != b.getId())
        return echec(QStringLiteral("id '%1' != '%2'").arg(a.getId(), b.getId()));
    if (a.getNom() != b.getNom())
        return echec(QStringLiteral("name '%1' != '%2'").arg(a.getNom(), b.getNom()));
    if (a.getDescription() != b.getDescription())
        return echec(QStringLiteral("description '%1' != '%2'")
                         .arg(a.getDescription(), b.getDescription()));
    if (a.readOnly() != b.readOnly())
        return echec(QStringLiteral("read-only flag differs"));
    if (a.groupBy() != b.groupBy())
        return echec(QStringLiteral("group-by flag differs"));
    if (a.requestedFields() != b.requestedFields())
        return echec(QStringLiteral("displayed fields differ"));
    if (a.orderedFields() != b.orderedFields())
        return echec(QStringLiteral("sort fields differ"));
    return memeCritere(a.critere(), b.critere(), QStringLiteral("root"));
}

// Names a criterion's exact dynamic type; typeid equality ignores base classes, so a
// CritereEnumDOW gives "jours" rather than "enum", and a type not listed gives "autre".
QString sorte(const CritereRecherche *c)
{
    if (!c)
        return QStringLiteral("nul");
    const std::type_info &t = typeid(*c);
    if (t == typeid(CritereBooleen))
        return QStringLiteral("booleen");
    if (t == typeid(CritereChaine))
        return QStringLiteral("chaine");
    if (t == typeid(CritereEntier))
        return QStringLiteral("entier");
    if (t == typeid(CritereDate))
        return QStringLiteral("date");
    if (t == typeid(CritereTime))
        return QStringLiteral("heure");
    if (t == typeid(CritereEnum))
        return QStringLiteral("enum");
    if (t == typeid(CritereEnumDOW))
        return QStringLiteral("jours");
    if (t == typeid(CritereEnumMonth))
        return QStringLiteral("mois");
    return QStringLiteral("autre");
}

// typeName() is null for an invalid QVariant, hence "invalid"; QVariant(2) gives "int(2)".
QString decrire(const QVariant &v)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(v.typeName() ? v.typeName() : "invalid"),
                                       v.toString());
}

// Writes the search into an in-memory buffer and answers its bytes; an indentation of 0 keeps
// QXmlStreamWriter's default unformatted output. The writer's hasError() is not consulted, so a
// refused search shows up only as an empty result.
QByteArray ecrire(const QuerySearch &recherche, int indentation)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QueryToXml writer(&tampon);
    // Formatting has to be set before accept(), which writes the whole document at once.
    if (indentation != 0) {
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(indentation);
    }
    recherche.accept(writer);
    return tampon.data();
}

// Reads xml back against the registry g; erreur, when given, receives the reader's errorString()
// whether or not a search came back, and the returned pointer owns what readQuery() produced.
std::unique_ptr<QuerySearch> lireRecherche(const QByteArray &xml, GestionnaireChampsRecherches &g,
                                           QString *erreur)
{
    QBuffer tampon;
    tampon.setData(xml);
    tampon.open(QIODevice::ReadOnly);
    QueryStreamReader reader(&tampon);
    std::unique_ptr<QuerySearch> recherche(reader.readQuery(g));
    if (erreur)
        *erreur = reader.errorString();
    return recherche;
}

// Sets TZ for the fixture's lifetime; mDefini tells an unset TZ from one set to an empty value, so
// the destructor can restore exactly that state.
FuseauHoraire::FuseauHoraire(const QByteArray &zone)
    : mDefini(qEnvironmentVariableIsSet("TZ"))
    , mAncien(qgetenv("TZ"))
{
    qputenv("TZ", zone);
    // tzset() makes the C library reread TZ; without it, local-time conversions would keep the old
    // zone.
    tzset();
}

FuseauHoraire::~FuseauHoraire()
{
    // Restores the saved value, or removes TZ if it was not set before, then has the C library
    // reread it.
    if (mDefini)
        qputenv("TZ", mAncien);
    else
        qunsetenv("TZ");
    tzset();
}

// Builds a small tree: a root group holding a text criterion and an Or group with one boolean
// criterion. When nom is given it is used instead of a new criterion and its rule and expression
// are overwritten; the root's operator is left as constructed.
CritereOperateur *arbreEssai(const GestionnaireChampsRecherches &g, CritereChaine *nom)
{
    auto *racine = new CritereOperateur;
    if (!nom)
        nom = new CritereChaine(&champ(g, Nom));
    nom->setCheckRule(CritereChaine::CommencePar);
    nom->setExpression(QStringLiteral("Du"));
    racine->appendCritere(nom);
    auto *ou = new CritereOperateur;
    ou->setOperateur(CritereOperateur::Ou);
    auto *actif = new CritereBooleen(&champ(g, AbonnementActif));
    actif->setState(true);
    ou->appendCritere(actif);
    racine->appendCritere(ou);
    return racine;
}

} // namespace Fixtures
