#ifndef VUDIDURODOZUR_WIDGETCRITEREBOOLEEN_H
#define VUDIDURODOZUR_WIDGETCRITEREBOOLEEN_H

#include <vudidurodozur/interfacedefinitioncritere.h>

class QButtonGroup;

namespace Ui {
class WidgetCritereBooleen;
}

/**
 * Editor of a yes/no criterion (CritereBooleen), for fields of filtering type
 * "FILTRAGE_BOOLEEN": two exclusive buttons, "Oui" (the default) and "Non".
 * Every content is valid.
 */
class VUDIDURODOZUR_EXPORT WidgetCritereBooleen : public InterfaceDefinitionCritere
{
    Q_OBJECT

public:
    WidgetCritereBooleen(const FieldDescriptor &descripteur, QWidget *parent);
    ~WidgetCritereBooleen() override;

    bool verifierCritere() const override;
    void clear() override;
    CritereRecherche *critere() const override;
    void setCritere(const CritereRecherche &critere) override;

protected:
    /// The registry's prototype, under "FILTRAGE_BOOLEEN"; builds no form.
    WidgetCritereBooleen();
    InterfaceDefinitionCritere *clone(const FieldDescriptor &descripteur) const override;

private:
    friend class InterfaceDefinitionCritere;

    Ui::WidgetCritereBooleen *ui;
    QButtonGroup *mGroupe;
};

#endif
