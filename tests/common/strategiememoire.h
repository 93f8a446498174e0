#ifndef VUDIDURODOZUR_TESTS_STRATEGIEMEMOIRE_H
#define VUDIDURODOZUR_TESTS_STRATEGIEMEMOIRE_H

#include <vudidurodozur/istrategieenregistrement.h>

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>

/**
 * A storage strategy in memory, for the tests of what uses one: searches
 * are kept as the ".qse" bytes the core writes, under identifiers
 * "memoire:1", "memoire:2"... given in order. It counts the calls and can
 * be told to refuse saves, as a full disk or a cancelled file dialog would.
 */
class StrategieMemoire : public IStrategieEnregistrement
{
public:
    explicit StrategieMemoire(GestionnaireChampsRecherches &gestionnaire);

    bool enregistrerQuery(const QuerySearch &recherche) override;
    QHash<QString, QString> listerRecherches() override;
    bool supprimerRecherche(const QString &id) override;
    QuerySearch *query(const QString &id) override;

    /// Stores a copy of @p recherche under a new identifier, answered; the
    /// search itself is left as it is.
    QString ajouter(const QuerySearch &recherche);
    /// The stored documents, by identifier.
    QMap<QString, QByteArray> documents() const { return mDocuments; }
    /// The stored search @p id read back (owned by the caller), or null.
    QuerySearch *lire(const QString &id) const;

    /// Refuse every save from now on (true) or store again (false).
    void setRefuser(bool refuser) { mRefuser = refuser; }

    int enregistrements = 0; ///< calls of enregistrerQuery()
    int suppressions = 0;    ///< calls of supprimerRecherche()
    int listages = 0;        ///< calls of listerRecherches()

private:
    QMap<QString, QByteArray> mDocuments;
    int mSuivant = 1;
    bool mRefuser = false;
};

#endif
