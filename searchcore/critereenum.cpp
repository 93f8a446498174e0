/*
 * Implements the field-defined enumeration: available values come from the descriptor, activated
 * values are stored as set, and labels are the values themselves.
 */
#include <searchcore/critereenum.h>

#include <searchcore/fielddescriptor.h>
#include <searchcore/queryvisitor.h>

CritereEnum::CritereEnum(const FieldDescriptor *descripteur)
    : CritereRecherche(descripteur)
{
}

CritereEnum *CritereEnum::clone() const { return new CritereEnum(*this); }
void CritereEnum::accept(QueryVisitor &visitor) const { visitor.visit(*this); }
// Reads the descriptor's list on each call, so it follows the descriptor rather than a copy taken
// at construction.
QStringList CritereEnum::availableValues() const { return fieldDescriptor().valeursEnum(); }
QStringList CritereEnum::activatedValues() const { return mActivees; }
void CritereEnum::setActivatedValues(const QStringList &valeurs) { mActivees = valeurs; }
// An empty name marks a list that belongs to the field rather than a named enumeration.
QString CritereEnum::nomEnumeration() const { return QString(); }
QString CritereEnum::libelle(const QString &valeur) const { return valeur; }
