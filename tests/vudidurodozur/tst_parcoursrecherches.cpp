// A user's whole round with the advanced search widget over a directory of
// stored searches, each step driven through the toolbar, the criteria tree and
// the dialogs as a user does: a new search built with the criterion dialog,
// saved under a name, closed, opened again, edited and saved, exported,
// deleted, and imported back. Every step is checked in the widget (state,
// enabled actions, title), in its signals and on disk.
//
// The steps are the test functions, run in order on one widget; once a step
// fails, the later ones are skipped.

#include "fixtures.h"
#include "reponsemodale.h"
#include "saisie.h"
#include "suitereponses.h"

#include <searchcore/criterebooleen.h>
#include <searchcore/criterechaine.h>
#include <searchcore/critereentier.h>
#include <searchcore/critereenum.h>
#include <searchcore/critereoperateur.h>
#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>
#include <vudidurodozur/initvudidurodozur.h>
#include <vudidurodozur/interfacedefinitioncritere.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

namespace {

using Action = ReponseModale::Action;

QAbstractButton *bouton(QWidget *dialogue, QDialogButtonBox::StandardButton quel)
{
    auto *boutons = dialogue->findChild<QDialogButtonBox *>("buttonBox");
    return boutons ? boutons->button(quel) : nullptr;
}

// Clicks a button of a dialog's button box; closes the dialog when it has none.
Action cliquerDialogue(QDialogButtonBox::StandardButton quel)
{
    return [quel](QWidget *dialogue) {
        if (QAbstractButton *b = bouton(dialogue, quel))
            b->click();
        else
            dialogue->close();
    };
}

// Picks @p texte in @p combo with the keyboard, from the first item down.
void choisirAuClavier(QComboBox *combo, const QString &texte)
{
    combo->setFocus(Qt::TabFocusReason);
    const int index = combo->findText(texte);
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

/**
 * Fills the criterion dialog: the field @p champ picked in its combo box,
 * then @p saisie on the page of that field's editor, then Ok. What the combo
 * box shows once the field is picked goes to @p champAffiche.
 */
Action remplirCritere(const QString &champ, std::function<void(QWidget *page)> saisie,
                      QString *champAffiche)
{
    return [champ, saisie, champAffiche](QWidget *dialogue) {
        if (!QTest::qWaitForWindowExposed(dialogue)) {
            dialogue->close();
            return;
        }
        auto *combo = dialogue->findChild<QComboBox *>("mCbSelectionCritere");
        auto *pages = dialogue->findChild<QStackedWidget *>("mStackedWidget");
        if (!combo || !pages) {
            dialogue->close();
            return;
        }
        choisirAuClavier(combo, champ);
        *champAffiche = combo->currentText();
        saisie(pages->currentWidget());
        if (QAbstractButton *ok = bouton(dialogue, QDialogButtonBox::Ok))
            ok->click();
    };
}

// The naming dialog: a name and a two-line description typed, then Ok.
Action nommer(const QString &nom, const QString &ligne1, const QString &ligne2)
{
    return [nom, ligne1, ligne2](QWidget *dialogue) {
        auto *libelle = dialogue->findChild<QLineEdit *>("mLeLibelleRecherche");
        auto *description = dialogue->findChild<QTextEdit *>("mTeDescriptionRecherche");
        if (!libelle || !description) {
            dialogue->close();
            return;
        }
        libelle->selectAll();
        taper(libelle, nom);
        description->selectAll();
        taper(description, ligne1);
        QTest::keyClick(description, Qt::Key_Return);
        taper(description, ligne2);
        if (QAbstractButton *ok = bouton(dialogue, QDialogButtonBox::Ok))
            ok->click();
    };
}

// The selection dialog: the names it lists go to @p noms, the search @p nom
// is picked with the keyboard, the description it then shows goes to
// @p description, and Ok.
Action choisirRecherche(const QString &nom, QStringList *noms, QString *description)
{
    return [nom, noms, description](QWidget *dialogue) {
        auto *combo = dialogue->findChild<QComboBox *>("mCbRecherche");
        auto *texte = dialogue->findChild<QTextEdit *>("mTeDescription");
        if (!combo || !texte) {
            dialogue->close();
            return;
        }
        for (int i = 0; i < combo->count(); ++i)
            noms->append(combo->itemText(i));
        choisirAuClavier(combo, nom);
        *description = texte->toPlainText();
        if (QAbstractButton *ok = bouton(dialogue, QDialogButtonBox::Ok))
            ok->click();
    };
}

// The search the user builds, as the steps expect to find it.
const QString Nom = QStringLiteral("Adhérents sportifs");
const QString Description
    = QStringLiteral("Majeurs au trimestre ou à l'année,\nsans certificat médical.");
const QStringList Criteres
    = {"et", "  NOM chaine commence par « Dup »", "  AGE entier >= 18",
       "  TYPE_ABONNEMENT enum Trimestriel|Annuel", "  CERTIFICAT_MEDICAL booleen non"};

const char *const Symboles[] = {"", "défini", "=", "<=", "<", ">=", ">"};
const char *const Regles[]
    = {"est défini", "est égale à", "est similaire à", "commence par", "fini par", "contient"};

// One criterion in a line: field name, kind and values; a group as its
// operator, its criteria below it, indented.
void resumer(const CritereRecherche *c, const QString &retrait, QStringList &lignes)
{
    if (const auto *groupe = dynamic_cast<const CritereOperateur *>(c)) {
        lignes.append(retrait + (groupe->getOperateur() == CritereOperateur::Et ? "et" : "ou")
                      + (groupe->getInversion() ? " inversé" : ""));
        for (const CritereRecherche *enfant : groupe->getCriteres())
            resumer(enfant, retrait + "  ", lignes);
        return;
    }
    QString ligne = retrait + c->fieldDescriptor().fieldName() + " " + Fixtures::sorte(c);
    if (const auto *chaine = dynamic_cast<const CritereChaine *>(c)) {
        ligne
            += QStringLiteral(" %1 « %2 »")
                   .arg(QString::fromUtf8(Regles[chaine->getCheckRule()]), chaine->getExpression());
    } else if (const auto *entier = dynamic_cast<const CritereEntier *>(c)) {
        if (entier->operateurG() != CritereRange::AucuneBorne)
            ligne += QStringLiteral(" %1 %2").arg(QString::fromUtf8(Symboles[entier->operateurG()]),
                                                  entier->valeurG().toString());
        if (entier->operateurD() != CritereRange::AucuneBorne)
            ligne += QStringLiteral(" %1 %2").arg(QString::fromUtf8(Symboles[entier->operateurD()]),
                                                  entier->valeurD().toString());
        for (int v : entier->getValues())
            ligne += QStringLiteral(" %1").arg(v);
    } else if (const auto *enumere = dynamic_cast<const CritereEnum *>(c)) {
        ligne += " " + enumere->activatedValues().join(QLatin1Char('|'));
    } else if (const auto *booleen = dynamic_cast<const CritereBooleen *>(c)) {
        ligne += booleen->getState() ? " oui" : " non";
    }
    if (c->getInversion())
        ligne += " inversé";
    lignes.append(ligne);
}

QStringList criteres(const QuerySearch &q)
{
    QStringList lignes;
    if (q.critere())
        resumer(q.critere(), QString(), lignes);
    return lignes;
}

// The displayed fields checked, by field name, in the order of the list.
QStringList champsCoches(const QuerySearch &q)
{
    QStringList noms;
    for (const ActivableField &champ : q.requestedFields()) {
        if (champ.isSelected())
            noms.append(champ.fieldDescriptor()->fieldName());
    }
    return noms;
}

// Every file of @p dossier, hidden ones included (a temporary file left
// behind would show), by name.
QStringList fichiers(const QString &dossier)
{
    return QDir(dossier).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TstParcoursRecherches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // The steps, in order.
    void depart();
    void nouveauSansModele();
    void criteresAjoutes();
    void champAfficheCoche();
    void enregistrerSous();
    void fermer();
    void ouvrir();
    void modifier();
    void enregistrer();
    void exporter();
    void supprimer();
    void importerArreteSurFichierIllisible();
    void importer();

private:
    QToolBar *barre() const { return mWidget->findChild<QToolBar *>(); }
    QGroupBox *cadre() const { return mWidget->findChild<QGroupBox *>("mGbRecherches"); }
    QTreeWidget *arbre() const { return mWidget->findChild<QTreeWidget *>("mLesFiltres"); }
    QListWidget *champsAffiches() const { return mWidget->findChild<QListWidget *>("mLwLesItems"); }
    QAction *action(const QString &texte) const;
    QStringList actionsActives() const;
    /// Clicks the toolbar button of the action @p texte.
    void cliquer(const QString &texte);
    void clicDroit(const QPoint &position);
    void touche(QTreeWidgetItem *courant, Qt::Key touche);
    void cocherChampAffiche(const QString &presentation);
    /// The search stored in @p chemin, read as the strategy reads it; null when unreadable.
    std::unique_ptr<QuerySearch> lire(const QString &chemin) const;

    QString enregistree() const { return QDir(mStockage).filePath("adherents-sportifs.qse"); }
    QString exportee() const { return QDir(mExports).filePath("adherents-sportifs.qse"); }
    QString modele() const { return QDir(mStockage).filePath("abonnes-mensuels.qse"); }

    QTemporaryDir mTemporaire;
    QString mStockage; ///< the strategy's directory
    QString mExports; ///< where the user exports, elsewhere
    std::unique_ptr<WidgetRechercheAvance> mWidget;
    std::unique_ptr<StrategieEnregistrementFichier> mStrategie;
    std::unique_ptr<QSignalSpy> mEtats;
    std::unique_ptr<QSignalSpy> mListes;
    QList<WidgetRechercheAvance::EtatIhm> mEtatsAuSignal; ///< state() during each sStateChanged()
    QStringList mActionsAuSignal; ///< the enabled actions at the last one
    QMetaObject::Connection mObservation;
    QList<QWidget *> mFenetresDeDepart;
    QByteArray mAvantEnregistrement; ///< the stored file as the first save wrote it
    bool mEchec = false;
};

using Etats = QList<WidgetRechercheAvance::EtatIhm>;

// The actions each state enables, in the toolbar's order.
static QStringList actionsDe(WidgetRechercheAvance::EtatIhm etat)
{
    switch (etat) {
    case WidgetRechercheAvance::AucuneRecherche:
        return {"Nouveau", "Ouvrir", "Importer"};
    case WidgetRechercheAvance::NouvelleRecherche:
    case WidgetRechercheAvance::RechercheLectureSeule:
        return {"Enregistrer Sous", "Fermer", "Exporter"};
    case WidgetRechercheAvance::RechercheOuverte:
        return {"Enregistrer Sous", "Fermer", "Supprimer", "Exporter"};
    case WidgetRechercheAvance::RechercheModifiee:
        return {"Enregistrer", "Enregistrer Sous", "Fermer", "Supprimer", "Exporter"};
    }
    return {};
}

// The state, its enabled actions, the editor area and the box's title.
#define VERIFIER_ETAT(etat, titre)                                                                 \
    do {                                                                                           \
        QCOMPARE(mWidget->state(), etat);                                                          \
        QCOMPARE(actionsActives(), actionsDe(etat));                                               \
        QCOMPARE(cadre()->isEnabled(), etat != WidgetRechercheAvance::AucuneRecherche);            \
        QCOMPARE(cadre()->title(), QString(titre));                                                \
    } while (false)

// sStateChanged() and sQueryListChanged() during the step: @p avant holds,
// for each sStateChanged(), the state the widget still answered then; the
// enabled actions were already those of the new state.
#define VERIFIER_SIGNAUX(avant, listes)                                                            \
    do {                                                                                           \
        QCOMPARE(mEtats->count(), Etats(avant).size());                                            \
        QCOMPARE(mEtatsAuSignal, Etats(avant));                                                    \
        if (!mEtatsAuSignal.isEmpty())                                                             \
            QCOMPARE(mActionsAuSignal, actionsActives());                                          \
        QCOMPARE(mListes->count(), listes);                                                        \
    } while (false)

void TstParcoursRecherches::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    InitVudIdurodozur::init();
    InterfaceDefinitionCritere::initMesWidgets();
    mFenetresDeDepart = QApplication::topLevelWidgets();

    QVERIFY(mTemporaire.isValid());
    const QDir racine(mTemporaire.path());
    QVERIFY(racine.mkdir("recherches"));
    QVERIFY(racine.mkdir("exports"));
    mStockage = racine.filePath("recherches");
    mExports = racine.filePath("exports");

    // The host's way: the widget loads the club's fields, the strategy
    // reads against the manager the widget made.
    mWidget = std::make_unique<WidgetRechercheAvance>(QStringLiteral(SAMPLE_FIELDS_FILE));
    QVERIFY(mWidget->gestionnaire());
    QVERIFY(mWidget->gestionnaire()->errorString().isEmpty());
    QVERIFY(!mWidget->gestionnaire()->getLesDescripteursChamps().isEmpty());
    mStrategie
        = std::make_unique<StrategieEnregistrementFichier>(mStockage, *mWidget->gestionnaire());
    mWidget->setStrategieEnregistrement(mStrategie.get());

    // A search stored earlier, listed before the one the user makes.
    GestionnaireChampsRecherches &g = *mWidget->gestionnaire();
    std::unique_ptr<QuerySearch> mensuels(
        g.instancierQuery("Abonnés mensuels", "Formule au mois", QString()));
    const FieldDescriptor *type = g.getLesDescripteursChamps().value("TYPE_ABONNEMENT");
    QVERIFY(type);
    auto *racineCriteres = new CritereOperateur;
    auto *formule = new CritereEnum(type);
    formule->setActivatedValues({"Mensuel"});
    racineCriteres->appendCritere(formule);
    mensuels->setSearch(racineCriteres);
    QVERIFY(StrategieEnregistrementFichier::ecrire(*mensuels, modele()));

    // Room above the tree, so that its menus open where they are asked for.
    mWidget->setGeometry(40, 160, 1000, 620);
    mWidget->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWidget.get()));
}

void TstParcoursRecherches::init()
{
    if (mEchec)
        QSKIP("an earlier step failed");
    mEtats = std::make_unique<QSignalSpy>(mWidget.get(), &WidgetRechercheAvance::sStateChanged);
    mListes
        = std::make_unique<QSignalSpy>(mWidget.get(), &WidgetRechercheAvance::sQueryListChanged);
    mEtatsAuSignal.clear();
    mActionsAuSignal.clear();
    mObservation = connect(mWidget.get(), &WidgetRechercheAvance::sStateChanged, this, [this] {
        mEtatsAuSignal.append(mWidget->state());
        mActionsAuSignal = actionsActives();
    });
}

void TstParcoursRecherches::cleanup()
{
    disconnect(mObservation);
    if (QTest::currentTestFailed())
        mEchec = true;
    // No window of the step stays open.
    QApplication::processEvents();
    const QList<QWidget *> fenetres = QApplication::topLevelWidgets();
    for (QWidget *fenetre : fenetres) {
        if (fenetre != mWidget.get())
            QVERIFY2(!fenetre->isVisible(), fenetre->metaObject()->className());
    }
}

void TstParcoursRecherches::cleanupTestCase()
{
    mEtats.reset();
    mListes.reset();
    mStrategie.reset();
    mWidget.reset();
    const QList<QWidget *> fenetres = QApplication::topLevelWidgets();
    for (QWidget *fenetre : fenetres)
        QVERIFY2(mFenetresDeDepart.contains(fenetre), fenetre->metaObject()->className());
}

QAction *TstParcoursRecherches::action(const QString &texte) const
{
    const QList<QAction *> actions = barre()->actions();
    for (QAction *a : actions) {
        if (a->text() == texte)
            return a;
    }
    return nullptr;
}

QStringList TstParcoursRecherches::actionsActives() const
{
    QStringList textes;
    const QList<QAction *> actions = barre()->actions();
    for (const QAction *a : actions) {
        if (!a->isSeparator() && a->isEnabled())
            textes.append(a->text());
    }
    return textes;
}

void TstParcoursRecherches::cliquer(const QString &texte)
{
    QAction *a = action(texte);
    QVERIFY2(a, qPrintable(texte));
    QWidget *b = barre()->widgetForAction(a);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
}

void TstParcoursRecherches::clicDroit(const QPoint &position)
{
    // The press makes the item current; the platform then asks for the menu.
    QWidget *vue = arbre()->viewport();
    QTest::mouseClick(vue, Qt::RightButton, {}, position);
    QContextMenuEvent demande(QContextMenuEvent::Mouse, position, vue->mapToGlobal(position));
    QApplication::sendEvent(vue, &demande);
}

void TstParcoursRecherches::touche(QTreeWidgetItem *courant, Qt::Key touche)
{
    // The offscreen platform does not give the activation back to the
    // window when a dialog closes: without it the shortcuts would not fire.
    QApplication::setActiveWindow(mWidget.get());
    QVERIFY(QTest::qWaitForWindowActive(mWidget.get()));
    arbre()->setFocus();
    arbre()->setCurrentItem(courant);
    QTest::keyClick(arbre(), touche);
}

void TstParcoursRecherches::cocherChampAffiche(const QString &presentation)
{
    QListWidget *liste = champsAffiches();
    const QList<QListWidgetItem *> trouves = liste->findItems(presentation, Qt::MatchExactly);
    QCOMPARE(trouves.size(), 1);
    QListWidgetItem *cible = trouves.first();
    liste->scrollToItem(cible);
    QStyleOptionViewItem option;
    option.initFrom(liste->viewport());
    option.rect = liste->visualItemRect(cible);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = cible->text();
    option.checkState = cible->checkState();
    const QRect caseACocher
        = liste->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, liste);
    QVERIFY(!caseACocher.isEmpty());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier, caseACocher.center());
    QCOMPARE(cible->checkState(), Qt::Checked);
}

std::unique_ptr<QuerySearch> TstParcoursRecherches::lire(const QString &chemin) const
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return nullptr;
    QueryStreamReader lecteur(&fichier);
    return std::unique_ptr<QuerySearch>(lecteur.readQuery(*mWidget->gestionnaire()));
}

// --- The steps -----------------------------------------------------------------

void TstParcoursRecherches::depart()
{
    QCOMPARE(barre()->orientation(), Qt::Vertical);
    QStringList textes;
    const QList<QAction *> actions = barre()->actions();
    for (const QAction *a : actions)
        textes.append(a->isSeparator() ? QString() : a->text());
    QCOMPARE(
        textes,
        (QStringList{"Nouveau", "Ouvrir", QString(), "Enregistrer", "Enregistrer Sous", QString(),
                     "Fermer", QString(), "Supprimer", QString(), "Exporter", "Importer"}));
    VERIFIER_ETAT(WidgetRechercheAvance::AucuneRecherche, "Recherche");
    QVERIFY(!mWidget->query());
    QCOMPARE(fichiers(mStockage), QStringList{"abonnes-mensuels.qse"});
}

void TstParcoursRecherches::nouveauSansModele()
{
    QStringList proposees;
    SuiteDeReponses guichet({[&proposees](QWidget *dialogue) {
        if (auto *combo = dialogue->findChild<QComboBox *>("mCbRecherche")) {
            for (int i = 0; i < combo->count(); ++i)
                proposees.append(combo->itemText(i));
        }
        cliquerDialogue(QDialogButtonBox::Cancel)(dialogue);
    }});
    cliquer("Nouveau");
    QCOMPARE(guichet.lignes(), QStringList{"DialogSelectionRecherche | Chargement recherche"});
    QCOMPARE(proposees, QStringList{"Abonnés mensuels"});

    // No model picked, no default search: an empty search of the fields.
    VERIFIER_ETAT(WidgetRechercheAvance::NouvelleRecherche, "");
    VERIFIER_SIGNAUX(Etats{WidgetRechercheAvance::AucuneRecherche}, 0);
    const QuerySearch *q = mWidget->query();
    QVERIFY(q);
    QVERIFY(q->getNom().isEmpty());
    QVERIFY(q->getId().isEmpty());
    QCOMPARE(criteres(*q), QStringList());
    QCOMPARE(champsCoches(*q), QStringList());
    QCOMPARE(fichiers(mStockage), QStringList{"abonnes-mensuels.qse"});
}

void TstParcoursRecherches::criteresAjoutes()
{
    QString champ;
    // The first criterion, from the menu of the empty tree, starts the root group.
    {
        SuiteDeReponses guichet({ReponseModale::choisir("Ajouter critére"),
                         remplirCritere(
                             "Nom",
                             [](QWidget *page) {
                                 auto *regle = page->findChild<QComboBox *>("mCbOperateur");
                                 auto *texte
                                     = page->findChild<QLineEdit *>("mLeValeurRechercheNom");
                                 choisirAuClavier(regle, "commence par");
                                 QTest::keyClicks(texte, "Dup");
                             },
                             &champ)});
        clicDroit(QPoint(arbre()->viewport()->width() / 2, arbre()->viewport()->height() - 5));
        QCOMPARE(
            guichet.lignes(),
            (QStringList{"QMenu | ",
                         "DialogAjoutModificationCritereRecherche | Définition d'un critére"}));
        QCOMPARE(champ, "Nom");
    }
    QCOMPARE(arbre()->topLevelItemCount(), 1);
    QTreeWidgetItem *racine = arbre()->topLevelItem(0);

    // Insert on the root group: an integer bound.
    {
        SuiteDeReponses guichet({remplirCritere(
            "Âge",
            [](QWidget *page) {
                cliquerIndicateur(page->findChild<QAbstractButton *>("mRbSup"));
                auto *valeur = page->findChild<QSpinBox *>("mSbSup");
                QTest::keyClick(valeur, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(valeur, "18");
            },
            &champ)});
        touche(racine, Qt::Key_Insert);
        QCOMPARE(guichet.lignes(),
                 QStringList{"DialogAjoutModificationCritereRecherche | Définition d'un critére"});
        QCOMPARE(champ, "Âge");
    }

    // The root group's menu: two values of an enumeration.
    {
        SuiteDeReponses guichet({ReponseModale::choisir("Ajouter critére"),
                         remplirCritere(
                             "Type d'abonnement",
                             [](QWidget *page) {
                                 auto *liste = page->findChild<QListWidget *>("mListWidget");
                                 liste->setFocus();
                                 for (const char *valeur : {"Trimestriel", "Annuel"}) {
                                     liste->setCurrentItem(
                                         liste->findItems(valeur, Qt::MatchExactly).value(0));
                                     QTest::keyClick(liste->viewport(), Qt::Key_Space);
                                 }
                             },
                             &champ)});
        clicDroit(arbre()->visualItemRect(racine).center());
        QCOMPARE(
            guichet.lignes(),
            (QStringList{"QMenu | ",
                         "DialogAjoutModificationCritereRecherche | Définition d'un critére"}));
        QCOMPARE(champ, "Type d'abonnement");
    }

    // Insert again: a boolean answered "Non".
    {
        SuiteDeReponses guichet({remplirCritere(
            "Certificat médical fourni",
            [](QWidget *page) { cliquerIndicateur(page->findChild<QAbstractButton *>("mRbNON")); },
            &champ)});
        touche(racine, Qt::Key_Insert);
        QCOMPARE(guichet.lignes(),
                 QStringList{"DialogAjoutModificationCritereRecherche | Définition d'un critére"});
        QCOMPARE(champ, "Certificat médical fourni");
    }

    QCOMPARE(racine->childCount(), 4);
    QCOMPARE(criteres(*mWidget->query()), Criteres);
    // A new search stays new, whatever the edits.
    VERIFIER_ETAT(WidgetRechercheAvance::NouvelleRecherche, "");
    VERIFIER_SIGNAUX(Etats(), 0);
}

void TstParcoursRecherches::champAfficheCoche()
{
    cocherChampAffiche("Nom");
    QCOMPARE(champsCoches(*mWidget->query()), QStringList{"NOM"});
    VERIFIER_ETAT(WidgetRechercheAvance::NouvelleRecherche, "");
    VERIFIER_SIGNAUX(Etats(), 0);
    QCOMPARE(fichiers(mStockage), QStringList{"abonnes-mensuels.qse"});
}

void TstParcoursRecherches::enregistrerSous()
{
    {
        // The file name typed without extension, in the directory the dialog opens on.
        SuiteDeReponses guichet(
            {nommer(Nom, "Majeurs au trimestre ou à l'année,", "sans certificat médical."),
             ReponseModale::fichiers({"adherents-sportifs"})});
        cliquer("Enregistrer Sous");
        QCOMPARE(guichet.lignes(),
                 (QStringList{"DialogEditionNomRecherche | Libelle et description de la recherche",
                              "QFileDialog | Sélection du fichier"}));
    }
    VERIFIER_ETAT(WidgetRechercheAvance::RechercheOuverte, Nom);
    VERIFIER_SIGNAUX(Etats{WidgetRechercheAvance::NouvelleRecherche}, 1);

    QCOMPARE(fichiers(mStockage), (QStringList{"abonnes-mensuels.qse", "adherents-sportifs.qse"}));
    QCOMPARE(mWidget->query()->getId(), enregistree());
    const std::unique_ptr<QuerySearch> stockee = lire(enregistree());
    QVERIFY(stockee);
    QCOMPARE(stockee->getNom(), Nom);
    QCOMPARE(stockee->getDescription(), Description);
    QCOMPARE(criteres(*stockee), Criteres);
    QCOMPARE(champsCoches(*stockee), QStringList{"NOM"});
    mAvantEnregistrement = contenu(enregistree());
}

void TstParcoursRecherches::fermer()
{
    {
        // Saved and unchanged: closed without a question.
        SuiteDeReponses guichet;
        cliquer("Fermer");
        QCOMPARE(guichet.lignes(), QStringList());
    }
    VERIFIER_ETAT(WidgetRechercheAvance::AucuneRecherche, "");
    VERIFIER_SIGNAUX(Etats{WidgetRechercheAvance::RechercheOuverte}, 0);
    QVERIFY(!mWidget->query());
    QCOMPARE(arbre()->topLevelItemCount(), 0);
    QCOMPARE(fichiers(mStockage), (QStringList{"abonnes-mensuels.qse", "adherents-sportifs.qse"}));
    QCOMPARE(contenu(enregistree()), mAvantEnregistrement);
}

void TstParcoursRecherches::ouvrir()
{
    QStringList proposees;
    QString description;
    {
        SuiteDeReponses guichet({choisirRecherche(Nom, &proposees, &description)});
        cliquer("Ouvrir");
        QCOMPARE(guichet.lignes(),
                 QStringList{"DialogSelectionRecherche | Chargement recherche"});
    }
    QCOMPARE(proposees, (QStringList{"Abonnés mensuels", Nom}));
    QCOMPARE(description, Description);

    VERIFIER_ETAT(WidgetRechercheAvance::RechercheOuverte, Nom);
    VERIFIER_SIGNAUX(Etats{WidgetRechercheAvance::AucuneRecherche}, 0);
    const QuerySearch *q = mWidget->query();
    QVERIFY(q);
    QCOMPARE(q->getId(), enregistree());
    QCOMPARE(q->getDescription(), Description);
    QCOMPARE(criteres(*q), Criteres);
    QCOMPARE(champsCoches(*q), QStringList{"NOM"});
    QCOMPARE(arbre()->topLevelItem(0)->childCount(), 4);
}

void TstParcoursRecherches::modifier()
{
    cocherChampAffiche("Ville");
    VERIFIER_ETAT(WidgetRechercheAvance::RechercheModifiee, Nom);
    VERIFIER_SIGNAUX(Etats{WidgetRechercheAvance::RechercheOuverte}, 0);
    QCOMPARE(champsCoches(*mWidget->query()), (QStringList{"NOM", "VILLE"}));
    // Nothing is written before the user saves.
    QCOMPARE(contenu(enregistree()), mAvantEnregistrement);
}

void TstParcoursRecherches::enregistrer()
{
    {
        // The search has its file: no dialog.
        SuiteDeReponses guichet;
        cliquer("Enregistrer");
        QCOMPARE(guichet.lignes(), QStringList());
    }
    VERIFIER_ETAT(WidgetRechercheAvance::RechercheOuverte, Nom);
    VERIFIER_SIGNAUX(Etats{WidgetRechercheAvance::RechercheModifiee}, 1);
    QCOMPARE(fichiers(mStockage), (QStringList{"abonnes-mensuels.qse", "adherents-sportifs.qse"}));
    QVERIFY(contenu(enregistree()) != mAvantEnregistrement);
    const std::unique_ptr<QuerySearch> stockee = lire(enregistree());
    QVERIFY(stockee);
    QCOMPARE(stockee->getNom(), Nom);
    QCOMPARE(stockee->getDescription(), Description);
    QCOMPARE(criteres(*stockee), Criteres);
    QCOMPARE(champsCoches(*stockee), (QStringList{"NOM", "VILLE"}));
}

void TstParcoursRecherches::exporter()
{
    {
        SuiteDeReponses guichet({ReponseModale::fichiers({exportee()})});
        cliquer("Exporter");
        QCOMPARE(guichet.lignes(), QStringList{"QFileDialog | Nom du fichier d'export"});
    }
    VERIFIER_ETAT(WidgetRechercheAvance::RechercheOuverte, Nom);
    VERIFIER_SIGNAUX(Etats(), 0);
    QCOMPARE(fichiers(mExports), QStringList{"adherents-sportifs.qse"});
    QCOMPARE(fichiers(mStockage), (QStringList{"abonnes-mensuels.qse", "adherents-sportifs.qse"}));
    // The same search as the stored one.
    const std::unique_ptr<QuerySearch> exportee = lire(this->exportee());
    const std::unique_ptr<QuerySearch> stockee = lire(enregistree());
    QVERIFY(exportee);
    QVERIFY(stockee);
    QVERIFY(Fixtures::memeRecherche(*exportee, *stockee));
}

void TstParcoursRecherches::supprimer()
{
    {
        // One question only: the search is unchanged, its close asks nothing.
        SuiteDeReponses guichet({ReponseModale::cliquer(QMessageBox::Yes)});
        cliquer("Supprimer");
        QCOMPARE(guichet.lignes(),
                 QStringList{"QMessageBox | Suppression d'une recherche | Confirmez-vous la "
                             "suppression de la recherche?"});
    }
    VERIFIER_ETAT(WidgetRechercheAvance::AucuneRecherche, "");
    VERIFIER_SIGNAUX(Etats{WidgetRechercheAvance::RechercheOuverte}, 1);
    QVERIFY(!mWidget->query());
    QCOMPARE(fichiers(mStockage), QStringList{"abonnes-mensuels.qse"});
    QCOMPARE(fichiers(mExports), QStringList{"adherents-sportifs.qse"});
}

void TstParcoursRecherches::importerArreteSurFichierIllisible()
{
    // Chosen first, then gone (another user deleted it) before the import
    // reads it: the file dialog accepts only files that exist.
    const QString disparu = QDir(mExports).filePath("ancienne-version.qse");
    QVERIFY(QFile::copy(exportee(), disparu));
    {
        SuiteDeReponses guichet({[this, disparu](QWidget *dialogue) {
                             ReponseModale::fichiers({disparu, exportee()})(dialogue);
                             QFile::remove(disparu);
                         },
                         ReponseModale::cliquer(QMessageBox::Ok)});
        cliquer("Importer");
        QCOMPARE(
            guichet.lignes(),
            (QStringList{
                "QFileDialog | Nom du fichier à importer",
                "QMessageBox | Import d'une recherche | Impossible d'ouvrir le fichier «\u00A0"
                    + disparu + "\u00A0» en lecture seule. L'importation s'arrête à ce fichier."}));
    }
    // The second file was not imported: no save dialog, nothing stored.
    VERIFIER_ETAT(WidgetRechercheAvance::AucuneRecherche, "");
    VERIFIER_SIGNAUX(Etats(), 0);
    QCOMPARE(fichiers(mStockage), QStringList{"abonnes-mensuels.qse"});
    QCOMPARE(fichiers(mExports), QStringList{"adherents-sportifs.qse"});
}

void TstParcoursRecherches::importer()
{
    const QString importee = QDir(mStockage).filePath("adherents-sportifs-importee.qse");
    {
        SuiteDeReponses guichet({ReponseModale::fichiers({exportee()}),
                         ReponseModale::fichiers({"adherents-sportifs-importee"}),
                         ReponseModale::cliquer(QMessageBox::Ok)});
        cliquer("Importer");
        QCOMPARE(guichet.lignes(),
                 (QStringList{"QFileDialog | Nom du fichier à importer",
                              "QFileDialog | Sélection du fichier",
                              "QMessageBox | Import d'une recherche | L'importation du fichier '"
                                  + exportee() + "' a réussi"}));
    }
    // Stored as a new search; nothing opens in the editor.
    VERIFIER_ETAT(WidgetRechercheAvance::AucuneRecherche, "");
    VERIFIER_SIGNAUX(Etats(), 1);
    QVERIFY(!mWidget->query());
    QCOMPARE(fichiers(mStockage),
             (QStringList{"abonnes-mensuels.qse", "adherents-sportifs-importee.qse"}));
    QCOMPARE(fichiers(mExports), QStringList{"adherents-sportifs.qse"});
    const std::unique_ptr<QuerySearch> stockee = lire(importee);
    QVERIFY(stockee);
    QCOMPARE(stockee->getNom(), Nom);
    QCOMPARE(stockee->getDescription(), Description);
    QCOMPARE(criteres(*stockee), Criteres);
    QCOMPARE(champsCoches(*stockee), (QStringList{"NOM", "VILLE"}));

    // The store lists it under its name, next to the earlier one.
    const QHash<QString, QString> liste = mStrategie->listerRecherches();
    QCOMPARE(liste, (QHash<QString, QString>{{"Abonnés mensuels", modele()}, {Nom, importee}}));
}

QTEST_MAIN(TstParcoursRecherches)
#include "tst_parcoursrecherches.moc"
