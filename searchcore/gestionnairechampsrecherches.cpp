/*
 * Holds the loaded fields in a map by field name and a hash by identifier, owns every descriptor
 * it made, and makes placeholders for identifiers it no longer knows. loadFields() first empties
 * the fields, retiring the old descriptors rather than deleting them, and resets the subject. It
 * then hands the device to FichierChamps::lire and adopts the descriptors that call returns. The
 * identifier hash is rebuilt lazily: descriptors call indexPerime() when an identifier changes,
 * and the next fieldDescriptor() rebuilds it from the map. Descriptors are deleted only by the
 * destructor.
 */
#include <searchcore/gestionnairechampsrecherches.h>

#include "fichierchamps_p.h"
#include <searchcore/querysearch.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

namespace {

// Used when the fields file does not say what its searches select.
QString sujetParDefaut()
{
    // tr() runs on each reset, so the translation installed at that moment is used.
    return GestionnaireChampsRecherches::tr("fiches");
}
} // namespace

GestionnaireChampsRecherches::GestionnaireChampsRecherches()
    : mSujet(sujetParDefaut())
    , mGenreSujet(FieldDescriptor::Feminin)
{
}

// Each descriptor sits in exactly one of these lists: retirerChamps() clears mChamps after moving
// its fields. mSubstitutsParUuid only repeats pointers from mSubstituts, so nothing is deleted
// twice.
GestionnaireChampsRecherches::~GestionnaireChampsRecherches()
{
    qDeleteAll(mChamps);
    qDeleteAll(mAnciensChamps);
    qDeleteAll(mSubstituts);
}

void GestionnaireChampsRecherches::retirerChamps()
{
    // Criteria and searches made before may still point at these
    // descriptors: they stay alive until the manager goes.
    for (FieldDescriptor *champ : std::as_const(mChamps))
        mAnciensChamps.append(champ);
    mChamps.clear();
    mParUuid.clear();
    // The map and the hash are both empty, so there is nothing stale to rebuild.
    mIndexPerime = false;
}

// Declared const because descriptors hold a const pointer to their manager; the flag is mutable.
void GestionnaireChampsRecherches::indexPerime() const
{
    mIndexPerime = true;
}

bool GestionnaireChampsRecherches::loadFields(const QString &fichier)
{
    QFile file(fichier);
    // The manager is left with no fields and the default subject, as after a failed read in the
    // device overload.
    if (!file.open(QIODevice::ReadOnly)) {
        retirerChamps();
        mSujet = sujetParDefaut();
        mGenreSujet = FieldDescriptor::Feminin;
        mErreur = tr("Impossible d'ouvrir le fichier des champs «\u00A0%1\u00A0»\u00A0: %2")
                      .arg(fichier, file.errorString());
        return false;
    }
    return loadFields(&file);
}

bool GestionnaireChampsRecherches::loadFields(QIODevice *device)
{
    // The reset comes before any check, so every failure below leaves the manager empty, with the
    // default subject.
    retirerChamps();
    mSujet = sujetParDefaut();
    mGenreSujet = FieldDescriptor::Feminin;
    if (!device || !device->isReadable()) {
        mErreur = tr("Le fichier des champs n'est pas ouvert en lecture.");
        return false;
    }
    FichierChamps::Contenu contenu;
    QString erreur;
    // On failure lire() leaves contenu empty, so nothing is adopted or left to delete.
    if (!FichierChamps::lire(device, this, contenu, erreur)) {
        mErreur = erreur;
        return false;
    }
    mParUuid.reserve(contenu.champs.size());
    for (FieldDescriptor *champ : std::as_const(contenu.champs)) {
        mChamps.insert(champ->fieldName(), champ);
        mParUuid.insert(champ->getUuid(), champ); // the reader refuses duplicates
    }
    // Built from the descriptors as they are now: what the reader set while
    // making them is already there.
    mIndexPerime = false;
    // A file without a subject keeps the default set above, and its gender is ignored as well.
    if (!contenu.sujet.isEmpty()) {
        mSujet = contenu.sujet;
        mGenreSujet = contenu.genreSujet;
    }
    mErreur.clear();
    return true;
}

QString GestionnaireChampsRecherches::errorString() const
{
    return mErreur;
}

FieldDescriptor *GestionnaireChampsRecherches::ajouterChamp(const FieldDescriptor &champ)
{
    // The look-up through fieldDescriptor() also rebuilds a stale index first. Inserting straight
    // into mParUuid afterwards therefore keeps the hash in step with the map.
    if (champ.getUuid().isNull() || champ.fieldName().isEmpty() || fieldDescriptor(champ.getUuid())
        || mChamps.contains(champ.fieldName()))
        return nullptr;
    auto *copie = new FieldDescriptor(champ);
    // The copy carries champ's manager pointer, so it is adopted here by direct access.
    copie->mGestionnaire = this;
    mChamps.insert(copie->fieldName(), copie);
    mParUuid.insert(copie->getUuid(), copie);
    return copie;
}

const MapFieldDescriptor &GestionnaireChampsRecherches::getLesDescripteursChamps() const
{
    return mChamps;
}

// QUuid::fromString gives a null identifier for unparsable text, so bad text and a null identifier
// both answer null without a look-up.
FieldDescriptor *GestionnaireChampsRecherches::fieldDescriptor(const QString &identifiant) const
{
    const QUuid uuid = QUuid::fromString(identifiant);
    return uuid.isNull() ? nullptr : fieldDescriptor(uuid);
}

FieldDescriptor *GestionnaireChampsRecherches::fieldDescriptor(const QUuid &uuid) const
{
    if (mIndexPerime) {
        // Walked in key order, first inserted first kept: the field a walk
        // of the map would find first.
        mParUuid.clear();
        for (FieldDescriptor *champ : std::as_const(mChamps)) {
            if (!mParUuid.contains(champ->getUuid()))
                mParUuid.insert(champ->getUuid(), champ);
        }
        mIndexPerime = false;
    }
    // An identifier absent from the hash gives null.
    return mParUuid.value(uuid);
}

const FieldDescriptor *GestionnaireChampsRecherches::substitut(const QUuid &uuid,
                                                               const QString &typeFiltrage,
                                                               const QString &libelle) const
{
    // This check also rebuilds a stale index before deciding that the identifier is unknown.
    if (uuid.isNull() || fieldDescriptor(uuid))
        return nullptr;
    // The first request decides: a later call with another type or label gets this same
    // placeholder.
    if (const FieldDescriptor *existant = mSubstitutsParUuid.value(uuid))
        return existant;
    // Given its manager once made: a placeholder is in no index of fields,
    // and its setters must not make the manager rebuild one.
    auto *remplacant = new FieldDescriptor;
    remplacant->setUuid(uuid);
    remplacant->setSubstitut(true);
    // The field name of a placeholder is the name the search knew (the
    // identifier when none was given): the search writer writes it back
    // instead of the "Champ inconnu" presentation.
    remplacant->setFieldName(libelle.isEmpty() ? uuid.toString() : libelle);
    remplacant->setTypeFiltrage(typeFiltrage);
    remplacant->setGenre(FieldDescriptor::Masculin);
    remplacant->setElision(FieldDescriptor::SansElision);
    if (libelle.isEmpty()) {
        remplacant->setPresentation(tr("Champ inconnu"));
        remplacant->setLibelleProse(tr("champ inconnu"));
    } else {
        remplacant->setPresentation(tr("Champ inconnu «\u00A0%1\u00A0»").arg(libelle));
        remplacant->setLibelleProse(tr("champ inconnu «\u00A0%1\u00A0»").arg(libelle));
    }
    remplacant->setTooltip(tr("Ce champ n'existe plus dans le fichier des champs."));
    remplacant->mGestionnaire = this;
    mSubstituts.append(remplacant);
    mSubstitutsParUuid.insert(uuid, remplacant);
    return remplacant;
}

QList<const FieldDescriptor *> GestionnaireChampsRecherches::substituts() const
{
    QList<const FieldDescriptor *> liste;
    liste.reserve(mSubstituts.size());
    // Pointers are only converted to const, in order of creation.
    for (const FieldDescriptor *remplacant : mSubstituts)
        liste.append(remplacant);
    return liste;
}

QuerySearch *GestionnaireChampsRecherches::instancierQuery(const QString &nom,
                                                           const QString &description,
                                                           const QString &id) const
{
    auto *query = new QuerySearch(this);
    query->setNom(nom);
    query->setDescription(description);
    query->setId(id);
    return query;
}

ActivableField GestionnaireChampsRecherches::activableField(const QString &identifiant,
                                                            bool selected) const
{
    // An unknown identifier passes a null descriptor, which makes the entry invalid.
    return ActivableField(fieldDescriptor(identifiant), selected);
}

OrderedField GestionnaireChampsRecherches::orderedField(const QString &identifiant, bool selected,
                                                        bool asc) const
{
    return OrderedField(fieldDescriptor(identifiant), selected, asc);
}

void GestionnaireChampsRecherches::release(QuerySearch *query)
{
    // Deleting a null pointer does nothing, so a null query is ignored.
    delete query;
}

QString GestionnaireChampsRecherches::sujet() const
{
    return mSujet;
}
FieldDescriptor::Genre GestionnaireChampsRecherches::genreSujet() const
{
    return mGenreSujet;
}

void GestionnaireChampsRecherches::setSujet(const QString &sujet, FieldDescriptor::Genre genre)
{
    // Not checked. The next loadFields() resets the subject before reading, so this value lasts
    // only until then.
    mSujet = sujet;
    mGenreSujet = genre;
}
