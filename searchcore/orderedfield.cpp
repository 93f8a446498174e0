/*
 * Stores a sort entry's direction on top of ActivableField; equality needs both the base part and
 * the direction to match.
 */
#include <searchcore/orderedfield.h>

OrderedField::OrderedField(const FieldDescriptor *descripteur, bool selected, bool asc)
    : ActivableField(descripteur, selected)
    , mAsc(asc)
{
}

bool OrderedField::asc() const { return mAsc; }
void OrderedField::setAsc(bool asc) { mAsc = asc; }

bool OrderedField::operator==(const OrderedField &other) const
{
    return ActivableField::operator==(other) && mAsc == other.mAsc;
}
