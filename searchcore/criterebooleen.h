#ifndef SEARCHCORE_CRITEREBOOLEEN_H
#define SEARCHCORE_CRITEREBOOLEEN_H

#include <searchcore/critererecherche.h>

/// A yes/no criterion: the field's value is the state (true: "oui").
class SEARCHCORE_EXPORT CritereBooleen : public CritereRecherche
{
public:
    explicit CritereBooleen(const FieldDescriptor *descripteur = nullptr);

    CritereBooleen *clone() const override;
    void accept(QueryVisitor &visitor) const override;

    /// false for a new criterion.
    bool getState() const;
    void setState(bool state);

private:
    bool mState;
};

#endif
