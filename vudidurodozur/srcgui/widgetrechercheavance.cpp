#include <vudidurodozur/widgetrechercheavance.h>

#include <vudidurodozur/dialogeditionnomrecherche.h>
#include <vudidurodozur/dialogselectionrecherche.h>
#include <vudidurodozur/istrategieenregistrement.h>
#include <vudidurodozur/strategieenregistrementfichier.h>
#include "ui_widgetrechercheavance.h"

#include <tbqexceptions/openfileexception.h>

#include <searchcore/gestionnairechampsrecherches.h>
#include <searchcore/querysearch.h>
#include <searchcore/querystreamreader.h>

#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <boost/throw_exception.hpp>

namespace {

// What each state enables, read by updateEtatIHM().
struct Ligne
{
    bool editeur, nouveau, ouvrir, enregistrer, enregistrerSous, fermer, supprimer, exporter, importer;
};

constexpr Ligne sEtats[] = {
    // editor  new    open   save   saveAs close  delete export import
    {false, true, true, false, false, false, false, false, true},  // AucuneRecherche
    {true, false, false, false, true, true, false, true, false},   // NouvelleRecherche
    {true, false, false, false, true, true, true, true, false},    // RechercheOuverte
    {true, false, false, false, true, true, false, true, false},   // RechercheLectureSeule
    {true, false, false, true, true, true, true, true, false},     // RechercheModifiee
};

const QString sFiltreExport = QStringLiteral("Fichier export recherche (*.qse)");

// The keys of a standard command on this platform, or @p autre where the
// platform has none (Save As has none on Windows).
QList<QKeySequence> touches(QKeySequence::StandardKey commande, const QKeySequence &autre)
{
    QList<QKeySequence> liste = QKeySequence::keyBindings(commande);
    if (liste.isEmpty())
        liste.append(autre);
    return liste;
}

} // namespace

WidgetRechercheAvance::WidgetRechercheAvance(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WidgetRechercheAvance)
{
    init();
    updateEtatIHM(AucuneRecherche);
}

WidgetRechercheAvance::WidgetRechercheAvance(const QString &fichierChamps, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::WidgetRechercheAvance)
{
    init();
    if (!fichierChamps.isEmpty())
        ui->mWidgetRecherche->loadFromFile(fichierChamps);
    updateEtatIHM(AucuneRecherche);
}

WidgetRechercheAvance::~WidgetRechercheAvance()
{
    delete mToolBar;
    delete ui;
}

void WidgetRechercheAvance::init()
{
    ui->setupUi(this);
    creerToolBar();
    connect(ui->mWidgetRecherche, &WidgetEditionRecherche::sChanged, this, &WidgetRechercheAvance::onChanged);
}

void WidgetRechercheAvance::creerToolBar()
{
    mToolBar = new QToolBar(tr("Menu"), this);
    ui->horizontalLayout->insertWidget(0, mToolBar);
    mToolBar->setOrientation(Qt::Vertical);
    mToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    mToolBar->setIconSize(QSize(32, 32));
    const auto icone = [](const char *nom) {
        return QIcon(QStringLiteral(":/RavIradivivuVud/images/") + QLatin1String(nom));
    };
    mActionNouveau = mToolBar->addAction(icone("document-new.png"), tr("Nouveau"), this,
                                         &WidgetRechercheAvance::onNouveau);
    mActionOuvrir = mToolBar->addAction(icone("document-open.png"), tr("Ouvrir"), this,
                                        &WidgetRechercheAvance::onOuvrir);
    mToolBar->addSeparator();
    mActionEnregistrer = mToolBar->addAction(icone("document-save.png"), tr("Enregistrer"), this,
                                             &WidgetRechercheAvance::onEnregistrer);
    mActionEnregistrerSous = mToolBar->addAction(icone("document-save-as.png"), tr("Enregistrer Sous"), this,
                                                 &WidgetRechercheAvance::onEnregistrerSous);
    mToolBar->addSeparator();
    mActionFermer = mToolBar->addAction(icone("document-close.png"), tr("Fermer"), this,
                                        &WidgetRechercheAvance::onFermer);
    mToolBar->addSeparator();
    mActionSupprimer = mToolBar->addAction(icone("trash-empty.png"), tr("Supprimer"), this,
                                           &WidgetRechercheAvance::onSupprimer);
    mToolBar->addSeparator();
    mActionExporter = mToolBar->addAction(icone("document-export.png"), tr("Exporter"), this,
                                          &WidgetRechercheAvance::onExporter);
    mActionImporter = mToolBar->addAction(icone("document-import.png"), tr("Importer"), this,
                                          &WidgetRechercheAvance::onImporter);
    creerRaccourcis();
    nommerActions();
}

void WidgetRechercheAvance::creerRaccourcis()
{
    struct Raccourci
    {
        QAction *action;
        QList<QKeySequence> touches;
    };
    const Raccourci raccourcis[] = {
        {mActionNouveau, touches(QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N))},
        {mActionOuvrir, touches(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O))},
        {mActionEnregistrer, touches(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S))},
        {mActionEnregistrerSous,
         touches(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S))},
        {mActionFermer, touches(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W))},
        // Not Delete: the criteria tree deletes a criterion with it, anywhere in
        // the window. Nor Ctrl+Delete, which deletes a word in a text field.
        // Throwing a stored search away takes a chord that is not struck by
        // accident while editing.
        {mActionSupprimer, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete)}},
        {mActionExporter, {QKeySequence(Qt::CTRL | Qt::Key_E)}},
        {mActionImporter, {QKeySequence(Qt::CTRL | Qt::Key_I)}},
    };
    for (const Raccourci &raccourci : raccourcis) {
        raccourci.action->setShortcuts(raccourci.touches);
        // Wherever the focus is inside this widget, and only there: the host
        // may give the same keys to its own documents elsewhere.
        raccourci.action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(raccourci.action);
    }
    // The toolbar's buttons take no focus, and the editor is disabled while
    // no search is open: the widget itself then holds the focus, so that the
    // keys of Nouveau, Ouvrir and Importer still reach their actions.
    setFocusPolicy(Qt::TabFocus);
}

void WidgetRechercheAvance::nommerActions()
{
    // A tool tip shows no shortcut by itself: the key goes after the text,
    // "Enregistrer (Ctrl+S)", which screen readers also read as the button's
    // description.
    QStringList resumes;
    for (QAction *action : {mActionNouveau, mActionOuvrir, mActionEnregistrer, mActionEnregistrerSous,
                            mActionFermer, mActionSupprimer, mActionExporter, mActionImporter}) {
        const QString resume = QStringLiteral("%1 (%2)").arg(
            action->text(), action->shortcut().toString(QKeySequence::NativeText));
        action->setToolTip(resume);
        resumes.append(resume);
    }
    setAccessibleName(tr("Recherche avancée"));
    setAccessibleDescription(resumes.join(QStringLiteral(", ")));
    // The button Qt adds when the toolbar is too short for its actions.
    if (auto *suite = mToolBar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")))
        suite->setAccessibleName(tr("Autres actions"));
}

void WidgetRechercheAvance::updateEtatIHM(EtatIhm etat)
{
    const Ligne &ligne = sEtats[etat];
    // Disabling the editor would send the focus it holds out of the widget,
    // where the toolbar's keys no longer act: it stays with the widget.
    const QWidget *focus = window()->focusWidget();
    const bool focusDansEditeur = focus && ui->mGbRecherches->isAncestorOf(focus);
    ui->mGbRecherches->setEnabled(ligne.editeur);
    if (focusDansEditeur && !ligne.editeur)
        setFocus(Qt::OtherFocusReason);
    mActionNouveau->setEnabled(ligne.nouveau);
    mActionOuvrir->setEnabled(ligne.ouvrir);
    mActionFermer->setEnabled(ligne.fermer);
    mActionEnregistrer->setEnabled(ligne.enregistrer);
    mActionEnregistrerSous->setEnabled(ligne.enregistrerSous);
    mActionSupprimer->setEnabled(ligne.supprimer);
    mActionImporter->setEnabled(ligne.importer);
    mActionExporter->setEnabled(ligne.exporter);
    Q_EMIT sStateChanged();
    mEtat = etat;
}

WidgetRechercheAvance::EtatIhm WidgetRechercheAvance::state() const
{
    return mEtat;
}

void WidgetRechercheAvance::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts, the box's title included; a search's name put
        // there by the widget comes back with the next search shown.
        const QString titre = ui->mGbRecherches->title();
        ui->retranslateUi(this);
        if (mEtat != AucuneRecherche)
            ui->mGbRecherches->setTitle(titre);
        nommerActions();
    }
}

// --- Setup ----------------------------------------------------------------------

void WidgetRechercheAvance::setGestionnaireChamps(GestionnaireChampsRecherches *gestionnaire)
{
    ui->mWidgetRecherche->setGestionnaireChamps(gestionnaire);
    suivreEditeur();
}

void WidgetRechercheAvance::suivreEditeur()
{
    // Other fields: the editor has dropped its search, which pointed at the
    // old ones. A state that still offered to save or delete it would lie.
    if (mEtat != AucuneRecherche && !ui->mWidgetRecherche->query()) {
        ui->mGbRecherches->setTitle(QString());
        updateEtatIHM(AucuneRecherche);
    }
}

GestionnaireChampsRecherches *WidgetRechercheAvance::gestionnaire() const
{
    return ui->mWidgetRecherche->gestionnaire();
}

void WidgetRechercheAvance::setStrategieEnregistrement(IStrategieEnregistrement *strategie)
{
    mStrategie = strategie;
}

IStrategieEnregistrement *WidgetRechercheAvance::strategieEnregistrement() const
{
    return mStrategie;
}

void WidgetRechercheAvance::setDefaultQuery(QuerySearch *recherche)
{
    mDefaultQuery = recherche;
}

bool WidgetRechercheAvance::loadFromFile(const QString &fichier)
{
    delete mStrategie;
    mStrategie = nullptr;
    const bool charge = ui->mWidgetRecherche->loadFromFile(fichier);
    suivreEditeur();
    return charge;
}

void WidgetRechercheAvance::setQuery(QuerySearch *recherche, EtatIhm etat)
{
    if (!recherche)
        return;
    ui->mGbRecherches->setTitle(recherche->getNom());
    // The editor's sChanged() while it loads reaches onChanged() under the
    // previous state; the given state is applied last.
    ui->mWidgetRecherche->setQuery(recherche);
    updateEtatIHM(etat);
}

QuerySearch *WidgetRechercheAvance::query()
{
    return ui->mWidgetRecherche->query();
}

QAction *WidgetRechercheAvance::actionAnnuler() const
{
    return ui->mWidgetRecherche->actionAnnuler();
}

QAction *WidgetRechercheAvance::actionRetablir() const
{
    return ui->mWidgetRecherche->actionRetablir();
}

// --- The actions ----------------------------------------------------------------

void WidgetRechercheAvance::onNouveau()
{
    QuerySearch *recherche = nullptr;
    bool modeleChoisi = false;
    if (mStrategie) {
        DialogSelectionRecherche selection(*mStrategie, this);
        if (selection.exec() == QDialog::Accepted) {
            recherche = selection.query();
            if (!recherche)
                return;
            modeleChoisi = true;
        }
    }
    if (modeleChoisi) {
        // A model, not the stored search itself: saving must never overwrite it.
        recherche->setId(QString());
    } else if (mDefaultQuery) {
        recherche = mDefaultQuery->clone();
    } else if (GestionnaireChampsRecherches *champs = gestionnaire()) {
        recherche = champs->instancierQuery(QString(), QString(), QString());
    }
    if (recherche)
        setQuery(recherche, NouvelleRecherche);
}

void WidgetRechercheAvance::onOuvrir()
{
    if (!mStrategie)
        return;
    DialogSelectionRecherche selection(*mStrategie, this);
    if (selection.exec() != QDialog::Accepted)
        return;
    if (QuerySearch *recherche = selection.query())
        setQuery(recherche, recherche->readOnly() ? RechercheLectureSeule : RechercheOuverte);
}

void WidgetRechercheAvance::onChanged()
{
    if (mEtat == RechercheOuverte)
        updateEtatIHM(RechercheModifiee);
}

bool WidgetRechercheAvance::onEnregistrer()
{
    QuerySearch *recherche = query();
    if (!recherche || !mStrategie)
        return false;
    if (!mStrategie->enregistrerQuery(*recherche))
        return false;
    updateEtatIHM(RechercheOuverte);
    Q_EMIT sQueryListChanged();
    return true;
}

void WidgetRechercheAvance::onEnregistrerSous()
{
    DialogEditionNomRecherche nommer(this);
    QuerySearch *recherche = query();
    if (!recherche || !mStrategie)
        return;
    nommer.setData(recherche->getNom(), recherche->getDescription());
    // A new stored search from here on, even when the user cancels.
    recherche->setId(QString());
    if (nommer.exec() != QDialog::Accepted)
        return;
    recherche->setDescription(nommer.descriptionRequete());
    recherche->setNom(nommer.nomRequete());
    ui->mGbRecherches->setTitle(recherche->getNom());
    if (!mStrategie->enregistrerQuery(*recherche))
        return;
    updateEtatIHM(RechercheOuverte);
    Q_EMIT sQueryListChanged();
}

bool WidgetRechercheAvance::onFermer()
{
    if (mEtat == RechercheModifiee || mEtat == NouvelleRecherche) {
        const QMessageBox::StandardButton reponse = QMessageBox::question(
            this, tr("Recherche modifiée"), tr("La recherche a été modifiée. Voulez-vous l'enregistrer?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel);
        if (reponse == QMessageBox::Yes) {
            if (!onEnregistrer())
                return false;
        } else if (reponse != QMessageBox::No) {
            return false;
        }
    }
    ui->mGbRecherches->setTitle(QString());
    ui->mWidgetRecherche->clear();
    updateEtatIHM(AucuneRecherche);
    return true;
}

void WidgetRechercheAvance::onSupprimer()
{
    const QMessageBox::StandardButton reponse =
        QMessageBox::question(this, tr("Suppression d'une recherche"),
                              tr("Confirmez-vous la suppression de la recherche?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (reponse != QMessageBox::Yes || !mStrategie)
        return;
    const QuerySearch *recherche = query();
    if (!recherche)
        return;
    const QString id = recherche->getId();
    if (!onFermer())
        return;
    mStrategie->supprimerRecherche(id);
    Q_EMIT sQueryListChanged();
}

void WidgetRechercheAvance::onExporter()
{
    const QuerySearch *recherche = query();
    if (!recherche)
        return;
    const QString fichier = QFileDialog::getSaveFileName(
        this, tr("Nom du fichier d'export"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), sFiltreExport);
    if (fichier.isEmpty())
        return;
    QString erreur;
    if (!StrategieEnregistrementFichier::ecrire(*recherche, fichier, &erreur)) {
        QMessageBox::warning(this, tr("Export d'une recherche"),
                             tr("L'exportation vers le fichier '%1' a échoué : %2").arg(fichier, erreur),
                             QMessageBox::Ok);
    }
}

void WidgetRechercheAvance::onImporter()
{
    const QStringList fichiers = QFileDialog::getOpenFileNames(
        this, tr("Nom du fichier à importer"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), sFiltreExport);
    // An exception may not leave a slot that Qt's dispatch called: the
    // import stops here and the user is told which file.
    try {
        importer(fichiers);
    } catch (const TBQ::Exceptions::OpenFileException &e) {
        QMessageBox::warning(this, tr("Import d'une recherche"),
                             tr("%1 L'importation s'arrête à ce fichier.").arg(e.whatQString()),
                             QMessageBox::Ok);
    }
}

void WidgetRechercheAvance::importer(const QStringList &fichiers)
{
    GestionnaireChampsRecherches *champs = gestionnaire();
    if (fichiers.isEmpty() || !champs)
        return;
    for (const QString &nom : fichiers) {
        QFile fichier(nom);
        if (!fichier.open(QIODevice::ReadOnly))
            BOOST_THROW_EXCEPTION(TBQ::Exceptions::OpenFileException(nom, QIODevice::ReadOnly));
        QueryStreamReader lecteur(&fichier);
        QuerySearch *lue = lecteur.readQuery(*champs);
        if (!lue) {
            QMessageBox::warning(this, tr("Import d'une recherche"), tr("L'importation du fichier a échoué"),
                                 QMessageBox::Ok);
            continue;
        }
        // Always a new stored search, whatever identifier the file carried.
        lue->setId(QString());
        if (!mStrategie) {
            QMessageBox::warning(this, tr("Import d'une recherche"),
                                 tr("La stratégie d'enregistrement n'est pas définie"), QMessageBox::Ok);
        } else if (mStrategie->enregistrerQuery(*lue)) {
            QMessageBox::information(this, tr("Import d'une recherche"),
                                     tr("L'importation du fichier '%1' a réussi").arg(nom), QMessageBox::Ok);
            Q_EMIT sQueryListChanged();
        } else {
            QMessageBox::warning(this, tr("Import d'une recherche"),
                                 tr("L'importation du fichier '%1' a échoué").arg(nom), QMessageBox::Ok);
        }
        champs->release(lue);
    }
}
