#ifndef VUDIDURODOZUR_WIDGETCRITEREDATE_H
#define VUDIDURODOZUR_WIDGETCRITEREDATE_H

#include <vudidurodozur/interfacedefinitioncritere.h>

#include <searchcore/criteredatetime.h>

#include <QtCore/QString>
#include <QtCore/QVariant>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QSpinBox;

namespace Ui {
class WidgetCritereDate;
}

/**
 * Editor of a date criterion (a CritereDateTime), for fields of filtering
 * type "FILTRAGE_DATE". Five exclusive modes: the field is defined, equal to
 * a bound, before a bound, after a bound, or between two bounds; each bound
 * can be strict and the whole criterion can be inverted.
 *
 * Every bound is a value row: a date edit, a period spin box (-365 to 365)
 * and a unit combo whose items are "Date" (unit Date, the bound is the
 * QDate of the date edit) and the periods "Années", "Trimestres", "Mois",
 * "Semaines", "Jours" (units Annees to Jours, the bound is the int count of
 * the spin box). The row shows its date edit on "Date" and its spin box on a
 * period. What a count of periods means is the search core's business.
 *
 * Rules written: "defined" puts EstDefini on both sides; "equal" and
 * "before" (Inferieur when strict, else InferieurOuEgal) go on the right
 * side with AucuneBorne on the left; "after" (Superieur / SuperieurOuEgal)
 * goes on the left side with AucuneBorne on the right; "between" uses both.
 * A side without a bound has an empty value and unit AucuneUnite.
 *
 * The bound labels show the field's presentation, taken from the last
 * criterion loaded; they are rebuilt only when a strict tick changes state
 * or is clicked, so a new editor shows the form's own texts until then.
 *
 * Translation context of every text: "WidgetCritereDate". Language changes
 * at run time are not followed.
 */
class VUDIDURODOZUR_EXPORT WidgetCritereDate : public InterfaceDefinitionCritere
{
    Q_OBJECT

public:
    /// "Est défini" mode, every row on "Date" with today's date, spin boxes
    /// at 0 and hidden, ticks and inversion unchecked.
    WidgetCritereDate(const FieldDescriptor &descripteur, QWidget *parent);
    ~WidgetCritereDate() override;

    /// Always true, and shows nothing: no content is refused, not even a
    /// "between" whose maximum comes before its minimum.
    bool verifierCritere() const override;
    /// Back to "Est défini" with today's date in every date edit and every
    /// row on "Date"; the strict ticks, the spin boxes' counts and the
    /// inversion box are kept.
    void clear() override;
    /// Null when the field yields no CritereDateTime. A row whose combo has
    /// no current item writes its spin box's count with unit AucuneUnite.
    /// The two bounds of "between" are stored as they are, in any order and
    /// of any kinds.
    CritereRecherche *critere() const override;
    /**
     * Shows @p critere when it is a CritereDateTime; anything else is
     * ignored (nothing changes). Takes the field's presentation for the
     * labels. A bound holding a valid date goes to the date edit, any other
     * bound to the spin box as an int (clamped to -365 to 365); the unit
     * picks the combo item: a period unit its period, DateHeure, Date and
     * Heure the "Date" item, any other unit no item at all. A pair of rules
     * that no mode writes changes no mode control. The inversion is always
     * taken. The labels are not rebuilt here, only through the ticks.
     */
    void setCritere(const CritereRecherche &critere) override;

protected:
    /// The registry's prototype, under "FILTRAGE_DATE"; builds no form.
    WidgetCritereDate();
    InterfaceDefinitionCritere *clone(const FieldDescriptor &descripteur) const override;

    /// The unit written for @p combo's current item: Date for item 0,
    /// Annees to Jours for items 1 to 5, AucuneUnite otherwise (no item, or
    /// a null combo).
    CritereDateTime::TimeUnits timeUnit(QComboBox *combo) const;
    /**
     * Makes @p index the current item of @p combo (-1: no current item) and,
     * when @p combo is the unit combo of a value row, shows that row's spin
     * box for items 1 to 5 and its date edit otherwise. A null combo is
     * ignored.
     */
    void periodeChanged(QComboBox *combo, int index);
    /**
     * Puts one stored bound back into a value row: a @p valeur that converts
     * to a valid date goes to @p date, anything else to @p periode as an int;
     * then the item of @p unite is chosen in @p combo through periodeChanged().
     */
    void applyDate(QDateEdit *date, QSpinBox *periode, QComboBox *combo, const QVariant &valeur,
                   CritereDateTime::TimeUnits unite);

protected Q_SLOTS:
    /// Rebuilds the four bound labels from the presentation and the ticks.
    void onUpdateLabels();
    /// Enables the controls of the checked mode's row only.
    void onUpdateEnabled();
    /// The user chose item @p pIndex in the unit combo that sent the signal.
    void onPeriodeChanged(int pIndex);

private:
    friend class InterfaceDefinitionCritere;

    /// The bound of a value row: the date on "Date", the count otherwise.
    static QVariant borne(const QDateEdit *date, const QSpinBox *periode, const QComboBox *combo);

    QString mPresentation;
    Ui::WidgetCritereDate *ui;
    QButtonGroup *mGroupeMode;
};

#endif
