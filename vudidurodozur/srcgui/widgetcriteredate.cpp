/*
 * Edits a date criterion in five exclusive modes, each with one or two value rows made of a date
 * edit, a period spin box and a unit combo. Item indices of the unit combos map to CritereDateTime
 * units through a fixed offset. borne() and timeUnit() turn a row into the value and unit that
 * critere() writes, while applyDate() and itemPourUnite() run the reverse for setCritere().
 * periodeChanged() is where a combo's item is set and the row's visible editor is swapped;
 * clear(), applyDate() and the user-driven onPeriodeChanged() all go through it. onUpdateEnabled()
 * enables only the checked mode's controls, and onUpdateLabels() rebuilds the bound labels from
 * mPresentation.
 */
#include <vudidurodozur/widgetcriteredate.h>

#include "formulaires_p.h"
#include "ui_widgetcriteredate.h"

#include <QtCore/QDate>
#include <QtWidgets/QButtonGroup>

#include <initializer_list>

namespace {

// Unit combo items: 0 is an absolute date, 1 to 5 the periods in the order
// of the TimeUnits numbers Annees (4) to Jours (8).
constexpr int ItemDate = 0;
constexpr int PremierItemPeriode = 1;
constexpr int DernierItemPeriode = 5;
// Annees (4) minus item 1 gives 3: item 3 plus 3 is unit 6 (Mois), and unit 8 (Jours) minus 3 is
// item 5.
constexpr int EcartItemUnite = CritereDateTime::Annees - PremierItemPeriode;

bool estItemPeriode(int index)
{
    // Item 0 (Date) and -1 (no current item) both fail this test, so each of them selects the date
    // edit.
    return index >= PremierItemPeriode && index <= DernierItemPeriode;
}

int itemPourUnite(int unite)
{
    // A period unit moves down by the offset: unit 7 (Semaines) gives item 4.
    if (CritereDateTime::isPeriode(unite))
        return unite - EcartItemUnite;
    // The combo offers dates only: a stored date-time or time is shown as a date.
    if (unite == CritereDateTime::DateHeure || unite == CritereDateTime::Date
        || unite == CritereDateTime::Heure)
        return ItemDate;
    // -1 makes periodeChanged() leave the combo with no current item; critere() then writes unit
    // AucuneUnite for that row.
    return -1;
}

void activer(bool actif, std::initializer_list<QWidget *> controles)
{
    // Every pointer in the list must be non-null; each control gets the same enabled state.
    for (QWidget *controle : controles)
        controle->setEnabled(actif);
}

// The bound labels take one width, so that the fields after them stand in
// one column whatever the field's name.
void alignerEtiquettes(Ui::WidgetCritereDate *ui)
{
    Formulaires::egaliserLargeurs({ui->mLbEgale, ui->mLbInf, ui->mLbSup, ui->mLbBetweenMin});
}

} // namespace

WidgetCritereDate::WidgetCritereDate(const FieldDescriptor &descripteur, QWidget *parent)
    : InterfaceDefinitionCritere(descripteur, parent)
    , ui(new Ui::WidgetCritereDate)
    , mGroupeMode(nullptr)
{
    ui->setupUi(this);
    // A row shows either its date edit or its period spin box: both take one
    // width so that the unit combos stay in a column whichever is shown.
    Formulaires::egaliserLargeurs({ui->mSbEqual, ui->mSbPeriodeEqual, ui->mSbInf, ui->mSbPeriodeInf,
                                   ui->mSbSup, ui->mSbPeriodeSup, ui->mSbBetweenMin, ui->mSbPeriodeBetweenMin,
                                   ui->mSbBetweenMax, ui->mSbPeriodeBetweenMax});
    // The labels still carry the form's texts here; onUpdateLabels() aligns them again after each
    // rewrite.
    alignerEtiquettes(ui);

    // Without ids the buttons get automatic ones, which nothing reads: each handler looks at
    // isChecked() instead.
    mGroupeMode = new QButtonGroup(this);
    mGroupeMode->setExclusive(true);
    mGroupeMode->addButton(ui->mRbDefini);
    mGroupeMode->addButton(ui->mRbEqual);
    mGroupeMode->addButton(ui->mRbInf);
    mGroupeMode->addButton(ui->mRbSup);
    mGroupeMode->addButton(ui->mRbBetween);

    // activated(), unlike currentIndexChanged(), comes from the user only:
    // code that changes a combo goes through periodeChanged() itself.
    for (QComboBox *combo : {ui->mCbTypePeriodeBetweenMax, ui->mCbTypePeriodeBetweenMin,
                             ui->mCbTypePeriodeSup, ui->mCbTypePeriodeInf,
                             ui->mCbTypePeriodeEqual})
        connect(combo, &QComboBox::activated, this, &WidgetCritereDate::onPeriodeChanged);

    for (QCheckBox *coche :
         {ui->mRbBetweenMax, ui->mRbBetweenMin, ui->mRbSupStrict, ui->mRbInfStrict}) {
        // stateChanged also fires when setCritere() ticks a box from code, so loaded ticks show up
        // in the labels.
        connect(coche, &QCheckBox::stateChanged, this, &WidgetCritereDate::onUpdateLabels);
        connect(coche, &QCheckBox::clicked, this, &WidgetCritereDate::onUpdateLabels);
    }

    // idClicked fires on user clicks only, so clear() and setCritere() call onUpdateEnabled()
    // themselves after setChecked().
    connect(mGroupeMode, &QButtonGroup::idClicked, this, &WidgetCritereDate::onUpdateEnabled);

    // The labels keep the form's texts until a tick changes: no
    // onUpdateLabels() here.
    clear();
}

// ui stays null, so no method that touches the form may be called on this prototype, only clone().
WidgetCritereDate::WidgetCritereDate()
    : InterfaceDefinitionCritere(QStringLiteral("FILTRAGE_DATE"))
    , ui(nullptr)
    , mGroupeMode(nullptr)
{
}

WidgetCritereDate::~WidgetCritereDate()
{
    delete ui;
}

InterfaceDefinitionCritere *WidgetCritereDate::clone(const FieldDescriptor &descripteur) const
{
    // The new editor shares the prototype's parent widget and builds its own form.
    return new WidgetCritereDate(descripteur, parentWidget());
}

bool WidgetCritereDate::verifierCritere() const
{
    return true;
}

void WidgetCritereDate::clear()
{
    // The exclusive mode group unchecks whichever mode was checked before.
    ui->mRbDefini->setChecked(true);

    // Each call reads the current date, so every row starts on the day clear() runs.
    ui->mSbEqual->setDate(QDate::currentDate());
    ui->mSbInf->setDate(QDate::currentDate());
    ui->mSbSup->setDate(QDate::currentDate());
    ui->mSbBetweenMin->setDate(QDate::currentDate());
    ui->mSbBetweenMax->setDate(QDate::currentDate());

    // Needed because setChecked() on the mode button emits no idClicked.
    onUpdateEnabled();

    // Item 0 for every row: each combo goes back to "Date", its date edit is shown and its spin
    // box hidden.
    periodeChanged(ui->mCbTypePeriodeEqual, ItemDate);
    periodeChanged(ui->mCbTypePeriodeInf, ItemDate);
    periodeChanged(ui->mCbTypePeriodeSup, ItemDate);
    periodeChanged(ui->mCbTypePeriodeBetweenMin, ItemDate);
    periodeChanged(ui->mCbTypePeriodeBetweenMax, ItemDate);
}

QVariant WidgetCritereDate::borne(const QDateEdit *date, const QSpinBox *periode,
                                  const QComboBox *combo)
{
    // The value's type tells the core how to read it: QDate for a date, int
    // for a count of periods (also when the combo has no current item).
    if (combo->currentIndex() == ItemDate)
        return QVariant(date->date());
    return QVariant(periode->value());
}

CritereRecherche *WidgetCritereDate::critere() const
{
    CritereRecherche *nouveau = descripteur().critereRecherche();
    auto *date = dynamic_cast<CritereDateTime *>(nouveau);
    if (!date) {
        delete nouveau;
        return nullptr;
    }
    date->setInversion(ui->mCbInversion->isChecked());

    // An invalid QVariant marks each side that carries no bound.
    const QVariant vide;
    const int sansUnite = CritereDateTime::AucuneUnite;
    // The modes are tested in the order their radio buttons were added; setCritere() decodes the
    // same operator pairs back into these modes.
    if (ui->mRbDefini->isChecked()) {
        date->setOperateurG(CritereRange::EstDefini, vide, sansUnite);
        date->setOperateurD(CritereRange::EstDefini, vide, sansUnite);
    } else if (ui->mRbEqual->isChecked()) {
        date->setOperateurG(CritereRange::AucuneBorne, vide, sansUnite);
        // "Equal" uses the right side only, the side setCritere() reads for Egal.
        date->setOperateurD(CritereRange::Egal,
                            borne(ui->mSbEqual, ui->mSbPeriodeEqual, ui->mCbTypePeriodeEqual),
                            timeUnit(ui->mCbTypePeriodeEqual));
    } else if (ui->mRbInf->isChecked()) {
        // Unticked "strict" gives the inclusive rule: a bound of 0 periods in InferieurOuEgal
        // includes the bound itself.
        date->setOperateurD(ui->mRbInfStrict->isChecked() ? CritereRange::Inferieur
                                                          : CritereRange::InferieurOuEgal,
                            borne(ui->mSbInf, ui->mSbPeriodeInf, ui->mCbTypePeriodeInf),
                            timeUnit(ui->mCbTypePeriodeInf));
        date->setOperateurG(CritereRange::AucuneBorne, vide, sansUnite);
    } else if (ui->mRbSup->isChecked()) {
        date->setOperateurD(CritereRange::AucuneBorne, vide, sansUnite);
        date->setOperateurG(ui->mRbSupStrict->isChecked() ? CritereRange::Superieur
                                                          : CritereRange::SuperieurOuEgal,
                            borne(ui->mSbSup, ui->mSbPeriodeSup, ui->mCbTypePeriodeSup),
                            timeUnit(ui->mCbTypePeriodeSup));
    } else if (ui->mRbBetween->isChecked()) {
        // Between with min unticked and max ticked writes G SuperieurOuEgal and D Inferieur, each
        // with its own row's value and unit.
        date->setOperateurG(
            ui->mRbBetweenMin->isChecked() ? CritereRange::Superieur
                                           : CritereRange::SuperieurOuEgal,
            borne(ui->mSbBetweenMin, ui->mSbPeriodeBetweenMin, ui->mCbTypePeriodeBetweenMin),
            timeUnit(ui->mCbTypePeriodeBetweenMin));
        date->setOperateurD(
            ui->mRbBetweenMax->isChecked() ? CritereRange::Inferieur
                                           : CritereRange::InferieurOuEgal,
            borne(ui->mSbBetweenMax, ui->mSbPeriodeBetweenMax, ui->mCbTypePeriodeBetweenMax),
            timeUnit(ui->mCbTypePeriodeBetweenMax));
    }
    return date;
}

void WidgetCritereDate::setCritere(const CritereRecherche &critere)
{
    // The dialog only hands over criteria of this editor's field; a foreign
    // kind is left alone rather than read as something it is not.
    const auto *date = dynamic_cast<const CritereDateTime *>(&critere);
    if (!date)
        return;

    // Before the ticks change: their stateChanged() rebuilds the labels with it.
    mPresentation = critere.fieldDescriptor().presentation();

    // d is the right side (upper bounds and Egal), g the left (lower bounds).
    const int d = date->operateurD();
    const int g = date->operateurG();
    const bool dInferieur = d == CritereRange::InferieurOuEgal || d == CritereRange::Inferieur;
    const bool gSuperieur = g == CritereRange::SuperieurOuEgal || g == CritereRange::Superieur;

    // Each branch needs a specific pair, and no pair fits two branches, so the order of the tests
    // does not change the result.
    if (d == CritereRange::EstDefini && g == CritereRange::EstDefini) {
        ui->mRbDefini->setChecked(true);
    } else if (d == CritereRange::Egal && g == CritereRange::AucuneBorne) {
        ui->mRbEqual->setChecked(true);
        applyDate(ui->mSbEqual, ui->mSbPeriodeEqual, ui->mCbTypePeriodeEqual, date->valeurD(),
                  date->uniteD());
    } else if (dInferieur && g == CritereRange::AucuneBorne) {
        ui->mRbInf->setChecked(true);
        // Setting the tick after mPresentation lets its stateChanged rebuild the "before" label
        // with the loaded field's name.
        ui->mRbInfStrict->setChecked(d == CritereRange::Inferieur);
        applyDate(ui->mSbInf, ui->mSbPeriodeInf, ui->mCbTypePeriodeInf, date->valeurD(),
                  date->uniteD());
    } else if (d == CritereRange::AucuneBorne && gSuperieur) {
        ui->mRbSup->setChecked(true);
        ui->mRbSupStrict->setChecked(g == CritereRange::Superieur);
        applyDate(ui->mSbSup, ui->mSbPeriodeSup, ui->mCbTypePeriodeSup, date->valeurG(),
                  date->uniteG());
    } else if (dInferieur && gSuperieur) {
        // The ticks change first, so their label rebuilds already use the new presentation before
        // the mode switches.
        ui->mRbBetweenMin->setChecked(g == CritereRange::Superieur);
        ui->mRbBetweenMax->setChecked(d == CritereRange::Inferieur);
        ui->mRbBetween->setChecked(true);
        // Each row is filled on its own: the maximum comes from the right side and the minimum
        // from the left.
        applyDate(ui->mSbBetweenMax, ui->mSbPeriodeBetweenMax, ui->mCbTypePeriodeBetweenMax,
                  date->valeurD(), date->uniteD());
        applyDate(ui->mSbBetweenMin, ui->mSbPeriodeBetweenMin, ui->mCbTypePeriodeBetweenMin,
                  date->valeurG(), date->uniteG());
    }

    // The inversion is read in every case, including a pair of rules that matched no mode.
    ui->mCbInversion->setChecked(date->getInversion());
    // setChecked() emitted no idClicked, so enabling must be refreshed here.
    onUpdateEnabled();
}

CritereDateTime::TimeUnits WidgetCritereDate::timeUnit(QComboBox *combo) const
{
    // A null combo counts as having no current item.
    const int index = combo ? combo->currentIndex() : -1;
    if (index == ItemDate)
        return CritereDateTime::Date;
    if (estItemPeriode(index))
        return static_cast<CritereDateTime::TimeUnits>(index + EcartItemUnite);
    return CritereDateTime::AucuneUnite;
}

void WidgetCritereDate::periodeChanged(QComboBox *combo, int index)
{
    if (!combo)
        return;
    const bool periode = estItemPeriode(index);
    // A change from code emits currentIndexChanged but not activated, so onPeriodeChanged() is not
    // re-entered.
    combo->setCurrentIndex(index);

    struct Ligne
    {
        QComboBox *combo;
        QDateEdit *date;
        QSpinBox *periode;
    };
    // Only these five combos have a row; any other combo just gets its index set.
    const Ligne lignes[] = {
        {ui->mCbTypePeriodeEqual, ui->mSbEqual, ui->mSbPeriodeEqual},
        {ui->mCbTypePeriodeInf, ui->mSbInf, ui->mSbPeriodeInf},
        {ui->mCbTypePeriodeSup, ui->mSbSup, ui->mSbPeriodeSup},
        {ui->mCbTypePeriodeBetweenMin, ui->mSbBetweenMin, ui->mSbPeriodeBetweenMin},
        {ui->mCbTypePeriodeBetweenMax, ui->mSbBetweenMax, ui->mSbPeriodeBetweenMax},
    };
    for (const Ligne &ligne : lignes) {
        if (ligne.combo == combo) {
            // Index 0 or -1 shows the date edit and hides the spin box; indices 1 to 5 do the
            // reverse.
            ligne.date->setVisible(!periode);
            ligne.periode->setVisible(periode);
            return;
        }
    }
}

void WidgetCritereDate::applyDate(QDateEdit *date, QSpinBox *periode, QComboBox *combo,
                                  const QVariant &valeur, CritereDateTime::TimeUnits unite)
{
    // An int count converts to an invalid QDate, so it goes to the spin box; the row's other
    // editor keeps its old value.
    const QDate jour = valeur.toDate();
    if (jour.isValid())
        date->setDate(jour);
    else
        periode->setValue(valeur.toInt());
    // The item is chosen after the value, so the editor that holds the value is the one left
    // visible.
    periodeChanged(combo, itemPourUnite(unite));
}

void WidgetCritereDate::onUpdateLabels()
{
    // Any state other than Unchecked counts as strict here, the same as isChecked() for a
    // two-state box.
    ui->mLbInf->setText((ui->mRbInfStrict->checkState() != Qt::Unchecked ? tr("%1 < (avant)")
                                                                         : tr("%1 <= (avant)"))
                            .arg(mPresentation));
    ui->mLbSup->setText(
        //: Historical spelling ("aprés") kept on purpose; translate normally.
        (ui->mRbSupStrict->isChecked() ? tr("%1 > (aprés)") : tr("%1 >= (aprés)"))
            .arg(mPresentation));
    ui->mLbBetweenMin->setText(
        //: Historical spelling ("aprés") kept on purpose; translate normally.
        (ui->mRbBetweenMin->isChecked() ? tr("%1 > (aprés)") : tr("%1 >= (aprés)"))
            .arg(mPresentation));
    // The non-strict text has no closing parenthesis: the established wording,
    // which the translations key on.
    ui->mLbBetweenMax->setText(ui->mRbBetweenMax->isChecked() ? tr("et < (avant)")
                                                              //: The parenthesis is left open on purpose
                                                              //: (established wording); keep it open.
                                                              : tr("et <= (avant"));
    // The new texts may differ in width, so the labels are aligned again.
    alignerEtiquettes(ui);
}

void WidgetCritereDate::onUpdateEnabled()
{
    activer(ui->mRbDefini->isChecked(), {ui->mLbDefini});
    // The date edit and the spin box are both enabled; which of them is visible is left to
    // periodeChanged().
    activer(ui->mRbEqual->isChecked(),
            {ui->mLbEgale, ui->mSbEqual, ui->mSbPeriodeEqual, ui->mCbTypePeriodeEqual});
    activer(ui->mRbInf->isChecked(), {ui->mLbInf, ui->mSbInf, ui->mSbPeriodeInf,
                                      ui->mCbTypePeriodeInf, ui->mRbInfStrict});
    activer(ui->mRbSup->isChecked(), {ui->mLbSup, ui->mSbSup, ui->mSbPeriodeSup,
                                      ui->mCbTypePeriodeSup, ui->mRbSupStrict});
    activer(ui->mRbBetween->isChecked(),
            {ui->mLbBetweenMin, ui->mSbBetweenMin, ui->mSbPeriodeBetweenMin,
             ui->mCbTypePeriodeBetweenMin, ui->mRbBetweenMin, ui->mLbBetweenMax,
             ui->mRbBetweenMax, ui->mSbBetweenMax, ui->mSbPeriodeBetweenMax,
             ui->mCbTypePeriodeBetweenMax});
}

void WidgetCritereDate::onPeriodeChanged(int pIndex)
{
    // sender() is the combo that emitted activated; qobject_cast gives null for any other sender,
    // and periodeChanged() ignores null.
    periodeChanged(qobject_cast<QComboBox *>(sender()), pIndex);
}
