#ifndef VUDIDURODOZUR_STRATEGIEENREGISTREMENTFICHIER_H
#define VUDIDURODOZUR_STRATEGIEENREGISTREMENTFICHIER_H

#include <vudidurodozur/istrategieenregistrement.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

class QIODevice;

/**
 * Keeps each search as one ".qse" file (docs/format-recherche.md) in a
 * directory; a search's identifier is the path of its file.
 *
 * Saving a search without identifier asks for a file name (a modal file
 * dialog, starting in the strategy's directory; ".qse" is added to a name
 * typed without extension, and the dialog asks before replacing a file). A save is atomic: the file is written whole
 * under a temporary name and only then put in place, so a failed save
 * (the core's writer refusing the search, a full disk, a directory that
 * cannot be written) leaves the earlier file as it was and answers false.
 *
 * The listing reads every "*.qse" file of the directory (not below it);
 * files that hold no readable search are left out. It writes one debug
 * line, the names found and the directory. Nothing else is shown or thrown.
 */
class VUDIDURODOZUR_EXPORT StrategieEnregistrementFichier : public IStrategieEnregistrement
{
    Q_DECLARE_TR_FUNCTIONS(StrategieEnregistrementFichier)

public:
    /// Searches in @p repertoire, read against @p gestionnaire.
    StrategieEnregistrementFichier(const QString &repertoire, GestionnaireChampsRecherches &gestionnaire);
    StrategieEnregistrementFichier(const StrategieEnregistrementFichier &other);
    ~StrategieEnregistrementFichier() override;

    /// The directory given at construction.
    QString repertoire() const;

    bool enregistrerQuery(const QuerySearch &recherche) override;
    QHash<QString, QString> listerRecherches() override;
    bool supprimerRecherche(const QString &id) override;
    QuerySearch *query(const QString &id) override;

    /**
     * Writes @p recherche as a ".qse" document to @p fichier atomically
     * (indented by one blank a level); false, with @p fichier untouched,
     * when the writer refuses the search or the file cannot be written.
     * @p erreur, when given, receives why.
     */
    static bool ecrire(const QuerySearch &recherche, const QString &fichier, QString *erreur = nullptr);

private:
    StrategieEnregistrementFichier &operator=(const StrategieEnregistrementFichier &) = delete;

    /// The search in @p fichier, or null.
    QuerySearch *lire(const QString &fichier);

    QString mRepertoire;
};

#endif
