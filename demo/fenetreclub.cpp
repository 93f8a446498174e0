#include "fenetreclub.h"

#include "resultatsclub.h"

#include <vudidurodozur/dialogeditfielddescriptor.h>
#include <vudidurodozur/widgetrechercheavance.h>

#include <searchcore/fielddescriptor.h>
#include <searchcore/gestionnairechampsrecherches.h>

#include <QtCore/QMap>
#include <QtGui/QAction>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeySequence>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStatusBar>

#include <algorithm>

FenetreClub::FenetreClub(GestionnaireChampsRecherches &champs, IStrategieEnregistrement &strategie,
                         QuerySearch *rechercheParDefaut, QWidget *parent)
    : QMainWindow(parent)
    , mChamps(champs)
{
    setWindowTitle(tr("Club : recherches avancées"));

    mRecherches = new WidgetRechercheAvance(this);
    mRecherches->setObjectName(QStringLiteral("mRecherches"));
    mRecherches->setGestionnaireChamps(&champs);
    mRecherches->setStrategieEnregistrement(&strategie);
    mRecherches->setDefaultQuery(rechercheParDefaut);
    mResultats = new ResultatsClub(this);
    mResultats->setObjectName(QStringLiteral("mResultats"));
    mSeparateur = new QSplitter(Qt::Vertical, this);
    mSeparateur->setObjectName(QStringLiteral("mSeparateurResultats"));
    mSeparateur->setChildrenCollapsible(false);
    mSeparateur->addWidget(mRecherches);
    mSeparateur->addWidget(mResultats);
    mSeparateur->setStretchFactor(0, 3);
    mSeparateur->setStretchFactor(1, 2);
    setCentralWidget(mSeparateur);

    QMenu *fichier = menuBar()->addMenu(tr("&Fichier"));
    QAction *quitter = fichier->addAction(tr("&Quitter"), this, &QWidget::close);
    quitter->setShortcut(QKeySequence::Quit);
    // The editor's own undo and redo: their texts name the edit, their keys
    // act while the focus is in the editor.
    QMenu *edition = menuBar()->addMenu(tr("É&dition"));
    edition->addAction(mRecherches->actionAnnuler());
    edition->addAction(mRecherches->actionRetablir());
    QMenu *menuChamps = menuBar()->addMenu(tr("&Champs"));
    menuChamps->addAction(tr("&Examiner un champ…"), this, &FenetreClub::onExaminerChamp);

    mLbEtat = new QLabel(this);
    mLbEtat->setObjectName(QStringLiteral("mLbEtat"));
    mLbResultats = new QLabel(this);
    mLbResultats->setObjectName(QStringLiteral("mLbResultats"));
    // A long reason is cut rather than widening the window; its tool tip has it whole.
    mLbResultats->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mLbEvenement = new QLabel(this);
    mLbEvenement->setObjectName(QStringLiteral("mLbEvenement"));
    statusBar()->addWidget(mLbEtat);
    statusBar()->addWidget(mLbResultats, 1);
    statusBar()->addPermanentWidget(mLbEvenement);

    // The widget emits sStateChanged() before it records the new state
    // (state() still answers the previous one while the signal is
    // delivered): read it once the signal has returned.
    connect(mRecherches, &WidgetRechercheAvance::sStateChanged, this, &FenetreClub::majEtat,
            Qt::QueuedConnection);
    connect(mRecherches, &WidgetRechercheAvance::sQueryListChanged, this,
            [this] { signalerEvenement(tr("Liste des recherches mise à jour")); });
    connect(mResultats, &ResultatsClub::sResumeChange, this, [this](const QString &resume) {
        mLbResultats->setText(resume);
        mLbResultats->setToolTip(mResultats->erreur().isEmpty() ? QString() : resume);
    });
    mResultats->suivre(mRecherches);
    majEtat();
}

FenetreClub::~FenetreClub() = default;

WidgetRechercheAvance *FenetreClub::recherches() const
{
    return mRecherches;
}

ResultatsClub *FenetreClub::resultats() const
{
    return mResultats;
}

QSplitter *FenetreClub::separateur() const
{
    return mSeparateur;
}

void FenetreClub::setBase(BaseClub *base)
{
    mResultats->setBase(base);
}

QString FenetreClub::texteResultats() const
{
    return mLbResultats->text();
}

QString FenetreClub::texteEtat() const
{
    return mLbEtat->text();
}

QString FenetreClub::dernierEvenement() const
{
    return mLbEvenement->text();
}

void FenetreClub::signalerEvenement(const QString &texte)
{
    mLbEvenement->setText(texte);
}

void FenetreClub::majEtat()
{
    switch (mRecherches->state()) {
    case WidgetRechercheAvance::AucuneRecherche:
        mLbEtat->setText(tr("Aucune recherche"));
        break;
    case WidgetRechercheAvance::NouvelleRecherche:
        mLbEtat->setText(tr("Nouvelle recherche"));
        break;
    case WidgetRechercheAvance::RechercheOuverte:
        mLbEtat->setText(tr("Recherche ouverte"));
        break;
    case WidgetRechercheAvance::RechercheLectureSeule:
        mLbEtat->setText(tr("Recherche en lecture seule"));
        break;
    case WidgetRechercheAvance::RechercheModifiee:
        mLbEtat->setText(tr("Recherche modifiée"));
        break;
    }
}

void FenetreClub::onExaminerChamp()
{
    // By presentation, in the user's alphabetical order; two fields with the
    // same presentation are told apart by their name.
    QMap<QString, const FieldDescriptor *> parPresentation;
    for (const FieldDescriptor *champ : mChamps.getLesDescripteursChamps()) {
        QString libelle = champ->presentation();
        if (parPresentation.contains(libelle))
            libelle = tr("%1 (%2)").arg(libelle, champ->fieldName());
        parPresentation.insert(libelle, champ);
    }
    QStringList libelles = parPresentation.keys();
    std::sort(libelles.begin(), libelles.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    if (libelles.isEmpty())
        return;

    bool choisi = false;
    const QString libelle = QInputDialog::getItem(this, tr("Examiner un champ"), tr("Champ :"),
                                                  libelles, 0, false, &choisi);
    const FieldDescriptor *champ = parPresentation.value(libelle);
    if (!choisi || !champ)
        return;

    // A copy: the manager shares its descriptors with every search and
    // editor, and this dialog is for looking only. The copy is not read
    // back (no toDescriptor()): Ok and Annuler both leave the field as it is.
    const FieldDescriptor copie(*champ);
    DialogEditFieldDescriptor dialogue(this);
    dialogue.setWindowTitle(tr("Champ « %1 »").arg(champ->presentation()));
    dialogue.fromDescriptor(copie);
    dialogue.exec();
}

void FenetreClub::closeEvent(QCloseEvent *event)
{
    if (mRecherches->state() != WidgetRechercheAvance::AucuneRecherche
        && !mRecherches->onFermer()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
