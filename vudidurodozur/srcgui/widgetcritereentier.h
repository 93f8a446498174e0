#ifndef VUDIDURODOZUR_WIDGETCRITEREENTIER_H
#define VUDIDURODOZUR_WIDGETCRITEREENTIER_H

#include <vudidurodozur/interfacedefinitioncritere.h>

#include <QtCore/QString>

class QButtonGroup;

namespace Ui {
class WidgetCritereEntier;
}

/**
 * Editor of an integer criterion (CritereEntier), for fields of filtering
 * type "FILTRAGE_ENTIER". Six exclusive modes, one radio button per row:
 * the field is defined, equal to a value, below a bound, above a bound,
 * between two bounds, or one of a comma-separated list of unsigned numbers;
 * each bound has a "strict" tick, and the whole criterion can be inverted.
 *
 * Bounds are entered in spin boxes limited to -65536..65536: a loaded value
 * outside that range is clamped. The bound labels name the field by the
 * presentation of the last criterion given to setCritere() (empty before),
 * and are rebuilt only when a strict tick changes.
 *
 * A new editor is in "Est défini" mode, all values 0, all ticks off.
 */
class VUDIDURODOZUR_EXPORT WidgetCritereEntier : public InterfaceDefinitionCritere
{
    Q_OBJECT

public:
    /// An editor for @p descripteur, which must outlive it.
    WidgetCritereEntier(const FieldDescriptor &descripteur, QWidget *parent);
    ~WidgetCritereEntier() override;

    /**
     * In between mode, refuses a maximum below the minimum (equal bounds
     * pass, whatever the ticks) after the warning "La valeur max doit être
     * supérieur à la valeur min". In list mode, refuses a number that does
     * not fit in an int, after a warning, rather than let critere() turn it
     * into 0. Other modes always pass. The warnings are modal, parent: the
     * editor.
     */
    bool verifierCritere() const override;
    /// Unticks the four strict ticks and sets the five spin boxes to 0; the
    /// mode, the list text and the inversion box stay as they are.
    void clear() override;
    /**
     * A new CritereEntier for the editor's field, owned by the caller; null
     * when the field's descriptor yields no CritereEntier. Does not validate:
     * in list mode an empty piece of the text (and a number verifierCritere()
     * would refuse) gives the value 0, so "" gives one 0 and "1," gives 1, 0.
     */
    CritereRecherche *critere() const override;
    /**
     * Shows @p critere. A criterion that is not a CritereEntier is ignored
     * (nothing changes). Sides that match no mode leave the mode controls
     * as they are; the inversion box is always set.
     */
    void setCritere(const CritereRecherche &critere) override;

protected:
    /// The registry's prototype, under "FILTRAGE_ENTIER"; builds no form.
    WidgetCritereEntier();
    InterfaceDefinitionCritere *clone(const FieldDescriptor &descripteur) const override;

protected Q_SLOTS:
    /// Rebuilds the four bound labels from the presentation and the ticks.
    void onUpdateLabels();
    /// Enables the controls of the checked mode's row only.
    void onUpdateEnabled();

private:
    friend class InterfaceDefinitionCritere;

    bool listeRepresentable() const;

    /// Owned; null in the prototype.
    Ui::WidgetCritereEntier *ui;
    /// The field's display name in the bound labels.
    QString mPresentation;
    /// The six mode radio buttons; a child of the editor, null in the prototype.
    QButtonGroup *mGroupeMode;
};

#endif
