/*
 * Reads the fields file, an XML document with a <champs> root holding <champ> elements, into
 * FieldDescriptor objects plus a subject and its grammatical gender. lire() refuses a missing,
 * unreadable or oversized device, reads the bytes through a size-bounded DeviceBorne, and hands
 * them to a Lecteur, a LecteurXml given limits on file size, text size and node count.
 * lireRacine() checks the root, lireChamp() builds each field, and lireListe() reads the table and
 * value lists. Fields stay in unique_ptr until the whole file has passed, so a refusal frees
 * everything read so far.
 */
#include "fichierchamps_p.h"

#include <searchcore/gestionnairechampsrecherches.h>
#include "lecteurxml_p.h"
#include <searchcore/querytolanguage.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QIODevice>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>

#include <memory>
#include <vector>

namespace FichierChamps {

namespace {

QString texteTropGrand()
{
    // The shift divides by 1048576 and drops the remainder: a limit of 1.5 MiB would print as 1.
    // The no-break space keeps the number and its unit on one line.
    return GestionnaireChampsRecherches::tr("Le fichier des champs dépasse %1\u00A0" "Mio.")
        .arg(TailleMaxFichier >> 20);
}

// The element and attribute names of the file. They are compared exactly with the parser's names,
// so changing one changes the file format.
const QLatin1String Racine("champs");
const QLatin1String Champ("champ");
const QLatin1String Version("version");
const QLatin1String Sujet("sujet");
const QLatin1String Genre("genre");
const QLatin1String Elision("elision");
const QLatin1String Uuid("uuid");
const QLatin1String Nom("nom");
const QLatin1String Presentation("presentation");
const QLatin1String Infobulle("infobulle");
const QLatin1String Construction("construction");
const QLatin1String Filtrage("filtrage");
const QLatin1String Where("where");
const QLatin1String Mailing("mailing");
const QLatin1String TablesLiees("tablesLiees");
const QLatin1String Table("table");
const QLatin1String Select("select");
const QLatin1String TableTemporaire("tableTemporaire");
const QLatin1String Prose("prose");
const QLatin1String Valeurs("valeurs");
const QLatin1String Valeur("valeur");

// The match is exact: "Masculin" or " masculin" is refused, and genre is then left as it was.
bool lireGenre(QStringView texte, FieldDescriptor::Genre &genre)
{
    if (texte == QLatin1String("masculin")) {
        genre = FieldDescriptor::Masculin;
        return true;
    }
    // Both spellings: the file is written by hand, by French speakers.
    if (texte == QLatin1String("feminin") || texte == QStringLiteral("féminin")) {
        genre = FieldDescriptor::Feminin;
        return true;
    }
    return false;
}

// These are exact, case-sensitive keywords. Any other text, including an empty attribute, answers
// false and leaves elision unchanged.
bool lireElision(QStringView texte, FieldDescriptor::Elision &elision)
{
    if (texte == QLatin1String("auto"))
        elision = FieldDescriptor::ElisionAuto;
    else if (texte == QLatin1String("oui"))
        elision = FieldDescriptor::AvecElision;
    else if (texte == QLatin1String("non"))
        elision = FieldDescriptor::SansElision;
    else
        return false;
    return true;
}

// Filtering types whose criteria never look at the field's values: values
// written for them would be silently ignored, which hides a mistake.
bool ignoreLesValeurs(const QString &typeFiltrage)
{
    static const char *const types[]
        = {"FILTRAGE_BOOLEEN", "FILTRAGE_CHAINE",    "FILTRAGE_ENTIER",     "FILTRAGE_DATE",
           "FILTRAGE_TIME",    "FILTRAGE_ENUM(DOW)", "FILTRAGE_ENUM(Month)"};
    // The filtering type is compared exactly with the trimmed <filtrage> text.
    for (const char *type : types) {
        if (typeFiltrage == QLatin1String(type))
            return true;
    }
    return false;
}

class Lecteur : public LecteurXml
{
public:
    // LecteurXml gets the size, text and node limits. NombreMaxChamps and NombreMaxEntrees are
    // checked in lireChamp() and lireListe().
    Lecteur(const QByteArray &donnees, const GestionnaireChampsRecherches *gestionnaire)
        : LecteurXml(donnees, {TailleMaxFichier, TailleMaxTexte, NombreMaxNoeuds})
        , mGestionnaire(gestionnaire)
    {
    }

    bool lire(Contenu &contenu, QString &raison);

private:
    bool lireRacine();
    bool lireChamp();
    bool lireListe(QLatin1String element, QStringList &liste);

    QString raisonTropGrand() const override;
    QString raisonIncomplet(const QString &ligne) const override;
    QString raisonIncorrect(const QString &ligne, const QString &raison) const override;
    QString raisonMalForme(const QString &ligne, const QString &raison) const override;

    const GestionnaireChampsRecherches *mGestionnaire;
    // The fields accepted so far. They are owned here until lire() releases them into contenu.
    std::vector<std::unique_ptr<FieldDescriptor>> mChamps;
    // The uuids and names of accepted fields, used to refuse duplicates across the whole file.
    QSet<QUuid> mUuids;
    QSet<QString> mNoms;
    // Tables and values counted over all fields together, not per list.
    qsizetype mEntrees = 0;
    QString mSujet;
    FieldDescriptor::Genre mGenreSujet = FieldDescriptor::Masculin;
};

QString Lecteur::raisonTropGrand() const
{
    return texteTropGrand();
}

QString Lecteur::raisonIncomplet(const QString &ligne) const
{
    return GestionnaireChampsRecherches::tr(
               "Le fichier des champs est vide ou incomplet (ligne %1).")
        .arg(ligne);
}

QString Lecteur::raisonIncorrect(const QString &ligne, const QString &raison) const
{
    return GestionnaireChampsRecherches::tr("Fichier des champs incorrect, ligne %1\u00A0: %2")
        .arg(ligne, raison);
}

QString Lecteur::raisonMalForme(const QString &ligne, const QString &raison) const
{
    return GestionnaireChampsRecherches::tr(
               "Le fichier des champs n'est pas un XML bien formé, ligne %1\u00A0: %2")
        .arg(ligne, raison);
}

bool Lecteur::lire(Contenu &contenu, QString &raison)
{
    if (!lireRacine()) {
        raison = erreur();
        return false;
    }
    // This runs only after the whole file has passed, so contenu gets either every field or none.
    // Fields are appended after any that contenu already holds.
    contenu.champs.reserve(qsizetype(mChamps.size()));
    for (std::unique_ptr<FieldDescriptor> &champ : mChamps)
        contenu.champs.append(champ.release());
    contenu.sujet = mSujet;
    contenu.genreSujet = mGenreSujet;
    return true;
}

bool Lecteur::lireRacine()
{
    if (!ouvrirRacine(Racine) || !verifierAttributs({Version, Sujet, Genre}))
        return false;
    const QXmlStreamAttributes attributs = mXml.attributes();
    if (!attributs.hasAttribute(Version))
        return echec(GestionnaireChampsRecherches::tr(
            "l'attribut «\u00A0version\u00A0» de <champs> manque."));
    // The version is compared as text, so "1.0" or " 1" counts as an unknown version.
    if (attributs.value(Version) != QLatin1String("1"))
        return echec(GestionnaireChampsRecherches::tr(
                         "version «\u00A0%1\u00A0» du fichier des champs inconnue (seule la "
                         "version 1 est lue).")
                         .arg(attributs.value(Version)));
    // A missing sujet gives an empty subject. Without a genre attribute, mGenreSujet keeps
    // Masculin.
    mSujet = attributs.value(Sujet).trimmed().toString();
    if (attributs.hasAttribute(Genre) && !lireGenre(attributs.value(Genre), mGenreSujet))
        //: "masculin" and "feminin" (no accent) are the keywords of the fields file; keep them as they are.
        return echec(GestionnaireChampsRecherches::tr(
                         "genre «\u00A0%1\u00A0» inconnu (masculin ou feminin).")
                         .arg(attributs.value(Genre)));

    // Called for each child element of the root; any element other than <champ> ends the read.
    const bool champsLus = lireEnfants([this] {
        if (mXml.name() != Champ)
            return echec(GestionnaireChampsRecherches::tr("élément inconnu <%1> dans <champs>.")
                             .arg(mXml.qualifiedName()));
        return lireChamp();
    });
    // Only comments, processing instructions and white space may follow.
    return champsLus && lireFinDocument();
}

bool Lecteur::lireChamp()
{
    // Checked before the field is parsed, so the read fails as soon as the (NombreMaxChamps + 1)th
    // <champ> begins.
    if (mChamps.size() >= size_t(NombreMaxChamps))
        return echec(
            GestionnaireChampsRecherches::tr("plus de %1 champs.").arg(QueryToLanguage::nombre(NombreMaxChamps)));
    if (!verifierAttributs({Uuid, Genre, Elision}))
        return false;

    // Built before the checks, so any early return below frees it through unique_ptr.
    auto champ = std::make_unique<FieldDescriptor>(mGestionnaire);
    const QXmlStreamAttributes attributs = mXml.attributes();
    if (!attributs.hasAttribute(Uuid))
        return echec(
            GestionnaireChampsRecherches::tr("l'attribut «\u00A0uuid\u00A0» de <champ> manque."));
    const QUuid uuid = lireUuid(attributs.value(Uuid));
    if (uuid.isNull())
        return echec(GestionnaireChampsRecherches::tr(
                         "«\u00A0%1\u00A0» n'est pas un uuid valide et non nul entre accolades.")
                         .arg(attributs.value(Uuid)));
    // Only fields already accepted are compared, because a uuid joins mUuids at the end of
    // lireChamp().
    if (mUuids.contains(uuid))
        return echec(GestionnaireChampsRecherches::tr("l'uuid %1 est déjà celui d'un autre champ.")
                         .arg(uuid.toString()));
    champ->setUuid(uuid);

    // Without the attribute, a field is Masculin, whatever the root's genre.
    FieldDescriptor::Genre genre = FieldDescriptor::Masculin;
    if (attributs.hasAttribute(Genre) && !lireGenre(attributs.value(Genre), genre))
        //: "masculin" and "feminin" (no accent) are the keywords of the fields file; keep them as they are.
        return echec(GestionnaireChampsRecherches::tr(
                         "genre «\u00A0%1\u00A0» inconnu (masculin ou feminin).")
                         .arg(attributs.value(Genre)));
    champ->setGenre(genre);
    FieldDescriptor::Elision elision = FieldDescriptor::ElisionAuto;
    if (attributs.hasAttribute(Elision) && !lireElision(attributs.value(Elision), elision))
        return echec(GestionnaireChampsRecherches::tr(
                         "élision «\u00A0%1\u00A0» inconnue (auto, oui ou non).")
                         .arg(attributs.value(Elision)));
    champ->setElision(elision);

    // Each child element's name is recorded so that a repeat is refused and the required elements
    // can be checked after the loop.
    QSet<QString> vus;
    bool avecValeurs = false;
    const bool elementsLus = lireEnfants([&] {
        const QString element = mXml.name().toString();
        if (vus.contains(element))
            return echec(
                GestionnaireChampsRecherches::tr("<%1> figure deux fois dans le même <champ>.")
                    .arg(element));
        QString texte;
        QStringList liste;
        // Lists hold nested elements and get their own reader; the other elements below each hold
        // a single text.
        if (element == TablesLiees) {
            if (!lireListe(Table, liste))
                return false;
            champ->setTablesLiees(liste);
        } else if (element == Valeurs) {
            if (!lireListe(Valeur, liste))
                return false;
            champ->setValeursEnum(liste);
            // Set by the presence of <valeurs>, not by what it holds, so an empty <valeurs/> still
            // counts below.
            avecValeurs = true;
        } else if (element == Nom || element == Presentation || element == Infobulle
                   || element == Construction || element == Filtrage || element == Where
                   || element == Mailing || element == Select || element == TableTemporaire
                   || element == Prose) {
            if (!lireElementTexte(texte))
                return false;
            // Names and labels are typed by hand and often wrapped by
            // editors; white space around them never means anything.
            if (element == Nom)
                champ->setFieldName(texte.trimmed());
            else if (element == Presentation)
                champ->setPresentation(texte.trimmed());
            else if (element == Filtrage)
                champ->setTypeFiltrage(texte.trimmed());
            else if (element == Prose)
                champ->setLibelleProse(texte.trimmed());
            else if (element == Infobulle)
                champ->setTooltip(texte);
            else if (element == Construction)
                champ->setConstruction(texte);
            else if (element == Where)
                champ->setWhere(texte);
            else if (element == Mailing)
                champ->setMailing(texte);
            else if (element == Select)
                champ->setSelectPourCreation(texte);
            else
                champ->setNomTableTemp(texte);
        } else {
            return echec(GestionnaireChampsRecherches::tr("élément inconnu <%1> dans <champ>.")
                             .arg(element));
        }
        // Inserted only after the element was read without failure.
        vus.insert(element);
        return true;
    });
    if (!elementsLus)
        return false;

    // The checks that need the whole field: its elements come in any order.
    for (QLatin1String requis : {Nom, Presentation, Filtrage}) {
        if (!vus.contains(QString(requis)))
            return echec(GestionnaireChampsRecherches::tr("<%1> manque dans le champ %2.")
                             .arg(requis, uuid.toString()));
    }
    // Present is not enough: a <nom> of only spaces is empty once trimmed, and is refused here.
    if (champ->fieldName().isEmpty())
        return echec(GestionnaireChampsRecherches::tr("<nom> est vide dans le champ %1.")
                         .arg(uuid.toString()));
    if (champ->presentation().isEmpty())
        return echec(GestionnaireChampsRecherches::tr("<presentation> est vide dans le champ %1.")
                         .arg(uuid.toString()));
    if (champ->typeFiltrage().isEmpty())
        return echec(GestionnaireChampsRecherches::tr("<filtrage> est vide dans le champ %1.")
                         .arg(uuid.toString()));
    // The names compared are trimmed, so "Ville" and " Ville " count as the same name.
    if (mNoms.contains(champ->fieldName()))
        return echec(GestionnaireChampsRecherches::tr(
                         "le nom «\u00A0%1\u00A0» est déjà celui d'un autre champ.")
                         .arg(champ->fieldName()));
    // For example, a FILTRAGE_DATE field with any <valeurs> element, even an empty one, is refused
    // here.
    if (avecValeurs && ignoreLesValeurs(champ->typeFiltrage()))
        return echec(GestionnaireChampsRecherches::tr(
                         "<valeurs> n'a pas de sens pour le filtrage %1 (champ %2).")
                         .arg(champ->typeFiltrage(), champ->fieldName()));

    // A field is registered only after every check has passed, so a refused field leaves no uuid
    // or name behind.
    mUuids.insert(uuid);
    mNoms.insert(champ->fieldName());
    mChamps.push_back(std::move(champ));
    return true;
}

// <tablesLiees> and <valeurs>: a sequence of one kind of leaf element.
bool Lecteur::lireListe(QLatin1String element, QStringList &liste)
{
    if (!verifierAttributs({}))
        return false;
    // Taken before lireEnfants() moves to the children, so that error messages can name the list
    // element.
    const QString parent = mXml.name().toString();
    const bool valeurs = element == Valeur;
    QSet<QString> dejaVues; // a list walk per value would be quadratic
    return lireEnfants([&] {
        if (mXml.name() != element)
            return echec(GestionnaireChampsRecherches::tr("élément inconnu <%1> dans <%2>.")
                             .arg(mXml.qualifiedName(), parent));
        // The count grows before the text is read. With a limit of N, the (N+1)th entry fails,
        // whichever field and list it is in.
        if (++mEntrees > NombreMaxEntrees)
            return echec(GestionnaireChampsRecherches::tr("plus de %1 tables et valeurs en tout.")
                             .arg(QueryToLanguage::nombre(NombreMaxEntrees)));
        QString texte;
        if (!lireElementTexte(texte))
            return false;
        // Only values are checked for emptiness and repeats; table names are stored as read.
        if (valeurs) {
            // Values are data, stored in searches and compared exactly: an
            // empty or repeated one could never be told apart.
            if (texte.isEmpty())
                return echec(GestionnaireChampsRecherches::tr("valeur vide dans <valeurs>."));
            if (dejaVues.contains(texte))
                return echec(GestionnaireChampsRecherches::tr(
                                 "la valeur «\u00A0%1\u00A0» figure deux fois dans <valeurs>.")
                                 .arg(texte));
            dejaVues.insert(texte);
        }
        // The order of the file is kept, since it is the order of the values.
        liste.append(texte);
        return true;
    });
}

} // namespace

bool lire(QIODevice *device, const GestionnaireChampsRecherches *gestionnaire, Contenu &contenu,
          QString &erreur)
{
    // Refuses a null device and one that is not open for reading.
    if (!device || !device->isReadable()) {
        erreur = GestionnaireChampsRecherches::tr(
            "Le fichier des champs n'est pas ouvert en lecture.");
        return false;
    }
    // A file on disk says its size: no need to read 64 MiB to refuse it.
    if (LecteurXml::tropGrand(device, TailleMaxFichier)) {
        erreur = texteTropGrand();
        return false;
    }
    // Read whole before parsing: the parser then decodes the file in one
    // go, so that a badly encoded byte anywhere refuses it before any field
    // is judged, and a stream that hands out a few bytes at a time reads as
    // well as a file.
    DeviceBorne borne(device, TailleMaxFichier);
    const QByteArray donnees = borne.readAll();
    // A read error is checked first, so it is reported even if the limit was also crossed.
    if (borne.enPanne()) {
        erreur
            = GestionnaireChampsRecherches::tr("Lecture du fichier des champs impossible\u00A0: %1")
                  .arg(borne.erreurSource());
        return false;
    }
    if (borne.depasse()) {
        erreur = texteTropGrand();
        return false;
    }
    // The Lecteur parses the bytes already read and does not touch the device again.
    Lecteur lecteur(donnees, gestionnaire);
    return lecteur.lire(contenu, erreur);
}

} // namespace FichierChamps
