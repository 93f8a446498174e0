#ifndef VUDIDURODOZUR_DEMO_DEMARRAGE_H
#define VUDIDURODOZUR_DEMO_DEMARRAGE_H

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

class FenetreClub;
class GestionnaireChampsRecherches;
class QTemporaryDir;
class QTranslator;
class QuerySearch;
class StrategieEnregistrementFichier;

/**
 * The demo's start-up, kept out of main() so that a test can run it
 * in-process and answer its message boxes.
 *
 * Command line (arguments[0] is the program):
 *   --champs FILE       the fields file (default: the club's, compiled in)
 *   --screenshot FILE   render the window to a PNG and exit (see capturer())
 *   --scene NAME        what the screenshot shows: "ouverte" (default: a
 *                       sample search open), "vide", "nouvelle", "dialogue"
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
        ErreurLigneCommande = 2, ///< unknown option, missing value, unknown scene
        ErreurRepertoire = 3, ///< the searches directory cannot be created
        ErreurCapture = 4, ///< the screenshot could not be written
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
     * directory (installing the sample searches the first time), and
     * builds the window.
     *
     * Answers the window (owned by this object, not shown yet), or null
     * when the demo must stop: statut() then gives the exit status (Succes
     * after --help). A fields file that cannot be used, or a searches
     * directory that cannot be made, is reported first in a critical
     * message box that names it; the demo never starts without fields.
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
     * Sets up the scene asked for, renders the window (with the criterion
     * dialog over it for "dialogue") and saves it as a PNG to the
     * --screenshot file, without waiting for the user. Succes or ErreurCapture.
     */
    int capturer();

    FenetreClub *fenetre() const;
    GestionnaireChampsRecherches &gestionnaire() const;
    StrategieEnregistrementFichier *strategie() const;
    /// The fields file used (":/demo/champs-club.xml" by default).
    QString fichierChamps() const;
    /**
     * Where the searches are stored: "recherches" in the application's
     * data location, or in a temporary directory when taking a screenshot,
     * so that screenshots never touch the user's searches.
     */
    QString repertoireRecherches() const;
    /// The sample files this start-up wrote.
    QStringList exemplesInstalles() const;

    /// The file, in the searches directory, that records that the samples were installed.
    static QString nomMarqueurExemples();

private:
    bool analyser(const QStringList &arguments);
    void installerTraductions(const QStringList &arguments);
    bool installerTraduction(const QString &nom, const QStringList &repertoires);
    bool chargerChamps();
    void enregistrerEnumerations();
    bool preparerRepertoire();
    void arreter(int statut);

    std::vector<std::unique_ptr<QTranslator>> mTraductions;
    std::unique_ptr<GestionnaireChampsRecherches> mChamps;
    std::unique_ptr<QuerySearch> mRechercheParDefaut;
    std::unique_ptr<StrategieEnregistrementFichier> mStrategie;
    std::unique_ptr<QTemporaryDir> mTemporaire;
    std::unique_ptr<FenetreClub> mFenetre;
    int mStatut = Succes;
    QString mFichierChamps;
    QString mCapture;
    QString mScene;
    QString mLangue;
    QStringList mTraductionsInstallees;
    QString mRepertoire;
    QStringList mExemplesInstalles;
};

#endif
