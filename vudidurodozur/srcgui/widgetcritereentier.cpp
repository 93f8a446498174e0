#include <vudidurodozur/widgetcritereentier.h>

#include "formulaires_p.h"
#include "ui_widgetcritereentier.h"

#include <searchcore/critereentier.h>
#include <searchcore/querytolanguage.h>

#include <QtCore/QList>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QMessageBox>

#include <limits>

namespace {
QStringList morceaux(const QString &ensemble)
{
    return ensemble.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

} // namespace

WidgetCritereEntier::WidgetCritereEntier(const FieldDescriptor &descripteur, QWidget *parent)
    : InterfaceDefinitionCritere(descripteur, parent)
    , ui(new Ui::WidgetCritereEntier)
    , mGroupeMode(nullptr)
{
    ui->setupUi(this);
    // Each row keeps its natural width on the left instead of spreading its
    // controls over the editor's width (the list row still grows: its line
    // edit expands).
    for (QHBoxLayout *ligne : {ui->ligneDefini, ui->ligneEgal, ui->ligneInferieur, ui->ligneSuperieur,
                               ui->ligneEntre, ui->ligneParmi})
        ligne->setAlignment(Qt::AlignLeft);

    mGroupeMode = new QButtonGroup(this);
    mGroupeMode->addButton(ui->mRbDefini);
    mGroupeMode->addButton(ui->mRbEqual);
    mGroupeMode->addButton(ui->mRbInf);
    mGroupeMode->addButton(ui->mRbSup);
    mGroupeMode->addButton(ui->mRbBetween);
    mGroupeMode->addButton(ui->mRbParmis);

    // stateChanged also covers ticks changed from code (setCritere, clear),
    // which emit no clicked.
    for (QCheckBox *coche : {ui->mRbBetweenMax, ui->mRbBetweenMin, ui->mRbSupStrict, ui->mRbInfStrict}) {
        connect(coche, &QCheckBox::stateChanged, this, &WidgetCritereEntier::onUpdateLabels);
        connect(coche, &QAbstractButton::clicked, this, &WidgetCritereEntier::onUpdateLabels);
    }
    for (QRadioButton *mode : {ui->mRbDefini, ui->mRbEqual, ui->mRbInf, ui->mRbSup, ui->mRbBetween,
                               ui->mRbParmis})
        connect(mode, &QAbstractButton::clicked, this, &WidgetCritereEntier::onUpdateEnabled);

    // The validator anchors the pattern itself: the whole text must match.
    ui->mLeEnsemble->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d+(,\\d+)*")), this));

    ui->mRbDefini->setChecked(true);
    onUpdateLabels();
    onUpdateEnabled();
}

WidgetCritereEntier::WidgetCritereEntier()
    : InterfaceDefinitionCritere(QStringLiteral("FILTRAGE_ENTIER"))
    , ui(nullptr)
    , mGroupeMode(nullptr)
{
}

WidgetCritereEntier::~WidgetCritereEntier()
{
    delete ui;
}

InterfaceDefinitionCritere *WidgetCritereEntier::clone(const FieldDescriptor &descripteur) const
{
    return new WidgetCritereEntier(descripteur, parentWidget());
}

bool WidgetCritereEntier::verifierCritere() const
{
    auto *parent = const_cast<WidgetCritereEntier *>(this);
    if (ui->mRbBetween->isChecked()) {
        if (ui->mSbBetweenMax->value() >= ui->mSbBetweenMin->value())
            return true;
        //: Historical spelling ("Paramétre") kept on purpose; translate normally.
        QMessageBox::warning(parent, tr("Paramétre invalide"),
                             //: Historical wording ("supérieur", not agreed) kept on purpose; translate
                             //: normally.
                             tr("La valeur max doit être supérieur à la valeur min"), QMessageBox::Ok,
                             QMessageBox::NoButton);
        return false;
    }
    if (ui->mRbParmis->isChecked() && !listeRepresentable()) {
        //: Historical spelling ("Paramétre") kept on purpose; translate normally.
        QMessageBox::warning(parent, tr("Paramétre invalide"),
                             tr("Les valeurs de la liste doivent être comprises entre 0 et %1")
                                 .arg(QueryToLanguage::nombre(std::numeric_limits<int>::max())),
                             QMessageBox::Ok, QMessageBox::NoButton);
        return false;
    }
    return true;
}

bool WidgetCritereEntier::listeRepresentable() const
{
    // The validator bounds the number of digits nowhere: a number too large
    // for an int passes it, and toInt() would silently read it as 0, a value
    // the user never typed. Empty pieces are left alone: they are the 0
    // that an empty text or a trailing comma is known to stand for.
    const QStringList liste = morceaux(ui->mLeEnsemble->text());
    for (const QString &morceau : liste) {
        bool ok = true;
        if (!morceau.isEmpty())
            morceau.toInt(&ok, 10);
        if (!ok)
            return false;
    }
    return true;
}

void WidgetCritereEntier::clear()
{
    ui->mRbBetweenMax->setChecked(false);
    ui->mRbBetweenMin->setChecked(false);
    ui->mRbInfStrict->setChecked(false);
    ui->mRbSupStrict->setChecked(false);
    ui->mSbBetweenMax->setValue(0);
    ui->mSbBetweenMin->setValue(0);
    ui->mSbEqual->setValue(0);
    ui->mSbInf->setValue(0);
    ui->mSbSup->setValue(0);
}

CritereRecherche *WidgetCritereEntier::critere() const
{
    CritereRecherche *nouveau = descripteur().critereRecherche();
    auto *entier = dynamic_cast<CritereEntier *>(nouveau);
    if (!entier) {
        delete nouveau;
        return nullptr;
    }
    entier->setInversion(ui->mCbInversion->isChecked());

    if (ui->mRbDefini->isChecked()) {
        entier->setOperateurG(CritereRange::EstDefini);
        entier->setOperateurD(CritereRange::EstDefini);
    } else if (ui->mRbEqual->isChecked()) {
        entier->setOperateurG(CritereRange::AucuneBorne);
        entier->setOperateurD(CritereRange::Egal, QVariant(ui->mSbEqual->value()));
    } else if (ui->mRbInf->isChecked()) {
        entier->setOperateurD(ui->mRbInfStrict->isChecked() ? CritereRange::Inferieur
                                                             : CritereRange::InferieurOuEgal,
                              QVariant(ui->mSbInf->value()));
        entier->setOperateurG(CritereRange::AucuneBorne);
    } else if (ui->mRbSup->isChecked()) {
        entier->setOperateurD(CritereRange::AucuneBorne);
        entier->setOperateurG(ui->mRbSupStrict->isChecked() ? CritereRange::Superieur
                                                             : CritereRange::SuperieurOuEgal,
                              QVariant(ui->mSbSup->value()));
    } else if (ui->mRbBetween->isChecked()) {
        entier->setOperateurG(ui->mRbBetweenMin->isChecked() ? CritereRange::Superieur
                                                              : CritereRange::SuperieurOuEgal,
                              QVariant(ui->mSbBetweenMin->value()));
        entier->setOperateurD(ui->mRbBetweenMax->isChecked() ? CritereRange::Inferieur
                                                              : CritereRange::InferieurOuEgal,
                              QVariant(ui->mSbBetweenMax->value()));
    } else if (ui->mRbParmis->isChecked()) {
        QList<int> valeurs;
        const QStringList liste = morceaux(ui->mLeEnsemble->text());
        for (const QString &morceau : liste)
            valeurs.append(morceau.toInt(nullptr, 10));
        entier->setValues(valeurs);
        entier->setOperateurG(CritereRange::AucuneBorne);
        entier->setOperateurD(CritereRange::AucuneBorne);
    }
    return entier;
}

void WidgetCritereEntier::setCritere(const CritereRecherche &critere)
{
    // The dialog only hands over criteria of this editor's field; anything
    // else is ignored rather than half-loaded.
    const auto *entier = dynamic_cast<const CritereEntier *>(&critere);
    if (!entier)
        return;
    mPresentation = critere.fieldDescriptor().presentation();

    const int d = entier->operateurD();
    const int g = entier->operateurG();
    if (d == CritereRange::AucuneBorne && g == CritereRange::AucuneBorne) {
        QStringList textes;
        const QList<int> valeurs = entier->getValues();
        for (int valeur : valeurs)
            textes.append(QString::number(valeur, 10));
        ui->mLeEnsemble->setText(textes.join(QLatin1Char(',')));
        ui->mRbParmis->setChecked(true);
    } else if (d == CritereRange::EstDefini && g == CritereRange::EstDefini) {
        ui->mRbDefini->setChecked(true);
    } else if (d == CritereRange::Egal && g == CritereRange::AucuneBorne) {
        ui->mRbEqual->setChecked(true);
        ui->mSbEqual->setValue(entier->valeurD().toInt());
    } else if ((d == CritereRange::Inferieur || d == CritereRange::InferieurOuEgal)
               && g == CritereRange::AucuneBorne) {
        ui->mRbInf->setChecked(true);
        ui->mRbInfStrict->setChecked(d == CritereRange::Inferieur);
        ui->mSbInf->setValue(entier->valeurD().toInt());
    } else if (d == CritereRange::AucuneBorne
               && (g == CritereRange::Superieur || g == CritereRange::SuperieurOuEgal)) {
        ui->mSbSup->setValue(entier->valeurG().toInt());
        ui->mRbSup->setChecked(true);
        ui->mRbSupStrict->setChecked(g == CritereRange::Superieur);
    } else if ((d == CritereRange::InferieurOuEgal || d == CritereRange::Inferieur)
               && (g == CritereRange::SuperieurOuEgal || g == CritereRange::Superieur)) {
        ui->mRbBetweenMin->setChecked(g == CritereRange::Superieur);
        ui->mRbBetweenMax->setChecked(d == CritereRange::Inferieur);
        ui->mSbBetweenMax->setValue(entier->valeurD().toInt());
        ui->mSbBetweenMin->setValue(entier->valeurG().toInt());
        ui->mRbBetween->setChecked(true);
    }

    ui->mCbInversion->setChecked(entier->getInversion());
    // setChecked emits no clicked, so the enabled state is not yet updated.
    onUpdateEnabled();
}

void WidgetCritereEntier::onUpdateLabels()
{
    const QString &nom = mPresentation;
    ui->mLbInf->setText(ui->mRbInfStrict->checkState() != Qt::Unchecked
                            ? tr("%1 < (avant)").arg(nom)
                            : tr("%1 <= (avant)").arg(nom));
    //: Historical spelling ("aprés") kept on purpose; translate normally.
    ui->mLbSup->setText(ui->mRbSupStrict->isChecked() ? tr("%1 > (aprés)").arg(nom)
                                                      //: Historical spelling ("aprés") kept on purpose;
                                                      //: translate normally.
                                                      : tr("%1 >= (aprés)").arg(nom));
    //: Historical spelling ("aprés") kept on purpose; translate normally.
    ui->mLbBetweenMin->setText(ui->mRbBetweenMin->isChecked() ? tr("%1 > (aprés)").arg(nom)
                                                              //: Historical spelling ("aprés") kept on
                                                              //: purpose; translate normally.
                                                              : tr("%1 >= (aprés)").arg(nom));
    ui->mLbBetweenMax->setText(ui->mRbBetweenMax->isChecked() ? tr("et < (avant)")
                                                              //: The parenthesis is left open on purpose
                                                              //: (established wording); keep it open.
                                                              : tr("et <= (avant"));
    // The bound labels take one width, so that the spin boxes after them
    // stand in one column whatever the field's name.
    Formulaires::egaliserLargeurs({ui->mLbEgale, ui->mLbInf, ui->mLbSup, ui->mLbBetweenMin, ui->mLbParmis});
}

void WidgetCritereEntier::onUpdateEnabled()
{
    const bool defini = ui->mRbDefini->isChecked();
    ui->mLbDefini->setEnabled(defini);

    const bool egal = ui->mRbEqual->isChecked();
    ui->mLbEgale->setEnabled(egal);
    ui->mSbEqual->setEnabled(egal);

    const bool inf = ui->mRbInf->isChecked();
    ui->mLbInf->setEnabled(inf);
    ui->mSbInf->setEnabled(inf);
    ui->mRbInfStrict->setEnabled(inf);

    const bool sup = ui->mRbSup->isChecked();
    ui->mLbSup->setEnabled(sup);
    ui->mSbSup->setEnabled(sup);
    ui->mRbSupStrict->setEnabled(sup);

    const bool entre = ui->mRbBetween->isChecked();
    ui->mLbBetweenMin->setEnabled(entre);
    ui->mSbBetweenMin->setEnabled(entre);
    ui->mRbBetweenMin->setEnabled(entre);
    ui->mLbBetweenMax->setEnabled(entre);
    ui->mRbBetweenMax->setEnabled(entre);
    ui->mSbBetweenMax->setEnabled(entre);

    const bool parmis = ui->mRbParmis->isChecked();
    ui->mLbParmis->setEnabled(parmis);
    ui->mLeEnsemble->setEnabled(parmis);
}
