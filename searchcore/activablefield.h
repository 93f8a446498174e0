#ifndef SEARCHCORE_ACTIVABLEFIELD_H
#define SEARCHCORE_ACTIVABLEFIELD_H

#include <searchcore/searchcore_export.h>

class FieldDescriptor;

/**
 * An entry of a search's list of displayed fields: a field and whether it is
 * shown. A value; the descriptor is not owned and must outlive the entry.
 * The field manager builds entries (GestionnaireChampsRecherches::activableField()).
 */
class SEARCHCORE_EXPORT ActivableField
{
public:
    explicit ActivableField(const FieldDescriptor *descripteur = nullptr, bool selected = false);

    /// The field, or null for an entry built for an identifier the manager does not know.
    const FieldDescriptor *fieldDescriptor() const;
    bool isSelected() const;
    void setSelected(bool selected);
    /// True when the entry has a field.
    bool isValid() const;

    bool operator==(const ActivableField &other) const;
    bool operator!=(const ActivableField &other) const { return !(*this == other); }

private:
    const FieldDescriptor *mDescripteur;
    bool mSelected;
};

#endif
