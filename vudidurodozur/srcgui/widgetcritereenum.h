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
 *
 * A line shows the value's label (CritereEnum::libelle(): a day's or a
 * month's name in the current language) and holds the stored value itself
 * as its Qt::UserRole data; the criterion is written from that data, never
 * from the text shown. On a language change the labels and the form's texts
 * are translated again, check states kept.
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
    void changeEvent(QEvent *event) override;

    /// The registry's prototype, under "FILTRAGE_ENUM"; builds no form.
    WidgetCritereEnum();
    InterfaceDefinitionCritere *clone(const FieldDescriptor &descripteur) const override;

    /// The stored values of the checked lines (not their labels), in list order.
    QStringList selected() const;

private:
    friend class InterfaceDefinitionCritere;

    /// Gives each line the label of its value in the current language.
    void traduireLibelles();

    Ui::WidgetCritereEnum *ui;
};

#endif
