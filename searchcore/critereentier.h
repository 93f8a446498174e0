#ifndef SEARCHCORE_CRITEREENTIER_H
#define SEARCHCORE_CRITEREENTIER_H

#include <searchcore/critererange.h>

#include <QtCore/QList>

/**
 * An integer criterion: a range (both sides of CritereRange, values held as
 * int) or, with AucuneBorne on both sides, a list of accepted values.
 * A new criterion has AucuneBorne on both sides and no values.
 */
class SEARCHCORE_EXPORT CritereEntier : public CritereRange
{
public:
    explicit CritereEntier(const FieldDescriptor *descripteur = nullptr);

    CritereEntier *clone() const override;
    void accept(QueryVisitor &visitor) const override;

    /// The accepted values of the list form, in order, duplicates kept.
    QList<int> getValues() const;
    void setValues(const QList<int> &valeurs);

private:
    QList<int> mValeurs;
};

#endif
