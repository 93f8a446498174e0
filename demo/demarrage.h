#ifndef VUDIDURODOZUR_DEMO_DEMARRAGE_H
#define VUDIDURODOZUR_DEMO_DEMARRAGE_H

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class BaseClub;
class FenetreClub;
class GestionnaireChampsRecherches;
class IStrategieEnregistrement;
class QTemporaryDir;
class QTranslator;
class QuerySearch;
class StrategieEnregistrementFichier;
class StrategieEnregistrementSql;

/**
 * The demo's start-up, kept out of main() so that a test can run it
 * in-process and answer its message boxes.
 *
 * Command line (arguments[0] is the program):
 *   --champs FILE       the fields file (default: the club's, compiled in)
 *   --screenshot FILE   render the window to a PNG and exit (see capturer())
 *   --scene NAME        what the screenshot shows: "ouverte" (default: a
 *                       sample search open), "vide", "nouvelle", "dialogue",
 *                       "resultats"
 *   --database DESC     the club's database, described as BaseClub reads it
 *                       ("QPSQL:host=/tmp/sock;dbname=club;user=club"); the
 *                       password, if any, comes from the environment variable
 *                       VUDIDURODOZUR_DB_PASSWORD, never from the command line.
 *                       The searches are then kept in that database too
 *                       (StrategieEnregistrementSql), so that every desk
 *                       working on it shares them
 *   --poste NOM         the desk's name in the searches it saves to the
 *                       database (default: the machine's host name)
 *   --importer DIR      stores every ".qse" file of DIR (not below it) as a
 *                       new search, in the database or the searches
 *                       directory; each file that cannot be read or stored
 *                       gives a line on the standard error output, and the
 *                       demo goes on. The files stay where they are
 *   --lang LANGUE       "en" or "fr": the language of the texts. Without it,
 *                       the user's language (QLocale(), the system's unless
 *                       the host set a default): English when it is English,
 *                       French otherwise; a screenshot is French.
 *
 * The texts are French in the source. In English, the demo installs the
 * translations searchcore_en, tbqexceptions_en, vudidurodozur_en and
 * demo_en (see repertoiresTraductions()); in French, Qt's own qtbase_fr
 * when Qt has it. The translations are removed with this object.
 *
 * Where the searches are kept: with --database, in that database (a
 * screenshot excepted, which never touches the user's searches), else in
 * the searches directory (repertoireRecherches()). stockage() is the store
 * the window uses either way.
 *
 * The object owns everything the window uses (field manager, storage
 * strategy, default search) and the window itself, which it destroys
 * first. One start-up per object.
 */
class Demarrage
{
    Q_DECLARE_TR_FUNCTIONS(Demarrage)

public:
    /// Exit statuses.
    enum Statut {
        Succes = 0,
        ErreurChamps = 1, ///< the fields file is missing, broken or has no field
        ErreurLigneCommande = 2, ///< unknown option, missing value, unknown scene, bad --database,
                                 ///< --importer of a directory that does not exist
        ErreurRepertoire = 3, ///< the searches directory cannot be created
        ErreurCapture = 4, ///< the screenshot could not be written
        ErreurBase = 5, ///< the database cannot be opened, its data made, or its searches kept
    };

    Demarrage();
    ~Demarrage();

    /**
     * To call before the QApplication exists: with --screenshot among
     * @p argv, forces the offscreen platform (and no desktop theme), so
     * that a screenshot needs no display and looks the same everywhere.
     */
    static void preparerPlateforme(int argc, char *argv[]);

    /**
     * Starts the demo, the QApplication being there: parses @p arguments,
     * sets the application's names, installs the translations of the
     * language chosen, initialises the library (its editor
     * registry only when nothing filled it yet in this process), loads the
     * fields file, gives every field-defined enumeration ("FILTRAGE_ENUM(<nom>)"
     * without editor) the enumeration editor, prepares the searches
     * directory (installing the sample searches the first time), opens the
     * club's database (see fichierBase()), with --database keeps the
     * searches there (the sample searches installed into it the first
     * time, see tableExemples()), imports the files of
     * --importer, and builds the window, which runs the search being edited
     * on the database.
     *
     * The database: the one --database describes; else, for a screenshot,
     * an SQLite database in memory; else the SQLite file fichierBase().
     * When it has no table ADHERENT (a file that did not exist, a new
     * PostgreSQL database), the club's schema is created in it and filled
     * with BaseClub::sAdherents members from BaseClub::sGraine, for today;
     * an existing club is never changed.
     *
     * Answers the window (owned by this object, not shown yet), or null
     * when the demo must stop: statut() then gives the exit status (Succes
     * after --help). A fields file that cannot be used, a searches
     * directory that cannot be made, or a database that cannot be opened or
     * filled, or that cannot keep the searches, is reported first in a
     * critical message box that names it;
     * the demo never starts without fields or database. A --database that
     * is not a valid description is a command-line error: its reason goes
     * to the standard error output, and nothing is opened.
     */
    FenetreClub *demarrer(const QStringList &arguments);
    int statut() const;

    /// True when --screenshot was given.
    bool modeCapture() const;
    /// The language of the texts once started: "fr" or "en".
    QString langue() const;
    /**
     * The translations that were found and installed, by name
     * ("vudidurodozur_en"...): none in French but Qt's "qtbase_fr".
     */
    QStringList traductionsInstallees() const;
    /**
     * Where the English translations (<name>_en.qm) are looked for, in this
     * order: ../share/vudidurodozur/translations from the program (an
     * installed demo), then the build tree's translations directory.
     */
    static QStringList repertoiresTraductions();
    /**
     * Sets up the scene asked for, runs its search on the database (its
     * results and their count shown at once, not after the pause an edit
     * waits for), renders the window (with the criterion dialog over it
     * for "dialogue") and saves it as a PNG to the --screenshot file,
     * without waiting for the user. Succes or ErreurCapture.
     */
    int capturer();

    FenetreClub *fenetre() const;
    GestionnaireChampsRecherches &gestionnaire() const;
    /// Where the window keeps its searches: strategieSql() or strategie().
    IStrategieEnregistrement *stockage() const;
    /// The searches directory's strategy; null when the searches are in the database.
    StrategieEnregistrementFichier *strategie() const;
    /// The database's strategy (--database); null when the searches are files.
    StrategieEnregistrementSql *strategieSql() const;
    /// The desk's name the database's strategy writes (--poste, else the host name).
    QString poste() const;
    /// The fields file used (":/demo/champs-club.xml" by default).
    QString fichierChamps() const;
    /**
     * Where the searches are stored: "recherches" in the application's
     * data location, or in a temporary directory when taking a screenshot,
     * so that screenshots never touch the user's searches. Empty when they
     * are kept in the database.
     */
    QString repertoireRecherches() const;
    /// The samples this start-up stored: the files written, or the
    /// identifiers of the searches stored in the database.
    QStringList exemplesInstalles() const;

    /// The file, in the searches directory, that records that the samples were installed.
    static QString nomMarqueurExemples();
    /**
     * The table, in the club's database, that records which samples were
     * installed there (one row per sample file name): a sample comes into
     * a database once, so that one the desks deleted does not come back.
     */
    static QString tableExemples();

    /// How many searches --importer stored.
    int importees() const;
    /// The lines --importer wrote to the standard error output, one per
    /// file not imported: its name and why.
    QStringList echecsImport() const;

    /**
     * The SQLite file of the club's database when no --database is given:
     * "club.sqlite" in the application's data location, beside the
     * searches directory. Empty for a screenshot or with --database.
     */
    QString fichierBase() const;
    /// The database the window searches; null before demarrer() opened it.
    BaseClub *base() const;
    /// True when this start created the club's data.
    bool baseCreee() const;
    /// "club.sqlite".
    static QString nomFichierBase();

private:
    bool analyser(const QStringList &arguments);
    void installerTraductions(const QStringList &arguments);
    bool installerTraduction(const QString &nom, const QStringList &repertoires);
    bool chargerChamps();
    void enregistrerEnumerations();
    bool preparerRepertoire();
    bool preparerBase();
    /// Whether the searches are kept in the club's database: --database, but no screenshot.
    bool recherchesDansLaBase() const;
    bool preparerStockage();
    void installerExemplesDansLaBase();
    void importer();
    void importerFichiers();
    void arreter(int statut);

    std::vector<std::unique_ptr<QTranslator>> mTraductions;
    std::unique_ptr<GestionnaireChampsRecherches> mChamps;
    std::unique_ptr<QuerySearch> mRechercheParDefaut;
    std::unique_ptr<StrategieEnregistrementFichier> mStrategie;
    std::unique_ptr<QTemporaryDir> mTemporaire;
    // Before the window, which queries it: destroyed after it.
    std::unique_ptr<BaseClub> mBase;
    // Over mBase's connection: destroyed before it, after the window.
    std::unique_ptr<StrategieEnregistrementSql> mStrategieSql;
    std::unique_ptr<FenetreClub> mFenetre;
    int mStatut = Succes;
    QString mFichierChamps;
    QString mCapture;
    QString mScene;
    QString mDescriptionBase;
    QString mPoste;
    QString mRepertoireImport;
    int mImportees = 0;
    QStringList mEchecsImport;
    QString mFichierBase;
    bool mBaseCreee = false;
    QString mLangue;
    QStringList mTraductionsInstallees;
    QString mRepertoire;
    QStringList mExemplesInstalles;
};

#endif
