#ifndef VUDIDURODOZUR_WIDGETCRITERECHAINE_H
#define VUDIDURODOZUR_WIDGETCRITERECHAINE_H

#include <vudidurodozur/interfacedefinitioncritere.h>

namespace Ui {
class WidgetCritereChaine;
}

/**
 * Editor of a text criterion (CritereChaine), for fields of filtering type
 * "FILTRAGE_CHAINE": a rule chosen in a combo box (its item data is the
 * rule's number), the text, kept exactly as typed, and an inversion box.
 * Any rule but "est défini" needs a text (a single blank counts).
 */
class VUDIDURODOZUR_EXPORT WidgetCritereChaine : public InterfaceDefinitionCritere
{
    Q_OBJECT

public:
    WidgetCritereChaine(const FieldDescriptor &descripteur, QWidget *parent);
    ~WidgetCritereChaine() override;

    /// Refuses an empty text with a rule other than "est défini", after the
    /// warning "Le texte doit être défini".
    bool verifierCritere() const override;
    void clear() override;
    CritereRecherche *critere() const override;
    void setCritere(const CritereRecherche &critere) override;

protected:
    /// The registry's prototype, under "FILTRAGE_CHAINE"; builds no form.
    WidgetCritereChaine();
    InterfaceDefinitionCritere *clone(const FieldDescriptor &descripteur) const override;

private:
    friend class InterfaceDefinitionCritere;

    Ui::WidgetCritereChaine *ui;
};

#endif
