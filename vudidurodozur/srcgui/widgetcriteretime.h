#ifndef VUDIDURODOZUR_WIDGETCRITERETIME_H
#define VUDIDURODOZUR_WIDGETCRITERETIME_H

#include <vudidurodozur/interfacedefinitioncritere.h>

namespace Ui {
class WidgetCritereTime;
}

/**
 * Editor of a time-of-day criterion (CritereTime), for fields of filtering
 * type "FILTRAGE_TIME": a lower time ("Aprés"), an upper time ("Avant") and
 * an inversion box. Equal times make an equality, different times a closed
 * range; the start may not be later than the end (no range across midnight).
 *
 * The class declares no meta-object of its own: its warning is translated in
 * the "QWidget" context, its form in "WidgetCritereTime".
 */
class VUDIDURODOZUR_EXPORT WidgetCritereTime : public InterfaceDefinitionCritere
{
public:
    /// Both times start at the current time, to the whole minute.
    WidgetCritereTime(const FieldDescriptor &descripteur, QWidget *parent);
    ~WidgetCritereTime() override;

    bool verifierCritere() const override;
    /// Sets both times to now, to the whole minute (one reading of the
    /// clock); the inversion box stays as it is.
    void clear() override;
    /// Does not validate: a start later than the end is stored as it is.
    CritereRecherche *critere() const override;
    void setCritere(const CritereRecherche &critere) override;

protected:
    /// The registry's prototype, under "FILTRAGE_TIME"; builds no form.
    WidgetCritereTime();
    InterfaceDefinitionCritere *clone(const FieldDescriptor &descripteur) const override;

private:
    friend class InterfaceDefinitionCritere;

    Ui::WidgetCritereTime *ui;
};

#endif
