#ifndef VUDIDURODOZUR_DIALOGSELECTIONRECHERCHE_H
#define VUDIDURODOZUR_DIALOGSELECTIONRECHERCHE_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtWidgets/QDialog>

class IStrategieEnregistrement;
class QuerySearch;

namespace Ui {
class DialogSelectionRecherche;
}

/**
 * "Chargement recherche": lists a strategy's stored searches by name (in
 * UTF-16 code-unit order), shows the description of the one selected, and
 * gives it back loaded (query()). With no stored search, Ok is disabled.
 *
 * The strategy is not owned and must outlive the dialog. Each change of
 * selection reads the stored search again; a search that cannot be read
 * leaves the previous description shown.
 */
class VUDIDURODOZUR_EXPORT DialogSelectionRecherche : public QDialog
{
    Q_OBJECT

public:
    DialogSelectionRecherche(IStrategieEnregistrement &strategie, QWidget *parent = nullptr);
    ~DialogSelectionRecherche() override;

    /// The selected search, read anew from the strategy and owned by the
    /// caller; null when nothing is selected or it cannot be read.
    QuerySearch *query();

protected:
    /// Fills the list from the strategy.
    void listerRecherches();
    void changeEvent(QEvent *event) override;

protected Q_SLOTS:
    /// Shows the description of the selected search.
    void onSelectionRecherche();

private:
    Ui::DialogSelectionRecherche *ui;
    IStrategieEnregistrement *mStrategie;
};

#endif
