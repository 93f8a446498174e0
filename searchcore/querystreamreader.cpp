/*
 * Reads a saved search from an XML device into a new QuerySearch, on top of the strict reading
 * layer LecteurXml. readQuery() refuses an unreadable or oversize device, then a private Lecteur
 * walks the root, the two field lists and the criteria tree, keeping everything in its own members
 * and building the QuerySearch only once the whole document is accepted. Criteria on fields the
 * manager lacks are recorded and given placeholder descriptors only after reading succeeds, so a
 * refused file leaves the manager untouched. Values go through strict helpers that refuse blanks,
 * plus signs and date shapes that Qt's own parsers would take.
 */
#include <searchcore/querystreamreader.h>

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/criteredate.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereenumdow.h>
#include <searchcore/critereenummonth.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/criteretime.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include "lecteurxml_p.h"
#include <searchcore/querysearch.h>
#include <searchcore/querytolanguage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QIODevice>
#include <QtCore/QTimeZone>
#include <QtCore/QUuid>
#include <QtCore/QVariant>
#include <QtCore/QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// Shared by the early size check in readQuery() and Lecteur::raisonTropGrand(); the shift by 20
// gives whole mebibytes, rounding down, e.g. 5 242 880 >> 20 = 5.
QString texteTropGrand()
{
    return QueryStreamReader::tr("La recherche dépasse %1\u00A0" "Mio.")
        .arg(QueryStreamReader::OctetsMax >> 20);
}

// Element and attribute names of the format (docs/format-recherche.md).
const QLatin1String Recherche("recherche");
const QLatin1String Version("version");
const QLatin1String LectureSeule("lectureSeule");
const QLatin1String Grouper("grouper");
const QLatin1String Id("id");
const QLatin1String Nom("nom");
const QLatin1String Description("description");
const QLatin1String ChampsAffiches("champsAffiches");
const QLatin1String Tri("tri");
const QLatin1String Champ("champ");
const QLatin1String Uuid("uuid");
const QLatin1String Libelle("libelle");
const QLatin1String Selection("selection");
const QLatin1String Ordre("ordre");
const QLatin1String Criteres("criteres");
const QLatin1String Groupe("groupe");
const QLatin1String Operateur("operateur");
const QLatin1String Inversion("inversion");
const QLatin1String Booleen("booleen");
const QLatin1String Etat("etat");
const QLatin1String Chaine("chaine");
const QLatin1String Regle("regle");
const QLatin1String Expression("expression");
const QLatin1String Enum("enum");
const QLatin1String Liste("liste");
const QLatin1String Valeur("valeur");
const QLatin1String Entier("entier");
const QLatin1String Borne("borne");
const QLatin1String Cote("cote");
const QLatin1String Unite("unite");
const QLatin1String Type("type");
const QLatin1String Valeurs("valeurs");
const QLatin1String V("v");
const QLatin1String Date("date");
const QLatin1String Heure("heure");

// Strict decimal integers: an optional minus sign and digits, nothing else.
// QStringView::toInt() would also take blanks around the number and a plus sign.
bool chiffresSeuls(QStringView texte, bool signePermis)
{
    if (texte.isEmpty())
        return false;
    qsizetype i = 0;
    // The sign is taken only as the first character and only when signePermis; with signePermis
    // false, "-12" fails on the '-' in the digit loop.
    if (signePermis && texte.front() == u'-')
        i = 1;
    // A lone "-" leaves i equal to the size and is refused like an empty number.
    if (i == texte.size())
        return false;
    for (; i < texte.size(); ++i) {
        if (texte.at(i) < u'0' || texte.at(i) > u'9')
            return false;
    }
    return true;
}

bool lireInt(QStringView texte, int &valeur)
{
    bool ok = false;
    // Digits are checked first, so toInt() only decides overflow: "99999999999" passes
    // chiffresSeuls() but toInt() leaves ok false, and the answer is false with valeur 0.
    valeur = chiffresSeuls(texte, true) ? texte.toInt(&ok) : 0;
    return ok;
}

// A fixed-width group of digits, as in dates and times.
bool lireChiffres(QStringView texte, qsizetype debut, qsizetype taille, int &valeur)
{
    // The range is checked before any character is read, so callers can chain calls on a short
    // string without indexing past its end.
    if (debut + taille > texte.size())
        return false;
    valeur = 0;
    for (qsizetype i = debut; i < debut + taille; ++i) {
        const char16_t c = texte.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        // Accumulates in base ten; the widest group read is nine year digits, at most 999 999 999,
        // which fits an int.
        valeur = valeur * 10 + (c - u'0');
    }
    return true;
}

// yyyy-MM-dd, the year with a minus sign before year 1 and four digits or
// more; @p fin receives the index after the date.
bool lireDate(QStringView texte, QDate &date, qsizetype &fin)
{
    qsizetype i = 0;
    const bool negatif = !texte.isEmpty() && texte.front() == u'-';
    if (negatif)
        i = 1;
    // j runs over every leading digit, so the year's width is found rather than fixed:
    // "2024-03-05" gives i = 0 and j = 4.
    qsizetype j = i;
    while (j < texte.size() && texte.at(j) >= u'0' && texte.at(j) <= u'9')
        ++j;
    // QDate's years fit in nine digits; more would overflow an int.
    if (j - i < 4 || j - i > 9)
        return false;
    int annee = 0;
    int mois = 0;
    int jour = 0;
    // The test j + 6 > size comes before texte.at(j), so "2024-03" is refused without reading past
    // its end; for "2024-03-05", j = 4, the month sits at 5..6 and the day at 8..9.
    if (!lireChiffres(texte, i, j - i, annee) || j + 6 > texte.size() || texte.at(j) != u'-'
        || !lireChiffres(texte, j + 1, 2, mois) || texte.at(j + 3) != u'-'
        || !lireChiffres(texte, j + 4, 2, jour))
        return false;
    // QDate refuses days that do not exist, such as 2023-02-30, so a well-shaped date can still
    // fail through isValid(); negatif gives the years before year 1.
    date = QDate(negatif ? -annee : annee, mois, jour);
    // The index just past the day, e.g. 10 for "2024-03-05"; lireDateHeure() expects 'T' there.
    fin = j + 6;
    return date.isValid();
}

// HH:mm:ss.zzz from @p debut.
bool lireHeure(QStringView texte, qsizetype debut, QTime &heure)
{
    int h = 0;
    int m = 0;
    int s = 0;
    int ms = 0;
    // Twelve characters from debut: two digits each for hours, minutes and seconds and exactly
    // three for milliseconds, e.g. "14:05:09.250"; the size test comes first so every at() is in
    // range.
    if (texte.size() < debut + 12 || !lireChiffres(texte, debut, 2, h)
        || texte.at(debut + 2) != u':' || !lireChiffres(texte, debut + 3, 2, m)
        || texte.at(debut + 5) != u':' || !lireChiffres(texte, debut + 6, 2, s)
        || texte.at(debut + 8) != u'.' || !lireChiffres(texte, debut + 9, 3, ms))
        return false;
    // Refuses fields of the right shape but out of range, such as hour 24 or minute 60.
    if (!QTime::isValid(h, m, s, ms))
        return false;
    heure = QTime(h, m, s, ms);
    return true;
}

// +HH:mm or +HH:mm:ss (or -), in seconds east of UTC.
bool lireDecalage(QStringView texte, int &secondes)
{
    // Only the lengths of +HH:mm (6) and +HH:mm:ss (9) pass; any other suffix fails here.
    if (texte.size() != 6 && texte.size() != 9)
        return false;
    const char16_t signe = texte.front().unicode();
    int h = 0;
    int m = 0;
    int s = 0;
    if ((signe != u'+' && signe != u'-') || !lireChiffres(texte, 1, 2, h) || texte.at(3) != u':'
        || !lireChiffres(texte, 4, 2, m) || m > 59)
        return false;
    if (texte.size() == 9 && (texte.at(6) != u':' || !lireChiffres(texte, 7, 2, s) || s > 59))
        return false;
    // "-05:30" gives -(5 × 3600 + 30 × 60) = -19800 seconds; "+01:00:30" gives 3630.
    secondes = (h * 3600 + m * 60 + s) * (signe == u'-' ? -1 : 1);
    return true;
}

bool lireDateHeure(QStringView texte, QDateTime &moment)
{
    QDate date;
    QTime heure;
    qsizetype i = 0;
    // The date's end index must hold 'T', with the twelve-character time at i + 1;
    // "2024-03-05T14:05:09.250Z" gives i = 10.
    if (!lireDate(texte, date, i) || i >= texte.size() || texte.at(i) != u'T'
        || !lireHeure(texte, i + 1, heure))
        return false;
    // i + 13 skips the 'T' and the twelve time characters; what remains chooses local time, UTC,
    // or a fixed offset with an optional bracketed zone.
    const QStringView suite = texte.mid(i + 13);
    if (suite.isEmpty()) {
        // Kept even where this system's clock skips that hour: the file
        // may come from another time zone.
        moment = QDateTime(date, heure, Qt::LocalTime);
        return true;
    }
    if (suite == u"Z") {
        moment = QDateTime(date, heure, Qt::UTC);
        return true;
    }
    // The offset stops at the bracket when there is one: "+01:00[Europe/Paris]" parses "+01:00"
    // and then the zone name.
    const qsizetype crochet = suite.indexOf(u'[');
    int decalage = 0;
    if (!lireDecalage(suite.left(crochet < 0 ? suite.size() : crochet), decalage))
        return false;
    const QDateTime fixe(date, heure, Qt::OffsetFromUTC, decalage);
    if (crochet < 0) {
        moment = fixe;
        return true;
    }
    const QStringView zone = suite.mid(crochet + 1);
    // The zone part needs a name and the closing ']': "[]" leaves only "]", one character, and
    // fails, as does a missing ']'.
    if (zone.size() < 2 || zone.back() != u']')
        return false;
    const QStringView id = zone.chopped(1);
    for (QChar c : id) {
        // Zone identifiers are short ASCII names ("Europe/Paris", "UTC+01:00").
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7F || c == u'[' || c == u']')
            return false;
    }
    // After the loop the id is plain printable ASCII, so toLatin1() loses nothing.
    const QTimeZone fuseau(id.toLatin1());
    // The instant is what the offset says; a zone this system does not know
    // leaves the moment at that fixed offset.
    moment = fuseau.isValid() ? fixe.toTimeZone(fuseau) : fixe;
    return true;
}

// The placeholder's filtering type for each kind of criterion.
QString typeFiltrage(QLatin1String element, QStringView liste)
{
    // The element names of the format map to their filtering types; anything else falls through to
    // the enumeration, with the list name in parentheses when there is one, e.g. "DOW" gives
    // FILTRAGE_ENUM(DOW).
    if (element == Booleen)
        return QStringLiteral("FILTRAGE_BOOLEEN");
    if (element == Chaine)
        return QStringLiteral("FILTRAGE_CHAINE");
    if (element == Entier)
        return QStringLiteral("FILTRAGE_ENTIER");
    if (element == Date)
        return QStringLiteral("FILTRAGE_DATE");
    if (element == Heure)
        return QStringLiteral("FILTRAGE_TIME");
    if (liste.isEmpty())
        return QStringLiteral("FILTRAGE_ENUM");
    return QStringLiteral("FILTRAGE_ENUM(") + liste + QLatin1Char(')');
}

// The format-specific reader: it words LecteurXml's errors and keeps what it reads in its members
// until lire() builds the search.
class Lecteur : public LecteurXml
{
public:
    // Bytes, characters per text and nodes are all bounded by QueryStreamReader's constants.
    Lecteur(QIODevice *source, GestionnaireChampsRecherches &gestionnaire)
        : LecteurXml(source,
                     {QueryStreamReader::OctetsMax, QueryStreamReader::TailleTexteMax,
                      QueryStreamReader::ElementsMax})
        , mGestionnaire(gestionnaire)
    {
    }

    /// The search, or null with erreur() saying why.
    std::unique_ptr<QuerySearch> lire();

private:
    // A criterion on a field the manager lacks: its placeholder is asked
    // for once the whole document has been read, so that a refused file
    // leaves the manager as it was.
    struct Substitution
    {
        // Not owned: the criterion lives in the tree under mRacine until lire() gives it its
        // placeholder.
        CritereRecherche *critere;
        QUuid uuid;
        QString typeFiltrage;
        QString libelle;
    };

    // The attributes shared by every criterion element, filled by lireEnTete().
    struct EnTete
    {
        QUuid uuid;
        QString libelle;
        bool inversion = false;
    };

    // One side of a range criterion; lue refuses a second <borne> on that side and tells
    // afterwards whether both sides were given.
    struct LimiteBorne
    {
        bool lue = false;
        int regle = 0;
        int unite = 0;
        QVariant valeur;
    };

    QString raisonTropGrand() const override;
    QString raisonIncomplet(const QString &ligne) const override;
    QString raisonIncorrect(const QString &ligne, const QString &raison) const override;
    QString raisonMalForme(const QString &ligne, const QString &raison) const override;

    using LecteurXml::lireEnfants;
    /**
     * Reads the children of the current element <@p parent>, which may only
     * be <@p nom> elements, with @p lire; as LecteurXml::lireEnfants().
     */
    template<class Fonction>
    bool lireEnfants(QLatin1String parent, QLatin1String nom, Fonction lire)
    {
        // A child with any other name fails through elementInconnu(parent), so lire() only ever
        // sees <nom> elements.
        return lireEnfants([&] { return mXml.name() == nom ? lire() : elementInconnu(parent); });
    }
    bool elementInconnu(const QString &parent);
    bool finElementVide();
    bool attribut(const QXmlStreamAttributes &attributs, QLatin1String nom, QStringView &valeur);
    bool attributBooleen(const QXmlStreamAttributes &attributs, QLatin1String nom, bool &valeur);
    bool attributEntier(const QXmlStreamAttributes &attributs, QLatin1String nom, int &valeur);
    bool valeurIncorrecte(QLatin1String nom, QStringView valeur);

    bool lireRacine();
    bool lireListe(bool tri);
    bool lireCriteres();
    std::unique_ptr<CritereRecherche> lireCritere(int profondeur);
    std::unique_ptr<CritereOperateur> lireGroupe(int profondeur);
    bool lireEnTete(EnTete &entete, QLatin1String propre = QLatin1String());
    template<class C>
    std::unique_ptr<C> nouveauCritere(const EnTete &entete, QLatin1String element,
                                      QStringView liste = {});
    std::unique_ptr<CritereRecherche> lireBooleen();
    std::unique_ptr<CritereRecherche> lireChaine();
    std::unique_ptr<CritereRecherche> lireEnum();
    std::unique_ptr<CritereRecherche> lireEntier();
    std::unique_ptr<CritereRecherche> lireMoment(bool heure);
    bool lireBorne(LimiteBorne (&bornes)[2], bool avecUnite);
    bool lireValeurTypee(QVariant &valeur);
    bool lireValeursEntieres(QList<int> &valeurs);
    const FieldDescriptor *champConnu(const QUuid &uuid);

    GestionnaireChampsRecherches &mGestionnaire;
    // fieldDescriptor(QUuid) walks every field; a search names the same
    // fields again and again.
    QHash<QUuid, const FieldDescriptor *> mChamps;
    std::vector<Substitution> mSubstitutions;

    // What the root holds, until the search is built.
    QString mId;
    QString mNom;
    QString mDescription;
    bool mLectureSeule = false;
    bool mGrouper = false;
    QList<ActivableField> mAffiches;
    QList<OrderedField> mTri;
    std::unique_ptr<CritereOperateur> mRacine;
};

QString Lecteur::raisonTropGrand() const
{
    return texteTropGrand();
}

QString Lecteur::raisonIncomplet(const QString &ligne) const
{
    // A failing source outranks the other reasons, since its own message says why the document
    // stopped short.
    if (!erreurSource().isEmpty())
        return QueryStreamReader::tr("Lecture de la recherche interrompue\u00A0: %1")
            .arg(erreurSource());
    // No start tag read means the document was empty or stopped before its root; past that, the
    // line where it ended is given.
    if (elementsLus() == 0)
        return QueryStreamReader::tr("Le document de la recherche est vide ou incomplet.");
    return QueryStreamReader::tr("Le document de la recherche est incomplet (ligne %1).")
        .arg(ligne);
}

QString Lecteur::raisonIncorrect(const QString &ligne, const QString &raison) const
{
    return QueryStreamReader::tr("Recherche incorrecte, ligne %1\u00A0: %2").arg(ligne, raison);
}

QString Lecteur::raisonMalForme(const QString &ligne, const QString &raison) const
{
    return QueryStreamReader::tr("XML mal formé, ligne %1\u00A0: %2").arg(ligne, raison);
}

bool Lecteur::elementInconnu(const QString &parent)
{
    // Always answers false, so a child reader can return it directly.
    return echec(QueryStreamReader::tr("élément <%1> inattendu dans <%2>.")
                     .arg(mXml.qualifiedName(), parent));
}

// For an element that holds nothing.
bool Lecteur::finElementVide()
{
    // Copied because the view from name() refers to the current token, which changes as soon as
    // the next one is read.
    const QString element = mXml.name().toString();
    // Any child element is an error; enfantSuivant() still skips comments, processing instructions
    // and blanks, and the loop ends at this element's end.
    return lireEnfants([&] { return elementInconnu(element); });
}

bool Lecteur::attribut(const QXmlStreamAttributes &attributs, QLatin1String nom,
                       QStringView &valeur)
{
    // An attribute read through here is required: the format gives it no default.
    if (!attributs.hasAttribute(nom))
        return echec(QueryStreamReader::tr("l'attribut «\u00A0%1\u00A0» de <%2> manque.")
                         .arg(nom, mXml.name()));
    valeur = attributs.value(nom);
    return true;
}

bool Lecteur::valeurIncorrecte(QLatin1String nom, QStringView valeur)
{
    // The value is cut to 80 characters so that a huge attribute cannot swell the message.
    return echec(QueryStreamReader::tr(
                     "valeur «\u00A0%1\u00A0» incorrecte pour l'attribut «\u00A0%2\u00A0» de <%3>.")
                     .arg(valeur.left(80), nom, mXml.name()));
}

bool Lecteur::attributBooleen(const QXmlStreamAttributes &attributs, QLatin1String nom,
                              bool &valeur)
{
    QStringView texte;
    if (!attribut(attributs, nom, texte))
        return false;
    // Only the exact lowercase words; "1", "yes" or "True" go to valeurIncorrecte().
    if (texte == u"true")
        valeur = true;
    else if (texte == u"false")
        valeur = false;
    else
        return valeurIncorrecte(nom, texte);
    return true;
}

bool Lecteur::attributEntier(const QXmlStreamAttributes &attributs, QLatin1String nom, int &valeur)
{
    QStringView texte;
    if (!attribut(attributs, nom, texte))
        return false;
    // Short-circuit: a parsed integer answers true, anything else raises the error and answers its
    // false.
    return lireInt(texte, valeur) || valeurIncorrecte(nom, texte);
}

const FieldDescriptor *Lecteur::champConnu(const QUuid &uuid)
{
    // Misses are cached too: a null descriptor is stored, so an unknown uuid asks the manager only
    // once per document.
    auto it = mChamps.constFind(uuid);
    if (it == mChamps.cend())
        it = mChamps.insert(uuid, mGestionnaire.fieldDescriptor(uuid));
    return it.value();
}

std::unique_ptr<QuerySearch> Lecteur::lire()
{
    // Nothing touches the manager before the whole document is accepted; a failure returns here
    // with erreur() set.
    if (!lireRacine())
        return nullptr;
    // Each criterion on an unknown field gets its placeholder now, once reading has fully
    // succeeded.
    for (const Substitution &s : mSubstitutions)
        s.critere->setFieldDescriptor(mGestionnaire.substitut(s.uuid, s.typeFiltrage, s.libelle));
    // Built only here, from the members the root's children filled in; a child that never appeared
    // leaves its member empty or false.
    std::unique_ptr<QuerySearch> recherche(mGestionnaire.instancierQuery(mNom, mDescription, mId));
    recherche->setReadOnly(mLectureSeule);
    recherche->setGroupBy(mGrouper);
    recherche->setRequestedFields(mAffiches);
    recherche->setOrderedField(mTri);
    // Ownership of the tree passes to the search.
    recherche->setSearch(mRacine.release());
    return recherche;
}

bool Lecteur::lireRacine()
{
    // verifierAttributs() runs before any attribute is read, so an unknown attribute fails even
    // when the known ones are right.
    if (!ouvrirRacine(Recherche) || !verifierAttributs({Version, LectureSeule, Grouper}))
        return false;
    const QXmlStreamAttributes attributs = mXml.attributes();
    QStringView version;
    if (!attribut(attributs, Version, version))
        return false;
    // Compared as text: "1.0" or " 1" are refused like any other unknown version.
    if (version != u"1")
        return echec(
            QueryStreamReader::tr("version «\u00A0%1\u00A0» inconnue (seule la version 1 est lue).")
                .arg(version.left(80)));
    if (!attributBooleen(attributs, LectureSeule, mLectureSeule)
        || !attributBooleen(attributs, Grouper, mGrouper))
        return false;

    // Each child at most once, in any order; a missing one reads empty.
    struct Enfant
    {
        QLatin1String nom;
        std::function<bool()> lire;
        bool vu;
    };
    // Each entry's lambda reads its child into the matching member; no <criteres> leaves mRacine
    // null, no <nom> leaves mNom empty.
    Enfant enfants[] = {{Id, [this] { return lireElementTexte(mId); }, false},
                        {Nom, [this] { return lireElementTexte(mNom); }, false},
                        {Description, [this] { return lireElementTexte(mDescription); }, false},
                        {ChampsAffiches, [this] { return lireListe(false); }, false},
                        {Tri, [this] { return lireListe(true); }, false},
                        {Criteres, [this] { return lireCriteres(); }, false}};
    const bool enfantsLus = lireEnfants([&] {
        const QStringView nom = mXml.name();
        // A search over the six names picks the child's entry; vu then stops a second <nom>, <tri>
        // or any other repeat.
        Enfant *enfant = std::find_if(std::begin(enfants), std::end(enfants),
                                      [nom](const Enfant &e) { return nom == e.nom; });
        if (enfant == std::end(enfants))
            return elementInconnu(Recherche);
        if (enfant->vu)
            return echec(
                QueryStreamReader::tr("<%1> figure deux fois dans <recherche>.").arg(enfant->nom));
        enfant->vu = true;
        return enfant->lire();
    });
    // Only comments, processing instructions and white space may follow.
    return enfantsLus && lireFinDocument();
}

bool Lecteur::lireListe(bool tri)
{
    // The list element takes no attribute itself; each <champ> is checked below.
    if (!verifierAttributs({}))
        return false;
    return lireEnfants(tri ? Tri : ChampsAffiches, Champ, [&] {
        // Sort entries also allow ordre; a displayed field that carries ordre is refused.
        if (!(tri ? verifierAttributs({Uuid, Libelle, Selection, Ordre})
                  : verifierAttributs({Uuid, Libelle, Selection})))
            return false;
        const QXmlStreamAttributes attributs = mXml.attributes();
        QStringView texte;
        if (!attribut(attributs, Uuid, texte))
            return false;
        // lireUuid() demands the braced 38-character form; anything else comes back null and is
        // refused.
        const QUuid uuid = lireUuid(texte);
        if (uuid.isNull())
            return valeurIncorrecte(Uuid, texte);
        bool selection = false;
        if (!attributBooleen(attributs, Selection, selection))
            return false;
        // Only sort entries carry a direction, read from ordre as croissant or decroissant.
        bool croissant = true;
        if (tri) {
            if (!attribut(attributs, Ordre, texte))
                return false;
            if (texte == u"decroissant")
                croissant = false;
            else if (texte != u"croissant")
                return valeurIncorrecte(Ordre, texte);
        }
        // The element must be empty before the field is looked up, so a child in <champ> fails the
        // file even for an unknown field.
        if (!finElementVide())
            return false;
        // A field the manager no longer has cannot be shown nor sorted on.
        if (const FieldDescriptor *champ = champConnu(uuid)) {
            if (tri)
                mTri.append(OrderedField(champ, selection, croissant));
            else
                mAffiches.append(ActivableField(champ, selection));
        }
        return true;
    });
}

bool Lecteur::lireCriteres()
{
    if (!verifierAttributs({}))
        return false;
    return lireEnfants([this] {
        // The only allowed child is one <groupe>; a second one is refused by the mRacine test.
        if (mXml.name() != Groupe)
            return echec(QueryStreamReader::tr("<criteres> ne contient qu'un <groupe>, pas <%1>.")
                             .arg(mXml.qualifiedName()));
        if (mRacine)
            return echec(QueryStreamReader::tr("<criteres> contient plus d'un <groupe>."));
        // The root group is depth 1; each nested group adds one through lireCritere().
        mRacine = lireGroupe(1);
        // A null result means lireGroupe() has already raised the error.
        return bool(mRacine);
    });
}

std::unique_ptr<CritereRecherche> Lecteur::lireCritere(int profondeur)
{
    // Dispatches on the element name; each reader answers null after raising its error.
    const QStringView nom = mXml.name();
    if (nom == Groupe)
        return lireGroupe(profondeur + 1);
    if (nom == Booleen)
        return lireBooleen();
    if (nom == Chaine)
        return lireChaine();
    if (nom == Enum)
        return lireEnum();
    if (nom == Entier)
        return lireEntier();
    if (nom == Date)
        return lireMoment(false);
    if (nom == Heure)
        return lireMoment(true);
    // The error is raised here so that the null result stops lireGroupe() with a reason.
    elementInconnu(Groupe);
    return nullptr;
}

std::unique_ptr<CritereOperateur> Lecteur::lireGroupe(int profondeur)
{
    // Groups count from 1 at the root; if ProfondeurMax were 3, a fourth nested <groupe> would be
    // refused before its attributes are read, which also bounds the recursion.
    if (profondeur > QueryStreamReader::ProfondeurMax) {
        echec(QueryStreamReader::tr("groupes imbriqués sur plus de %1 niveaux.")
                  .arg(QueryToLanguage::nombre(QueryStreamReader::ProfondeurMax)));
        return nullptr;
    }
    if (!verifierAttributs({Operateur, Inversion}))
        return nullptr;
    const QXmlStreamAttributes attributs = mXml.attributes();
    QStringView operateur;
    bool inversion = false;
    if (!attribut(attributs, Operateur, operateur)
        || !attributBooleen(attributs, Inversion, inversion))
        return nullptr;
    // Made before the operator is checked; an unknown operator returns null and the unique_ptr
    // frees the group.
    auto groupe = std::make_unique<CritereOperateur>();
    if (operateur == u"et")
        groupe->setOperateur(CritereOperateur::Et);
    else if (operateur == u"ou")
        groupe->setOperateur(CritereOperateur::Ou);
    else {
        valeurIncorrecte(Operateur, operateur);
        return nullptr;
    }
    groupe->setInversion(inversion);
    // Children are read and appended in document order; an error in any child drops the whole
    // group.
    const bool enfantsLus = lireEnfants([&] {
        std::unique_ptr<CritereRecherche> enfant = lireCritere(profondeur);
        if (!enfant)
            return false;
        // A new criterion cannot already be in the tree: append never refuses it.
        groupe->appendCritere(enfant.release());
        return true;
    });
    if (!enfantsLus)
        return nullptr;
    return groupe;
}

// The attributes every criterion has, with its own one, @p propre, if it has
// one; they are checked all together, before any is read.
bool Lecteur::lireEnTete(EnTete &entete, QLatin1String propre)
{
    // Two lists because propre is optional: with it, the element's own attribute is allowed as
    // well.
    if (!(propre.isEmpty() ? verifierAttributs({Champ, Libelle, Inversion})
                           : verifierAttributs({Champ, Libelle, Inversion, propre})))
        return false;
    const QXmlStreamAttributes attributs = mXml.attributes();
    QStringView texte;
    if (!attribut(attributs, Champ, texte))
        return false;
    entete.uuid = lireUuid(texte);
    if (entete.uuid.isNull())
        return valeurIncorrecte(Champ, texte);
    // libelle is optional: a missing one reads as an empty string.
    entete.libelle = attributs.value(Libelle).toString();
    return attributBooleen(attributs, Inversion, entete.inversion);
}

template<class C>
std::unique_ptr<C> Lecteur::nouveauCritere(const EnTete &entete, QLatin1String element,
                                           QStringView liste)
{
    // A known field keeps the kind the file gives, even when its filtering
    // type calls for another: the criterion is kept as it was saved.
    const FieldDescriptor *champ = champConnu(entete.uuid);
    // champ may be null; the criterion is then recorded in mSubstitutions and gets its descriptor
    // in lire().
    auto critere = std::make_unique<C>(champ);
    critere->setInversion(entete.inversion);
    if (!champ)
        mSubstitutions.push_back(
            {critere.get(), entete.uuid, typeFiltrage(element, liste), entete.libelle});
    return critere;
}

std::unique_ptr<CritereRecherche> Lecteur::lireBooleen()
{
    EnTete entete;
    bool etat = false;
    // The header admits etat, etat is read, then the element must be empty; the criterion is made
    // only after all three pass.
    if (!lireEnTete(entete, Etat) || !attributBooleen(mXml.attributes(), Etat, etat)
        || !finElementVide())
        return nullptr;
    auto critere = nouveauCritere<CritereBooleen>(entete, Booleen);
    critere->setState(etat);
    return critere;
}

std::unique_ptr<CritereRecherche> Lecteur::lireChaine()
{
    EnTete entete;
    if (!lireEnTete(entete, Regle))
        return nullptr;
    const QXmlStreamAttributes attributs = mXml.attributes();
    int regle = 0;
    if (!attributEntier(attributs, Regle, regle))
        return nullptr;
    // A rule number that CritereChaine does not accept is refused, quoting the raw attribute text.
    if (!CritereChaine::isValidRule(regle)) {
        valeurIncorrecte(Regle, attributs.value(Regle));
        return nullptr;
    }
    bool expressionLue = false;
    QString expression;
    const bool enfantsLus = lireEnfants(Chaine, Expression, [&] {
        // A second <expression> is reported as an unexpected element.
        if (expressionLue)
            return elementInconnu(Chaine);
        expressionLue = true;
        return lireElementTexte(expression);
    });
    if (!enfantsLus)
        return nullptr;
    // An empty <expression></expression> is accepted; only a missing one fails.
    if (!expressionLue) {
        echec(QueryStreamReader::tr("<expression> manque dans <chaine>."));
        return nullptr;
    }
    auto critere = nouveauCritere<CritereChaine>(entete, Chaine);
    critere->setCheckRule(regle);
    critere->setExpression(expression);
    return critere;
}

std::unique_ptr<CritereRecherche> Lecteur::lireEnum()
{
    EnTete entete;
    if (!lireEnTete(entete, Liste))
        return nullptr;
    const QXmlStreamAttributes attributs = mXml.attributes();
    QStringView liste;
    if (!attribut(attributs, Liste, liste))
        return nullptr;
    std::unique_ptr<CritereEnum> critere;
    // The list attribute picks the class: empty for CritereEnum, DOW for CritereEnumDOW, Month for
    // CritereEnumMonth; the name is passed on so typeFiltrage() can include it.
    if (liste.isEmpty())
        critere = nouveauCritere<CritereEnum>(entete, Enum);
    else if (liste == u"DOW")
        critere = nouveauCritere<CritereEnumDOW>(entete, Enum, liste);
    else if (liste == u"Month")
        critere = nouveauCritere<CritereEnumMonth>(entete, Enum, liste);
    else {
        valeurIncorrecte(Liste, liste);
        return nullptr;
    }
    QStringList valeurs;
    // Values keep document order; nothing here checks for repeats.
    const bool enfantsLus = lireEnfants(Enum, Valeur, [&] {
        QString valeur;
        if (!lireElementTexte(valeur))
            return false;
        valeurs.append(valeur);
        return true;
    });
    if (!enfantsLus)
        return nullptr;
    critere->setActivatedValues(valeurs);
    return critere;
}

std::unique_ptr<CritereRecherche> Lecteur::lireEntier()
{
    EnTete entete;
    if (!lireEnTete(entete))
        return nullptr;
    LimiteBorne bornes[2];
    bool valeursLues = false;
    QList<int> valeurs;
    // <borne> and <valeurs> may come in any order; lireBorne() refuses a second bound on one side,
    // valeursLues a second <valeurs>.
    const bool enfantsLus = lireEnfants([&] {
        const QStringView nom = mXml.name();
        if (nom == Borne)
            return lireBorne(bornes, false);
        if (nom != Valeurs || valeursLues)
            return elementInconnu(Entier);
        valeursLues = true;
        return lireValeursEntieres(valeurs);
    });
    if (!enfantsLus)
        return nullptr;
    // All three parts are required; a lone G bound fails here, after the children have been read.
    if (!bornes[0].lue || !bornes[1].lue || !valeursLues) {
        echec(QueryStreamReader::tr("<entier> demande deux <borne> (G et D) et <valeurs>."));
        return nullptr;
    }
    auto critere = nouveauCritere<CritereEntier>(entete, Entier);
    // bornes[0] is the G bound and bornes[1] the D bound, as lireBorne() files them.
    critere->setOperateurG(bornes[0].regle, bornes[0].valeur);
    critere->setOperateurD(bornes[1].regle, bornes[1].valeur);
    critere->setValues(valeurs);
    return critere;
}

std::unique_ptr<CritereRecherche> Lecteur::lireMoment(bool heure)
{
    // One reader serves <date> and <heure>; only the element name, the criterion class and the
    // wording differ.
    const QLatin1String element = heure ? Heure : Date;
    EnTete entete;
    if (!lireEnTete(entete))
        return nullptr;
    LimiteBorne bornes[2];
    // Only <borne> children are allowed, each carrying a unit.
    if (!lireEnfants(element, Borne, [&] { return lireBorne(bornes, true); }))
        return nullptr;
    if (!bornes[0].lue || !bornes[1].lue) {
        echec(QueryStreamReader::tr("<%1> demande deux <borne> (G et D).").arg(element));
        return nullptr;
    }
    std::unique_ptr<CritereDateTime> critere;
    if (heure)
        critere = nouveauCritere<CritereTime>(entete, element);
    else
        critere = nouveauCritere<CritereDate>(entete, element);
    critere->setOperateurG(bornes[0].regle, bornes[0].valeur, bornes[0].unite);
    critere->setOperateurD(bornes[1].regle, bornes[1].valeur, bornes[1].unite);
    return critere;
}

bool Lecteur::lireBorne(LimiteBorne (&bornes)[2], bool avecUnite)
{
    // Integer bounds have no unit; date and time bounds must carry one.
    if (!(avecUnite ? verifierAttributs({Cote, Regle, Unite}) : verifierAttributs({Cote, Regle})))
        return false;
    const QXmlStreamAttributes attributs = mXml.attributes();
    QStringView cote;
    if (!attribut(attributs, Cote, cote))
        return false;
    LimiteBorne *borne = nullptr;
    // cote files the bound: G into bornes[0], D into bornes[1].
    if (cote == u"G")
        borne = &bornes[0];
    else if (cote == u"D")
        borne = &bornes[1];
    else
        return valeurIncorrecte(Cote, cote);
    // Tested before anything else is read, so a repeated side fails even when its content is
    // valid.
    if (borne->lue)
        return echec(QueryStreamReader::tr("deux bornes du côté %1.").arg(cote));
    if (!attributEntier(attributs, Regle, borne->regle))
        return false;
    if (!CritereRange::isValidRule(borne->regle))
        return valeurIncorrecte(Regle, attributs.value(Regle));
    if (avecUnite) {
        if (!attributEntier(attributs, Unite, borne->unite))
            return false;
        // Unit numbers without a name are kept, as the criterion does.
        if (borne->unite < 0 || borne->unite > 255)
            return valeurIncorrecte(Unite, attributs.value(Unite));
    }
    bool valeurLue = false;
    // Exactly one <valeur>: a second is an unexpected element, none fails after the loop.
    const bool enfantsLus = lireEnfants(Borne, Valeur, [&] {
        if (valeurLue)
            return elementInconnu(Borne);
        valeurLue = true;
        return lireValeurTypee(borne->valeur);
    });
    if (!enfantsLus)
        return false;
    if (!valeurLue)
        return echec(QueryStreamReader::tr("<valeur> manque dans <borne>."));
    // Set only once the value is read, so lireEntier() and lireMoment() can tell a complete side.
    borne->lue = true;
    return true;
}

bool Lecteur::lireValeurTypee(QVariant &valeur)
{
    // Only type is allowed; the text is read with lireTexte(), which skips comments inside.
    if (!verifierAttributs({Type}))
        return false;
    QStringView typeLu;
    if (!attribut(mXml.attributes(), Type, typeLu))
        return false;
    // Copied before lireTexte() moves the reader on, since the view refers to the start tag's
    // data.
    const QString type = typeLu.toString();
    QString texte;
    if (!lireTexte(texte))
        return false;
    bool ok = false;
    // vide stands for a null QVariant and must hold no text; <valeur type="vide">x</valeur> fails.
    if (type == u"vide") {
        valeur = QVariant();
        ok = texte.isEmpty();
    } else if (type == u"chaine") {
        valeur = QVariant(texte);
        ok = true;
    } else if (type == u"int") {
        // The same two steps as lireInt(): strict digits first, then the Qt conversion decides
        // overflow; the unsigned types refuse a minus sign.
        const int n = chiffresSeuls(texte, true) ? texte.toInt(&ok) : 0;
        valeur = QVariant(n);
    } else if (type == u"longlong") {
        const qlonglong n = chiffresSeuls(texte, true) ? texte.toLongLong(&ok) : 0;
        valeur = QVariant(n);
    } else if (type == u"uint") {
        const uint n = chiffresSeuls(texte, false) ? texte.toUInt(&ok) : 0;
        valeur = QVariant(n);
    } else if (type == u"ulonglong") {
        const qulonglong n = chiffresSeuls(texte, false) ? texte.toULongLong(&ok) : 0;
        valeur = QVariant(n);
    } else if (type == u"double") {
        // toDouble() takes blanks around the number; the format does not.
        const bool net = !texte.isEmpty() && !texte.front().isSpace() && !texte.back().isSpace();
        const double d = net ? texte.toDouble(&ok) : 0.0;
        valeur = QVariant(d);
    } else if (type == u"bool") {
        ok = texte == u"true" || texte == u"false";
        // Only the lowercase words; "TRUE" or "1" fail.
        valeur = QVariant(texte == u"true");
    } else if (type == u"date") {
        QDate date;
        qsizetype fin = 0;
        // Empty stands for a null date; otherwise the date must fill the whole text, so
        // "2024-03-05x" fails as fin stops at 10.
        ok = texte.isEmpty() || (lireDate(texte, date, fin) && fin == texte.size());
        valeur = QVariant(date);
    } else if (type == u"heure") {
        QTime heure;
        // Exactly twelve characters: "14:05:09" without milliseconds fails.
        ok = texte.isEmpty() || (texte.size() == 12 && lireHeure(texte, 0, heure));
        valeur = QVariant(heure);
    } else if (type == u"dateheure") {
        QDateTime moment;
        // Empty stands for a null moment; otherwise lireDateHeure() checks the whole text.
        ok = texte.isEmpty() || lireDateHeure(texte, moment);
        valeur = QVariant(moment);
    } else {
        return echec(
            QueryStreamReader::tr("type de valeur «\u00A0%1\u00A0» inconnu.").arg(type.left(80)));
    }
    // One message for any type whose check fails, the text cut to 80 characters.
    if (!ok)
        return echec(QueryStreamReader::tr("«\u00A0%1\u00A0» n'est pas une valeur de type %2.")
                         .arg(texte.left(80), type));
    return true;
}

bool Lecteur::lireValeursEntieres(QList<int> &valeurs)
{
    if (!verifierAttributs({}))
        return false;
    // Each <v> holds one strict decimal int; order and repeats are kept as written.
    return lireEnfants(Valeurs, V, [&] {
        QString texte;
        if (!lireElementTexte(texte))
            return false;
        int n = 0;
        if (!lireInt(texte, n))
            return echec(
                QueryStreamReader::tr("«\u00A0%1\u00A0» n'est pas un entier.").arg(texte.left(80)));
        valeurs.append(n);
        return true;
    });
}

} // namespace

QueryStreamReader::QueryStreamReader(QIODevice *device)
    : mDevice(device)
{
}

QueryStreamReader::~QueryStreamReader() = default;

QuerySearch *QueryStreamReader::readQuery(GestionnaireChampsRecherches &gestionnaire)
{
    // Cleared first, so errorString() describes only this call.
    mErreur.clear();
    // The device must already be open for reading; readQuery() does not open it.
    if (!mDevice || !mDevice->isReadable()) {
        mErreur = QueryStreamReader::tr("Le document de la recherche n'est pas ouvert en lecture.");
        return nullptr;
    }
    // A file says its size: no need to read past the limit to refuse it.
    if (LecteurXml::tropGrand(mDevice, OctetsMax)) {
        mErreur = texteTropGrand();
        return nullptr;
    }
    // A new Lecteur for each call, so no cached field or substitution carries over from an earlier
    // document.
    Lecteur lecteur(mDevice, gestionnaire);
    std::unique_ptr<QuerySearch> recherche = lecteur.lire();
    // On success the error stays empty.
    if (!recherche)
        mErreur = lecteur.erreur();
    // The caller owns the result; null when reading failed.
    return recherche.release();
}

QString QueryStreamReader::errorString() const
{
    return mErreur;
}
