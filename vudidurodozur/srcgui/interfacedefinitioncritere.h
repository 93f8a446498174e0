#ifndef VUDIDURODOZUR_INTERFACEDEFINITIONCRITERE_H
#define VUDIDURODOZUR_INTERFACEDEFINITIONCRITERE_H

#include <vudidurodozur/vudidurodozur_export.h>

#include <searchcore/fielddescriptor.h>

#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class CritereRecherche;

/**
 * Base of the criterion editors: a widget that shows and edits one criterion
 * on one field, and the process-wide registry that picks an editor from a
 * field's filtering type (FieldDescriptor::typeFiltrage()).
 *
 * An editor keeps the address of its field's descriptor without owning it;
 * the descriptor (usually the field manager's) must outlive the editor.
 *
 * The registry holds one prototype editor per filtering type, filled by
 * initMesWidgets(); instancier() asks the prototype of a field's type to
 * clone itself for that field. Prototypes have no parent and no form, are
 * never shown and are never destroyed.
 */
class VUDIDURODOZUR_EXPORT InterfaceDefinitionCritere : public QWidget
{
public:
    /**
     * True when the content makes a valid criterion. When it does not, the
     * editor shows a modal warning itself (parent: the editor) before
     * answering false. The base answers false and shows nothing.
     */
    virtual bool verifierCritere() const;
    /// Puts the controls back to their defaults.
    virtual void clear() = 0;
    /// A new criterion built from the controls, owned by the caller; null
    /// when the field yields no criterion of the editor's kind.
    virtual CritereRecherche *critere() const = 0;
    /// Shows @p critere in the controls; the criterion is only read.
    virtual void setCritere(const CritereRecherche &critere) = 0;

    /// The descriptor given at construction (the same object, not a copy).
    const FieldDescriptor &descripteur() const;

    /**
     * A new editor for @p descripteur, made by the prototype registered under
     * its filtering type (exact, case-sensitive match); null when none is.
     * The editor has no parent: the caller owns it.
     */
    static InterfaceDefinitionCritere *instancier(const FieldDescriptor &descripteur);
    /// True when instancier() has a prototype for @p descripteur's filtering
    /// type; answers without building an editor.
    static bool editeurDisponible(const FieldDescriptor &descripteur);
    /// Makes @p alias a key for the prototype of @p cle; nothing happens when @p cle is absent.
    static void registerAlias(const QString &cle, const QString &alias);
    /// registerAlias("FILTRAGE_ENUM", "FILTRAGE_ENUM(<nom>)"): gives the
    /// fields of another named enumeration the enumeration editor.
    static void registerEnumAlias(const QString &nom);
    /**
     * Registers one prototype per filtering type: "FILTRAGE_BOOLEEN",
     * "FILTRAGE_ENUM" (with "FILTRAGE_ENUM(DOW)" and "FILTRAGE_ENUM(Month)"
     * as aliases), "FILTRAGE_CHAINE", "FILTRAGE_ENTIER", "FILTRAGE_TIME",
     * "FILTRAGE_DATE". Needs a QApplication. A second call registers a new
     * set; the earlier prototypes stay alive, unreferenced.
     */
    static void initMesWidgets();

protected:
    /// An editor for @p descripteur, which must outlive it.
    InterfaceDefinitionCritere(const FieldDescriptor &descripteur, QWidget *parent);
    /// A prototype: no parent, the null descriptor, registered under @p cle
    /// (replacing, not destroying, what the key held).
    explicit InterfaceDefinitionCritere(const QString &cle);

    /// A new editor of the same concrete class for @p descripteur, with this
    /// editor's parentWidget() as parent.
    virtual InterfaceDefinitionCritere *clone(const FieldDescriptor &descripteur) const = 0;

    /// Enters @p prototype under @p cle, replacing any earlier entry.
    static void registerMyClass(const QString &cle, InterfaceDefinitionCritere *prototype);

    /// The descriptor of prototypes: empty, without field manager.
    static const FieldDescriptor sNullFieldDescriptor;

private:
    static QMap<QString, InterfaceDefinitionCritere *> &sMesModelesWidget();

    const FieldDescriptor *mDescripteur;
};

#endif
