#ifndef VUDIDURODOZUR_DIALOGEDITIONNOMRECHERCHE_H
#define VUDIDURODOZUR_DIALOGEDITIONNOMRECHERCHE_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtWidgets/QDialog>

namespace Ui {
class DialogEditionNomRecherche;
}

/**
 * "Libelle et description de la recherche": asks for a search's name and
 * description. Ok is refused, with a message, while the name is empty (a
 * name of blanks is accepted). The texts are read back as typed.
 */
class VUDIDURODOZUR_EXPORT DialogEditionNomRecherche : public QDialog
{
    Q_OBJECT

public:
    explicit DialogEditionNomRecherche(QWidget *parent = nullptr, Qt::WindowFlags flags = {});
    ~DialogEditionNomRecherche() override;

    /// Shows @p nom and @p description (as plain text).
    void setData(const QString &nom, const QString &description);
    /// The name as typed, not trimmed.
    QString nomRequete() const;
    /// The description as plain text.
    QString descriptionRequete() const;

protected:
    void accept() override;

private:
    Ui::DialogEditionNomRecherche *ui;
};

#endif
