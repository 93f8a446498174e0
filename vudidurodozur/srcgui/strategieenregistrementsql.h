#ifndef VUDIDURODOZUR_STRATEGIEENREGISTREMENTSQL_H
#define VUDIDURODOZUR_STRATEGIEENREGISTREMENTSQL_H

#include <vudidurodozur/istrategieenregistrement.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

/**
 * Keeps searches in a table of a Qt SQL database, SQLite or PostgreSQL, so
 * that several front desks share one set of searches: the search a desk
 * saves is at every other desk's next listing.
 *
 * The table (created when missing by preparer(), with a schema version of
 * its own for later migrations) holds one row per search: an identifier
 * made here (a uuid, which is the search's getId()), its name, description
 * and read-only flag, the search itself as a ".qse" document (written and
 * read by the core, so a stored search and an exported one are the same
 * thing), a revision number, and when and by which desk (poste()) it was
 * last saved. Every value is bound; the connection's password is never
 * logged or shown.
 *
 * No lost update. The strategy remembers, for each search it handed out
 * (query()) or saved, the revision it had then. A save or a delete of a
 * stored search carries that revision and is one transaction: when another
 * desk saved the search since, or deleted it, nothing is written, the call
 * answers false, and the user is told who changed it and when (signaler()).
 * "Enregistrer Sous" (a save without identifier) always stores a new
 * search, and remains the way to keep both versions. A stored search this
 * strategy never handed out is never overwritten blindly: its save is
 * refused as a conflict.
 *
 * The revision is kept for the search object itself, the one query() gave
 * or enregistrerQuery() saved: a copy of it (clone()) or another object
 * given the same identifier was not handed out. So two editors of one
 * search on one strategy are kept from each other's lost update as two
 * desks are, and a search read again meanwhile (a preview in the selection
 * dialog) does not make an older copy pass for the newer one. A delete,
 * which names an identifier only, carries the revision this strategy last
 * handed out or saved under that identifier.
 *
 * Threads. The strategy uses the connection named at construction, from
 * the thread that made that connection (a Qt SQL rule). It shows nothing
 * itself except through signaler(); a host or a test that runs it outside
 * the GUI thread sets a signalement of its own.
 */
class VUDIDURODOZUR_EXPORT StrategieEnregistrementSql : public IStrategieEnregistrement
{
    Q_DECLARE_TR_FUNCTIONS(StrategieEnregistrementSql)

public:
    /// What became of the last save or delete.
    enum Issue {
        Reussi = 0,            ///< written
        Conflit = 1,           ///< another desk saved the search since it was read here
        SupprimeeAilleurs = 2, ///< another desk deleted it since it was read here
        Refuse = 3,            ///< the core's writer refused the search, or nothing to do
        ErreurBase = 4,        ///< the database failed (erreur() says why)
    };

    /// A stored search's last save.
    struct Version
    {
        qint64 revision = 0;
        QString poste;
        QDateTime le; ///< UTC
        bool supprimee = false;
    };

    /// What importerRepertoire() did.
    struct Import
    {
        int importees = 0;
        /// One line per file that could not be stored: its name and why.
        QStringList echecs;
    };

    /// How the user is told of a refused save or delete: a title and a text, in French.
    using Signalement = std::function<void(const QString &titre, const QString &texte)>;

    /**
     * Over the open connection named @p connexion (QSqlDatabase::database());
     * @p poste names this desk in the rows it saves ("Accueil 2"). Call
     * preparer() before anything else.
     */
    StrategieEnregistrementSql(const QString &connexion, const QString &poste,
                               GestionnaireChampsRecherches &gestionnaire);
    ~StrategieEnregistrementSql() override;

    /// Creates the table when missing, or brings an older schema up to
    /// date; false, with erreur(), when the database refuses or holds a
    /// newer schema than this library knows.
    bool preparer();
    /// The schema version this library writes.
    static int versionSchema();

    QString connexion() const;
    QString poste() const;
    /// Why the last call failed, in French; empty after a success.
    QString erreur() const;
    Issue derniereIssue() const;

    bool enregistrerQuery(const QuerySearch &recherche) override;
    QHash<QString, QString> listerRecherches() override;
    bool supprimerRecherche(const QString &id) override;
    QuerySearch *query(const QString &id) override;

    /// The stored search @p id's last save, deleted ones included; none when unknown.
    std::optional<Version> version(const QString &id) const;

    /**
     * Stores every ".qse" file of @p repertoire (not below it) as a new
     * search, each in its own transaction; the files are left in place.
     */
    Import importerRepertoire(const QString &repertoire);

    /// Replaces how the user is told (default: a modal warning over
    /// fenetre(), or the active window).
    void setSignalement(Signalement signalement);
    /// The window the default warnings belong to; may be null.
    void setFenetre(QWidget *fenetre);
    QWidget *fenetre() const;

private:
    StrategieEnregistrementSql(const StrategieEnregistrementSql &) = delete;
    StrategieEnregistrementSql &operator=(const StrategieEnregistrementSql &) = delete;

    struct Prive;
    std::unique_ptr<Prive> d;
};

#endif
