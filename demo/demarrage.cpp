/*
 * Starts the club demo in a fixed order: command-line translations, options, fonts and locale for
 * screenshots, the library's editor registry, the fields file, the searches directory, the club
 * database, the searches' storage, imports, and finally the window. demarrer() runs these steps,
 * and each one that fails records a status through arreter() and makes demarrer() return null, so
 * statut() tells the caller why it stopped. A screenshot run keeps away from the user's data:
 * searches go to a temporary directory and, without --database, the club lives in an in-memory
 * SQLite database; capturer() then renders one scene to a PNG. The accessors expose each part
 * after demarrer() for a host or a test.
 */
#include "demarrage.h"

#include "baseclub.h"
#include "fenetreclub.h"
#include "recherchesclub.h"
#include "resultatsclub.h"

#include <vudidurodozur/dialogajoutmodificationcritererecherche.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include <vudidurodozur/strategieenregistrementsql.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <searchcore/critereenum.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>

#include <QtCore/QCommandLineParser>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTranslator>
#include <QtGui/QFont>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QSplitter>

#include <cstdio>
#include <cstring>

// Outside any namespace, as Q_INIT_RESOURCE requires: the fields file
// compiled into this static library would otherwise be dropped by the linker.
static void initialiserRessourcesDemo()
{
    // Run by the constructor, so the default fields file is readable before chargerChamps() opens
    // it.
    Q_INIT_RESOURCE(clubdemo);
}

namespace {

// Used when --champs is absent; the path points into the resource registered by
// initialiserRessourcesDemo().
const QString sChampsParDefaut = QStringLiteral(":/demo/champs-club.xml");
// The five values --scene accepts; "ouverte" is its default, and "vide" opens no search at all.
const QString sSceneOuverte = QStringLiteral("ouverte");
const QString sSceneVide = QStringLiteral("vide");
const QString sSceneNouvelle = QStringLiteral("nouvelle");
const QString sSceneDialogue = QStringLiteral("dialogue");
const QString sSceneResultats = QStringLiteral("resultats");
const QString sFrancais = QStringLiteral("fr");
const QString sAnglais = QStringLiteral("en");

// Command-line errors go to standard error rather than a dialog, because no window exists when
// they are found.
void ecrireErreur(const QString &texte)
{
    std::fprintf(stderr, "%s\n", qPrintable(texte));
}

// The registry is filled once per process: a second initMesWidgets() would
// register a new set of prototype editors. A host (or a test) that filled
// it already keeps its own.
void initialiserBibliotheque()
{
    InitVudIdurodozur::init(); // later calls do nothing
    // A probe: if no editor answers for a plain string field, the registry is taken as empty and
    // filled.
    FieldDescriptor sonde;
    sonde.setTypeFiltrage(QStringLiteral("FILTRAGE_CHAINE"));
    if (!InterfaceDefinitionCritere::editeurDisponible(sonde))
        InterfaceDefinitionCritere::initMesWidgets();
}

} // namespace

// The constructor registers the resources, so a Demarrage must exist before the default fields
// file can be loaded.
Demarrage::Demarrage()
    : mChamps(new GestionnaireChampsRecherches)
{
    initialiserRessourcesDemo();
}

Demarrage::~Demarrage()
{
    // The window first: it uses everything else.
    mFenetre.reset();
}

void Demarrage::preparerPlateforme(int argc, char *argv[])
{
    // Reads the raw argv because this must run before the QApplication exists, and Qt reads
    // QT_QPA_PLATFORM when it is created; the prefix length 13 is that of "--screenshot=".
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0
            || std::strncmp(argv[i], "--screenshot=", 13) == 0) {
            // Offscreen needs no display, and an empty platform theme keeps the desktop's theme
            // from changing the pictures.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            qputenv("QT_QPA_PLATFORMTHEME", "");
            return;
        }
    }
}

FenetreClub *Demarrage::demarrer(const QStringList &arguments)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Vudidurodozur"));
    QCoreApplication::setApplicationName(QStringLiteral("vudidurodozur-demo"));
    // Before anything shows a text, the command line's own among them.
    installerTraductions(arguments);
    if (!analyser(arguments))
        return nullptr;
    // The locale follows --lang, or French without it (installerTraductions() never picks English
    // for a capture), so dates and numbers print alike on every machine.
    if (modeCapture()) {
        // The same pictures on every machine: the font Debian installs with Qt.
        QLocale::setDefault(mLangue == sAnglais ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                : QLocale(QLocale::French, QLocale::France));
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    }
    // The registry must be filled before enregistrerEnumerations(), which checks
    // editeurDisponible() for each loaded field.
    initialiserBibliotheque();
    if (!chargerChamps())
        return nullptr;
    enregistrerEnumerations();
    // preparerStockage() needs both mRepertoire and mBase, and importer() needs the storage, hence
    // this order.
    if (!preparerRepertoire())
        return nullptr;
    if (!preparerBase())
        return nullptr;
    if (!preparerStockage())
        return nullptr;
    importer();

    // The window receives only a raw pointer to the default search, so mRechercheParDefaut must
    // outlive it; the destructor therefore drops the window first.
    mRechercheParDefaut.reset(RecherchesClub::rechercheParDefaut(*mChamps));
    mFenetre = std::make_unique<FenetreClub>(*mChamps, *stockage(), mRechercheParDefaut.get());
    mFenetre->setBase(mBase.get());
    // Another desk's save met on saving is told over the window.
    if (mStrategieSql)
        mStrategieSql->setFenetre(mFenetre.get());
    // An import message takes precedence: when --importer was given, the samples installed in the
    // same start are not announced.
    if (!mRepertoireImport.isEmpty())
        mFenetre->signalerEvenement(
            mEchecsImport.isEmpty()
                ? tr("Recherches importées : %1").arg(mImportees)
                : tr("Recherches importées : %1, fichiers non importés : %2")
                      .arg(mImportees)
                      .arg(mEchecsImport.size()));
    else if (!mExemplesInstalles.isEmpty())
        mFenetre->signalerEvenement(tr("Recherches d'exemple installées"));
    // Success is recorded only here; each early return has already left its own error status
    // through arreter().
    mStatut = Succes;
    return mFenetre.get();
}

// Each rejected option writes to standard error, records ErreurLigneCommande and returns false;
// --help also returns false so that demarrer() stops, but with the status Succes.
bool Demarrage::analyser(const QStringList &arguments)
{
    QCommandLineParser analyseur;
    analyseur.setApplicationDescription(tr("Recherches avancées sur les adhérents d'un club."));
    const QCommandLineOption aide = analyseur.addHelpOption();
    const QCommandLineOption champs(QStringLiteral("champs"),
                                    tr("Le fichier des champs à utiliser."), tr("fichier"));
    const QCommandLineOption capture(QStringLiteral("screenshot"),
                                     tr("Enregistre une image de la fenêtre (PNG) et quitte."),
                                     tr("fichier"));
    const QCommandLineOption scene(
        QStringLiteral("scene"),
        tr("Ce que montre l'image : ouverte, vide, nouvelle, dialogue ou resultats."), tr("scène"),
        sSceneOuverte);
    const QCommandLineOption langue(
        QStringLiteral("lang"),
        tr("La langue des textes : en ou fr (par défaut celle de l'utilisateur)."), tr("langue"));
    const QCommandLineOption base(
        QStringLiteral("database"),
        tr("La base du club, PILOTE:clé=valeur;… (par exemple "
           "QPSQL:host=/tmp;port=5432;dbname=club;user=club) ; le mot de passe vient de la "
           "variable d'environnement %1.")
            .arg(BaseClub::variableMotDePasse()),
        tr("description"));
    const QCommandLineOption poste(
        QStringLiteral("poste"),
        tr("Le nom de ce poste dans les recherches qu'il enregistre dans la base (par défaut le "
           "nom de la machine)."),
        tr("nom"));
    const QCommandLineOption import(
        QStringLiteral("importer"),
        tr("Range chaque fichier .qse du répertoire parmi les recherches, comme une nouvelle "
           "recherche ; les fichiers restent en place."),
        tr("répertoire"));
    analyseur.addOptions({champs, capture, scene, langue, base, poste, import});
    if (!analyseur.parse(arguments)) {
        ecrireErreur(analyseur.errorText());
        arreter(ErreurLigneCommande);
        return false;
    }
    if (analyseur.isSet(aide)) {
        std::printf("%s", qPrintable(analyseur.helpText()));
        arreter(Succes);
        return false;
    }
    if (!analyseur.positionalArguments().isEmpty()) {
        ecrireErreur(tr("Argument inattendu : %1").arg(analyseur.positionalArguments().first()));
        arreter(ErreurLigneCommande);
        return false;
    }
    // Without --champs, the compiled-in club fields are used.
    mFichierChamps = analyseur.isSet(champs) ? analyseur.value(champs) : sChampsParDefaut;
    mCapture = analyseur.value(capture);
    // value() yields the option's default, "ouverte", when --scene is absent, so mScene is never
    // empty here.
    mScene = analyseur.value(scene);
    if (!QStringList {sSceneOuverte, sSceneVide, sSceneNouvelle, sSceneDialogue, sSceneResultats}
             .contains(mScene)) {
        ecrireErreur(tr("Scène inconnue : %1").arg(mScene));
        arreter(ErreurLigneCommande);
        return false;
    }
    // installerTraductions() ignored an unknown --lang; this is where it is rejected.
    if (analyseur.isSet(langue)
        && !QStringList {sFrancais, sAnglais}.contains(analyseur.value(langue))) {
        ecrireErreur(tr("Langue inconnue : %1").arg(analyseur.value(langue)));
        arreter(ErreurLigneCommande);
        return false;
    }
    // An empty description later means the default SQLite file, or an in-memory database for a
    // screenshot.
    mDescriptionBase = analyseur.isSet(base) ? analyseur.value(base) : QString();
    QString raison;
    // Only checked here; preparerBase() parses the same text again to get the description itself.
    if (analyseur.isSet(base) && !BaseClub::analyser(mDescriptionBase, nullptr, &raison)) {
        // The reason never repeats the description: a password typed there stays unseen.
        ecrireErreur(tr("Description de base invalide (--database) : %1").arg(raison));
        arreter(ErreurLigneCommande);
        return false;
    }
    // An explicit blank --poste is an error, while an empty host name falls back to the translated
    // "Accueil" just below.
    mPoste = analyseur.isSet(poste) ? analyseur.value(poste).trimmed() : QSysInfo::machineHostName();
    if (analyseur.isSet(poste) && mPoste.isEmpty()) {
        ecrireErreur(tr("Le nom du poste (--poste) ne peut pas être vide."));
        arreter(ErreurLigneCommande);
        return false;
    }
    if (mPoste.isEmpty())
        mPoste = tr("Accueil");
    // Empty when --importer is absent, which importer() takes as nothing to import.
    mRepertoireImport = analyseur.value(import);
    if (analyseur.isSet(import) && !QFileInfo(mRepertoireImport).isDir()) {
        ecrireErreur(tr("Le répertoire à importer (--importer) n'existe pas : %1")
                         .arg(QDir::toNativeSeparators(mRepertoireImport)));
        arreter(ErreurLigneCommande);
        return false;
    }
    return true;
}

// Example: "--lang en" and "--lang=en" both select English, while arguments after "--" are not
// scanned. With no valid --lang, English is chosen only when the default locale is English and no
// screenshot is requested; French is used otherwise.
void Demarrage::installerTraductions(const QStringList &arguments)
{
    // --lang and --screenshot are read ahead of the parser, so that its
    // texts (--help, errors) are in the language chosen already; a wrong
    // --lang is the parser's to report.
    QString demandee;
    bool capture = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            demandee = arguments.at(++i);
        else if (argument.startsWith(QLatin1String("--lang=")))
            demandee = argument.mid(7);
        else if (argument == QLatin1String("--screenshot")
                 || argument.startsWith(QLatin1String("--screenshot=")))
            capture = true;
    }
    if (demandee == sFrancais || demandee == sAnglais)
        mLangue = demandee;
    else if (!capture && QLocale().language() == QLocale::English)
        mLangue = sAnglais;
    else
        mLangue = sFrancais; // the source language
    // Drops the translators of any earlier call before installing the new set.
    mTraductions.clear();
    mTraductionsInstallees.clear();

    if (mLangue == sFrancais) {
        // The library's texts are French already; Qt's own (standard
        // buttons, file dialogs) follow when their translation is installed.
        installerTraduction(QStringLiteral("qtbase_fr"),
                            {QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
        return;
    }
    // Qt's own texts are English already.
    const QStringList repertoires = repertoiresTraductions();
    // A missing catalog is reported but the others still load, so the interface can come out
    // partly in French.
    for (const char *nom : {"searchcore_en", "tbqexceptions_en", "vudidurodozur_en", "demo_en"}) {
        if (!installerTraduction(QLatin1String(nom), repertoires))
            ecrireErreur(tr("Traduction introuvable : %1").arg(QLatin1String(nom)));
    }
}

// The first directory where the catalog loads wins; the translator is kept in mTraductions because
// installTranslator() does not take ownership.
bool Demarrage::installerTraduction(const QString &nom, const QStringList &repertoires)
{
    auto traduction = std::make_unique<QTranslator>();
    for (const QString &repertoire : repertoires) {
        if (traduction->load(nom, repertoire)) {
            QCoreApplication::installTranslator(traduction.get());
            mTraductions.push_back(std::move(traduction));
            mTraductionsInstallees.append(nom);
            return true;
        }
    }
    return false;
}

// The path relative to the executable comes first, so an installed copy prefers its own catalogs
// to those of the build tree.
QStringList Demarrage::repertoiresTraductions()
{
    return {QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                .filePath(QStringLiteral(VUDIDURODOZUR_TRADUCTIONS_INSTALL))),
            QStringLiteral(VUDIDURODOZUR_TRADUCTIONS_BUILD)};
}

// A file that loads but defines no field is refused as well; the dialog has no parent because no
// window exists yet.
bool Demarrage::chargerChamps()
{
    QString raison;
    if (!mChamps->loadFields(mFichierChamps))
        raison = mChamps->errorString();
    else if (mChamps->getLesDescripteursChamps().isEmpty())
        raison = tr("Le fichier ne définit aucun champ.");
    if (raison.isEmpty())
        return true;
    QMessageBox::critical(nullptr, tr("Fichier des champs"),
                          tr("Le fichier des champs « %1 » ne peut pas être utilisé.\n\n%2")
                              .arg(QDir::toNativeSeparators(mFichierChamps), raison));
    arreter(ErreurChamps);
    return false;
}

// Example: "FILTRAGE_ENUM(Niveau)" registers the alias "Niveau". Skipping fields that already have
// an editor avoids registering an alias twice when a process starts more than once.
void Demarrage::enregistrerEnumerations()
{
    // "FILTRAGE_ENUM(Niveau)": an enumeration named by the fields file, whose
    // values come from the field itself. DOW and Month have their editors already.
    static const QRegularExpression enumNommee(QStringLiteral("^FILTRAGE_ENUM\\((.+)\\)$"));
    for (const FieldDescriptor *champ : mChamps->getLesDescripteursChamps()) {
        const QRegularExpressionMatch trouve = enumNommee.match(champ->typeFiltrage());
        if (trouve.hasMatch() && !InterfaceDefinitionCritere::editeurDisponible(*champ))
            InterfaceDefinitionCritere::registerEnumAlias(trouve.captured(1));
    }
}

// With a screenshot, searches stay in the temporary directory even when --database names a club,
// so nothing is written to that database's searches.
bool Demarrage::recherchesDansLaBase() const
{
    return !mDescriptionBase.isEmpty() && !modeCapture();
}

bool Demarrage::preparerRepertoire()
{
    // The searches in the database need no directory.
    if (recherchesDansLaBase())
        return true;
    QString base;
    if (modeCapture()) {
        mTemporaire = std::make_unique<QTemporaryDir>();
        base = mTemporaire->path();
    } else {
        base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    mRepertoire = QDir(base).filePath(QStringLiteral("recherches"));
    // A QTemporaryDir that could not be created is reported like a directory that cannot be made.
    if ((mTemporaire && !mTemporaire->isValid()) || !QDir().mkpath(mRepertoire)) {
        QMessageBox::critical(nullptr, tr("Répertoire des recherches"),
                              tr("Le répertoire des recherches « %1 » ne peut pas être créé.")
                                  .arg(QDir::toNativeSeparators(mRepertoire)));
        arreter(ErreurRepertoire);
        return false;
    }

    // The samples come once: a sample the user deleted does not come back.
    // Fields without the club's (--champs) make no sample and leave no mark,
    // so that a later start over the club's fields still installs them.
    QFile marqueur(QDir(mRepertoire).filePath(nomMarqueurExemples()));
    // The marker is absent on a first start, and after any start that could not install every
    // sample.
    if (marqueur.exists())
        return true;
    QStringList erreurs;
    mExemplesInstalles = RecherchesClub::installer(mRepertoire, *mChamps, &erreurs);
    if (!erreurs.isEmpty()) {
        // The demo runs without them: report, do not stop.
        QMessageBox::warning(nullptr, tr("Recherches d'exemple"),
                             tr("Des recherches d'exemple n'ont pas pu être installées :\n%1")
                                 .arg(erreurs.join(QLatin1Char('\n'))));
        return true;
    }
    // The marker is written only when the install reported no errors and these fields allow every
    // sample, so a partial set is completed by a later start.
    bool tousLesExemples = false;
    RecherchesClub::exemples(*mChamps, &tousLesExemples);
    if (tousLesExemples && marqueur.open(QIODevice::WriteOnly))
        marqueur.write("Recherches d'exemple installées.\n");
    return true;
}

// The database comes from --database, from an in-memory SQLite database for a screenshot, or from
// club.sqlite under the application's data directory.
bool Demarrage::preparerBase()
{
    BaseClub::Description description;
    bool fichierNouveau = false;
    if (!mDescriptionBase.isEmpty()) {
        BaseClub::analyser(mDescriptionBase, &description, nullptr); // read by analyser() already
    } else if (modeCapture()) {
        // The same club in every picture, and nothing written for the user.
        description = BaseClub::fichierSQLite(QStringLiteral(":memory:"));
    } else {
        mFichierBase = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                           .filePath(nomFichierBase());
        fichierNouveau = !QFileInfo::exists(mFichierBase);
        description = BaseClub::fichierSQLite(mFichierBase);
    }

    mBase = std::make_unique<BaseClub>();
    QString raison;
    // preparer() receives the member count, the seed and today's date, and reports through
    // mBaseCreee whether it made the club.
    if (mBase->ouvrir(description, &raison)
        && mBase->preparer(BaseClub::sAdherents, BaseClub::sGraine, QDate::currentDate(),
                           &mBaseCreee, &raison))
        return true;

    // The label is read before mBase is destroyed, for use in the message.
    const QString libelle = mBase->libelle();
    mBase.reset();
    // A file this start made and could not fill would pass for a club next time.
    if (fichierNouveau)
        QFile::remove(mFichierBase);
    QMessageBox::critical(
        nullptr, tr("Base du club"),
        tr("La base du club « %1 » ne peut pas être utilisée.\n\n%2").arg(libelle, raison));
    arreter(ErreurBase);
    return false;
}

// The SQL strategy opens the same connection by its name, so searches and club data share one
// database.
bool Demarrage::preparerStockage()
{
    if (!recherchesDansLaBase()) {
        mStrategie = std::make_unique<StrategieEnregistrementFichier>(mRepertoire, *mChamps);
        return true;
    }
    mStrategieSql = std::make_unique<StrategieEnregistrementSql>(mBase->base().connectionName(),
                                                                 mPoste, *mChamps);
    if (mStrategieSql->preparer()) {
        installerExemplesDansLaBase();
        return true;
    }
    const QString raison = mStrategieSql->erreur();
    const QString libelle = mBase->libelle();
    mStrategieSql.reset();
    mBase.reset();
    QMessageBox::critical(
        nullptr, tr("Base du club"),
        tr("Les recherches ne peuvent pas être gardées dans la base du club « %1 ».\n\n%2")
            .arg(libelle, raison));
    arreter(ErreurBase);
    return false;
}

// Marking before storing means a failed mark skips the sample, and a failed store removes the mark
// so that the next start tries again. When the INSERT fails but a second SELECT finds the mark,
// another desk got there first, and this is not counted as an error.
void Demarrage::installerExemplesDansLaBase()
{
    // Each sample comes once into a database: its file name marks it in
    // tableExemples() before it is stored, so that of two desks starting
    // at once only one stores it, and a sample the desks deleted does not
    // come back. A search of the sample's name already there is kept.
    const QSqlDatabase base = mBase->base();
    QStringList erreurs;
    QSqlQuery table(base);
    // Every start runs this; IF NOT EXISTS keeps it harmless once the table exists.
    if (!table.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (FICHIER VARCHAR(200) PRIMARY KEY)")
                        .arg(tableExemples()))) {
        erreurs.append(table.lastError().text());
    } else {
        // Returns the executed query, so callers read isActive() and lastError(); the file name is
        // always bound, never inserted into the text.
        const auto executer = [&base](const char *instruction, const QString &fichier) {
            QSqlQuery requete(base);
            requete.prepare(QString::fromLatin1(instruction).arg(tableExemples()));
            requete.addBindValue(fichier);
            requete.exec();
            return requete;
        };
        const auto marque = [&](const QString &fichier) {
            QSqlQuery requete = executer("SELECT 1 FROM %1 WHERE FICHIER = ?", fichier);
            return requete.isActive() && requete.next();
        };
        // Read once before the loop, so a name stored during this loop is not seen by the presence
        // check.
        const QHash<QString, QString> presentes = mStrategieSql->listerRecherches();
        // The failures are told once, together, below.
        mStrategieSql->setSignalement([](const QString &, const QString &) {});
        for (const RecherchesClub::Exemple &exemple : RecherchesClub::exemples(*mChamps)) {
            if (marque(exemple.fichier))
                continue;
            const QSqlQuery marquage
                = executer("INSERT INTO %1 (FICHIER) VALUES (?)", exemple.fichier);
            if (!marquage.isActive()) {
                // Another desk marked it in the meantime, or the database refuses.
                if (!marque(exemple.fichier))
                    erreurs.append(tr("%1 : %2").arg(exemple.recherche->getNom(),
                                                     marquage.lastError().text()));
                continue;
            }
            if (presentes.contains(exemple.recherche->getNom()))
                continue;
            if (mStrategieSql->enregistrerQuery(*exemple.recherche)) {
                mExemplesInstalles.append(exemple.recherche->getId());
            } else {
                erreurs.append(
                    tr("%1 : %2").arg(exemple.recherche->getNom(), mStrategieSql->erreur()));
                // A later start tries again.
                executer("DELETE FROM %1 WHERE FICHIER = ?", exemple.fichier);
            }
        }
        mStrategieSql->setSignalement({});
    }
    if (!erreurs.isEmpty()) {
        // The demo runs without them: report, do not stop.
        QMessageBox::warning(nullptr, tr("Recherches d'exemple"),
                             tr("Des recherches d'exemple n'ont pas pu être installées :\n%1")
                                 .arg(erreurs.join(QLatin1Char('\n'))));
    }
}

// The SQL storage imports in one call, while file storage copies file by file; either way each
// failure line also goes to standard error.
void Demarrage::importer()
{
    if (mRepertoireImport.isEmpty())
        return;
    if (mStrategieSql) {
        const StrategieEnregistrementSql::Import import
            = mStrategieSql->importerRepertoire(mRepertoireImport);
        mImportees = import.importees;
        mEchecsImport = import.echecs;
    } else {
        importerFichiers();
    }
    for (const QString &ligne : mEchecsImport)
        ecrireErreur(ligne);
}

void Demarrage::importerFichiers()
{
    const QDir source(mRepertoireImport);
    const QDir cible(mRepertoire);
    // The searches directory itself holds nothing new.
    if (source.canonicalPath() == cible.canonicalPath())
        return;
    const QStringList noms = source.entryList({QStringLiteral("*.qse")}, QDir::Files, QDir::Name);
    for (const QString &nom : noms) {
        const QString chemin = source.absoluteFilePath(nom);
        QString raison;
        std::unique_ptr<QuerySearch> recherche;
        QFile fichier(chemin);
        if (fichier.open(QIODevice::ReadOnly)) {
            QueryStreamReader lecteur(&fichier);
            recherche.reset(lecteur.readQuery(*mChamps));
            if (!recherche)
                raison = lecteur.errorString();
        } else {
            raison = fichier.errorString();
        }
        if (recherche) {
            // A new search: under the file's name, or a free one beside it.
            QString destination = cible.filePath(nom);
            // Example: when "relance.qse" is taken, "relance-2.qse" is tried, then
            // "relance-3.qse", and so on; completeBaseName() keeps any inner dots of the name.
            for (int n = 2; QFileInfo::exists(destination); ++n)
                destination = cible.filePath(
                    QStringLiteral("%1-%2.qse").arg(QFileInfo(nom).completeBaseName()).arg(n));
            // In file storage a search's identifier is its path, so it is set to the new file
            // before the write.
            recherche->setId(destination);
            if (StrategieEnregistrementFichier::ecrire(*recherche, destination, &raison)) {
                ++mImportees;
                continue;
            }
        }
        //: A file that could not be imported, and why.
        mEchecsImport.append(tr("%1 : %2").arg(nom, raison));
    }
}

void Demarrage::arreter(int statut)
{
    mStatut = statut;
}

int Demarrage::statut() const
{
    return mStatut;
}

bool Demarrage::modeCapture() const
{
    return !mCapture.isEmpty();
}

QString Demarrage::langue() const
{
    return mLangue;
}

QStringList Demarrage::traductionsInstallees() const
{
    return mTraductionsInstallees;
}

// Fails without a window or outside screenshot mode; otherwise sizes the window, opens the scene's
// search, grabs the window and writes mCapture.
int Demarrage::capturer()
{
    if (!mFenetre || !modeCapture())
        return ErreurCapture;
    FenetreClub &fenetre = *mFenetre;
    WidgetRechercheAvance &recherches = *fenetre.recherches();
    // Taller when the results are the subject.
    fenetre.resize(1100, mScene == sSceneResultats ? 1020 : 900);
    const auto ouvrir = [&](const QString &nom) {
        // Samples are found by their translated name, so the lookup works in either language; a
        // missing search leaves the scene without one rather than failing.
        const QString id = stockage()->listerRecherches().value(nom);
        if (QuerySearch *recherche = id.isEmpty() ? nullptr : stockage()->query(id))
            recherches.setQuery(recherche,
                                recherche->readOnly() ? WidgetRechercheAvance::RechercheLectureSeule
                                                      : WidgetRechercheAvance::RechercheOuverte);
    };
    if (mScene == sSceneOuverte) {
        ouvrir(RecherchesClub::tr("Relance des abonnés absents"));
    } else if (mScene == sSceneResultats) {
        ouvrir(RecherchesClub::tr("Adhérents à relancer pour le certificat médical"));
    } else if (mScene == sSceneNouvelle || mScene == sSceneDialogue) {
        if (QuerySearch *recherche = RecherchesClub::rechercheEnCours(*mChamps))
            recherches.setQuery(recherche, WidgetRechercheAvance::NouvelleRecherche);
    }
    // The tree wider than the field lists, as a user sets them out; the
    // results below, given more room when they are the subject.
    if (auto *horizontal = recherches.findChild<QSplitter *>(QStringLiteral("splitter")))
        horizontal->setSizes({620, 380});
    if (mScene == sSceneResultats)
        fenetre.separateur()->setSizes({480, 420});
    else
        fenetre.separateur()->setSizes({600, 300});
    fenetre.show();
    // Two event rounds: one lets the queued status update arrive, the other lays the status bar
    // out after actualiser() changes its texts.
    QApplication::processEvents(); // the state reaches the status bar through a queued call
    // The rows and their count now, not after the pause a user's edit waits
    // for; then the status bar laid out again for its new texts.
    fenetre.resultats()->actualiser();
    QApplication::processEvents();
    QImage image = fenetre.grab().toImage();

    // Example: a 460×300 dialog gives a 460×326 frame centred on the window; the title bar fills
    // its top 26 rows, and the dialog image starts on the row just below them.
    if (mScene == sSceneDialogue) {
        // The criterion dialog as "Modifier critére" opens it on the level,
        // painted over the dimmed window as a modal dialog appears.
        const FieldDescriptor *niveau
            = mChamps->getLesDescripteursChamps().value(QStringLiteral("NIVEAU"));
        DialogAjoutModificationCritereRecherche dialogue(*mChamps, &fenetre);
        if (niveau) {
            CritereEnum critere(niveau);
            critere.setActivatedValues({QStringLiteral("Débutant")});
            dialogue.setCritere(critere);
        }
        dialogue.resize(dialogue.sizeHint().expandedTo(QSize(460, 0)));
        dialogue.show();
        QApplication::processEvents();
        const QImage imageDialogue = dialogue.grab().toImage();
        dialogue.hide();
        // The offscreen platform draws no window frame: a plain title bar
        // stands for it.
        const int hauteurTitre = 26;
        QPainter peintre(&image);
        peintre.fillRect(image.rect(), QColor(0, 0, 0, 70));
        // Sizes are divided by the device pixel ratio because QPainter draws on the image in
        // logical coordinates.
        QRect cadre(QPoint(), imageDialogue.size() / imageDialogue.devicePixelRatio());
        cadre.setTop(-hauteurTitre);
        cadre.moveCenter(QRect(QPoint(), image.size() / image.devicePixelRatio()).center());
        const QRect titre(cadre.topLeft(), QSize(cadre.width(), hauteurTitre));
        peintre.fillRect(titre, QColor(225, 225, 228));
        peintre.setPen(QColor(30, 30, 30));
        peintre.drawText(titre.adjusted(10, 0, -10, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         dialogue.windowTitle());
        peintre.drawImage(titre.bottomLeft() + QPoint(0, 1), imageDialogue);
        peintre.setPen(QColor(60, 60, 60));
        peintre.drawRect(cadre.adjusted(-1, -1, 0, 0));
    }
    // The window is hidden whether or not the write succeeded; only a failed write yields
    // ErreurCapture.
    const bool ecrit = image.save(mCapture, "PNG");
    fenetre.hide();
    if (!ecrit) {
        ecrireErreur(tr("Impossible d'écrire l'image %1").arg(QDir::toNativeSeparators(mCapture)));
        return ErreurCapture;
    }
    return Succes;
}

FenetreClub *Demarrage::fenetre() const
{
    return mFenetre.get();
}

GestionnaireChampsRecherches &Demarrage::gestionnaire() const
{
    return *mChamps;
}

// When the searches are kept in the database, that storage is the one used; otherwise the file
// storage is returned.
IStrategieEnregistrement *Demarrage::stockage() const
{
    if (mStrategieSql)
        return mStrategieSql.get();
    return mStrategie.get();
}

StrategieEnregistrementFichier *Demarrage::strategie() const
{
    return mStrategie.get();
}

StrategieEnregistrementSql *Demarrage::strategieSql() const
{
    return mStrategieSql.get();
}

QString Demarrage::poste() const
{
    return mPoste;
}

QString Demarrage::fichierChamps() const
{
    return mFichierChamps;
}

QString Demarrage::repertoireRecherches() const
{
    return mRepertoire;
}

QStringList Demarrage::exemplesInstalles() const
{
    return mExemplesInstalles;
}

// A hidden file in the searches directory, whose presence alone stops the samples from being
// installed again.
QString Demarrage::nomMarqueurExemples()
{
    return QStringLiteral(".exemples-installes");
}

// One row per sample file name, keyed by that name, so two desks cannot both mark the same sample.
QString Demarrage::tableExemples()
{
    return QStringLiteral("DEMO_EXEMPLES_INSTALLES");
}

int Demarrage::importees() const
{
    return mImportees;
}

QStringList Demarrage::echecsImport() const
{
    return mEchecsImport;
}

QString Demarrage::fichierBase() const
{
    return mFichierBase;
}

BaseClub *Demarrage::base() const
{
    return mBase.get();
}

bool Demarrage::baseCreee() const
{
    return mBaseCreee;
}

// Created under the application's data directory when --database is absent and no screenshot is
// taken.
QString Demarrage::nomFichierBase()
{
    return QStringLiteral("club.sqlite");
}
