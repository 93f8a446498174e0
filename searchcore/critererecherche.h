#ifndef SEARCHCORE_CRITERERECHERCHE_H
#define SEARCHCORE_CRITERERECHERCHE_H

#include <searchcore/searchcore_export.h>

class CritereOperateur;
class FieldDescriptor;
class QueryVisitor;

/**
 * A criterion of a search: a leaf on one field, or an AND/OR group
 * (CritereOperateur).
 *
 * A criterion points at the descriptor of its field without owning it; the
 * descriptor (usually the field manager's) must outlive the criterion.
 * A criterion built with its default constructor has no field.
 */
class SEARCHCORE_EXPORT CritereRecherche
{
public:
    virtual ~CritereRecherche();

    /// A deep copy (groups copy their children); the caller owns it.
    virtual CritereRecherche *clone() const = 0;
    virtual void accept(QueryVisitor &visitor) const = 0;

    /// The field's descriptor; an empty descriptor when the criterion has no field.
    const FieldDescriptor &fieldDescriptor() const;
    /// True when the criterion was made for a field.
    bool hasFieldDescriptor() const;
    void setFieldDescriptor(const FieldDescriptor *descripteur);

    /// True when the criterion keeps what it would otherwise reject.
    bool getInversion() const;
    void setInversion(bool inversion);

    /**
     * The group that holds this criterion, or null for a criterion in no
     * group (a search's root, a criterion just made or taken out). Kept by
     * CritereOperateur as it appends, removes and replaces.
     */
    CritereOperateur *groupeParent() const;

protected:
    explicit CritereRecherche(const FieldDescriptor *descripteur = nullptr);
    /// Copies the field and the inversion; the copy is in no group.
    CritereRecherche(const CritereRecherche &other);
    /// Assigns the field and the inversion; the criterion stays in its group.
    CritereRecherche &operator=(const CritereRecherche &other);

private:
    friend class CritereOperateur; // keeps mGroupe

    const FieldDescriptor *mDescripteur;
    bool mInversion;
    CritereOperateur *mGroupe;
};

#endif
