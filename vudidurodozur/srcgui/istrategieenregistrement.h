#ifndef VUDIDURODOZUR_ISTRATEGIEENREGISTREMENT_H
#define VUDIDURODOZUR_ISTRATEGIEENREGISTREMENT_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtCore/QHash>
#include <QtCore/QString>

class GestionnaireChampsRecherches;
class QuerySearch;

/**
 * Where saved searches live. The advanced search widget and the selection
 * dialog list, load, save and delete searches only through this interface,
 * which the host implements or picks (StrategieEnregistrementFichier) and
 * hands over.
 *
 * A search's identifier (QuerySearch::getId()) is the strategy's key for
 * it, an opaque text the strategy chooses; an empty identifier means the
 * search is not stored yet.
 *
 * Every search is read against the field manager given at construction,
 * which must outlive the strategy; searches the strategy lends out go back
 * to it through GestionnaireChampsRecherches::release().
 */
class VUDIDURODOZUR_EXPORT IStrategieEnregistrement
{
public:
    explicit IStrategieEnregistrement(GestionnaireChampsRecherches &gestionnaire);
    IStrategieEnregistrement(const IStrategieEnregistrement &other);
    virtual ~IStrategieEnregistrement();

    /// The field manager given at construction.
    GestionnaireChampsRecherches &gestionnaire() const;

    /**
     * Stores @p recherche. With an empty identifier it is stored as a new
     * search and the identifier chosen is written into that same object
     * (setId()), so that a later save overwrites the same stored search;
     * otherwise the stored search with that identifier is replaced. True
     * only when the search was stored whole; on false, whatever was stored
     * before under that identifier is as it was.
     */
    virtual bool enregistrerQuery(const QuerySearch &recherche) = 0;
    /// The stored searches, by name (getNom()) to identifier; of two
    /// searches with the same name, one is listed.
    virtual QHash<QString, QString> listerRecherches() = 0;
    /// Removes the stored search @p id; true when it was removed.
    virtual bool supprimerRecherche(const QString &id) = 0;
    /// A new search read from the store, its identifier set to @p id, owned
    /// by the caller; null when it cannot be read.
    virtual QuerySearch *query(const QString &id) = 0;

private:
    IStrategieEnregistrement &operator=(const IStrategieEnregistrement &) = delete;

    GestionnaireChampsRecherches &mGestionnaire;
};

#endif
