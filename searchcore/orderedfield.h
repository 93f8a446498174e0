#ifndef SEARCHCORE_ORDEREDFIELD_H
#define SEARCHCORE_ORDEREDFIELD_H

#include <searchcore/activablefield.h>

/**
 * An entry of a search's list of sort fields: a field, whether it takes part
 * in sorting and in which direction. A value, like ActivableField.
 */
class SEARCHCORE_EXPORT OrderedField : public ActivableField
{
public:
    explicit OrderedField(const FieldDescriptor *descripteur = nullptr, bool selected = false,
                          bool asc = true);

    /// True for ascending order.
    bool asc() const;
    void setAsc(bool asc);

    bool operator==(const OrderedField &other) const;
    bool operator!=(const OrderedField &other) const { return !(*this == other); }

private:
    bool mAsc;
};

#endif
