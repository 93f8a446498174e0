#ifndef VUDIDURODOZUR_DEMO_RECHERCHESCLUB_H
#define VUDIDURODOZUR_DEMO_RECHERCHESCLUB_H

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class GestionnaireChampsRecherches;
class QuerySearch;

/**
 * The searches the demo brings for a club's front desk, built in code over
 * the club's fields (searchcore/data/champs-club.xml, found by field name).
 *
 * Every search returned is new and belongs to the caller; it points at the
 * manager's descriptors, so the manager must outlive it. A sample that
 * needs a field the manager lacks (another fields file) is not made.
 */
class RecherchesClub
{
    Q_DECLARE_TR_FUNCTIONS(RecherchesClub)

public:
    /// One sample search and the file name (".qse", no directory) it is installed under.
    struct Exemple
    {
        QString fichier;
        std::unique_ptr<QuerySearch> recherche;
    };

    /**
     * What "Nouveau" starts from when no model is picked: Nom, Prénom,
     * Téléphone and Courriel displayed, sorted by Nom, no criteria. Fields
     * the manager lacks are left out; never null.
     */
    static QuerySearch *rechercheParDefaut(const GestionnaireChampsRecherches &champs);

    /**
     * The samples, in a fixed order; one of them is read-only. @p complet,
     * when given, tells whether every sample could be made over these fields.
     */
    static std::vector<Exemple> exemples(const GestionnaireChampsRecherches &champs,
                                         bool *complet = nullptr);

    /// The sample "Relance des abonnés absents", which the pictures of the
    /// documentation show too; null when the manager lacks its fields.
    static QuerySearch *relanceAbsents(const GestionnaireChampsRecherches &champs);

    /// A new search being built (no name, no identifier, a few criteria);
    /// null when the manager lacks its fields.
    static QuerySearch *rechercheEnCours(const GestionnaireChampsRecherches &champs);

    /**
     * Writes each sample into @p repertoire under its file name, unless a
     * file of that name is there already: a file the user changed or made
     * is never replaced. Answers the paths written; @p erreurs, when given,
     * receives one line per sample that could not be written.
     */
    static QStringList installer(const QString &repertoire,
                                 const GestionnaireChampsRecherches &champs,
                                 QStringList *erreurs = nullptr);
};

#endif
