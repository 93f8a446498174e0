#ifndef VUDIDURODOZUR_DIALOGAJOUTMODIFICATIONCRITERERECHERCHE_H
#define VUDIDURODOZUR_DIALOGAJOUTMODIFICATIONCRITERERECHERCHE_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

class CritereRecherche;
class FieldDescriptor;
class GestionnaireChampsRecherches;
class InterfaceDefinitionCritere;

namespace Ui {
class DialogAjoutModificationCritereRecherche;
}

/**
 * The modal dialog in which the user defines one criterion: a combo box picks
 * the field, and the page below it is that field's criterion editor.
 *
 * The fields are those of the manager given at construction whose filtering
 * type has a registered editor (InterfaceDefinitionCritere::initMesWidgets());
 * the others are left out. The combo box lists them by presentation, in
 * UTF-16 code-unit order (QString's operator<: case-sensitive, accented
 * capitals after Z); two fields with the same presentation share one item,
 * which picks the field that comes last by field name.
 *
 * One editor per field, kept for the dialog's whole life, so that each keeps
 * what the user typed while the user switches fields. An editor is built the
 * first time its field is shown (by the combo box or setCritere()), so that
 * the dialog opens at once over thousands of fields. After construction the
 * page shown is the editor of the combo box's first item.
 *
 * The editors point at the manager's descriptors: the manager must outlive
 * the dialog.
 */
class VUDIDURODOZUR_EXPORT DialogAjoutModificationCritereRecherche : public QDialog
{
    Q_OBJECT

public:
    DialogAjoutModificationCritereRecherche(const GestionnaireChampsRecherches &gestionnaire,
                                            QWidget *parent);
    ~DialogAjoutModificationCritereRecherche() override;

    /**
     * Puts every editor back to its defaults, then shows @p critere's field
     * and loads @p critere into its editor. The criterion is only read. When
     * the dialog has no editor for the field (see peutModifier()), only the
     * editors are reset: the combo box and the page stay as they were.
     */
    void setCritere(const CritereRecherche &critere);
    /**
     * True when setCritere() can show @p critere: its field is one of the
     * dialog's and the field's editor makes criteria of the same kind (text,
     * integer, enumeration of any form...). False for a field the manager no
     * longer has (a placeholder), a field whose type has no editor, or a
     * criterion of another kind than the one its field now makes.
     */
    bool peutModifier(const CritereRecherche &critere) const;
    /// A new criterion built by the current editor, owned by the caller;
    /// null when no editor is shown. Does not validate (accept() does).
    CritereRecherche *critere() const;

protected:
    /// Closes with Accepted only when the current editor validates its
    /// content; the editor shows its own warning otherwise. Without an
    /// editor shown, the dialog stays open.
    void accept() override;

    /// The field identifier of the combo box's current item; null when none is current.
    QString currentUuid() const;
    /// A new editor for @p descripteur, from the registry; null when its type has none.
    InterfaceDefinitionCritere *getWidgetPourChamp(const FieldDescriptor &descripteur) const;
    /// Puts every editor built so far back to its defaults.
    void clearAll();
    /// Lists the fields that have an editor and fills the combo box.
    void initialiserMap(const GestionnaireChampsRecherches &gestionnaire);

protected Q_SLOTS:
    /// Shows the editor of the field chosen in the combo box.
    void onCritereChanged();

private:
    /// The editor of field @p uuid, built and added to the pages on first
    /// request; null when the dialog does not have the field.
    InterfaceDefinitionCritere *editeur(const QString &uuid);

    Ui::DialogAjoutModificationCritereRecherche *ui;
    // The fields that have an editor, by identifier; the manager owns them.
    QHash<QString, const FieldDescriptor *> mChamps;
    // The editors built so far, by identifier; children of the pages.
    QHash<QString, InterfaceDefinitionCritere *> mEditeurs;
};

#endif
