#include "fenetres.h"
#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"

#include <demarrage.h>
#include <fenetreclub.h>
#include <recherchesclub.h>

#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QSet>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <memory>

using Etat = WidgetRechercheAvance::EtatIhm;

namespace {

const QString sRelance = QStringLiteral("Relance des abonnés absents");
const QString sCertificat = QStringLiteral("Adhérents à relancer pour le certificat médical");
const QString sNouveaux = QStringLiteral("Nouveaux inscrits du mois");
const QString sSeniors = QStringLiteral("Seniors du matin en semaine");

// The searches directory a normal start uses (test mode: under ~/.qttest).
QString repertoireUtilisateur()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("recherches"));
}

QByteArray contenu(const QString &fichier)
{
    QFile f(fichier);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ecrireFichier(const QString &fichier, const QByteArray &octets)
{
    QFile f(fichier);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
}

QAction *action(QWidget &fenetre, const QString &texte)
{
    for (QAction *a : fenetre.findChildren<QAction *>()) {
        if (a->text() == texte)
            return a;
    }
    return nullptr;
}

QToolButton *boutonOutil(WidgetRechercheAvance &recherches, const QString &texte)
{
    return boutonDeBarre(&recherches, texte);
}

// Two fields, one of them an enumeration named by the file itself.
const char sChampsCeinture[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<champs version="1">
 <champ uuid="{3b0f6a52-8d3c-4c59-9a55-0e0b8b2f7d11}">
  <nom>NOM</nom><presentation>Nom</presentation><filtrage>FILTRAGE_CHAINE</filtrage>
 </champ>
 <champ uuid="{a4d1c2e0-51f7-4b8e-a2c6-7f3e9b0d4c22}" genre="feminin">
  <nom>CEINTURE</nom><presentation>Ceinture</presentation><filtrage>FILTRAGE_ENUM(Ceinture)</filtrage>
  <valeurs><valeur>Blanche</valeur><valeur>Jaune</valeur><valeur>Noire</valeur></valeurs>
 </champ>
</champs>
)";

} // namespace

class TestDemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void premierDemarrageInstalleLesExemples();
    void redemarrageGardeLesFichiersDeLUtilisateur_data();
    void redemarrageGardeLesFichiersDeLUtilisateur();
    void enumerationNommeeObtientSonEditeur();
    void enumerationDuFichierChoisi();
    void fichierChampsInutilisable_data();
    void fichierChampsInutilisable();
    void ligneDeCommandeInvalide_data();
    void ligneDeCommandeInvalide();
    void barreEtatNouveauAnnule();
    void barreEtatSuitChaqueEtat_data();
    void barreEtatSuitChaqueEtat();
    void listeDesRecherchesMiseAJour();
    void examinerUnChampSurUneCopie();
    void textesDeQtEnFrancais();
    void quitterProposeDEnregistrer();
    void capture_data();
    void capture();
    void captureParLeProgramme();

private:
    FenetresDeDepart mFenetres;
};

void TestDemo::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // The names the demo gives itself, so that the test finds its directory.
    QCoreApplication::setOrganizationName(QStringLiteral("Vudidurodozur"));
    QCoreApplication::setApplicationName(QStringLiteral("vudidurodozur-demo"));
    // The demo speaks the user's language: French here, whatever the machine's.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mFenetres.noter();
}

void TestDemo::init()
{
    // Every case starts as a first run.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

void TestDemo::cleanup()
{
    mFenetres.verifier();
}

void TestDemo::premierDemarrageInstalleLesExemples()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    QCOMPARE(demarrage.statut(), 0);
    QCOMPARE(demarrage.repertoireRecherches(), repertoireUtilisateur());
    QCOMPARE(demarrage.exemplesInstalles().size(), 4);
    QVERIFY(QFileInfo::exists(
        QDir(repertoireUtilisateur()).filePath(Demarrage::nomMarqueurExemples())));

    // The window works on the demo's own field manager and strategy.
    QCOMPARE(fenetre->recherches()->gestionnaire(), &demarrage.gestionnaire());
    QCOMPARE(fenetre->recherches()->strategieEnregistrement(), demarrage.strategie());

    const QHash<QString, QString> listees = demarrage.strategie()->listerRecherches();
    QCOMPARE(QSet<QString>(listees.keyBegin(), listees.keyEnd()),
             (QSet<QString> {sRelance, sCertificat, sNouveaux, sSeniors}));

    // Each stored sample reads back whole, exactly as built; one is read-only.
    int lectureSeule = 0;
    for (const RecherchesClub::Exemple &exemple :
         RecherchesClub::exemples(demarrage.gestionnaire())) {
        const QString chemin = QDir(repertoireUtilisateur()).filePath(exemple.fichier);
        QCOMPARE(listees.value(exemple.recherche->getNom()), chemin);
        std::unique_ptr<QuerySearch> lue(demarrage.strategie()->query(chemin));
        QVERIFY(lue);
        QVERIFY(lue->critere());
        exemple.recherche->setId(chemin);
        QVERIFY(Fixtures::memeRecherche(*lue, *exemple.recherche));
        lectureSeule += lue->readOnly() ? 1 : 0;
    }
    QCOMPARE(lectureSeule, 1);

    QCOMPARE(fenetre->texteEtat(), QStringLiteral("Aucune recherche"));
    QCOMPARE(fenetre->dernierEvenement(), QStringLiteral("Recherches d'exemple installées"));
}

void TestDemo::redemarrageGardeLesFichiersDeLUtilisateur_data()
{
    QTest::addColumn<bool>("oterMarqueur");
    QTest::addColumn<bool>("exempleSupprimeRevient");
    QTest::newRow("marqueur present") << false << false;
    QTest::newRow("marqueur ote") << true << true;
}

void TestDemo::redemarrageGardeLesFichiersDeLUtilisateur()
{
    QFETCH(bool, oterMarqueur);
    QFETCH(bool, exempleSupprimeRevient);
    const QDir dossier(repertoireUtilisateur());
    const QString change = dossier.filePath(QStringLiteral("relance-abonnes-absents.qse"));
    const QString supprime = dossier.filePath(QStringLiteral("nouveaux-inscrits-du-mois.qse"));
    QByteArray octetsUtilisateur;
    {
        Demarrage premier;
        QVERIFY(premier.demarrer({QStringLiteral("demo")}));
        QVERIFY(premier.exemplesInstalles().contains(change));

        // The user renames one sample in place and deletes another.
        std::unique_ptr<QuerySearch> recherche(premier.strategie()->query(change));
        QVERIFY(recherche);
        recherche->setNom(QStringLiteral("Ma relance du lundi"));
        QVERIFY(premier.strategie()->enregistrerQuery(*recherche));
        QVERIFY(premier.strategie()->supprimerRecherche(supprime));
        octetsUtilisateur = contenu(change);
        QVERIFY(!octetsUtilisateur.isEmpty());
    }
    if (oterMarqueur)
        QVERIFY(QFile::remove(dossier.filePath(Demarrage::nomMarqueurExemples())));

    Demarrage second;
    QVERIFY(second.demarrer({QStringLiteral("demo")}));
    QCOMPARE(contenu(change), octetsUtilisateur);
    QCOMPARE(QFileInfo::exists(supprime), exempleSupprimeRevient);
    QCOMPARE(second.exemplesInstalles(),
             exempleSupprimeRevient ? QStringList {supprime} : QStringList());
    QVERIFY(second.strategie()->listerRecherches().contains(QStringLiteral("Ma relance du lundi")));
    QVERIFY(!second.strategie()->listerRecherches().contains(sRelance));
    QVERIFY(second.fenetre()->dernierEvenement().isEmpty() != exempleSupprimeRevient);
}

void TestDemo::enumerationNommeeObtientSonEditeur()
{
    Demarrage demarrage;
    QVERIFY(demarrage.demarrer({QStringLiteral("demo")}));
    const FieldDescriptor *niveau
        = demarrage.gestionnaire().getLesDescripteursChamps().value("NIVEAU");
    QVERIFY(niveau);
    QCOMPARE(niveau->typeFiltrage(), QStringLiteral("FILTRAGE_ENUM(Niveau)"));
    std::unique_ptr<InterfaceDefinitionCritere> editeur(
        InterfaceDefinitionCritere::instancier(*niveau));
    QVERIFY(editeur);
    // The enumeration editor, over the field's own values.
    std::unique_ptr<CritereRecherche> critere(editeur->critere());
    auto *enumeration = dynamic_cast<CritereEnum *>(critere.get());
    QVERIFY(enumeration);
    QCOMPARE(enumeration->availableValues(),
             (QStringList {"Débutant", "Intermédiaire", "Confirmé", "Compétition"}));
}

void TestDemo::enumerationDuFichierChoisi()
{
    // --champs: the enumerations of that file get their editor, not only the club's.
    QTemporaryDir temporaire;
    const QString fichier = temporaire.filePath(QStringLiteral("champs-dojo.xml"));
    QVERIFY(ecrireFichier(fichier, sChampsCeinture));
    FieldDescriptor sonde;
    sonde.setTypeFiltrage(QStringLiteral("FILTRAGE_ENUM(Ceinture)"));
    QVERIFY(!InterfaceDefinitionCritere::editeurDisponible(sonde));

    Demarrage demarrage;
    QVERIFY(demarrage.demarrer({QStringLiteral("demo"), QStringLiteral("--champs"), fichier}));
    QCOMPARE(demarrage.fichierChamps(), fichier);
    QCOMPARE(demarrage.gestionnaire().getLesDescripteursChamps().size(), 2);
    QVERIFY(InterfaceDefinitionCritere::editeurDisponible(sonde));
    // The club's samples need the club's fields: none is made over these,
    // and a later start over the club's fields still brings them.
    QVERIFY(demarrage.exemplesInstalles().isEmpty());
    QVERIFY(demarrage.strategie()->listerRecherches().isEmpty());
    Demarrage club;
    QVERIFY(club.demarrer({QStringLiteral("demo")}));
    QCOMPARE(club.exemplesInstalles().size(), 4);
}

void TestDemo::fichierChampsInutilisable_data()
{
    QTest::addColumn<QByteArray>("octets"); // null: no file at all
    QTest::addColumn<QString>("raison"); // empty: the manager's own error
    QTest::newRow("n'importe quoi") << QByteArray("ceci n'est <pas> du XML &&") << QString();
    QTest::newRow("absent") << QByteArray() << QString();
    QTest::newRow("sans champ") << QByteArray("<?xml version=\"1.0\"?><champs version=\"1\"/>")
                                << QStringLiteral("Le fichier ne définit aucun champ.");
}

void TestDemo::fichierChampsInutilisable()
{
    QFETCH(QByteArray, octets);
    QFETCH(QString, raison);
    QTemporaryDir temporaire;
    const QString fichier = temporaire.filePath(QStringLiteral("champs.xml"));
    if (!octets.isNull())
        QVERIFY(ecrireFichier(fichier, octets));

    QMessageBox::Icon icone = QMessageBox::NoIcon;
    ReponseModale reponse([&](QWidget *modal) {
        if (auto *boite = qobject_cast<QMessageBox *>(modal))
            icone = boite->icon();
        // The manager's own reason, read while the demo runs: the system's
        // part of it is in the demo's language.
        if (raison.isEmpty()) {
            GestionnaireChampsRecherches temoin;
            if (!temoin.loadFields(fichier))
                raison = temoin.errorString();
        }
        ReponseModale::cliquer(QMessageBox::Ok)(modal);
    });
    Demarrage demarrage;
    QVERIFY(!demarrage.demarrer({QStringLiteral("demo"), QStringLiteral("--champs"), fichier}));
    QVERIFY(reponse.aRepondu());
    QCOMPARE(reponse.reponses(), 1);
    QCOMPARE(reponse.classe(), QStringLiteral("QMessageBox"));
    QCOMPARE(icone, QMessageBox::Critical);
    QVERIFY2(reponse.texte().contains(QDir::toNativeSeparators(fichier)),
             qPrintable(reponse.texte()));
    QVERIFY(!raison.isEmpty());
    QVERIFY2(reponse.texte().contains(raison), qPrintable(reponse.texte()));
    QVERIFY(demarrage.statut() != 0);
    QVERIFY(!demarrage.fenetre());
    // Stopped before anything was prepared for a start.
    QVERIFY(!QFileInfo::exists(repertoireUtilisateur()));
}

void TestDemo::ligneDeCommandeInvalide_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("statut");
    QTest::newRow("option inconnue")
        << QStringList {"--plage"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("valeur manquante")
        << QStringList {"--champs"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("scene inconnue") << QStringList {"--screenshot", "x.png", "--scene", "plage"}
                                    << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("argument en trop")
        << QStringList {"recherche.qse"} << int(Demarrage::ErreurLigneCommande);
    QTest::newRow("aide") << QStringList {"--help"} << int(Demarrage::Succes);
}

void TestDemo::ligneDeCommandeInvalide()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, statut);
    Demarrage demarrage;
    QVERIFY(!demarrage.demarrer(QStringList {"demo"} + arguments));
    QCOMPARE(demarrage.statut(), statut);
    QVERIFY(!QFileInfo::exists(repertoireUtilisateur()));
}

void TestDemo::barreEtatNouveauAnnule()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    QToolButton *nouveau = boutonOutil(*fenetre->recherches(), QStringLiteral("Nouveau"));
    QVERIFY(nouveau);
    {
        // No model picked: the demo's default search.
        ReponseModale annuler(ReponseModale::cliquer(QMessageBox::Cancel));
        annuler.setClasse("DialogSelectionRecherche");
        QTest::mouseClick(nouveau, Qt::LeftButton);
        QVERIFY(annuler.aRepondu());
    }
    QCOMPARE(fenetre->recherches()->state(), Etat::NouvelleRecherche);
    QTRY_COMPARE(fenetre->texteEtat(), QStringLiteral("Nouvelle recherche"));

    QuerySearch *recherche = fenetre->recherches()->query();
    QVERIFY(recherche);
    QStringList affiches;
    for (const ActivableField &champ : recherche->requestedFields()) {
        if (champ.isSelected())
            affiches.append(champ.fieldDescriptor()->presentation());
    }
    QCOMPARE(affiches, (QStringList {"Nom", "Prénom", "Téléphone", "Courriel"}));
    QStringList tries;
    for (const OrderedField &champ : recherche->orderedFields()) {
        if (champ.isSelected())
            tries.append(champ.fieldDescriptor()->presentation() + (champ.asc() ? "+" : "-"));
    }
    QCOMPARE(tries, QStringList {"Nom+"});
    QVERIFY(!recherche->critere() || recherche->critere()->getCriteres().isEmpty());
    QVERIFY(recherche->getId().isEmpty());

    {
        ReponseModale abandonner(ReponseModale::cliquer(QMessageBox::No));
        QVERIFY(fenetre->recherches()->onFermer());
    }
    QTRY_COMPARE(fenetre->texteEtat(), QStringLiteral("Aucune recherche"));
    fenetre->hide();
}

void TestDemo::barreEtatSuitChaqueEtat_data()
{
    QTest::addColumn<int>("etat");
    QTest::addColumn<QString>("texte");
    QTest::newRow("nouvelle") << int(Etat::NouvelleRecherche) << "Nouvelle recherche";
    QTest::newRow("ouverte") << int(Etat::RechercheOuverte) << "Recherche ouverte";
    QTest::newRow("lecture seule")
        << int(Etat::RechercheLectureSeule) << "Recherche en lecture seule";
    QTest::newRow("modifiee") << int(Etat::RechercheModifiee) << "Recherche modifiée";
}

void TestDemo::barreEtatSuitChaqueEtat()
{
    QFETCH(int, etat);
    QFETCH(QString, texte);
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    const QString id = demarrage.strategie()->listerRecherches().value(sCertificat);
    fenetre->recherches()->setQuery(demarrage.strategie()->query(id), Etat(etat));
    QTRY_COMPARE(fenetre->texteEtat(), texte);
    // And back when the search is closed.
    ReponseModale abandonner(ReponseModale::cliquer(QMessageBox::No));
    QVERIFY(fenetre->recherches()->onFermer());
    QTRY_COMPARE(fenetre->texteEtat(), QStringLiteral("Aucune recherche"));
}

void TestDemo::listeDesRecherchesMiseAJour()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    const QString id = demarrage.strategie()->listerRecherches().value(sNouveaux);
    fenetre->recherches()->setQuery(demarrage.strategie()->query(id), Etat::RechercheOuverte);
    QToolButton *supprimer = boutonOutil(*fenetre->recherches(), QStringLiteral("Supprimer"));
    QVERIFY(supprimer);
    {
        ReponseModale confirmer(ReponseModale::cliquer(QMessageBox::Yes));
        confirmer.setClasse("QMessageBox");
        QTest::mouseClick(supprimer, Qt::LeftButton);
        QVERIFY(confirmer.aRepondu());
    }
    QVERIFY(!QFileInfo::exists(id));
    QCOMPARE(fenetre->dernierEvenement(), QStringLiteral("Liste des recherches mise à jour"));
    QTRY_COMPARE(fenetre->texteEtat(), QStringLiteral("Aucune recherche"));
    fenetre->hide();
}

void TestDemo::examinerUnChampSurUneCopie()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    const FieldDescriptor *niveau
        = demarrage.gestionnaire().getLesDescripteursChamps().value("NIVEAU");
    QVERIFY(niveau);
    const FieldDescriptor avant(*niveau);

    QStringList proposes;
    ReponseModale choix([&proposes](QWidget *modal) {
        auto *dialogue = qobject_cast<QInputDialog *>(modal);
        if (!dialogue)
            return modal->close(), void();
        proposes = dialogue->comboBoxItems();
        dialogue->setTextValue(QStringLiteral("Niveau"));
        dialogue->accept();
    });
    choix.setClasse("QInputDialog");
    QStringList montres;
    ReponseModale edition([&montres](QWidget *modal) {
        const QList<QLineEdit *> lignes = modal->findChildren<QLineEdit *>();
        for (const char *nom :
             {"mLeFieldName", "mLeFieldPresentation", "mLeFiltrage", "mLeTableLiees"}) {
            if (auto *ligne = modal->findChild<QLineEdit *>(QLatin1String(nom)))
                montres.append(ligne->text());
        }
        for (QLineEdit *ligne : lignes)
            ligne->setText(QStringLiteral("changé"));
        auto *boutons = modal->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (boutons && boutons->button(QDialogButtonBox::Ok))
            boutons->button(QDialogButtonBox::Ok)->click();
        else
            modal->close();
    });
    edition.setClasse("DialogEditFieldDescriptor");

    QAction *examiner = action(*fenetre, QStringLiteral("&Examiner un champ…"));
    QVERIFY(examiner);
    examiner->trigger();
    QVERIFY(choix.aRepondu());
    QVERIFY(edition.aRepondu());

    // Every field, by presentation, in the user's order.
    QCOMPARE(proposes.size(), demarrage.gestionnaire().getLesDescripteursChamps().size());
    QVERIFY(proposes.contains(QStringLiteral("Niveau")));
    QVERIFY(proposes.contains(QStringLiteral("Âge")));
    for (int i = 1; i < proposes.size(); ++i)
        QVERIFY2(QString::localeAwareCompare(proposes.at(i - 1), proposes.at(i)) <= 0,
                 qPrintable(proposes.at(i)));
    QCOMPARE(montres, (QStringList {"NIVEAU", "Niveau", "FILTRAGE_ENUM(Niveau)", "ADHERENT"}));
    // Ok on changed texts: the manager's field is as it was, still under its name.
    QCOMPARE(demarrage.gestionnaire().getLesDescripteursChamps().value("NIVEAU"), niveau);
    QVERIFY(*niveau == avant);
    fenetre->hide();
}

void TestDemo::textesDeQtEnFrancais()
{
    const QString traduction = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                   .filePath(QStringLiteral("qtbase_fr.qm"));
    if (!QFileInfo::exists(traduction))
        QSKIP("Qt's French translation is not installed");
    const auto annuler = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    QCOMPARE(annuler(), QStringLiteral("Cancel"));
    {
        Demarrage demarrage;
        QVERIFY(demarrage.demarrer({QStringLiteral("demo")}));
        QCOMPARE(annuler(), QStringLiteral("Annuler"));
    }
    // Gone with the demo.
    QCOMPARE(annuler(), QStringLiteral("Cancel"));
}

void TestDemo::quitterProposeDEnregistrer()
{
    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer({QStringLiteral("demo")});
    QVERIFY(fenetre);
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre));
    fenetre->recherches()->setQuery(RecherchesClub::rechercheParDefaut(demarrage.gestionnaire()),
                                    Etat::NouvelleRecherche);
    QAction *quitter = action(*fenetre, QStringLiteral("&Quitter"));
    QVERIFY(quitter);
    {
        ReponseModale rester(ReponseModale::cliquer(QMessageBox::Cancel));
        quitter->trigger();
        QVERIFY(rester.aRepondu());
        QCOMPARE(rester.titre(), QStringLiteral("Recherche modifiée"));
    }
    QVERIFY(fenetre->isVisible());
    QCOMPARE(fenetre->recherches()->state(), Etat::NouvelleRecherche);
    {
        ReponseModale abandonner(ReponseModale::cliquer(QMessageBox::No));
        quitter->trigger();
        QVERIFY(abandonner.aRepondu());
    }
    QVERIFY(!fenetre->isVisible());
    QCOMPARE(demarrage.strategie()->listerRecherches().size(), 4);
}

void TestDemo::capture_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("etat");
    QTest::newRow("par defaut") << QString() << "Recherche ouverte";
    QTest::newRow("vide") << "vide"
                          << "Aucune recherche";
    QTest::newRow("nouvelle") << "nouvelle"
                              << "Nouvelle recherche";
    QTest::newRow("dialogue") << "dialogue"
                              << "Nouvelle recherche";
}

void TestDemo::capture()
{
    QFETCH(QString, scene);
    QFETCH(QString, etat);
    QTemporaryDir temporaire;
    const QString image = temporaire.filePath(QStringLiteral("demo.png"));
    QStringList arguments {"demo", "--screenshot", image};
    if (!scene.isEmpty())
        arguments << "--scene" << scene;

    Demarrage demarrage;
    FenetreClub *fenetre = demarrage.demarrer(arguments);
    QVERIFY(fenetre);
    QVERIFY(demarrage.modeCapture());
    QCOMPARE(demarrage.capturer(), 0);
    QCOMPARE(fenetre->texteEtat(), etat);
    QVERIFY(!fenetre->isVisible());

    QImage lue(image);
    QVERIFY(!lue.isNull());
    QVERIFY2(lue.width() >= 800 && lue.width() <= 2400, qPrintable(QString::number(lue.width())));
    QVERIFY2(lue.height() >= 500 && lue.height() <= 1600,
             qPrintable(QString::number(lue.height())));
    // Not a blank canvas.
    QSet<QRgb> couleurs;
    for (int y = 0; y < lue.height() && couleurs.size() < 50; y += 7) {
        for (int x = 0; x < lue.width(); x += 7)
            couleurs.insert(lue.pixel(x, y));
    }
    QVERIFY(couleurs.size() >= 50);

    // The samples went to a directory of their own, not the user's.
    QVERIFY(!demarrage.repertoireRecherches().startsWith(repertoireUtilisateur()));
    QCOMPARE(demarrage.exemplesInstalles().size(), 4);
    QVERIFY(!QFileInfo::exists(repertoireUtilisateur()));
}

void TestDemo::captureParLeProgramme()
{
    QTemporaryDir temporaire;
    QTemporaryDir maison;
    const QString image = temporaire.filePath(QStringLiteral("dialogue.png"));
    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // The program chooses the offscreen platform itself: no display is needed.
    environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environnement.remove(QStringLiteral("DISPLAY"));
    environnement.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environnement.remove(QStringLiteral("XDG_DATA_HOME"));
    environnement.insert(QStringLiteral("HOME"), maison.path());
    programme.setProcessEnvironment(environnement);
    programme.start(QStringLiteral(DEMO_EXECUTABLE),
                    {QStringLiteral("--screenshot"), image, QStringLiteral("--scene"),
                     QStringLiteral("dialogue")});
    QVERIFY(programme.waitForFinished(120000));
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    QVERIFY2(programme.exitCode() == 0, programme.readAllStandardError().constData());
    const QImage lue(image);
    QVERIFY(!lue.isNull());
    QVERIFY(lue.width() >= 800 && lue.height() >= 500);
    // No search was written for the (stand-in) user.
    QVERIFY(!QFileInfo::exists(maison.filePath(QStringLiteral(".local/share/Vudidurodozur"))));
    QDirIterator recherches(maison.path(), {QStringLiteral("*.qse")}, QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
    QVERIFY(!recherches.hasNext());
}

QTEST_MAIN(TestDemo)
#include "tst_demo.moc"
