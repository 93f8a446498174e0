/*
 * Holds one displayed-field entry: a descriptor pointer the entry does not own, and a shown flag
 * with its accessors.
 */
#include <searchcore/activablefield.h>

ActivableField::ActivableField(const FieldDescriptor *descripteur, bool selected)
    : mDescripteur(descripteur)
    , mSelected(selected)
{
}

const FieldDescriptor *ActivableField::fieldDescriptor() const { return mDescripteur; }
bool ActivableField::isSelected() const { return mSelected; }
void ActivableField::setSelected(bool selected) { mSelected = selected; }
// Validity depends only on having a descriptor; the selected flag plays no part.
bool ActivableField::isValid() const { return mDescripteur != nullptr; }

bool ActivableField::operator==(const ActivableField &other) const
{
    // Compares descriptor addresses, not contents, so entries on equal but distinct descriptors
    // are unequal.
    return mDescripteur == other.mDescripteur && mSelected == other.mSelected;
}
