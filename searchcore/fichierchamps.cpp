#include "fichierchamps_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QIODevice>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <QtCore/QXmlStreamReader>

#include <memory>
#include <vector>

namespace FichierChamps {

namespace {

QString tr(const char *texte)
{
    return QCoreApplication::translate("GestionnaireChampsRecherches", texte);
}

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
    static const char *const types[] = {"FILTRAGE_BOOLEEN", "FILTRAGE_CHAINE",
                                        "FILTRAGE_ENTIER",  "FILTRAGE_DATE",
                                        "FILTRAGE_TIME",    "FILTRAGE_ENUM(DOW)",
                                        "FILTRAGE_ENUM(Month)"};
    for (const char *type : types) {
        if (typeFiltrage == QLatin1String(type))
            return true;
    }
    return false;
}

// A braced QUuid, hexadecimal in either case. QUuid::fromString() alone also
// takes a missing brace or trailing characters, which a key must not.
QUuid lireUuid(QStringView texte)
{
    if (texte.size() != 38 || texte.front() != QLatin1Char('{')
        || texte.back() != QLatin1Char('}'))
        return QUuid();
    return QUuid::fromString(texte);
}

class Lecteur
{
public:
    Lecteur(const QByteArray &donnees, const GestionnaireChampsRecherches *gestionnaire)
        : mXml(donnees)
        , mGestionnaire(gestionnaire)
    {
    }

    bool lire(Contenu &contenu, QString &erreur);

private:
    bool lireRacine();
    bool lireChamp();
    bool lireTexte(QString &texte);
    bool lireListe(QLatin1String element, QStringList &liste);
    enum Suite { Element, Fin, Erreur };
    Suite enfantSuivant();
    bool verifierAttributs(std::initializer_list<QLatin1String> permis);
    bool blancOuIgnorable();
    bool echec(const QString &raison);
    QString erreurFinale() const;

    QXmlStreamReader mXml;
    const GestionnaireChampsRecherches *mGestionnaire;
    std::vector<std::unique_ptr<FieldDescriptor>> mChamps;
    QSet<QUuid> mUuids;
    QSet<QString> mNoms;
    qsizetype mEntrees = 0;
    QString mSujet;
    FieldDescriptor::Genre mGenreSujet = FieldDescriptor::Masculin;
};

bool Lecteur::echec(const QString &raison)
{
    if (!mXml.hasError())
        mXml.raiseError(raison);
    return false;
}

QString Lecteur::erreurFinale() const
{
    const QString ligne = QString::number(mXml.lineNumber());
    switch (mXml.error()) {
    case QXmlStreamReader::PrematureEndOfDocumentError:
        return tr("Le fichier des champs est vide ou incomplet (ligne %1).").arg(ligne);
    case QXmlStreamReader::CustomError:
        return tr("Fichier des champs incorrect, ligne %1\u00A0: %2")
            .arg(ligne, mXml.errorString());
    default:
        return tr("Le fichier des champs n'est pas un XML bien formé, ligne %1\u00A0: %2")
            .arg(ligne, mXml.errorString());
    }
}

// True for what may sit between elements: comments, processing
// instructions and white space. Raises an error for anything else but the
// tokens the caller handles itself (elements and the end of the document).
bool Lecteur::blancOuIgnorable()
{
    switch (mXml.tokenType()) {
    case QXmlStreamReader::Comment:
    case QXmlStreamReader::ProcessingInstruction:
    case QXmlStreamReader::StartDocument:
        return true;
    case QXmlStreamReader::Characters:
        if (mXml.isWhitespace())
            return true;
        return echec(tr("texte inattendu hors des éléments de texte."));
    case QXmlStreamReader::DTD:
        // Entity declarations are how expansion bombs and external
        // references get in; the format needs none.
        return echec(tr("les déclarations DTD (DOCTYPE) ne sont pas admises."));
    case QXmlStreamReader::EntityReference:
        return echec(tr("référence d'entité non résolue «\u00A0%1\u00A0».").arg(mXml.name()));
    default:
        return echec(tr("contenu inattendu."));
    }
}

bool Lecteur::verifierAttributs(std::initializer_list<QLatin1String> permis)
{
    const QXmlStreamAttributes attributs = mXml.attributes();
    for (const QXmlStreamAttribute &a : attributs) {
        bool connu = false;
        for (QLatin1String nom : permis)
            connu = connu || (a.namespaceUri().isEmpty() && a.qualifiedName() == nom);
        if (!connu)
            return echec(tr("attribut inconnu «\u00A0%1\u00A0» sur <%2>.")
                             .arg(a.qualifiedName(), mXml.name()));
        if (a.value().size() > TailleMaxTexte)
            return echec(tr("l'attribut «\u00A0%1\u00A0» dépasse %2 caractères.")
                             .arg(a.qualifiedName(), QString::number(TailleMaxTexte)));
    }
    return true;
}

// The next child element of the current element, or its end. Unlike
// QXmlStreamReader::readNextStartElement(), stray text, DTDs and entity
// references are errors here, not skipped.
Lecteur::Suite Lecteur::enfantSuivant()
{
    for (;;) {
        switch (mXml.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!mXml.namespaceUri().isEmpty()) {
                echec(tr("l'élément <%1> est dans un espace de noms («\u00A0%2\u00A0»), ce que "
                         "le format n'admet pas.")
                          .arg(mXml.qualifiedName(), mXml.namespaceUri()));
                return Erreur;
            }
            return Element;
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::EndDocument:
            return Fin;
        default:
            if (mXml.hasError() || !blancOuIgnorable())
                return Erreur;
        }
    }
}

bool Lecteur::lire(Contenu &contenu, QString &erreur)
{
    if (!lireRacine()) {
        erreur = erreurFinale();
        return false;
    }
    contenu.champs.reserve(qsizetype(mChamps.size()));
    for (std::unique_ptr<FieldDescriptor> &champ : mChamps)
        contenu.champs.append(champ.release());
    contenu.sujet = mSujet;
    contenu.genreSujet = mGenreSujet;
    return true;
}

bool Lecteur::lireRacine()
{
    switch (enfantSuivant()) {
    case Element:
        break;
    case Fin:
        return echec(tr("le document ne contient aucun élément."));
    case Erreur:
        return false;
    }
    if (mXml.name() != Racine)
        return echec(tr("l'élément racine doit être <champs>, pas <%1>.")
                         .arg(mXml.qualifiedName()));
    if (!verifierAttributs({Version, Sujet, Genre}))
        return false;
    const QXmlStreamAttributes attributs = mXml.attributes();
    if (!attributs.hasAttribute(Version))
        return echec(tr("l'attribut «\u00A0version\u00A0» de <champs> manque."));
    if (attributs.value(Version) != QLatin1String("1"))
        return echec(tr("version «\u00A0%1\u00A0» du fichier des champs inconnue (seule la "
                        "version 1 est lue).")
                         .arg(attributs.value(Version)));
    mSujet = attributs.value(Sujet).trimmed().toString();
    if (attributs.hasAttribute(Genre) && !lireGenre(attributs.value(Genre), mGenreSujet))
        return echec(tr("genre «\u00A0%1\u00A0» inconnu (masculin ou feminin).")
                         .arg(attributs.value(Genre)));

    for (Suite suite; (suite = enfantSuivant()) != Fin;) {
        if (suite == Erreur)
            return false;
        if (mXml.name() != Champ)
            return echec(tr("élément inconnu <%1> dans <champs>.").arg(mXml.qualifiedName()));
        if (!lireChamp())
            return false;
    }

    // Only comments and white space may follow; the parser itself refuses a
    // second root.
    while (mXml.readNext() != QXmlStreamReader::EndDocument) {
        if (mXml.hasError() || !blancOuIgnorable())
            return false;
    }
    return !mXml.hasError();
}

bool Lecteur::lireChamp()
{
    if (mChamps.size() >= size_t(NombreMaxChamps))
        return echec(tr("plus de %1 champs.").arg(NombreMaxChamps));
    if (!verifierAttributs({Uuid, Genre, Elision}))
        return false;

    auto champ = std::make_unique<FieldDescriptor>(mGestionnaire);
    const QXmlStreamAttributes attributs = mXml.attributes();
    if (!attributs.hasAttribute(Uuid))
        return echec(tr("l'attribut «\u00A0uuid\u00A0» de <champ> manque."));
    const QUuid uuid = lireUuid(attributs.value(Uuid));
    if (uuid.isNull())
        return echec(tr("«\u00A0%1\u00A0» n'est pas un uuid valide et non nul entre accolades.")
                         .arg(attributs.value(Uuid)));
    if (mUuids.contains(uuid))
        return echec(tr("l'uuid %1 est déjà celui d'un autre champ.").arg(uuid.toString()));
    champ->setUuid(uuid);

    FieldDescriptor::Genre genre = FieldDescriptor::Masculin;
    if (attributs.hasAttribute(Genre) && !lireGenre(attributs.value(Genre), genre))
        return echec(tr("genre «\u00A0%1\u00A0» inconnu (masculin ou feminin).")
                         .arg(attributs.value(Genre)));
    champ->setGenre(genre);
    FieldDescriptor::Elision elision = FieldDescriptor::ElisionAuto;
    if (attributs.hasAttribute(Elision) && !lireElision(attributs.value(Elision), elision))
        return echec(tr("élision «\u00A0%1\u00A0» inconnue (auto, oui ou non).")
                         .arg(attributs.value(Elision)));
    champ->setElision(elision);

    QSet<QString> vus;
    bool avecValeurs = false;
    for (Suite suite; (suite = enfantSuivant()) != Fin;) {
        if (suite == Erreur)
            return false;
        const QString element = mXml.name().toString();
        if (vus.contains(element))
            return echec(tr("<%1> figure deux fois dans le même <champ>.").arg(element));
        QString texte;
        QStringList liste;
        if (element == TablesLiees) {
            if (!lireListe(Table, liste))
                return false;
            champ->setTablesLiees(liste);
        } else if (element == Valeurs) {
            if (!lireListe(Valeur, liste))
                return false;
            champ->setValeursEnum(liste);
            avecValeurs = true;
        } else if (element == Nom || element == Presentation || element == Infobulle
                   || element == Construction || element == Filtrage || element == Where
                   || element == Mailing || element == Select || element == TableTemporaire
                   || element == Prose) {
            if (!lireTexte(texte))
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
            return echec(tr("élément inconnu <%1> dans <champ>.").arg(element));
        }
        vus.insert(element);
    }

    // The checks that need the whole field: its elements come in any order.
    for (QLatin1String requis : {Nom, Presentation, Filtrage}) {
        if (!vus.contains(QString(requis)))
            return echec(tr("<%1> manque dans le champ %2.").arg(requis, uuid.toString()));
    }
    if (champ->fieldName().isEmpty())
        return echec(tr("<nom> est vide dans le champ %1.").arg(uuid.toString()));
    if (champ->presentation().isEmpty())
        return echec(tr("<presentation> est vide dans le champ %1.").arg(uuid.toString()));
    if (champ->typeFiltrage().isEmpty())
        return echec(tr("<filtrage> est vide dans le champ %1.").arg(uuid.toString()));
    if (mNoms.contains(champ->fieldName()))
        return echec(tr("le nom «\u00A0%1\u00A0» est déjà celui d'un autre champ.")
                         .arg(champ->fieldName()));
    if (avecValeurs && ignoreLesValeurs(champ->typeFiltrage()))
        return echec(tr("<valeurs> n'a pas de sens pour le filtrage %1 (champ %2).")
                         .arg(champ->typeFiltrage(), champ->fieldName()));

    mUuids.insert(uuid);
    mNoms.insert(champ->fieldName());
    mChamps.push_back(std::move(champ));
    return true;
}

// The text of a leaf element: character data and CDATA sections, comments
// skipped; no attribute and no child element.
bool Lecteur::lireTexte(QString &texte)
{
    if (!verifierAttributs({}))
        return false;
    const QString element = mXml.name().toString();
    for (;;) {
        switch (mXml.readNext()) {
        case QXmlStreamReader::Characters:
            if (texte.size() + mXml.text().size() > TailleMaxTexte)
                return echec(tr("le texte de <%1> dépasse %2 caractères.")
                                 .arg(element, QString::number(TailleMaxTexte)));
            texte += mXml.text();
            break;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            break;
        case QXmlStreamReader::EndElement:
            return true;
        case QXmlStreamReader::StartElement:
            return echec(tr("élément <%1> inattendu dans <%2>, qui ne contient que du texte.")
                             .arg(mXml.qualifiedName(), element));
        default:
            if (mXml.hasError())
                return false;
            if (!blancOuIgnorable())
                return false;
        }
    }
}

// <tablesLiees> and <valeurs>: a sequence of one kind of leaf element.
bool Lecteur::lireListe(QLatin1String element, QStringList &liste)
{
    if (!verifierAttributs({}))
        return false;
    const QString parent = mXml.name().toString();
    const bool valeurs = element == Valeur;
    QSet<QString> dejaVues; // a list walk per value would be quadratic
    for (Suite suite; (suite = enfantSuivant()) != Fin;) {
        if (suite == Erreur)
            return false;
        if (mXml.name() != element)
            return echec(tr("élément inconnu <%1> dans <%2>.").arg(mXml.qualifiedName(), parent));
        if (++mEntrees > NombreMaxEntrees)
            return echec(tr("plus de %1 tables et valeurs en tout.").arg(NombreMaxEntrees));
        QString texte;
        if (!lireTexte(texte))
            return false;
        if (valeurs) {
            // Values are data, stored in searches and compared exactly: an
            // empty or repeated one could never be told apart.
            if (texte.isEmpty())
                return echec(tr("valeur vide dans <valeurs>."));
            if (dejaVues.contains(texte))
                return echec(tr("la valeur «\u00A0%1\u00A0» figure deux fois dans <valeurs>.")
                                 .arg(texte));
            dejaVues.insert(texte);
        }
        liste.append(texte);
    }
    return true;
}

} // namespace

bool lire(QIODevice *device, const GestionnaireChampsRecherches *gestionnaire, Contenu &contenu,
          QString &erreur)
{
    if (!device || !device->isReadable()) {
        erreur = tr("Le fichier des champs n'est pas ouvert en lecture.");
        return false;
    }
    const QString trop = tr("Le fichier des champs dépasse %1 Mio.")
                             .arg(TailleMaxFichier / (1024 * 1024));
    // A file on disk says its size: no need to read 64 MiB to refuse it.
    if (!device->isSequential() && device->size() - device->pos() > TailleMaxFichier) {
        erreur = trop;
        return false;
    }
    // Read by blocks, so that an endless stream stops at the limit.
    QByteArray donnees;
    QByteArray bloc(64 * 1024, Qt::Uninitialized);
    for (;;) {
        // As readAll(): what the device has now, without waiting for more.
        const qint64 lu = device->read(bloc.data(), bloc.size());
        if (lu < 0) {
            erreur = tr("Lecture du fichier des champs impossible\u00A0: %1")
                         .arg(device->errorString());
            return false;
        }
        if (lu == 0)
            break;
        if (donnees.size() + lu > TailleMaxFichier) {
            erreur = trop;
            return false;
        }
        donnees.append(bloc.constData(), lu);
    }

    Lecteur lecteur(donnees, gestionnaire);
    return lecteur.lire(contenu, erreur);
}

} // namespace FichierChamps
