#ifndef SEARCHCORE_CRITEREOPERATEUR_H
#define SEARCHCORE_CRITEREOPERATEUR_H

#include <searchcore/critererecherche.h>

#include <QtCore/QList>

/**
 * An AND/OR group of criteria, the inner node of a search's criteria tree.
 *
 * The group owns the criteria appended to it and destroys them with itself.
 * remove() and replace() hand the criterion they take out back to the
 * caller, who then owns it.
 */
class SEARCHCORE_EXPORT CritereOperateur : public CritereRecherche
{
public:
    /// Values of getOperateur().
    static constexpr bool Et = true;
    static constexpr bool Ou = false;

    /// An empty group with the AND operator.
    CritereOperateur();
    ~CritereOperateur() override;

    CritereOperateur *clone() const override;
    void accept(QueryVisitor &visitor) const override;

    /// true: AND (Et), false: OR (Ou).
    bool getOperateur() const;
    void setOperateur(bool et);

    /// The group's criteria, in order; the group keeps ownership.
    QList<CritereRecherche *> getCriteres() const;

    /**
     * Appends @p critere and takes ownership of it. Refused (false), the
     * caller then keeping ownership: a null pointer, the group itself, a
     * criterion already in a group (this one or another: it would be
     * destroyed twice), and a group that holds this one (the tree would
     * become a cycle). The checks follow the chain of groups above this one
     * (groupeParent()), so an append costs the depth of the tree, not its size.
     */
    bool appendCritere(CritereRecherche *critere);
    /// Inserts @p critere at @p position (0 to the number of criteria) and
    /// takes ownership of it; refused as appendCritere(), and for a position
    /// out of that range.
    bool insertCritere(int position, CritereRecherche *critere);
    /// Takes @p critere out of the group without destroying it; the caller
    /// owns it afterwards. False when the group does not hold it directly.
    bool remove(CritereRecherche *critere);
    /**
     * Puts @p nouveau in the place of @p ancien, which is not destroyed: the
     * caller owns it afterwards, and the group owns @p nouveau. False, with
     * nothing changed, when @p ancien is not in the group or @p nouveau could
     * not be appended (see appendCritere()). Replacing a criterion by itself
     * changes nothing and answers true.
     */
    bool replace(CritereRecherche *ancien, CritereRecherche *nouveau);

    /// True when @p critere is this group or lies anywhere below it.
    bool contient(const CritereRecherche *critere) const;

protected:
    CritereOperateur(const CritereOperateur &other);

private:
    CritereOperateur &operator=(const CritereOperateur &) = delete;

    /// Whether @p critere may join this group (see appendCritere()).
    bool accepte(const CritereRecherche *critere) const;
    /// True when @p critere is @p groupe or lies below it.
    static bool contient(const CritereRecherche *groupe, const CritereRecherche *critere);

    bool mEt;
    QList<CritereRecherche *> mCriteres;
};

#endif
