/*
 * Keeps searches in memory as XML written with an indentation of 1, keyed by id, as a storage
 * strategy for tests. Saves, listings and deletions are counted, and saving can be made to fail.
 * Every read parses the stored XML again against the manager, so each query() call gives a new
 * search object.
 */
#include "strategiememoire.h"

#include "fixtures.h"

#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>

StrategieMemoire::StrategieMemoire(GestionnaireChampsRecherches &gestionnaire)
    : IStrategieEnregistrement(gestionnaire)
{
}

bool StrategieMemoire::enregistrerQuery(const QuerySearch &recherche)
{
    // Counted before the refusal check, so a refused save still shows up.
    ++enregistrements;
    if (mRefuser)
        return false;
    QString id = recherche.getId();
    // A search without an id gets the next "memoire:N", and that id is written back to it; a
    // search with an id overwrites its stored document.
    if (id.isEmpty())
        id = QStringLiteral("memoire:%1").arg(mSuivant++);
    mDocuments.insert(id, Fixtures::ecrire(recherche, 1));
    recherche.setId(id);
    return true;
}

QString StrategieMemoire::ajouter(const QuerySearch &recherche)
{
    const QString id = QStringLiteral("memoire:%1").arg(mSuivant++);
    mDocuments.insert(id, Fixtures::ecrire(recherche, 1));
    return id;
}

QHash<QString, QString> StrategieMemoire::listerRecherches()
{
    ++listages;
    QHash<QString, QString> liste;
    for (auto it = mDocuments.cbegin(); it != mDocuments.cend(); ++it) {
        if (QuerySearch *recherche = lire(it.key())) {
            // Keyed by name: when two searches share a name, only the id met last in the hash's
            // order remains.
            liste.insert(recherche->getNom(), it.key());
            gestionnaire().release(recherche);
        }
    }
    return liste;
}

bool StrategieMemoire::supprimerRecherche(const QString &id)
{
    ++suppressions;
    return mDocuments.remove(id) > 0;
}

QuerySearch *StrategieMemoire::lire(const QString &id) const
{
    if (!mDocuments.contains(id))
        return nullptr;
    return Fixtures::lireRecherche(mDocuments.value(id), gestionnaire()).release();
}

QuerySearch *StrategieMemoire::query(const QString &id)
{
    QuerySearch *recherche = lire(id);
    if (recherche)
        recherche->setId(id);
    return recherche;
}
