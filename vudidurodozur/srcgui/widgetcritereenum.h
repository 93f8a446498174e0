#ifndef VUDIDURODOZUR_WIDGETCRITEREENUM_H
#define VUDIDURODOZUR_WIDGETCRITEREENUM_H

#include <vudidurodozur/interfacedefinitioncritere.h>

#include <QtCore/QStringList>

namespace Ui {
class WidgetCritereEnum;
}

/**
 * Editor of an enumeration criterion (CritereEnum, CritereEnumDOW,
 * CritereEnumMonth), for fields of filtering type "FILTRAGE_ENUM" and its
 * aliases: one check line per value the core's criterion offers, in the
 * core's order, and an inversion box. At least one value must be checked.
 */
class VUDIDURODOZUR_EXPORT WidgetCritereEnum : public InterfaceDefinitionCritere
{
    Q_OBJECT

public:
    /// Fills the list with the values of a new criterion of the field, all unchecked.
    WidgetCritereEnum(const FieldDescriptor &descripteur, QWidget *parent);
    ~WidgetCritereEnum() override;

    bool verifierCritere() const override;
    /// Unchecks every line; the lines and the inversion box stay.
    void clear() override;
    CritereRecherche *critere() const override;
    /// Rebuilds the lines from the criterion's available values; activated
    /// values it does not offer are not shown.
    void setCritere(const CritereRecherche &critere) override;

protected:
    /// The registry's prototype, under "FILTRAGE_ENUM"; builds no form.
    WidgetCritereEnum();
    InterfaceDefinitionCritere *clone(const FieldDescriptor &descripteur) const override;

    /// The texts of the checked lines, in list order.
    QStringList selected() const;

private:
    friend class InterfaceDefinitionCritere;

    Ui::WidgetCritereEnum *ui;
};

#endif
