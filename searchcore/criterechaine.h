#ifndef SEARCHCORE_CRITERECHAINE_H
#define SEARCHCORE_CRITERECHAINE_H

#include <searchcore/critererecherche.h>

#include <QtCore/QString>

/// A text criterion: a rule and an expression, kept exactly as typed.
class SEARCHCORE_EXPORT CritereChaine : public CritereRecherche
{
public:
    /// Stored as these numbers; never renumber.
    enum CheckRule : int {
        EstDefini = 0, ///< the field has a value; the expression is not used
        EstEgal = 1,
        EstSimilaire = 2,
        CommencePar = 3,
        FiniPar = 4,
        Contient = 5
    };

    explicit CritereChaine(const FieldDescriptor *descripteur = nullptr);

    CritereChaine *clone() const override;
    void accept(QueryVisitor &visitor) const override;

    QString getExpression() const;
    void setExpression(const QString &expression);
    /// EstDefini for a new criterion.
    CheckRule getCheckRule() const;
    /// Takes a CheckRule or its number; numbers outside 0 to 5 are refused
    /// (false, rule unchanged), so that every stored rule reads back.
    bool setCheckRule(int rule);

    static bool isValidRule(int rule);

private:
    QString mExpression;
    CheckRule mRule;
};

#endif
